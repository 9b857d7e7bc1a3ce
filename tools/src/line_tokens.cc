// Raw text, cleaning and tokens of one line, host side.
#include "line_tokens.h"

#include <string.h>

namespace cfhost {

namespace {

// With at most 255 characters the highest position is 254, which fits a byte and stays distinct
// from the 255 of an unused token start.
constexpr int kMaxChars = 255;
constexpr int kMaxTokens = 30;

bool isDigit(int ch) {
  const unsigned v = static_cast<uint16_t>(ch);
  return v >= '0' && v <= '9';
}

// A negative char becomes 0xFFxx in v and fails the ASCII test, so the ranges below look at the
// low byte alone.
bool isLetter(int ch) {
  const unsigned v = static_cast<uint16_t>(ch);
  if ((v >= 'A' && v <= 'Z') || (v >= 'a' && v <= 'z')) return true;
  const unsigned b = v & 0xFF;
  if ((b >= 0x80 && b <= 0x9F) || (b >= 0xC0 && b <= 0xDE) ||
      (b >= 0xE0 && b <= 0xFE)) {
    return true;
  }
  return b == 0xA3 || b == 0xA5 || b == 0xAA || b == 0xAF || b == 0xB3 ||
         b == 0xB9 || b == 0xBA || b == 0xBF;
}

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isDelimiter(char c) { return c == ' ' || c == ',' || c == '\t'; }

// Cuts in place: the tokens point into text and last only as long as it stays unchanged. Text made
// up of delimiters alone returns 0.
int tokenize(char* text, LineTokens& tokens, const unsigned char* positions) {
  if (text == nullptr || text[0] == '\0') return 0;
  const int length = static_cast<int>(strlen(text));
  tokens.length = static_cast<uint16_t>(length);
  int count = 0;
  int i = 0;
  while (count < kMaxTokens) {
    while (i < length && isDelimiter(text[i])) ++i;
    if (i >= length) break;
    const int start = i;
    while (i < length && !isDelimiter(text[i])) ++i;
    if (i < length) text[i++] = '\0';
    tokens.token[count] = text + start;
    tokens.tokenLength[count] = static_cast<uint8_t>(strlen(text + start));
    // Cleaning may have shifted the characters, so the start is looked up as an index into the
    // line as read.
    tokens.tokenStart[count] = positions[start];
    ++count;
  }
  tokens.tokenCount = static_cast<int16_t>(count);
  return count > 0 ? 1 : 0;
}

}  // namespace

void resetTokens(LineTokens& tokens) {
  memset(&tokens, 0, sizeof tokens);
  memset(tokens.tokenStart, 255, sizeof tokens.tokenStart);
  tokens.reserved3 = 1;
}

// Rewrites the text in place; out never passes k, so unread characters stay intact. Expects
// text[length] to be NUL. For example, "S.p.A." becomes "S p A" and "02.1234" becomes "021234".
void cleanLineText(char* text, int length, unsigned char* positions) {
  bool pendingDot = false;
  int run = 0;
  int out = 0;
  bool dropped = false;
  auto emit = [&](char c, int k) {
    text[out] = c;
    positions[out] = positions[k];
    ++out;
  };
  for (int k = 0; k < length; ++k) {
    const char c = text[k];
    const bool inside = k > 0 && k < length - 1;
    // Must be read before emit, which can overwrite text[k - 1] once something was dropped.
    const char prev = k > 0 ? text[k - 1] : '\0';
    switch (static_cast<unsigned char>(c)) {
      case '"': case '&': case '(': case ')': case '[': case ']':
      case '{': case '}': case 0xB0:
        if (inside) {
          emit(' ', k);
          run = 0;
        } else {
          dropped = true;
        }
        pendingDot = false;
        break;
      case '\n': case '\r': case ':': case '~':
        dropped = true;
        pendingDot = false;
        break;
      case ',':
        emit(' ', k);
        run = 0;
        pendingDot = false;
        break;
      case '\'':
        emit(k > 0 && prev == 'O' ? c : ' ', k);
        run = 0;
        pendingDot = false;
        break;
      case '-': case '/': case '_':
        // Unlike the other separators, these leave run as it was, whether blanked or dropped.
        pendingDot = false;
        if (inside && (isLetter(prev) || isDigit(prev))) {
          emit(' ', k);
        } else {
          dropped = true;
        }
        break;
      case '.': {
        // A dot splits after another dropped dot, after a run of four, or after an ASCII letter
        // inside the line. "1234.5" gives "1234 5", and "5.Ab" gives "5 Ab", but "5.A" gives "5A"
        // because the letter is last.
        const bool breakHere =
            pendingDot || run > 3 ||
            (inside && (isAsciiLetter(prev) ||
                        (isAsciiDigit(prev) && k + 1 < length - 1 &&
                         isAsciiLetter(text[k + 1]))));
        if (breakHere) {
          emit(' ', k);
          run = 0;
          pendingDot = false;
        } else {
          dropped = true;
          // The dropped dot counts towards the run as well.
          ++run;
          pendingDot = true;
        }
        break;
      }
      case ' ':
        emit(c, k);
        run = 0;
        pendingDot = false;
        break;
      default:
        emit(c, k);
        ++run;
        pendingDot = false;
        break;
    }
  }
  // If nothing was dropped, out equals length and the old terminator still holds.
  if (dropped) text[out] = '\0';
}

bool HostLineText::read(const LayoutNode* line) {
  resetTokens(tokens);
  int n = 0;
  for (const LayoutNode* c = line->firstChild; c != nullptr && n < kMaxChars;
       c = c->next) {
    text[n] = c->recognised != 0 ? static_cast<char>(c->code & 0xFF) : ' ';
    positions[n] = static_cast<unsigned char>(n);
    ++n;
  }
  text[n] = '\0';
  if (text[0] == '\0') return false;
  // Cleaning and cutting change text, so copy keeps the line as read, and token starts index into
  // it. It is not refreshed when the line is empty.
  memcpy(copy, text, n + 1);
  // A zero code ends the text early, so the length is measured again and may be below n.
  cleanLineText(text, static_cast<int>(strlen(text)), positions);
  return tokenize(text, tokens, positions) != 0;
}

}  // namespace cfhost
