// The line cleaning against a plain rule-by-rule reference: the cleaner
// reads its actions from a byte table, and must give the same text, the
// same positions and the same terminator on every input, including the
// bytes above 127 and NUL-free texts of every length up to 255.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "text/char_class.h"
#include "text/line_text.h"

namespace cardfields {
namespace {

// The cleaning rules written out one by one, as they read.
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


void referenceClean(char* text, int length, uint8_t* positions) {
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

}  // namespace

TEST(CleanTextReference, AgreesWithTheRulesOnRandomTexts) {
  // Punctuation the rules name, letters and digits around them, blanks,
  // and bytes above 127.
  const std::string alphabet =
      std::string("\"&()[]{}\n\r:~,'-/_. ..aAOo09Zz@#+") + "\xB0\xC9\xDF\x8A\xA3\xFF\xD7";
  uint64_t state = 99;
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state >> 33);
  };
  for (int round = 0; round < 200000; ++round) {
    const int length = 1 + static_cast<int>(next() % (round < 1000 ? 255 : 12));
    char a[kTextBufferSize];
    char b[kTextBufferSize];
    uint8_t pa[kTextBufferSize];
    uint8_t pb[kTextBufferSize];
    for (int i = 0; i < length; ++i) {
      a[i] = alphabet[next() % alphabet.size()];
      pa[i] = pb[i] = static_cast<uint8_t>(next());
    }
    // Bytes past the text: the cleaner must leave them as they are, apart
    // from the terminator it writes after a dropped character.
    for (int i = length; i < kTextBufferSize; ++i) a[i] = static_cast<char>('A' + i % 7);
    a[length] = '\0';
    memcpy(b, a, sizeof a);
    referenceClean(a, length, pa);
    cleanText(b, length, pb);
    ASSERT_EQ(0, memcmp(a, b, sizeof a)) << "round " << round;
    ASSERT_EQ(0, memcmp(pa, pb, static_cast<size_t>(length))) << "round " << round;
  }
}

}  // namespace cardfields
