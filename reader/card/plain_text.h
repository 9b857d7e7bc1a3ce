// Small tests and cuts of UTF-8 text that the reader's wings share: blanks
// and tabs at the ends of a text, ASCII digits and letters, ASCII capitals
// lowered. Bytes of other characters are never touched, so the cuts are
// safe on UTF-8.
#ifndef CARDFIELDS_READER_CARD_PLAIN_TEXT_H_
#define CARDFIELDS_READER_CARD_PLAIN_TEXT_H_

#include <algorithm>
#include <string>
#include <string_view>

namespace cfhost {

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// "A" to "Z" and "a" to "z", for a byte or a code point (a byte of a
// multi-byte character is none).
inline constexpr bool isAsciiLetter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline bool hasAsciiDigit(std::string_view s) {
  return std::any_of(s.begin(), s.end(), isAsciiDigit);
}

// Whether `s` holds one of the small letters "a" to "z" (a line printed
// in capitals holds none).
inline bool hasSmallAsciiLetter(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// `s` without the blanks and tabs at its ends.
inline std::string trimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

// `s` with "A" to "Z" lowered, every other byte as it is.
inline std::string asciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_PLAIN_TEXT_H_
