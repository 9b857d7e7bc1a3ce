// Lines that pass one of the web-address finder read and left unchanged
// and whose raw text cannot score in pass two: with fewer than 10
// characters, or without a full stop followed by a lower-case letter (every
// country ending as written has one). Pass two scores them 0 without
// walking their characters again.
//
// The record lives in the finder's run (URLRun), on FindURLTemplet's stack
// for the one call: 64 line pointers (512 bytes on a 64-bit build), a line
// in the slot of its id modulo 64. A line whose slot another line took is
// simply read again.
#ifndef CARDFIELDS_INTERNET_UNSCORED_LINES_H_
#define CARDFIELDS_INTERNET_UNSCORED_LINES_H_

#include <stdint.h>
#include <string.h>

#include "cardfields/cardfields.h"
#include "text/ascii.h"

namespace cardfields {

// Lines whose raw text is shorter score 0.
inline constexpr int kShortestScoredLine = 10;

// True when a raw text of `length` characters cannot score: too short, or
// with no full stop followed by a lower-case letter.
bool rawTextCannotScore(const char* raw, int length);
// The same, given the index of the first full stop in `raw` (-1: none);
// inline, so that a short text or one without a full stop costs no call.
inline bool rawTextCannotScore(const char* raw, int length, int firstDot) {
  if (length < kShortestScoredLine || firstDot < 0) return true;
  for (const char* dot = raw + firstDot; dot != nullptr;
       dot = strchr(dot + 1, '.')) {
    if (isAsciiSmall(dot[1])) return false;
  }
  return true;
}

class UnscoredLines {
 public:
  // Notes `line`, whose raw text cannot score.
  void remember(const LayoutNode* line) { slot(line) = line; }
  // Drops `line` after pass one changed it.
  void forget(const LayoutNode* line) {
    if (slot(line) == line) slot(line) = nullptr;
  }
  bool holds(const LayoutNode* line) const {
    return slots_[index(line)] == line;
  }

 private:
  static constexpr uint32_t kSlots = 64;
  static uint32_t index(const LayoutNode* line) {
    return static_cast<uint32_t>(line->id) % kSlots;
  }
  const LayoutNode*& slot(const LayoutNode* line) {
    return slots_[index(line)];
  }
  const LayoutNode* slots_[kSlots] = {};
};

}  // namespace cardfields

#endif  // CARDFIELDS_INTERNET_UNSCORED_LINES_H_
