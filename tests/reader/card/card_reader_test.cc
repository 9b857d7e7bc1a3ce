// The card reader: what a well-formed card becomes, and a clear message for
// every kind of bad input.
#include "reader/card/card_reader.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cardfields/cardfields.h"

namespace {

using cfhost::Box;
using cfhost::Card;
using cfhost::CardError;

Card read(const std::string& json) { return cfhost::readCard(json); }

// The card read and converted to its code page, as before its host
// document is built.
Card converted(const std::string& json) {
  Card card = read(json);
  cfhost::CodePages pages;
  cfhost::toCodePage(card, pages.get(card.codePage));
  return card;
}

std::string errorOf(const std::string& json) {
  try {
    read(json);
  } catch (const CardError& e) {
    return e.what();
  }
  return "(no error)";
}

std::string oneLine(const std::string& lineMembers, const std::string& top = "") {
  return "{" + top + "\"blocks\": [{\"lines\": [{" + lineMembers + "}]}]}";
}

TEST(CardReader, ReadsMembersAndDefaults) {
  Card c = read(R"({
    "id": "c1", "orientation": 2, "page": {"width": 800, "height": 500},
    "blocks": [
      {"type": 1001, "lines": [
        {"text": "Tel 1", "box": [1, 2, 50, 12], "field": "tel", "active": 0,
         "direction": 3},
        {"text": "x", "box": [1, 20, 5, 30], "field": 5072}]},
      {"lines": [{"text": "plain", "box": [0, 0, 49, 9]}]}]})");
  EXPECT_EQ(c.id, "c1");
  EXPECT_EQ(c.orientation, 2u);
  EXPECT_EQ(c.pageWidth, 800);
  EXPECT_EQ(c.pageHeight, 500);
  EXPECT_EQ(c.language, "en-US");
  EXPECT_EQ(c.codePage, 1252);
  EXPECT_EQ(c.codes, (cfhost::LanguageCodes{252, 252, 252, 1, 252}));
  ASSERT_EQ(c.blocks.size(), 2u);
  EXPECT_EQ(c.blocks[0].type, 1001);
  EXPECT_EQ(c.blocks[1].type, 0);
  const cfhost::CardLine& tel = c.blocks[0].lines[0];
  EXPECT_EQ(tel.field, FIELD_TEL);
  EXPECT_EQ(tel.active, 0);
  EXPECT_EQ(tel.direction, 3);
  EXPECT_EQ(tel.box, (Box{1, 2, 50, 12}));
  EXPECT_EQ(c.blocks[0].lines[1].field, FIELD_TITLE2);
  const cfhost::CardLine& plain = c.blocks[1].lines[0];
  EXPECT_FALSE(plain.field.has_value());
  EXPECT_EQ(plain.active, 1);
  EXPECT_EQ(plain.direction, 1);
  EXPECT_EQ(c.nodeCount(), 2 + 3 + 5 + 1 + 5);
}

TEST(CardReader, GivesEvenBoxesInsideTheLineBox) {
  Card c = read(oneLine(R"("text": "abcd", "box": [100, 10, 199, 29])"));
  const auto& chars = c.blocks[0].lines[0].chars;
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(*chars[0].box, (Box{100, 10, 124, 29}));
  EXPECT_EQ(*chars[1].box, (Box{125, 10, 149, 29}));
  EXPECT_EQ(*chars[3].box, (Box{175, 10, 199, 29}));
  // Seven characters in ten pixels: columns of uneven width, none lost.
  Card odd = read(oneLine(R"("text": "abcdefg", "box": [0, 0, 9, 5])"));
  const auto& o = odd.blocks[0].lines[0].chars;
  EXPECT_EQ(o.front().box->left, 0);
  EXPECT_EQ(o.back().box->right, 9);
  for (size_t i = 1; i < o.size(); ++i) EXPECT_EQ(o[i].box->left, o[i - 1].box->right + 1);
  // More characters than pixels: every box still has left <= right and
  // stays inside the line box.
  Card narrow = read(oneLine(R"("text": "abcdefghij", "box": [50, 0, 52, 5])"));
  for (const auto& ch : narrow.blocks[0].lines[0].chars) {
    EXPECT_LE(ch.box->left, ch.box->right);
    EXPECT_GE(ch.box->left, 50);
    EXPECT_LE(ch.box->right, 52);
  }
}

