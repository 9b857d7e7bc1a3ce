// Word comparisons of the internet finders. Equality with table words
// ignores the case of the ASCII letters A to Z only; bytes above 127 must
// match exactly. Substring searches are exact byte searches (strstr).
#ifndef CARDFIELDS_INTERNET_ASCII_WORDS_H_
#define CARDFIELDS_INTERNET_ASCII_WORDS_H_

namespace cardfields {

// The byte with A to Z lowered; every other byte unchanged.
inline char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

// True when the two NUL-terminated words are equal ignoring the case of
// A to Z.
inline bool equalsIgnoringAsciiCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (lowerAscii(*a) != lowerAscii(*b)) return false;
  }
  return *a == *b;
}

// Lowers A to Z of a NUL-terminated text in place.
inline void lowerAsciiText(char* text) {
  for (; *text != '\0'; ++text) *text = lowerAscii(*text);
}

}  // namespace cardfields

#endif  // CARDFIELDS_INTERNET_ASCII_WORDS_H_
