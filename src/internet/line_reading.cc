// A line's full reading made from its raw text, and the at-sign test on
// its characters.
#include "internet/line_reading.h"

#include <stdint.h>
#include <string.h>

#include <array>

namespace cardfields {
namespace {

// Each character's index in the line, as the reader starts the positions.
constexpr std::array<uint8_t, kTextBufferSize> makeIdentity() {
  std::array<uint8_t, kTextBufferSize> positions{};
  for (int k = 0; k < kTextBufferSize; ++k) {
    positions[k] = static_cast<uint8_t>(k);
  }
  return positions;
}

constexpr std::array<uint8_t, kTextBufferSize> kIdentity = makeIdentity();

}  // namespace

bool readFromRawText(const char* raw, int length, LineText& t) {
  initTokens(t.tokens);
  if (length == 0) return false;
  const size_t bytes = static_cast<size_t>(length);
  memcpy(t.text, raw, bytes + 1);
  memcpy(t.copy, raw, bytes + 1);
  memcpy(t.positions, kIdentity.data(), bytes);
  cleanText(t.text, length, t.positions);
  return tokenize(t.text, t.tokens, t.positions) != 0;
}

bool rawTextHoldsAtSign(const LayoutNode* line) {
  // The raw text: at most 255 characters, a blank for a character not
  // recognised, ending at the first NUL byte. NUL and "@" (0x40) are the
  // only bytes with no bit outside 0x40 set, so one test passes over every
  // other character; a blank is neither.
  int left = kMaxLineChars;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr; ch = ch->next) {
    const uint8_t c = static_cast<uint8_t>(ch->code & 0xFF);
    if ((c & 0xBF) == 0 && ch->recognised != 0) return c == '@';
    if (--left == 0) break;
  }
  return false;
}

}  // namespace cardfields
