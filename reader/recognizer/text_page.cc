// The made-up layout of plain text lines.
#include "reader/recognizer/text_page.h"

#include <algorithm>
#include <string>

#include "reader/card/card_reader.h"
#include "reader/card/json_text.h"

namespace cfhost {

namespace {

// Box edges are stored as int16_t, so this is the last pixel a box can name; the fit check must
// come before the narrowing casts.
constexpr int kMaxCoordinate = 32767;

// The length of the character that starts at text[i]; 0 when the bytes
// there are not well-formed UTF-8.
size_t characterLength(std::string_view text, size_t i) {
  if (static_cast<unsigned char>(text[i]) < 0x80) return 1;
  return utf8SequenceLength(text, i);
}

}  // namespace

RecognizedPage pageFromText(std::string_view utf8) {
  RecognizedPage page;
  RecognizedBlock block;
  int widest = 0;
  size_t lineNumber = 0;
  size_t start = 0;
  // With <=, empty text and the end after a final line feed still get one pass, which adds no
  // line.
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view text = utf8.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    ++lineNumber;
    start = end + 1;
    const int top = kTextMargin + static_cast<int>(block.lines.size()) * kTextLinePitch;
    RecognizedLine line;
    RecognizedWord word;
    int column = 0;
    for (size_t i = 0; i < text.size();) {
      const size_t n = characterLength(text, i);
      if (n == 0) {
        throw CardError("line " + std::to_string(lineNumber) + ": invalid UTF-8 at byte " +
                        std::to_string(i + 1));
      }
      const std::string_view c = text.substr(i, n);
      i += n;
      // Each blank or tab advances one column, so a run widens the gap but adds no empty word.
      if (c == " " || c == "\t") {
        if (!word.symbols.empty()) line.words.push_back(std::move(word));
        word = {};
        ++column;
        continue;
      }
      const int left = kTextMargin + column * kTextCharWidth;
      // The right margin must fit too: column 2042 (left 32712) is the last allowed, as 32712 + 16
      // + 40 = 32768.
      if (left + kTextCharWidth + kTextMargin > kMaxCoordinate + 1 ||
          top + kTextLinePitch + kTextMargin > kMaxCoordinate + 1) {
        throw CardError("line " + std::to_string(lineNumber) +
                        ": the text does not fit a card's boxes (32768 x 32768 pixels)");
      }
      // Edges are inclusive, hence the - 1: column 0 covers x 40 to 55.
      const Box box{static_cast<int16_t>(left), static_cast<int16_t>(top),
                    static_cast<int16_t>(left + kTextCharWidth - 1),
                    static_cast<int16_t>(top + kTextLineHeight - 1)};
      word.symbols.push_back({std::string(c), box});
      widest = std::max(widest, left + kTextCharWidth);
      ++column;
    }
    if (!word.symbols.empty()) line.words.push_back(std::move(word));
    if (!line.words.empty()) block.lines.push_back(std::move(line));
  }
  // Without any symbols the page is still 80 x 125 pixels.
  page.width = std::max(widest + kTextMargin, 2 * kTextMargin);
  page.height = 2 * kTextMargin +
                std::max(1, static_cast<int>(block.lines.size())) * kTextLinePitch;
  // Moved only after the height has read block.lines; text without words leaves the page without
  // blocks.
  if (!block.lines.empty()) page.blocks.push_back(std::move(block));
  return page;
}

}  // namespace cfhost