TEST(CardReader, ReadsCharacterBoxesAndRecognition) {
  Card c = read(oneLine(R"("text": "ab c", "chars": [
      {"box": [10, 5, 19, 25]}, {"box": [20, 8, 29, 30], "recognised": false},
      {"box": null}, {"box": [40, 2, 49, 20]}])"));
  const cfhost::CardLine& l = c.blocks[0].lines[0];
  EXPECT_TRUE(l.chars[0].recognised);
  EXPECT_FALSE(l.chars[1].recognised);
  EXPECT_FALSE(l.chars[2].box.has_value());
  // Without a line box the line encloses the boxed characters.
  EXPECT_EQ(l.box, (Box{10, 2, 49, 30}));
}

// The reader keeps the text in UTF-8, one character record a character;
// the one conversion gives one byte a character in the card's code page.
TEST(CardReader, KeepsTextInUtf8ForTheOneConversionToTheCodePage) {
  struct Case {
    const char* language;
    const char* text;
    std::string bytes;
  } cases[] = {
      {"fr", "Tél. café", "T\xE9l. caf\xE9"},
      {"pl", "Łódź Wisła", "\xA3\xF3\x64\x9F Wis\xB3\x61"},
      {"cs", "Novák ředitel", "Nov\xE1k \xF8\x65\x64itel"},
      {"tr", "A.Ş. Müdür İstanbul", "A.\xDE. M\xFC\x64\xFCr \xDDstanbul"},
      {"de", "Müller GmbH", "M\xFCller GmbH"},
  };
  for (const Case& k : cases) {
    const std::string card = oneLine(std::string("\"text\": \"") + k.text + "\", \"box\": [0,0,99,9]",
                                     std::string("\"language\": \"") + k.language + "\", ");
    const Card utf8 = read(card);
    EXPECT_EQ(utf8.blocks[0].lines[0].text, k.text) << k.language;
    EXPECT_EQ(utf8.blocks[0].lines[0].chars.size(), k.bytes.size()) << k.language;
    EXPECT_TRUE(utf8.blocks[0].lines[0].bytes.empty()) << k.language;
    Card c = converted(card);
    EXPECT_EQ(c.blocks[0].lines[0].bytes, k.bytes) << k.language;
    EXPECT_EQ(c.blocks[0].lines[0].chars.size(), k.bytes.size()) << k.language;
    EXPECT_TRUE(c.warnings.empty()) << k.language;
  }
}

TEST(CardReader, ReadsUnmappableCharactersAsQuestionMarksWithAWarning) {
  EXPECT_TRUE(read(oneLine(R"("text": "陳 Chen Ω", "box": [0, 0, 99, 9])")).warnings.empty());
  Card c = converted(oneLine(R"("text": "陳 Chen Ω", "box": [0, 0, 99, 9])"));
  EXPECT_EQ(c.blocks[0].lines[0].bytes, "? Chen ?");
  EXPECT_EQ(c.warnings[0],
            "blocks[0].lines[0].text: \"陳\" (U+9673) is not in code page 1252; read as \"?\"");
  ASSERT_EQ(c.warnings.size(), 2u);
  EXPECT_NE(c.warnings[0].find("blocks[0].lines[0].text"), std::string::npos);
  EXPECT_NE(c.warnings[0].find("U+9673"), std::string::npos);
  EXPECT_NE(c.warnings[1].find("U+03A9"), std::string::npos);
  EXPECT_NE(c.warnings[1].find("code page 1252"), std::string::npos);
  // The same letter exists in 1250 but not in 1252.
  Card latin = converted(oneLine(R"("text": "ł", "box": [0, 0, 9, 9])"));
  EXPECT_EQ(latin.blocks[0].lines[0].bytes, "?");
  Card central = converted(oneLine(R"("text": "ł", "box": [0, 0, 9, 9])", R"("codePage": 1250, )"));
  EXPECT_EQ(central.blocks[0].lines[0].bytes, "\xB3");
  // A tag character, which iconv would drop without a word, is one of the
  // characters and one "?" too.
  Card tagged = converted(oneLine("\"text\": \"a\xF3\xA0\x80\x81\" , \"box\": [0, 0, 9, 9]"));
  EXPECT_EQ(tagged.blocks[0].lines[0].bytes, "a?");
  EXPECT_EQ(tagged.blocks[0].lines[0].chars.size(), 2u);
  ASSERT_EQ(tagged.warnings.size(), 1u);
  EXPECT_NE(tagged.warnings[0].find("U+E0001"), std::string::npos);
}

