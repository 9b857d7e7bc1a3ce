// Small tests and cuts of UTF-8 text that the reader's wings share: blanks
// and tabs at the ends of a text, and ASCII digits. Bytes of other
// characters are never touched, so the cuts are safe on UTF-8.
#ifndef CARDFIELDS_READER_CARD_PLAIN_TEXT_H_
#define CARDFIELDS_READER_CARD_PLAIN_TEXT_H_

#include <algorithm>
#include <string>
#include <string_view>

namespace cfhost {

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

inline bool hasAsciiDigit(std::string_view s) {
  return std::any_of(s.begin(), s.end(), isAsciiDigit);
}

// `s` without the blanks and tabs at its ends.
inline std::string trimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_PLAIN_TEXT_H_
