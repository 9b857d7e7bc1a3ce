// Plain text to a recognised page.
#include "service/text_page.h"

#include <string>

#include "reader/card/card_reader.h"

namespace cfservice {

namespace {

// The length of the UTF-8 sequence starting with `lead`, 0 if none does.
int sequenceLength(unsigned char lead) {
  // 0xC0, 0xC1 and 0xF5 upward fall through to 0, since they could only begin overlong forms or
  // values past U+10FFFF; so does a stray continuation byte.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

constexpr int kMaxEdge = 32767;

// Call line() top to bottom, then finish() once, which moves the page out. y_ is the top of the
// next row.
class PageBuilder {
 public:
  void line(std::string_view text, int lineNumber) {
    cfhost::RecognizedLine out;
    cfhost::RecognizedWord word;
    int column = 0;
    for (size_t i = 0; i < text.size();) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      const int n = sequenceLength(c);
      // The length test comes first, so a sequence cut off by the line's end is refused before its
      // missing bytes are read.
      bool ok = n > 0 && i + n <= text.size();
      for (int k = 1; ok && k < n; ++k) ok = continuation(static_cast<unsigned char>(text[i + k]));
      if (!ok) {
        throw cfhost::CardError("line " + std::to_string(lineNumber) + " is not UTF-8");
      }
      if (c == ' ' || c == '\t' || c == '\r' || c < 0x20) {
        if (!word.symbols.empty()) out.words.push_back(std::move(word));
        word = {};
      } else {
        // Columns count characters, not bytes, and breaks take one too: in "a b" the b is column
        // 2, so x = 20 + 2 * 12 = 44.
        const int x = kMargin + column * kPitch;
        if (x + kPitch > kMaxEdge) {
          throw cfhost::CardError("line " + std::to_string(lineNumber) + " is too long");
        }
        word.symbols.push_back({std::string(text.substr(i, n)),
                                cfhost::boxFromCracks(x, y_, x + kPitch - 1, y_ + kRow - 8)});
      }
      ++column;
      i += n;
    }
    if (!word.symbols.empty()) out.words.push_back(std::move(word));
    // A blank line adds no row, and further blank ones find the block empty, so a run of them
    // leaves a single gap.
    if (out.words.empty()) {
      endBlock();
      return;
    }
    block_.lines.push_back(std::move(out));
    width_ = std::max(width_, kMargin + column * kPitch + kMargin);
    y_ += kRow;
    if (y_ + kRow > kMaxEdge) throw cfhost::CardError("the text has too many lines");
  }

  cfhost::RecognizedPage finish() {
    endBlock();
    if (page_.blocks.empty()) throw cfhost::CardError("the text holds no printable character");
    page_.width = width_;
    // y_ already includes the last block's gap: one line gives 20 + 30 + 15, and a height of 85.
    page_.height = y_ + kMargin;
    return std::move(page_);
  }

 private:
  void endBlock() {
    if (!block_.lines.empty()) {
      page_.blocks.push_back(std::move(block_));
      y_ += kRow / 2;  // the gap between blocks
    }
    block_ = {};
  }

  cfhost::RecognizedPage page_;
  cfhost::RecognizedBlock block_;
  int y_ = kMargin;
  int width_ = 0;
};

}  // namespace

cfhost::RecognizedPage pageFromText(std::string_view text) {
  PageBuilder builder;
  int lineNumber = 1;
  // With <=, empty text still passes one empty line, and finish() then throws.
  for (size_t start = 0; start <= text.size(); ++lineNumber) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    builder.line(text.substr(start, end - start), lineNumber);
    start = end + 1;
  }
  return builder.finish();
}

}  // namespace cfservice
