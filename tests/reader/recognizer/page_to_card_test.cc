// From a recognizer's page to the card: blocks, lines and one character per
// symbol with its box, unboxed blanks between words, the card's code page,
// and the pages that give no card. Also the Tesseract walk on a scripted
// iterator and the card writer, whose output the card reader takes back.
#include "reader/recognizer/page_to_card.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tesseract/publictypes.h>

#include "reader/card/card_reader.h"
#include "reader/card/card_writer.h"
#include "reader/recognizer/ocr_languages.h"
#include "reader/recognizer/tesseract_layout.h"

namespace {

using cfhost::Box;
using cfhost::Card;
using cfhost::CardError;
using cfhost::CardSettings;
using cfhost::RecognizedPage;
using cfhost::RecognizedSymbol;
using cfhost::RecognizedWord;

// A word whose symbols are `text`'s characters, each 10 pixels wide from x.
RecognizedWord word(const std::vector<std::string>& symbols, int x, int top = 100) {
  RecognizedWord w;
  for (const std::string& s : symbols) {
    // The edges are inclusive, so a symbol at 60 covers 60 to 68 and the next one starts at 70,
    // which leaves one free column between them.
    w.symbols.push_back(RecognizedSymbol{s, Box{static_cast<int16_t>(x), static_cast<int16_t>(top),
                                                static_cast<int16_t>(x + 8),
                                                static_cast<int16_t>(top + 20)}});
    x += 10;
  }
  return w;
}

// Reads its nested lists as blocks, then lines, then words. The size is fixed at 1050 x 600, and
// tests that need another one change it afterwards.
RecognizedPage page(std::initializer_list<std::vector<std::vector<RecognizedWord>>> blocks) {
  RecognizedPage p;
  p.width = 1050;
  p.height = 600;
  for (const auto& lines : blocks) {
    p.blocks.emplace_back();
    for (const auto& words : lines) {
      p.blocks.back().lines.emplace_back();
      p.blocks.back().lines.back().words = words;
    }
  }
  return p;
}

// The card of the page in UTF-8, then converted to its code page as before
// its host document is built.
Card convert(const RecognizedPage& p, int codePage = 1252) {
  CardSettings s;
  s.codePage = codePage;
  Card card = cfhost::cardFromPage(p, s);
  cfhost::CodePages pages;
  // Converts the card in place. The tests read the code page's characters from `bytes` after this
  // step, while `text` keeps the recognizer's own characters.
  cfhost::toCodePage(card, pages.get(codePage));
  return card;
}

// Catches a refusal from either step of convert, as both the page and the conversion run inside
// the try block.
std::string errorOf(const RecognizedPage& p) {
  try {
    convert(p);
  } catch (const CardError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(PageToCard, OneCharacterPerSymbolWithItsBoxAndUnboxedBlanksBetweenWords) {
  // The second word's symbols start at 100 and 110, so the last box ends at 118, which is also the
  // right edge expected of the line. Three letters, one blank and two digits make the six
  // characters.
  const Card c = convert(page({{{word({"T", "e", "l"}, 60), word({"5", "5"}, 100)},
                                {word({"x"}, 60, 200)}},
                               {{word({"w", "w"}, 500, 300)}}}));
  ASSERT_EQ(c.blocks.size(), 2u);
  ASSERT_EQ(c.blocks[0].lines.size(), 2u);
  const cfhost::CardLine& l = c.blocks[0].lines[0];
  EXPECT_EQ(l.bytes, "Tel 55");
  EXPECT_EQ(l.text, "Tel 55");
  ASSERT_EQ(l.chars.size(), 6u);
  EXPECT_EQ(l.chars[0].box, (Box{60, 100, 68, 120}));
  EXPECT_EQ(l.chars[2].box, (Box{80, 100, 88, 120}));
  EXPECT_FALSE(l.chars[3].box.has_value());  // the blank: left -1 in the tree
  EXPECT_TRUE(l.chars[3].recognised);
  EXPECT_EQ(l.chars[4].box, (Box{100, 100, 108, 120}));
  // The line's box encloses its characters' boxes.
  EXPECT_EQ(l.box, (Box{60, 100, 118, 120}));
  EXPECT_EQ(c.blocks[1].lines[0].bytes, "ww");
  EXPECT_EQ(c.pageWidth, 1050);
  EXPECT_EQ(c.pageHeight, 600);
}

// The space that opens " c" falls together with the blank between the words, and so does the one
// that ends "f "; the space between "d" and "e" breaks the word in two. Each of these places must
// give exactly one blank.
TEST(PageToCard, SpaceSymbolsBreakWordsWithoutDoubleBlanks) {
  // A recognizer may report a space as a symbol of its own, at the start of
  // a word or inside one, and a symbol may carry white space around it.
  const Card c = convert(page({{{word({"a", "b"}, 60), word({" ", "c"}, 100),
                                 word({"d", " ", "e", "f "}, 140), word({"g"}, 200)}}}));
  const cfhost::CardLine& l = c.blocks[0].lines[0];
  EXPECT_EQ(l.bytes, "ab c d ef g");
  for (size_t i = 0; i < l.bytes.size(); ++i) {
    // A character has no box exactly when it is a blank. Indexing both lists with i works because
    // each character here takes one byte in the code page.
    EXPECT_EQ(l.bytes[i] == ' ', !l.chars[i].box.has_value()) << i;
  }
}

// Each symbol follows an "A" at 60, so its own box is 70 to 78. A character outside the code page
// becomes "?" in the bytes and raises a warning, but stays unchanged in the text.
TEST(PageToCard, ConvertsTextToTheCodePageAndSharesTheBoxOfASymbolOfSeveralCharacters) {
  struct Case {
    int codePage;
    std::string symbol;
    std::string bytes;
    bool warned;
  } cases[] = {
      {1252, "ß", "\xDF", false},
      {1252, "ü", "\xFC", false},
      {1250, "ł", "\xB3", false},
      {1250, "ř", "\xF8", false},
      {1254, "ş", "\xFE", false},
      {1252, "ł", "?", true},
      {1252, "陳", "?", true},
      {1252, "fi", "fi", false},   // a ligature the recognizer spelled out
      {1250, "ść", "\x9C\xE6", false},
  };
  for (const Case& k : cases) {
    const Card c = convert(page({{{word({"A", k.symbol}, 60)}}}), k.codePage);
    const cfhost::CardLine& l = c.blocks[0].lines[0];
    EXPECT_EQ(l.bytes, "A" + k.bytes) << k.symbol;
    EXPECT_EQ(l.text, "A" + k.symbol);
    // There is one character entry for each byte, so a symbol that gives two bytes also needs two
    // boxes.
    ASSERT_EQ(l.chars.size(), l.bytes.size());
    EXPECT_EQ(!c.warnings.empty(), k.warned) << k.symbol;
    // Nine inclusive columns do not halve evenly: the first character gets four of them and the
    // second five.
    if (k.bytes.size() == 2) {
      // The symbol's box 70..78 is shared: 70..73 and 74..78.
      EXPECT_EQ(l.chars[1].box, (Box{70, 100, 73, 120})) << k.symbol;
      EXPECT_EQ(l.chars[2].box, (Box{74, 100, 78, 120})) << k.symbol;
    }
  }
  // The "x" in the second block converts without loss, so the one warning has to name the place of
  // the other symbol.
  const Card c = convert(page({{{word({"陳"}, 60)}}, {{word({"x"}, 60)}}}), 1252);
  ASSERT_EQ(c.warnings.size(), 1u);
  EXPECT_EQ(c.warnings[0],
            "blocks[0].lines[0].text: \"陳\" (U+9673) is not in code page 1252; read as \"?\"");
}

// The first block has a word without symbols and the second a line whose only symbol is empty. The
// "a" moves from blocks[1].lines[1] to blocks[0].lines[0], because numbers are given only to what
// is kept.
TEST(PageToCard, PassesOverEmptyWordsLinesAndBlocksAndNumbersWhatRemains) {
  RecognizedPage p = page({{{word({}, 60)}}, {{word({""}, 60)}, {word({"a"}, 60)}}});
  const Card c = convert(p);
  ASSERT_EQ(c.blocks.size(), 1u);
  ASSERT_EQ(c.blocks[0].lines.size(), 1u);
  EXPECT_EQ(c.blocks[0].lines[0].bytes, "a");
}

TEST(PageToCard, UsesTheRecognizersLineBoxWhenNoSymbolHasOne) {
  RecognizedPage p = page({{{RecognizedWord{{RecognizedSymbol{"a", std::nullopt}}}}}});
  EXPECT_EQ(errorOf(p), "blocks[0].lines[0]: neither the line nor its characters have a box");
  // With a box of its own the same line is accepted, but that box is not passed on to the
  // character, which stays without one.
  p.blocks[0].lines[0].box = Box{5, 6, 7, 8};
  const Card c = convert(p);
  EXPECT_EQ(c.blocks[0].lines[0].box, (Box{5, 6, 7, 8}));
  EXPECT_FALSE(c.blocks[0].lines[0].chars[0].box.has_value());
}

TEST(PageToCard, RefusesPagesThatGiveNoCard) {
  EXPECT_EQ(errorOf(page({})), "no text was recognised");
  // A blank and an empty symbol count as no text, the same as a page without blocks.
  EXPECT_EQ(errorOf(page({{{word({" ", ""}, 60)}}})), "no text was recognised");
  RecognizedPage wide = page({{{word({"a"}, 60)}}});
  wide.width = 40000;
  EXPECT_EQ(errorOf(wide),
            "the page is 40000 x 600 pixels; a card's boxes reach at most 32768 x 32768");
  // 8192 nodes: one block, 40 lines of 200 characters need 1 + 40 * 201.
  RecognizedPage big = page({});
  big.blocks.emplace_back();
  // Each line takes 1 + 200 nodes. Forty of them with the block make 8041; the next one would
  // bring the count to 8242, which is why the message names lines[40].
  for (int i = 0; i < 41; ++i) {
    big.blocks[0].lines.emplace_back();
    // The boxes run to x 1998, past the page's width of 1050. That is not refused here, so the
    // limit on nodes is what the test meets.
    big.blocks[0].lines.back().words = {word(std::vector<std::string>(200, "x"), 0)};
  }
  EXPECT_EQ(errorOf(big),
            "blocks[0].lines[40]: the card needs more than the 8192 nodes of the arena (one "
            "per block, line and character)");
  big.blocks[0].lines.pop_back();
  EXPECT_EQ(convert(big).nodeCount(), 1 + 40 * 201);
}

// A scripted result iterator: one entry per symbol position.
struct Step {
  // A flag says that a block, line or word begins at this symbol. The box uses Tesseract's edges,
  // where right and bottom lie one past the last pixel.
  bool block = false, line = false, word = false;
  const char* text = "";  // null: GetUTF8Text gives null
  int box[4] = {0, 0, 0, 0};
  bool boxed = true;
  int baseline[4] = {0, 0, 0, 0};  // x1 y1 x2 y2 of the text line; none when x1 == x2
  float rowHeight = 0;
};

// Offers the methods of Tesseract's result iterator that pageFromIterator calls, played from a
// list. Since one step stands for one symbol, most methods ignore the level they are asked for.
class ScriptedIterator {
 public:
  explicit ScriptedIterator(std::vector<Step> steps) : steps_(std::move(steps)) {}
  void Begin() { at_ = 0; }
  // A null text does not count as empty here, so the walk gets as far as GetUTF8Text and has to
  // cope with the null it returns.
  bool Empty(tesseract::PageIteratorLevel) const { return steps_[at_].text != nullptr &&
                                                          steps_[at_].text[0] == '\0'; }
  bool IsAtBeginningOf(tesseract::PageIteratorLevel level) const {
    const Step& s = steps_[at_];
    switch (level) {
      case tesseract::RIL_BLOCK: return s.block;
      // The start of a block is also the start of a line and of a word, as in Tesseract, so a
      // script needs to set only the outermost flag.
      case tesseract::RIL_TEXTLINE: return s.block || s.line;
      case tesseract::RIL_WORD: return s.block || s.line || s.word;
      default: return true;
    }
  }
  // After false the position is one past the last step, and the other methods must not be called
  // until Begin.
  bool Next(tesseract::PageIteratorLevel) { return ++at_ < steps_.size(); }
  bool BoundingBox(tesseract::PageIteratorLevel, int* l, int* t, int* r, int* b) const {
    const Step& s = steps_[at_];
    *l = s.box[0];
    *t = s.box[1];
    *r = s.box[2];
    *b = s.box[3];
    return s.boxed;
  }
  bool Baseline(tesseract::PageIteratorLevel, int* x1, int* y1, int* x2, int* y2) const {
    const Step& s = steps_[at_];
    *x1 = s.baseline[0];
    *y1 = s.baseline[1];
    *x2 = s.baseline[2];
    *y2 = s.baseline[3];
    return s.baseline[0] != s.baseline[2];
  }
  void RowAttributes(float* height, float* descenders, float* ascenders) const {
    *height = steps_[at_].rowHeight;
    *descenders = *ascenders = 0;
  }
  char* GetUTF8Text(tesseract::PageIteratorLevel) const {
    const char* t = steps_[at_].text;
    if (t == nullptr) return nullptr;
    // Tesseract hands over its text as an array the caller frees with delete[], so the script has
    // to return a fresh copy and not its literal.
    char* copy = new char[strlen(t) + 1];
    strcpy(copy, t);
    return copy;
  }

 private:
  std::vector<Step> steps_;
  size_t at_ = 0;
};

// The right and bottom edges lose one: 105 and 96 become 104 and 95. The last box reaches 1200 x
// 700 on a page of 1050 x 600 and is cut to 1049 and 599. The "z" without a box keeps its place in
// the text.
TEST(TesseractLayout, FollowsBlocksLinesAndWordsAndTurnsCracksIntoInclusiveBoxes) {
  ScriptedIterator it({
      {true, false, false, "N", {65, 52, 105, 96}},
      {false, false, false, "o", {113, 62, 149, 97}},
      {false, false, true, "I", {160, 52, 170, 96}},
      {false, true, false, "x", {65, 150, 80, 170}},
      {true, false, false, "y", {500, 150, 510, 170}},
      {false, false, false, "z", {0, 0, 0, 0}, false},
      {false, false, true, "w", {990, 590, 1200, 700}},  // clipped to the page
  });
  const RecognizedPage p = cfhost::pageFromIterator(it, 1050, 600);
  ASSERT_EQ(p.blocks.size(), 2u);
  ASSERT_EQ(p.blocks[0].lines.size(), 2u);
  ASSERT_EQ(p.blocks[0].lines[0].words.size(), 2u);
  EXPECT_EQ(p.blocks[0].lines[0].words[0].symbols[0].box, (Box{65, 52, 104, 95}));
  EXPECT_EQ(p.blocks[0].lines[0].words[1].symbols[0].text, "I");
  EXPECT_EQ(p.blocks[0].lines[1].words[0].symbols[0].text, "x");
  EXPECT_FALSE(p.blocks[1].lines[0].words[0].symbols[1].box.has_value());
  EXPECT_EQ(p.blocks[1].lines[0].words[1].symbols[0].box, (Box{990, 590, 1049, 599}));
  const Card c = convert(p);
  EXPECT_EQ(c.blocks[0].lines[0].bytes, "No I");
  EXPECT_EQ(c.blocks[1].lines[0].bytes, "yz w");
}

TEST(TesseractLayout, TakesEachLinesBaselineAndRowHeight) {
  // The baseline falls from y 30 at x 10 to y 28 at x 110, so halfway, at x 60, it stands at 29.
  // The "b" that follows has none in its step, yet the line keeps the one from its start.
  Step first{true, false, false, "a", {10, 10, 20, 30}};
  first.baseline[0] = 10;
  first.baseline[1] = 30;
  first.baseline[2] = 110;
  first.baseline[3] = 28;
  first.rowHeight = 22.5f;
  ScriptedIterator it({first, {false, false, false, "b", {22, 10, 30, 30}},
                       {false, true, false, "c", {10, 40, 20, 60}}});
  const RecognizedPage p = cfhost::pageFromIterator(it, 200, 100);
  ASSERT_EQ(p.blocks.at(0).lines.size(), 2u);
  const cfhost::RecognizedLine& l = p.blocks[0].lines[0];
  ASSERT_TRUE(l.baseline.has_value());
  EXPECT_DOUBLE_EQ(l.baseline->at(60), 29);
  EXPECT_DOUBLE_EQ(l.letterHeight, 22.5);
  // The third step leaves its baseline at zeros, for which Baseline returns false, so the line has
  // none and a letter height of 0.
  EXPECT_FALSE(p.blocks[0].lines[1].baseline.has_value());
  EXPECT_EQ(p.blocks[0].lines[1].letterHeight, 0);
}

// The flag stands on a position that gives no symbol, so the walk has to remember it over empty
// and null texts. If it were lost, "b" would run on in the line of "a" and "c" in the block of
// "b".
TEST(TesseractLayout, ABreakAtAnEmptySymbolStartsAtTheNextOne) {
  ScriptedIterator it({
      {true, false, false, "a", {0, 0, 10, 10}},
      {false, true, false, "", {0, 0, 0, 0}},      // an empty position opens a line
      {false, false, false, nullptr, {0, 0, 0, 0}},
      {false, false, false, "b", {0, 20, 10, 30}},
      {true, false, false, "", {0, 0, 0, 0}},      // and one opens a block
      {false, false, false, "c", {0, 40, 10, 50}},
  });
  const RecognizedPage p = cfhost::pageFromIterator(it, 100, 100);
  ASSERT_EQ(p.blocks.size(), 2u);
  ASSERT_EQ(p.blocks[0].lines.size(), 2u);
  EXPECT_EQ(p.blocks[0].lines[1].words[0].symbols[0].text, "b");
  EXPECT_EQ(p.blocks[1].lines[0].words[0].symbols[0].text, "c");
}

TEST(CardWriter, WritesACardThatTheReaderTakesBack) {
  RecognizedPage p = page({{{word({"J", "ü"}, 60), word({"ł"}, 90)}, {word({"x"}, 60, 200)}}});
  CardSettings s;
  // The quotes in the name have to be escaped in the JSON, or the reader could not take the card
  // back.
  s.id = "card \"one\"";
  s.language = "253";
  s.codes = {253, 253, 253, 253, 253};
  s.codePage = 1250;
  s.orientation = 3;
  // The card is written as cardFromPage gives it, without the step to the code page that convert
  // adds.
  const Card c = cfhost::cardFromPage(p, s);
  // The same checks run on both layouts of the JSON; the single-line one must also contain no line
  // break, which the end of the test looks for.
  for (const std::string& json : {cfhost::cardJson(c), cfhost::cardJsonLine(c)}) {
    const Card back = cfhost::readCard(json);
    EXPECT_EQ(back.id, c.id);
    EXPECT_EQ(back.language, "253");
    EXPECT_EQ(back.codes, c.codes);
    EXPECT_EQ(back.codePage, 1250);
    EXPECT_EQ(back.orientation, 3u);
    EXPECT_EQ(back.pageWidth, 1050);
    ASSERT_EQ(back.blocks.size(), 1u);
    ASSERT_EQ(back.blocks[0].lines.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const cfhost::CardLine& a = c.blocks[0].lines[i];
      const cfhost::CardLine& b = back.blocks[0].lines[i];
      EXPECT_EQ(b.text, a.text);
      EXPECT_EQ(b.box, a.box);
      ASSERT_EQ(b.chars.size(), a.chars.size());
      // The first line has a blank between its words, so this also compares a character without a
      // box, which must come back without one.
      for (size_t k = 0; k < a.chars.size(); ++k) EXPECT_EQ(b.chars[k].box, a.chars[k].box);
    }
  }
  EXPECT_EQ(cfhost::cardJsonLine(c).find('\n'), std::string::npos);
}

// Each case gives the recognizer's language, the language asked for, if there is one, and the
// settings expected from the two. A language asked for goes before the recognizer's.
TEST(RecognizerLanguages, ChooseTheCardLanguageAndCodePage) {
  struct Case {
    const char* recognizer;
    std::optional<std::string> language;
    const char* cardLanguage;
    int codePage;
    int telCode;
  } cases[] = {
      {"eng", std::nullopt, "eng", 1252, 252},
      {"deu", std::nullopt, "de", 1252, 253},
      {"pol", std::nullopt, "pl", 1250, 253},
      {"ces", std::nullopt, "cs", 1250, 253},
      {"tur", std::nullopt, "tr", 1254, 238},
      {"chi_tra", std::nullopt, "zh-TW", 1252, 3},
      {"de", std::nullopt, "de", 1252, 253},        // an hOCR lang in the card's names
      {"", std::nullopt, "eng", 1252, 252},         // none named: the host chooses
      {"pol", std::string("en-GB"), "en-GB", 1252, 1},  // a name brings its code page
      {"pol", std::string("253"), "253", 1250, 253},    // a code keeps the recognizer's
  };
  for (const Case& k : cases) {
    cfhost::CardOverrides request;
    request.language = k.language;
    const std::optional<CardSettings> s = cfhost::cardSettings(request, k.recognizer);
    ASSERT_TRUE(s.has_value()) << k.recognizer;
    EXPECT_EQ(s->language, k.cardLanguage) << k.recognizer;
    EXPECT_EQ(s->codePage, k.codePage) << k.recognizer;
    EXPECT_EQ(s->codes.tel, k.telCode) << k.recognizer;
  }
  // An unknown language gives no settings at all and does not fall back to the recognizer's.
  cfhost::CardOverrides bad;
  bad.language = "xx";
  EXPECT_FALSE(cfhost::cardSettings(bad, "eng").has_value());
  // Every recognizer language of the table stands for a card language.
  for (const cfhost::OcrLanguage* l = cfhost::ocrLanguagesBegin(); l != cfhost::ocrLanguagesEnd();
       ++l) {
    EXPECT_EQ(cfhost::cardSettings({}, std::string(l->tesseract))->language, l->cardLanguage);
  }
}

// Languages may be parted by "+" or ",", and keep the order of their first mention. English goes
// to the end only when it is not named already, so "eng,chi_tra,eng" stays at two entries.
TEST(RecognizerLanguages, ReadListsAndAlwaysAddEnglish) {
  using List = std::vector<std::string>;
  EXPECT_EQ(cfhost::ocrLanguageList("eng"), (List{"eng"}));
  EXPECT_EQ(cfhost::ocrLanguageList("deu"), (List{"deu", "eng"}));
  EXPECT_EQ(cfhost::ocrLanguageList("pol+deu"), (List{"pol", "deu", "eng"}));
  EXPECT_EQ(cfhost::ocrLanguageList("eng,chi_tra,eng"), (List{"eng", "chi_tra"}));
  // One bad piece refuses the whole list: an empty name at either end, or a character such as a
  // blank, a dot, a slash or a semicolon.
  for (const char* bad : {"", "deu+", "+deu", "de u", "../eng", "deu;rm"}) {
    EXPECT_FALSE(cfhost::ocrLanguageList(bad).has_value()) << bad;
  }
}

}  // namespace
