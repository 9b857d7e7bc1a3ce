// A line's full reading made from its raw text.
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

}  // namespace cardfields
