// The card as the host reads it from JSON or builds it from a recognised
// page: page, orientation, language codes, code page and blocks of lines
// in UTF-8, one character record per character. The readers
// (card_reader.h, page_to_card.h) fill it; the language choice and the
// repairs work on its UTF-8 text; toCodePage (code_page.h) converts it to
// the card's 8-bit code page once, and the host document (host_document.h)
// turns that into the library's records.
#ifndef CARDFIELDS_READER_CARD_CARD_MODEL_H_
#define CARDFIELDS_READER_CARD_CARD_MODEL_H_

#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace cfhost {

// A box in reading order of its edges, in page pixels (y grows downward).
struct Box {
  int16_t left = 0;
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
  bool operator==(const Box&) const = default;
};

// The i-th of n even columns of `box`, left to right: how characters
// without boxes of their own share their line's or word's box. With more
// columns than pixels a column can be empty; it still gets the one pixel
// it starts at, so that no box is inside out.
inline Box evenColumn(const Box& box, size_t i, size_t n) {
  const int width = box.right - box.left + 1;
  const int k = static_cast<int>(i), count = static_cast<int>(n);
  const int left = box.left + k * width / count;
  const int right = std::max(left, box.left + (k + 1) * width / count - 1);
  return Box{static_cast<int16_t>(left), box.top, static_cast<int16_t>(right), box.bottom};
}

struct CardChar {
  std::optional<Box> box;  // none: the character has no box (left -1)
  bool recognised = true;
};

struct CardLine {
  std::string text;   // UTF-8, as the card gave it or the repairs left it
  std::string bytes;  // the text in the card's code page, one byte a
                      // character: empty until toCodePage fills it
  Box box;            // given, or enclosing the character boxes
  std::vector<CardChar> chars;  // one per character (code point) of `text`
  std::optional<uint16_t> field;  // the card's field code, if any
  int16_t active = 1;
  uint8_t direction = 1;
  bool continued = false;  // the right part of a line the repairs split:
                           // messages name the line it came from
};

struct CardBlock {
  int32_t type = 0;
  std::vector<CardLine> lines;
};

// The codes the host passes to the entry points, one per kind of call.
struct LanguageCodes {
  int32_t tel = 0;      // FindTELTemplet
  int32_t cortel = 0;   // CorTELByTemp
  int32_t company = 0;  // FindCompLogoName
  int32_t key = 0;      // FindCompKey
  int32_t name = 0;     // EnsureNameByEMail
  bool operator==(const LanguageCodes&) const = default;
};

struct Card {
  std::string id;  // the card's own name, if it gave one
  uint16_t pageWidth = 1000;
  uint16_t pageHeight = 600;
  uint32_t orientation = 0;
  std::string language;  // as given ("de", or a number)
  LanguageCodes codes;
  int codePage = 1252;
  std::vector<CardBlock> blocks;
  std::vector<std::string> warnings;  // what the reading and the
                                      // conversion noticed, in order
  std::vector<std::string> notes;  // what the reading changed in the
                                   // recognizer's lines, for the trace

  int lineCount() const;
  int nodeCount() const;  // blocks + lines + characters
};

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CARD_MODEL_H_
