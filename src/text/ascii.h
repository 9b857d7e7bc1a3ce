// The case rule every finder compares words by: only the ASCII letters A to
// Z have a case, and each reads as its small letter a to z. Every other
// byte, every byte above 127 of a code page among them, stays as it is and
// must match exactly. No locale is consulted.
#ifndef CARDFIELDS_TEXT_ASCII_H_
#define CARDFIELDS_TEXT_ASCII_H_

#include <stdint.h>

namespace cardfields {

// True for A to Z only. `c` is read whole: a 16-bit code or a byte widened
// with its sign never counts unless it is one of these values.
constexpr bool isAsciiCapital(int c) { return c >= 'A' && c <= 'Z'; }

// True for a to z only, read as isAsciiCapital reads.
constexpr bool isAsciiSmall(int c) { return c >= 'a' && c <= 'z'; }

// True for A to Z and a to z only.
constexpr bool isAsciiLetter(int c) {
  return isAsciiCapital(c) || isAsciiSmall(c);
}

// The byte with A to Z lowered; every other byte unchanged.
constexpr uint8_t lowerAsciiByte(uint8_t b) {
  return isAsciiCapital(b) ? static_cast<uint8_t>(b + ('a' - 'A')) : b;
}

constexpr char lowerAscii(char c) {
  return isAsciiCapital(c) ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Lowers A to Z of a NUL-terminated text in place.
inline void lowerAsciiText(char* text) {
  for (; *text != '\0'; ++text) *text = lowerAscii(*text);
}

// Writes the first `length` bytes of `from`, A to Z lowered, into `to` and
// ends `to` with a NUL there. `from` and `to` may be the same text.
inline void lowerAsciiCopy(const char* from, int length, char* to) {
  for (int i = 0; i < length; ++i) to[i] = lowerAscii(from[i]);
  to[length] = '\0';
}

// True when the two NUL-terminated words are equal, A to Z read as a to z.
inline bool equalsIgnoringAsciiCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (lowerAscii(*a) != lowerAscii(*b)) return false;
  }
  return *a == *b;
}

// `c` with bit 0x20 set, for comparing with a small letter a to z only: it
// equals the letter exactly when `c` is that letter or its capital, and a
// NUL reads as a blank, never a letter. Cheaper than lowerAscii where the
// other side is a known letter; for any other byte use lowerAscii.
constexpr char foldForLetter(char c) { return static_cast<char>(c | 0x20); }

// True when `text` begins with `letters` (small letters a to z only) in
// either case. Reads `text` no further than the first byte that differs.
inline bool beginsWithLetters(const char* text, const char* letters) {
  for (; *letters != '\0'; ++text, ++letters) {
    if (foldForLetter(*text) != *letters) return false;
  }
  return true;
}

}  // namespace cardfields

#endif  // CARDFIELDS_TEXT_ASCII_H_
