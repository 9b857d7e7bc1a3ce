// Digit, letter and number-word tests and the code-page 1250 lower-casing.
#include "text/char_class.h"

#include <stdint.h>
#include <string.h>

#include <array>

namespace cardfields {

namespace {

bool isNumberLike(char c) {
  return (c >= '0' && c <= '9') || c == 'o' || c == 'O' || c == 'Q' ||
         c == 'l' || c == 'I' || c == '\\';
}

// Reads the two characters before index n, so n must be at least 2; both calls follow a test for n
// >= 3.
bool endsWith(const char* word, size_t n, const char* suffix) {
  return word[n - 2] == suffix[0] && word[n - 1] == suffix[1];
}

}  // namespace

bool isNumberWord(const char* word) {
  if (word == nullptr || word[0] == '\0') return false;
  size_t n = strlen(word);
  bool cut = false;
  const char last = word[n - 1];
  // The length test keeps at least one character to judge: "12A" leaves "12", while a lone "A"
  // stays whole and fails in the loop.
  if (n >= 2 && (last == 'A' || last == 'B' || last == 'C')) {
    n -= 1;
    cut = true;
  } else if (n >= 3 && (endsWith(word, n, "th") || endsWith(word, n, "st") ||
                        endsWith(word, n, "nd"))) {
    n -= 2;
    cut = true;
  }
  bool hyphenSeen = false;
  for (size_t i = 0; i < n; ++i) {
    const char c = word[i];
    if (isNumberLike(c)) continue;
    // A cut ending rules out the hyphen: "12-14" passes, "12-14B" does not.
    if (c == '-' && !cut && !hyphenSeen) {
      hyphenSeen = true;
      continue;
    }
    return false;
  }
  return true;
}

namespace {

// The code-page 1250 lower case of every byte, made at compile time from
// the mapping's rules.
constexpr uint8_t lowerByte1250(uint8_t b) {
  if (b >= 0x41 && b <= 0x5A) return b + 0x20;
  if (b >= 0xC0 && b <= 0xDE) return b + 0x20;
  if (b >= 0x80 && b <= 0x8F) return b + 0x10;
  if (b == 0xA3) return 0xB3;
  // This byte moves by 0x14, the other three single cases by 0x10.
  if (b == 0xA5) return 0xB9;
  if (b == 0xAA) return 0xBA;
  if (b == 0xAF) return 0xBF;
  return b;
}

constexpr std::array<uint8_t, 256> makeLower1250() {
  std::array<uint8_t, 256> table{};
  // The counter is an int because a uint8_t would wrap after 255 and never end the loop.
  for (int b = 0; b < 256; ++b) table[b] = lowerByte1250(static_cast<uint8_t>(b));
  return table;
}

constexpr std::array<uint8_t, 256> kLower1250 = makeLower1250();

}  // namespace

int lowerCase1250(char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  // Indexing through uint8_t keeps bytes from 0x80 up from becoming negative indexes where char is
  // signed.
  for (char* p = text; *p != '\0'; ++p) {
    *p = static_cast<char>(kLower1250[static_cast<uint8_t>(*p)]);
  }
  return 1;
}

}  // namespace cardfields