TEST(CardReader, ChoosesLanguageCodesAndCodePage) {
  Card tr = read(R"({"language": "tr", "blocks": []})");
  EXPECT_EQ(tr.codePage, 1254);
  EXPECT_EQ(tr.codes, (cfhost::LanguageCodes{238, 238, 62, 3, 2}));
  Card numeric = read(R"({"language": 84, "blocks": []})");
  EXPECT_EQ(numeric.codes, (cfhost::LanguageCodes{84, 84, 84, 84, 84}));
  EXPECT_EQ(numeric.codePage, 1252);
  Card mixed = read(R"({"language": "de", "codes": {"key": 3, "name": 1},
                        "codePage": 1250, "blocks": []})");
  EXPECT_EQ(mixed.codes, (cfhost::LanguageCodes{253, 253, 253, 3, 1}));
  EXPECT_EQ(mixed.codePage, 1250);
}

TEST(CardReader, AcceptsTextLongerThan255Characters) {
  const std::string text(300, 'x');
  Card c = read(oneLine("\"text\": \"" + text + "\", \"box\": [0, 0, 2999, 9]"));
  EXPECT_EQ(c.blocks[0].lines[0].text.size(), 300u);
  EXPECT_EQ(c.blocks[0].lines[0].chars.size(), 300u);
}

