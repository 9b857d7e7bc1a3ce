// Raw text, cleaning and tokens of one line, host side.
#include "reader/host/line_tokens.h"

#include <string.h>

#include <array>

#include "reader/card/plain_text.h"

namespace cfhost {

namespace {

constexpr int kMaxChars = 255;
constexpr int kMaxTokens = 30;

bool isDigit(int ch) {
  const unsigned v = static_cast<uint16_t>(ch);
  return v >= '0' && v <= '9';
}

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

bool isDelimiter(char c) { return c == ' ' || c == ',' || c == '\t'; }

// Cuts the `length` cleaned bytes of `text` into tokens at blanks, commas
// and tabs, in place; `positions` gives each byte's index in the line.
int tokenize(char* text, int length, LineTokens& tokens,
             const unsigned char* positions) {
  if (length == 0) return 0;
  tokens.length = static_cast<uint16_t>(length);
  int count = 0;
  int i = 0;
  while (count < kMaxTokens) {
    while (i < length && isDelimiter(text[i])) ++i;
    if (i >= length) break;
    const int start = i;
    while (i < length && !isDelimiter(text[i])) ++i;
    tokens.token[count] = text + start;
    tokens.tokenLength[count] = static_cast<uint8_t>(i - start);
    tokens.tokenStart[count] = positions[start];
    if (i < length) text[i++] = '\0';
    ++count;
  }
  tokens.tokenCount = static_cast<int16_t>(count);
  return count > 0 ? 1 : 0;
}

// What cleaning does with a byte.
enum ByteKind : uint8_t {
  kKept,       // stays
  kBlank,      // stays, ends a run
  kEnclosing,  // quotes, ampersand, brackets, degree sign: a break inside the line
  kDropped,    // line ends, colon, tilde: go
  kComma,      // a break
  kApostrophe, // stays after O (O'Brien), else a break
  kJoiner,     // hyphen, slash, underscore: a break after a letter or digit
  kDot,        // full stop: a break or goes, by what surrounds it
};

constexpr std::array<uint8_t, 256> kByteKinds = [] {
  std::array<uint8_t, 256> kinds{};
  for (unsigned char c : {'"', '&', '(', ')', '[', ']', '{', '}'}) kinds[c] = kEnclosing;
  kinds[0xB0] = kEnclosing;
  for (unsigned char c : {'\n', '\r', ':', '~'}) kinds[c] = kDropped;
  kinds[','] = kComma;
  kinds['\''] = kApostrophe;
  for (unsigned char c : {'-', '/', '_'}) kinds[c] = kJoiner;
  kinds['.'] = kDot;
  kinds[' '] = kBlank;
  return kinds;
}();

}  // namespace

void resetTokens(LineTokens& tokens) {
  memset(&tokens, 0, sizeof tokens);
  memset(tokens.tokenStart, 255, sizeof tokens.tokenStart);
  tokens.reserved3 = 1;
}

// The cleaning reads the raw bytes and writes the cleaned ones apart from
// them. (Cleaning in place gives the same: a byte that cleaning replaced is
// punctuation become a blank, and neither is a letter, a digit or O to
// the rules that look at the byte before.)
int cleanLineText(const char* raw, int length, char* text, unsigned char* positions) {
  bool pendingDot = false;
  int run = 0;
  int out = 0;
  auto emit = [&](char c, int k) {
    text[out] = c;
    positions[out] = static_cast<unsigned char>(k);
    ++out;
  };
  for (int k = 0; k < length; ++k) {
    const char c = raw[k];
    switch (kByteKinds[static_cast<unsigned char>(c)]) {
      case kKept:
        emit(c, k);
        ++run;
        pendingDot = false;
        break;
      case kBlank:
        emit(c, k);
        run = 0;
        pendingDot = false;
        break;
      case kEnclosing:
        if (k > 0 && k < length - 1) {
          emit(' ', k);
          run = 0;
        }
        pendingDot = false;
        break;
      case kDropped:
        pendingDot = false;
        break;
      case kComma:
        emit(' ', k);
        run = 0;
        pendingDot = false;
        break;
      case kApostrophe:
        emit(k > 0 && raw[k - 1] == 'O' ? c : ' ', k);
        run = 0;
        pendingDot = false;
        break;
      case kJoiner:
        pendingDot = false;
        if (k > 0 && k < length - 1 && (isLetter(raw[k - 1]) || isDigit(raw[k - 1]))) {
          emit(' ', k);
        }
        break;
      case kDot: {
        const bool inside = k > 0 && k < length - 1;
        const char prev = k > 0 ? raw[k - 1] : '\0';
        const bool breakHere =
            pendingDot || run > 3 ||
            (inside && (isAsciiLetter(prev) ||
                        (isAsciiDigit(prev) && k + 1 < length - 1 &&
                         isAsciiLetter(raw[k + 1]))));
        if (breakHere) {
          emit(' ', k);
          run = 0;
          pendingDot = false;
        } else {
          ++run;
          pendingDot = true;
        }
        break;
      }
    }
  }
  text[out] = '\0';
  return out;
}

bool HostLineText::read(const LayoutNode* line) {
  resetTokens(tokens);
  int n = 0;
  for (const LayoutNode* c = line->firstChild; c != nullptr && n < kMaxChars;
       c = c->next) {
    copy[n++] = c->recognised != 0 ? static_cast<char>(c->code & 0xFF) : ' ';
  }
  copy[n] = '\0';
  // A character whose code has a zero low byte ends the text.
  const int length = static_cast<int>(strlen(copy));
  if (length == 0) return false;
  return tokenize(text, cleanLineText(copy, length, text, positions), tokens,
                  positions) != 0;
}

}  // namespace cfhost
