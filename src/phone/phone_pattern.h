// The two phone patterns of a line: one character per significant character
// of the line, `d` for a digit, `(` and `)` for brackets, `-` for separators
// and `x` for everything else; blanks, and a full stop followed by another
// one, take no position. The find pattern feeds the phone finder, the
// correction pattern (which also marks one-like characters near the start)
// the phone correction.
#ifndef CARDFIELDS_PHONE_PHONE_PATTERN_H_
#define CARDFIELDS_PHONE_PHONE_PATTERN_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

inline constexpr int kPatternBufferSize = 256;

// The pattern characters `d`, `x`, `-`, `(`, `)` and `1` numbered 0 to 5,
// for counting how many of each a pattern or template holds.
inline constexpr int kPatternSymbols = 6;
constexpr int patternSymbol(char c) {
  return c == 'd' ? 0 : c == 'x' ? 1 : c == '-' ? 2 : c == '(' ? 3
                                                   : c == ')' ? 4 : 5;
}

struct FindPattern {
  char text[kPatternBufferSize];  // NUL-terminated
  int length;
  int chars;       // the line's characters, counted up to 256
  int leadDigits;  // `d` among positions 0 to 7
  bool colonSeen;  // a ':' stood at position 0 to 4
  int symbols[kPatternSymbols];  // how many of each pattern character
  // Bit p of rows[s]: position p, below 64, holds pattern character s.
  uint64_t rows[kPatternSymbols];
};

struct CorrectionPattern {
  char text[kPatternBufferSize];  // NUL-terminated
  int length;
  bool colonMode;  // a ':' stood at position 0 to 4
  int colonPos;    // the position of the last such colon
  int chars;       // the characters read
};

// True for a character that takes no pattern position: a blank, or a full
// stop whose next character is also a full stop (a run of stops counts
// once, by its last stop).
bool leftOutOfPattern(const LayoutNode* ch);

// Builds the find pattern of `line` from its characters' 16-bit codes and
// counts the characters on the way, up to 256.
void findPattern(const LayoutNode* line, FindPattern* pattern);

// Builds the correction pattern of `line`: `1`, `l`, `I`, `J` and `f` give
// `1` at positions 0 to 5 and `d` later; other digits, `o` and `O` give `d`.
// Reads at most `limit` characters (all when it is negative) and counts
// them.
void correctionPattern(const LayoutNode* line, CorrectionPattern* pattern,
                       int limit = -1);

}  // namespace cardfields

#endif  // CARDFIELDS_PHONE_PHONE_PATTERN_H_