TEST(CardReader, NamesTheMemberOfEveryKindOfBadInput) {
  struct Case {
    std::string json;
    const char* message;
  } cases[] = {
      // Malformed JSON, with line and column.
      {"{\"blocks\": [\n  {\"lines\": [}\n]}", "malformed JSON at line 2, column 14"},
      {"", "malformed JSON at line 1, column 1"},
      {"{\"blocks\": []} x", "malformed JSON at line 1, column 16"},
      // Invalid UTF-8, with position and member.
      {oneLine("\"text\": \"ab\xC3(\", \"box\": [0,0,1,1]"),
       "invalid UTF-8 at line 1, column 37 (in blocks[0].lines[0].text)"},
      {oneLine("\"text\": \"\xFF\", \"box\": [0,0,1,1]"), "invalid UTF-8"},
      // Wrong types.
      {"[]", "expected an object, got an array"},
      {"{\"blocks\": {}}", "blocks: expected an array, got an object"},
      {oneLine("\"text\": 5, \"box\": [0,0,1,1]"),
       "blocks[0].lines[0].text: expected a string, got an integer"},
      {oneLine("\"text\": \"a\", \"box\": [0,0,1.5,1]"),
       "blocks[0].lines[0].box[2] (right): expected an integer, got a fractional number"},
      {oneLine("\"text\": \"a\", \"box\": [0,0,1,1], \"active\": true"),
       "blocks[0].lines[0].active: expected an integer, got a boolean"},
      {oneLine("\"text\": \"a\", \"chars\": [{\"recognised\": 0}]"),
       "blocks[0].lines[0].chars[0].recognised: expected true or false"},
      {"{\"orientation\": \"0\", \"blocks\": []}", "orientation: expected an integer, got a string"},
      // Boxes outside the 16-bit range, or inside out.
      {oneLine("\"text\": \"a\", \"box\": [0,0,70000,1]"),
       "blocks[0].lines[0].box[2] (right): 70000 is outside the 16-bit range"},
      {oneLine("\"text\": \"a\", \"box\": [-32769,0,1,1]"),
       "box[0] (left): -32769 is outside the 16-bit range"},
      {oneLine("\"text\": \"a\", \"box\": [0,0,1,99999999999999999999]"),
       "box[3] (bottom): expected an integer"},
      {oneLine("\"text\": \"a\", \"box\": [0,0,1,1e999]"),
       "malformed JSON in blocks[0].lines[0].box[3]: a number too large to read"},
      {"{\"orientation\": -1e400, \"blocks\": []}", "malformed JSON in orientation: a number too large"},
      {oneLine("\"text\": \"a\", \"box\": [0,0,1]"), "expected an array of four integers"},
      {oneLine("\"text\": \"a\", \"box\": [5,0,1,1]"), "right 1 is less than left 5"},
      {oneLine("\"text\": \"a\", \"chars\": [{\"box\": [0,9,1,1]}]"),
       "chars[0].box: bottom 1 is less than top 9"},
      // Unknown field names and codes, code pages, languages.
      {oneLine("\"text\": \"a\", \"box\": [0,0,1,1], \"field\": \"phone\""),
       "blocks[0].lines[0].field: unknown field name \"phone\""},
      {oneLine("\"text\": \"a\", \"box\": [0,0,1,1], \"field\": 70000"),
       "field: 70000 is outside the field codes 0 to 65535"},
      {"{\"codePage\": 1251, \"blocks\": []}", "codePage: unknown code page 1251"},
      {"{\"codePage\": \"1252\", \"blocks\": []}", "codePage: unknown code page \"1252\""},
      {"{\"language\": \"klingon\", \"blocks\": []}", "language: unknown language \"klingon\""},
      {"{\"codes\": {\"phone\": 3}, \"blocks\": []}", "codes.phone: unknown member"},
      // Other ranges and structure.
      {"{\"orientation\": 4, \"blocks\": []}", "orientation: 4 is outside 0 to 3"},
      {"{\"page\": {\"width\": 0, \"height\": 5}, \"blocks\": []}", "page.width: 0 is outside"},
      {"{\"page\": {\"width\": 10}, \"blocks\": []}", "page.height: missing"},
      {oneLine("\"text\": \"a\", \"box\": [0,0,1,1], \"direction\": 0"),
       "blocks[0].lines[0].direction: 0 is outside 1 to 4"},
      {"{}", "blocks: missing"},
      {"{\"blocks\": [{}]}", "blocks[0].lines: missing"},
      {oneLine("\"box\": [0,0,1,1]"), "blocks[0].lines[0].text: missing"},
      {oneLine("\"text\": \"a\""), "blocks[0].lines[0]: needs a box or character boxes"},
      {oneLine("\"text\": \"a\", \"chars\": [{\"box\": null}]"), "needs a box or character boxes"},
      {oneLine("\"text\": \"ab\", \"chars\": [{}]"),
       "blocks[0].lines[0].chars: has 1 entries but the text has 2 characters"},
      {oneLine("\"text\": \"a\\u0000b\", \"box\": [0,0,1,1]"), "holds a NUL character"},
      {oneLine("\"text\": \"a\", \"box\": [0,0,1,1], \"colour\": 3"),
       "blocks[0].lines[0].colour: unknown member"},
      {oneLine("\"text\": \"a\", \"box\": [0,0,1,1], \"box\": [0,0,1,1]"),
       "blocks[0].lines[0].box: appears twice in its object"},
      // A NUL byte ends the text for the JSON library's lexer: one after a
      // card, or before a fault, must not hide what follows.
      {std::string("{\"blocks\": []}\0", 15), "line 1, column 15: a NUL byte"},
      {std::string("{\"blocks\": []\0 x", 17), "line 1, column 14: a NUL byte"},
      // Notes are strings.
      {"{\"comment\": 5, \"blocks\": []}", "comment: expected a string, got an integer"},
      {"{\"$schema\": [\"a\"], \"blocks\": []}", "$schema: expected a string, got an array"},
      // Nesting beyond the limit, wherever it is, even where a string or
      // a number belongs.
      {oneLine("\"text\": \"a\", \"box\": " + std::string(40, '[') + std::string(40, ']')),
       "blocks[0].lines[0].box[0][0][0]"},
      {"{\"comment\": " + std::string(40, '[') + std::string(40, ']') + ", \"blocks\": []}",
       "[0][0]: nested deeper than 32 arrays and objects"},
  };
  for (const Case& k : cases) {
    const std::string message = errorOf(k.json);
    EXPECT_NE(message.find(k.message), std::string::npos)
        << "input: " << k.json << "\nmessage: " << message << "\nwanted: " << k.message;
  }
}

