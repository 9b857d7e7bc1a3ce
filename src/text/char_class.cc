// Digit, letter and number-word tests and the code-page 1250 lower-casing.
#include "text/char_class.h"

#include <stdint.h>
#include <string.h>

namespace cardfields {

namespace {

bool isNumberLike(char c) {
  return (c >= '0' && c <= '9') || c == 'o' || c == 'O' || c == 'Q' ||
         c == 'l' || c == 'I' || c == '\\';
}

bool endsWith(const char* word, size_t n, const char* suffix) {
  return word[n - 2] == suffix[0] && word[n - 1] == suffix[1];
}

}  // namespace

bool isNumberWord(const char* word) {
  if (word == nullptr || word[0] == '\0') return false;
  size_t n = strlen(word);
  bool cut = false;
  const char last = word[n - 1];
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
    if (c == '-' && !cut && !hyphenSeen) {
      hyphenSeen = true;
      continue;
    }
    return false;
  }
  return true;
}

int lowerCase1250(char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (char* p = text; *p != '\0'; ++p) {
    const uint8_t b = static_cast<uint8_t>(*p);
    uint8_t out = b;
    if (b >= 0x41 && b <= 0x5A) {
      out = b + 0x20;
    } else if (b >= 0xC0 && b <= 0xDE) {
      out = b + 0x20;
    } else if (b >= 0x80 && b <= 0x8F) {
      out = b + 0x10;
    } else if (b == 0xA3) {
      out = 0xB3;
    } else if (b == 0xA5) {
      out = 0xB9;
    } else if (b == 0xAA) {
      out = 0xBA;
    } else if (b == 0xAF) {
      out = 0xBF;
    }
    *p = static_cast<char>(out);
  }
  return 1;
}

}  // namespace cardfields
