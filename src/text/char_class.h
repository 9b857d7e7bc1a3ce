// Character and word classes shared by every finder. They decide on raw
// byte values of the card's 8-bit code page and never consult a locale.
#ifndef CARDFIELDS_TEXT_CHAR_CLASS_H_
#define CARDFIELDS_TEXT_CHAR_CLASS_H_

#include <stdint.h>

#include "text/ascii.h"

namespace cardfields {

// True for the ASCII digits 48 to 57. `ch` is a node's 16-bit code or a
// text byte widened with its sign, read as unsigned 16-bit, so a byte of
// 0x80 or above is never a digit. Defined here so that the finders' loops
// over characters and the line reader's tables can use it inline.
constexpr bool isDigitCode(int ch) {
  const uint16_t c = static_cast<uint16_t>(ch);
  return c >= '0' && c <= '9';
}

// True for ASCII letters (by the whole 16-bit value) and for the code-page
// letters judged by the low byte: 0x80-0x9F, 0xC0-0xDE, 0xE0-0xFE and
// 0xA3, 0xA5, 0xAA, 0xAF, 0xB3, 0xB9, 0xBA, 0xBF.
constexpr bool isLetterCode(int ch) {
  const uint16_t c = static_cast<uint16_t>(ch);
  if (isAsciiLetter(c)) return true;
  const uint8_t b = static_cast<uint8_t>(c & 0xFF);
  if (b >= 0x80 && b <= 0x9F) return true;
  if (b >= 0xC0 && b <= 0xDE) return true;
  if (b >= 0xE0 && b <= 0xFE) return true;
  return b == 0xA3 || b == 0xA5 || b == 0xAA || b == 0xAF || b == 0xB3 ||
         b == 0xB9 || b == 0xBA || b == 0xBF;
}

// True when the word reads as a number despite misread digits: digits and
// the look-alikes o O Q l I and backslash, one hyphen allowed, with a
// capital A/B/C suffix or a "th"/"st"/"nd" ending cut first. Null or empty
// is not a number word.
bool isNumberWord(const char* word);

// Lowers a NUL-terminated text in place, ASCII and the code-page 1250
// capitals. Returns 1, or 0 for an empty text, which is left alone.
int lowerCase1250(char* text);

}  // namespace cardfields

#endif  // CARDFIELDS_TEXT_CHAR_CLASS_H_