// Messages are written into JSON records and printed with C strings: what
// the input holds reaches them printable, never as raw bytes.
TEST(CardReader, KeepsMessagesPrintableWhateverTheInputHolds) {
  struct Case {
    std::string json;
    const char* shown;
  } cases[] = {
      {"\xFF", "last read: '\\xFF'"},
      {"{\"blocks\": [], \"a\\u0000b\": 1}", "a\\u0000b: unknown member"},
      {"{\"blocks\": [], \"tab\\there\\u001f\": 1}", "tab\\u0009here\\u001F: unknown member"},
      {"{\"blocks\": [], \"caf\u00e9\\n\": 1}", "caf\u00e9\\u000A: unknown member"},
  };
  for (const Case& k : cases) {
    const std::string message = errorOf(k.json);
    EXPECT_NE(message.find(k.shown), std::string::npos) << "message: " << message;
    for (size_t i = 0; i < message.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(message[i]);
      EXPECT_GE(c, 0x20) << message;
      if (c >= 0x80) {
        const size_t n = cfhost::utf8SequenceLength(message, i);
        ASSERT_GT(n, 0u) << message;
        i += n - 1;
      }
    }
  }
  EXPECT_EQ(cfhost::printableText("ok \xC3\xA9 \xC3( \xED\xA0\x80"),
            "ok \xC3\xA9 \\xC3( \\xED\\xA0\\x80");
  EXPECT_EQ(cfhost::utf8Replaced("ok \xC3\xA9 \xC3( \xFF\n"),
            "ok \xC3\xA9 \xEF\xBF\xBD( \xEF\xBF\xBD\n");
  const CardError withCard("bad\x01", std::string("id\0x", 4));
  EXPECT_STREQ(withCard.what(), "bad\\u0001");
  EXPECT_EQ(withCard.card(), "id\\u0000x");
}

// The limits refuse a card before it is read, at the size and depth asked.
TEST(CardReader, RefusesCardsBeyondTheLimitsItIsGiven) {
  const std::string card = oneLine("\"text\": \"a\", \"box\": [0,0,1,1]");
  const auto errorWith = [&](size_t bytes, int depth) -> std::string {
    try {
      cfhost::readCard(card, {}, cfhost::CardLimits{bytes, depth, 11});
    } catch (const CardError& e) {
      return e.what();
    }
    return "(no error)";
  };
  EXPECT_EQ(errorWith(card.size(), 6), "(no error)");
  EXPECT_EQ(errorWith(card.size() - 1, 6),
            "the card is " + std::to_string(card.size()) + " bytes, more than the limit of " +
                std::to_string(card.size() - 1) + " bytes");
  // The card nests 6 deep: card, blocks, block, lines, line, box.
  EXPECT_EQ(errorWith(card.size(), 5),
            "blocks[0].lines[0].box: nested deeper than 5 arrays and objects");
  EXPECT_EQ(errorWith(card.size(), 4),
            "blocks[0].lines[0]: nested deeper than 4 arrays and objects");
  // It holds 11 values: card, blocks, block, lines, line, text, box and its
  // four numbers; one more is one too many.
  const std::string more = oneLine("\"text\": \"a\", \"box\": [0,0,1,1], \"active\": 1");
  try {
    cfhost::readCard(more, {}, cfhost::CardLimits{more.size(), 6, 11});
    FAIL() << "no error";
  } catch (const CardError& e) {
    EXPECT_STREQ(e.what(), "the card holds more than 11 JSON values, far more than a card of "
                           "8192 nodes needs");
  }
}

// An object or array of many members reads as one of few: each member
// checked against the others once (a member twice is found among 20000).
TEST(CardReader, ReadsLargeContainersMemberByMember) {
  std::string members;
  for (int i = 0; i < 20000; ++i) members += "\"k" + std::to_string(i) + "\": {}, ";
  EXPECT_EQ(errorOf("{\"comment\": {" + members + "\"k17\": 1}, \"blocks\": []}"),
            "comment.k17: appears twice in its object");
  EXPECT_EQ(errorOf("{" + members + "\"blocks\": []}"), "k0: unknown member");
}

TEST(CardReader, RefusesCardsLargerThanTheArena) {
  // 1 block + 40 lines of 200 characters = 8041 nodes fit; 41 lines do not.
  auto card = [](int lines) {
    std::string json = "{\"blocks\": [{\"lines\": [";
    for (int i = 0; i < lines; ++i) {
      json += (i ? "," : "") + std::string("{\"text\": \"") + std::string(199, 'a') +
              "\", \"box\": [0, 0, 1999, 9]}";
    }
    return json + "]}]}";
  };
  EXPECT_EQ(read(card(40)).nodeCount(), 8001);
  const std::string message = errorOf(card(41));
  EXPECT_NE(message.find("blocks[0].lines[40]: the card needs more than the 8192 nodes"),
            std::string::npos)
      << message;
  // Blocks without lines take a node each, too.
  auto blocks = [](int n) {
    std::string json = "{\"blocks\": [";
    for (int i = 0; i < n; ++i) json += (i ? "," : "") + std::string("{\"lines\": []}");
    return json + "]}";
  };
  EXPECT_EQ(read(blocks(8192)).nodeCount(), 8192);
  EXPECT_EQ(errorOf(blocks(8193)),
            "blocks[8192]: the card needs more than the 8192 nodes of the arena (one per block, "
            "line and character)");
}

