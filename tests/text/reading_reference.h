// Plain references for the line reader's fast forms: the cleaning rules
// written out one by one, and the reading of a line in its separate steps
// (walk, copy, clean, cut), as the rules describe them.
#ifndef CARDFIELDS_TESTS_TEXT_READING_REFERENCE_H_
#define CARDFIELDS_TESTS_TEXT_READING_REFERENCE_H_

#include <stdint.h>
#include <string.h>

#include "text/char_class.h"
#include "text/line_text.h"

namespace cardfields {
namespace reference {

// The cleaning rules written out one by one, as they read.
inline bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

inline bool isBracketLike(char c) {
  switch (static_cast<unsigned char>(c)) {
    case '"': case '&': case '(': case ')': case '[': case ']':
    case '{': case '}': case 0xB0:
      return true;
    default:
      return false;
  }
}

// Output side of the cleaning: writes at the output index, which never
// passes the input index.
struct Writer {
  char* text;
  uint8_t* positions;
  int out = 0;
  bool dropped = false;
  void put(char c, int k) {
    text[out] = c;
    positions[out] = positions[k];
    ++out;
  }
  void drop() { dropped = true; }
};

inline void referenceClean(char* text, int length, uint8_t* positions) {
  Writer w{text, positions};
  bool pendingDot = false;
  int run = 0;
  char previous = '\0';
  for (int k = 0; k < length; ++k) {
    const char c = text[k];
    const char next = k + 1 < length ? text[k + 1] : '\0';
    const bool inside = k > 0 && k < length - 1;
    if (isBracketLike(c)) {
      if (inside) {
        w.put(' ', k);
        run = 0;
      } else {
        w.drop();
      }
      pendingDot = false;
    } else if (c == '\n' || c == '\r' || c == ':' || c == '~') {
      w.drop();
      pendingDot = false;
    } else if (c == ',') {
      w.put(' ', k);
      run = 0;
      pendingDot = false;
    } else if (c == '\'') {
      w.put(k > 0 && previous == 'O' ? c : ' ', k);
      run = 0;
      pendingDot = false;
    } else if (c == '-' || c == '/' || c == '_') {
      pendingDot = false;
      if (inside && (isLetterCode(previous) || isDigitCode(previous))) {
        w.put(' ', k);
      } else {
        w.drop();
      }
    } else if (c == '.') {
      if (pendingDot || run > 3) {
        w.put(' ', k);
        run = 0;
        pendingDot = false;
      } else if (inside &&
                 (isAsciiLetter(previous) ||
                  (isAsciiDigit(previous) && k + 1 < length - 1 &&
                   isAsciiLetter(next)))) {
        w.put(' ', k);
        run = 0;
        pendingDot = false;
      } else {
        w.drop();
        ++run;
        pendingDot = true;
      }
    } else if (c == ' ') {
      w.put(c, k);
      run = 0;
      pendingDot = false;
    } else {
      w.put(c, k);
      ++run;
      pendingDot = false;
    }
    previous = c;
  }
  if (w.dropped) text[w.out] = '\0';
}

// The token cut: runs of blank, comma and tab split the text, each token is
// terminated in place, at most 30 are stored.
inline bool isDelimiter(char c) { return c == ' ' || c == ',' || c == '\t'; }

inline int referenceTokenize(char* text, LineTokens& tokens, const uint8_t* positions) {
  if (text == nullptr || text[0] == '\0') return 0;
  tokens.length = static_cast<uint16_t>(strlen(text));
  int count = 0;
  char* p = text;
  while (count < kMaxTokens) {
    while (*p != '\0' && isDelimiter(*p)) ++p;
    if (*p == '\0') break;
    char* start = p;
    while (*p != '\0' && !isDelimiter(*p)) ++p;
    const bool more = *p != '\0';
    if (more) *p = '\0';
    tokens.token[count] = start;
    tokens.tokenLength[count] = static_cast<uint8_t>(p - start);
    tokens.tokenStart[count] = positions[start - text];
    ++count;
    if (!more) break;
    ++p;
  }
  tokens.tokenCount = static_cast<int16_t>(count);
  return count > 0 ? 1 : 0;
}

inline void referenceInitTokens(LineTokens& tokens) {
  tokens.length = 0;
  tokens.tokenCount = 0;
  for (uint8_t& b : tokens.reserved0) b = 0;
  for (int i = 0; i < kMaxTokens; ++i) {
    tokens.marks[i] = 0;
    tokens.token[i] = nullptr;
    tokens.tokenLength[i] = 0;
    tokens.tokenStart[i] = 255;
  }
  for (uint32_t& w : tokens.reserved2) w = 0;
  tokens.reserved3 = 1;
}

inline char referenceByte(const LayoutNode* ch) {
  return ch->recognised != 0 ? static_cast<char>(ch->code & 0xFF) : ' ';
}

// The reading step by step: every character (at most 255) into text and
// positions, the text ending at its first NUL byte, copied up to it, then
// cleaned and cut.
inline bool referenceExtract(const LayoutNode* line, char* text, char* copy,
                             uint8_t* positions, LineTokens& tokens) {
  int n = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && n < kMaxLineChars;
       ch = ch->next, ++n) {
    text[n] = referenceByte(ch);
    positions[n] = static_cast<uint8_t>(n);
  }
  text[n] = '\0';
  const int length = static_cast<int>(strlen(text));
  if (length == 0) return false;
  memcpy(copy, text, static_cast<size_t>(length) + 1);
  referenceClean(text, length, positions);
  return referenceTokenize(text, tokens, positions) != 0;
}

inline int referenceRawText(const LayoutNode* line, char* text) {
  int n = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && n < kMaxLineChars;
       ch = ch->next) {
    const char c = referenceByte(ch);
    if (c == '\0') break;
    text[n++] = c;
  }
  text[n] = '\0';
  return n;
}

}  // namespace reference
}  // namespace cardfields

#endif  // CARDFIELDS_TESTS_TEXT_READING_REFERENCE_H_
