// The conversion of a recognised page into a card.
#include "reader/recognizer/page_to_card.h"

#include <algorithm>
#include <string_view>

#include "reader/card/card_reader.h"
#include "reader/recognizer/column_split.h"
#include "reader/recognizer/glued_labels.h"
#include "reader/recognizer/line_icons.h"
#include "reader/recognizer/line_join.h"
#include "reader/recognizer/ocr_languages.h"

namespace cfhost {

namespace {

// The largest coordinate a card's box can hold.
constexpr int kMaxCoordinate = 32767;

// Only ASCII white space counts, so a UTF-8 no-break space is kept as a character. Since no byte
// of a multi-byte character matches, trimming at these bytes never cuts one in half.
constexpr const char* kSpace = " \t\n\r\f\v";

std::string linePath(size_t block, size_t line) {
  return "blocks[" + std::to_string(block) + "].lines[" + std::to_string(line) + "]";
}

// Builds one card line, adding to the text and the character records together so that each
// character of the text has one record. A blank is held back as a pending break until the next
// visible symbol arrives, so a line never starts or ends with one: the words "A", " " and "B" give
// "A B" with three records.
class LineBuilder {
 public:
  explicit LineBuilder(std::string path) : path_(std::move(path)) {}

  // White space inside a word (some recognizers report a space as a
  // symbol) breaks it like the gap between two words.
  void addWord(const RecognizedWord& word) {
    breakPending_ = true;
    for (const RecognizedSymbol& symbol : word.symbols) {
      const size_t first = symbol.text.find_first_not_of(kSpace);
      if (first == std::string::npos) {
        breakPending_ = true;
        continue;
      }
      const size_t last = symbol.text.find_last_not_of(kSpace);
      if (first > 0) breakPending_ = true;
      // At the start of a line there is nothing to separate, so the pending break lapses without a
      // blank.
      if (breakPending_ && !line_.text.empty()) addBlank();
      breakPending_ = false;
      // For " a " both offsets are 1: one character is added, with a break before it and another
      // left pending after it. White space between two visible characters of one symbol stays in
      // the text.
      addSymbol(std::string_view(symbol.text).substr(first, last + 1 - first), symbol.box);
      if (last + 1 < symbol.text.size()) breakPending_ = true;
    }
  }

  // The line, or nothing when no word gave a character.
  std::optional<CardLine> finish(const std::optional<Box>& recognizerBox) {
    if (line_.text.empty()) return std::nullopt;
    if (!box_) box_ = recognizerBox;
    if (!box_) throw CardError(path_ + ": neither the line nor its characters have a box");
    line_.box = *box_;
    return std::move(line_);
  }

 private:
  void addBlank() {
    line_.text += ' ';
    line_.chars.push_back(CardChar{std::nullopt, true});
  }

  // A box is shared out by characters, not bytes. Without a box the characters are still added,
  // but they do not widen the line's box.
  void addSymbol(std::string_view text, const std::optional<Box>& box) {
    const size_t n = utf8Length(text);
    line_.text += text;
    for (size_t i = 0; i < n; ++i) {
      CardChar c;
      if (box) {
        c.box = n == 1 ? *box : evenColumn(*box, i, n);
        enclose(box_, *c.box);
      }
      line_.chars.push_back(c);
    }
  }

  std::string path_;
  CardLine line_;
  std::optional<Box> box_;
  bool breakPending_ = false;
};

}  // namespace

// "deu" goes through the table to "de"; a name the table lacks, such as "de", is looked up
// directly.
const LanguageProfile* recognizerProfile(const std::string& recognizerLanguage) {
  if (const OcrLanguage* l = findOcrLanguage(recognizerLanguage)) {
    return findLanguage(l->cardLanguage);
  }
  return findLanguage(recognizerLanguage);
}

std::optional<CardSettings> cardSettings(const CardOverrides& overrides,
                                         const std::string& recognizerLanguage) {
  const LanguageProfile* recognized = recognizerProfile(recognizerLanguage);
  // The host's table must hold "eng", as the result is dereferenced next.
  if (recognized == nullptr) recognized = findLanguage("eng");
  CardSettings s;
  s.language = std::string(recognized->name);
  s.codes = recognized->codes;
  s.codePage = recognized->codePage;
  if (overrides.language) {
    const std::optional<CardLanguage> given = resolveLanguage(*overrides.language);
    if (!given) return std::nullopt;
    s.language = given->language;
    s.codes = given->codes;
    // With "pol" recognized and a code given, the language and codes change but the code page
    // stays that of "pl".
    if (!given->isCode) s.codePage = given->codePage;
  }
  if (overrides.codePage) s.codePage = *overrides.codePage;
  s.orientation = overrides.orientation.value_or(0);
  return s;
}

Card cardFromPage(const RecognizedPage& input, const CardSettings& settings) {
  const RecognizedPage recognized =
      splitColumns(splitGluedLabels(dropLineIcons(joinLinePieces(input))));
  // A side of 32768 passes, its last coordinate being 32767. The check must precede the casts to
  // 16 bits below.
  if (recognized.width < 1 || recognized.height < 1 ||
      recognized.width > kMaxCoordinate + 1 || recognized.height > kMaxCoordinate + 1) {
    throw CardError("the page is " + std::to_string(recognized.width) + " x " +
                    std::to_string(recognized.height) +
                    " pixels; a card's boxes reach at most 32768 x 32768");
  }
  Card card;
  card.id = settings.id;
  card.pageWidth = static_cast<uint16_t>(recognized.width);
  card.pageHeight = static_cast<uint16_t>(recognized.height);
  card.orientation = settings.orientation;
  card.language = settings.language;
  card.codes = settings.codes;
  card.codePage = settings.codePage;
  card.warnings = recognized.warnings;
  card.notes = recognized.notes;
  int nodes = 0;
  for (const RecognizedBlock& b : recognized.blocks) {
    CardBlock block;
    for (const RecognizedLine& l : b.lines) {
      // The indexes are those the line will have in the card, where empty lines and blocks take no
      // place.
      LineBuilder builder(linePath(card.blocks.size(), block.lines.size()));
      for (const RecognizedWord& w : l.words) builder.addWord(w);
      std::optional<CardLine> line = builder.finish(l.box);
      if (!line) continue;
      // A block's first kept line also pays for the block: "AB C" costs 2 + 4 = 6, and a second
      // line of three characters 1 + 3 = 4.
      nodes += (block.lines.empty() ? 2 : 1) + static_cast<int>(line->chars.size());
      if (nodes > kArenaNodes) {
        throw CardError(linePath(card.blocks.size(), block.lines.size()) +
                        ": the card needs more than the " + std::to_string(kArenaNodes) +
                        " nodes of the arena (one per block, line and character)");
      }
      block.lines.push_back(std::move(*line));
    }
    if (!block.lines.empty()) card.blocks.push_back(std::move(block));
  }
  if (card.blocks.empty()) throw CardError("no text was recognised");
  return card;
}

}  // namespace cfhost