TEST(CardReader, KeepsTheCardsIdForErrorsFoundAfterReadingIt) {
  try {
    read(R"({"id": "c7", "blocks": [{"lines": [{"text": 1, "box": [0,0,1,1]}]}]})");
    FAIL() << "no error";
  } catch (const CardError& e) {
    EXPECT_EQ(e.card(), "c7");
  }
}

// The conversions' shortcuts (ASCII as it is, a byte table back to UTF-8)
// against iconv itself, on seeded random texts of ASCII and of characters
// each code page holds or lacks.
TEST(CodePage, ShortcutsConvertAsTheConverterDoes) {
  const std::vector<std::string> pieces = {
      "a", "Z", "0", " ", "\t", "~", "\x7F", "\x01", "\xC3\xA9", "\xC3\x9F", "\xC5\x82",
      "\xC4\x9F", "\xC5\x9E", "\xE2\x82\xAC", "\xE2\x80\x93", "\xC2\xA0", "\xC2\xA9",
      "\xE4\xB8\xAD", "\xF0\x9F\x93\x9E", "\xD0\x96"};
  std::mt19937 rng(3);
  for (int number : {1250, 1252, 1254}) {
    cfhost::CodePage page(number);
    for (int round = 0; round < 2000; ++round) {
      std::string text;
      const int n = static_cast<int>(rng() % 8);
      // Every fourth text ASCII only, the shortcut's case.
      for (int k = 0; k < n; ++k) text += pieces[rng() % (round % 4 == 0 ? 8 : pieces.size())];
      std::vector<std::string> lost, lostByConverter;
      const std::string bytes = page.fromUtf8(text, &lost);
      EXPECT_EQ(bytes, page.fromUtf8ByConverter(text, &lostByConverter)) << number << text;
      EXPECT_EQ(lost, lostByConverter) << number << text;
      std::string raw;
      const int m = static_cast<int>(rng() % 8);
      for (int k = 0; k < m; ++k) raw += static_cast<char>(round % 4 == 0 ? rng() % 128 : rng() % 256);
      EXPECT_EQ(page.toUtf8(raw), page.toUtf8ByConverter(raw)) << number;
      EXPECT_EQ(page.toUtf8(bytes), page.toUtf8ByConverter(bytes)) << number;
    }
  }
}

// iconv's own results: a character the code page lacks as "?" and
// reported, a byte without a character as U+FFFD, the conversion going on
// after either, and texts longer than one conversion buffer kept whole.
TEST(CodePage, ConverterStandsInForWhatThePageLacks) {
  const std::string e1252(600, '\xE9');  // "é" in 1252
  std::string eUtf8;
  for (int k = 0; k < 600; ++k) eUtf8 += "\xC3\xA9";
  const struct {
    int page;
    std::string utf8, bytes;
    std::vector<std::string> lost;
  } from[] = {
      {1252, "a\xC5\x82" "b", "a?b", {"\xC5\x82"}},
      {1250, "a\xC5\x82" "b", "a\xB3" "b", {}},
      {1252, "\xE4\xB8\xAD\xC3\xA9\xF0\x9F\x93\x9E", "?\xE9?", {"\xE4\xB8\xAD", "\xF0\x9F\x93\x9E"}},
      {1252, eUtf8, e1252, {}},
  };
  for (const auto& c : from) {
    cfhost::CodePage page(c.page);
    std::vector<std::string> lost;
    EXPECT_EQ(page.fromUtf8ByConverter(c.utf8, &lost), c.bytes) << c.page << " " << c.utf8;
    EXPECT_EQ(lost, c.lost) << c.page << " " << c.utf8;
  }
  cfhost::CodePage page(1252);
  EXPECT_EQ(page.toUtf8ByConverter("\x81\xE9\x81"), "\xEF\xBF\xBD\xC3\xA9\xEF\xBF\xBD");
  EXPECT_EQ(page.toUtf8ByConverter(e1252), eUtf8);
}

}  // namespace
