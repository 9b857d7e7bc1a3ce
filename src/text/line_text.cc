// Line text: the raw characters of a line, the cleaning that turns
// punctuation into word breaks, and the cut into tokens.
#include "text/line_text.h"

#include <string.h>

#include "text/char_class.h"

namespace cardfields {

void initTokens(LineTokens& tokens) {
  tokens.length = 0;
  tokens.tokenCount = 0;
  memset(tokens.reserved0, 0, sizeof tokens.reserved0);
  for (int i = 0; i < kMaxTokens; ++i) {
    tokens.marks[i] = 0;
    tokens.token[i] = nullptr;
    tokens.tokenLength[i] = 0;
    tokens.tokenStart[i] = 255;
  }
  memset(tokens.reserved2, 0, sizeof tokens.reserved2);
  tokens.reserved3 = 1;
}

bool extractLine(const LayoutNode* line, char* text, char* copy,
                 uint8_t* positions, LineTokens& tokens) {
  int n = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && n < kMaxLineChars;
       ch = ch->next, ++n) {
    text[n] = ch->recognised != 0 ? static_cast<char>(ch->code & 0xFF) : ' ';
    positions[n] = static_cast<uint8_t>(n);
  }
  text[n] = '\0';
  if (text[0] == '\0') return false;
  strcpy(copy, text);
  cleanText(text, static_cast<int>(strlen(text)), positions);
  return tokenize(text, tokens, positions) != 0;
}

namespace {

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isBracketLike(char c) {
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

}  // namespace

void cleanText(char* text, int length, uint8_t* positions) {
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

namespace {

bool isDelimiter(char c) { return c == ' ' || c == ',' || c == '\t'; }

}  // namespace

int tokenize(char* text, LineTokens& tokens, const uint8_t* positions) {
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

int plainLineText(const LayoutNode* line, char* text) {
  int n = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && n < kMaxLineChars;
       ch = ch->next, ++n) {
    text[n] = ch->code == 10 ? ' ' : static_cast<char>(ch->code & 0xFF);
  }
  text[n] = '\0';
  return 1;
}

}  // namespace cardfields
