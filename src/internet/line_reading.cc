// A line's full reading made from its raw text, the walk that reads the raw
// text and notes where its signs stand, and the at-sign test on its
// characters.
#include "internet/line_reading.h"

#include <stdint.h>
#include <string.h>

#include <array>

#include "text/document.h"

namespace cardfields {
namespace {

// Each character's index in the line, as the reader starts the positions.
constexpr std::array<uint8_t, kTextBufferSize> makeIdentity() {
  std::array<uint8_t, kTextBufferSize> positions{};
  for (int k = 0; k < kTextBufferSize; ++k) {
    positions[k] = static_cast<uint8_t>(k);
  }
  return positions;
}

constexpr std::array<uint8_t, kTextBufferSize> kIdentity = makeIdentity();

// The bytes the raw-text walk stops at, each with its own bit: NUL, which
// ends the text, and the signs whose first place it notes. Every other byte
// is only copied.
constexpr uint8_t kEnd = 1, kLetterH = 2, kLetterW = 4, kFullStop = 8;
constexpr int kSignSets = 16;

constexpr uint8_t stopOf(int c) {
  return c == '\0'             ? kEnd
         : c == 'h'             ? kLetterH
         : c == 'w' || c == 'W' ? kLetterW
         : c == '.'             ? kFullStop
                                : 0;
}

// For each set of stops still wanted, the bit each byte stops the walk for
// (0: it does not): a set's row makes one look-up of the byte the whole
// test. 4 KiB of read-only data.
using StopRow = std::array<uint8_t, 256>;
constexpr std::array<StopRow, kSignSets> makeStopRows() {
  std::array<StopRow, kSignSets> rows{};
  for (int wanted = 0; wanted < kSignSets; ++wanted) {
    for (int c = 0; c < 256; ++c) {
      rows[wanted][c] = static_cast<uint8_t>(stopOf(c) & wanted);
    }
  }
  return rows;
}

constexpr std::array<StopRow, kSignSets> kStopRows = makeStopRows();

// Notes that the sign `c` (not NUL) first stands at `index`; returns the
// row of the stops still wanted.
const StopRow* noteFirst(RawTextSigns& signs, const StopRow* row, uint8_t c,
                         int index) {
  const uint8_t stop = stopOf(c);
  if (stop == kLetterH) {
    signs.firstH = index;
  } else if (stop == kLetterW) {
    signs.firstW = index;
  } else {
    signs.firstDot = index;
  }
  return row - stop;
}

}  // namespace

bool readFromRawText(const char* raw, int length, LineText& t) {
  initTokens(t.tokens);
  if (length == 0) return false;
  const size_t bytes = static_cast<size_t>(length);
  memcpy(t.text, raw, bytes + 1);
  memcpy(t.copy, raw, bytes + 1);
  memcpy(t.positions, kIdentity.data(), bytes);
  cleanText(t.text, length, t.positions);
  return tokenize(t.text, t.tokens, t.positions) != 0;
}

namespace {

// The walk of readRawText: the text it writes and the signs it has noted.
class RawTextWalk {
 public:
  RawTextWalk(char* raw, RawTextSigns& signs) : raw_(raw), signs_(signs) {}

  // Takes up to `count` characters from `ch` on (advancing it past those
  // taken) into the text from index `n` on; returns how many it took,
  // fewer when the line ends or a NUL ends the text. With `count` a
  // constant the loop is unrolled, so that the limit is tested once for
  // the run.
  template <int count>
  int takeRun(const LayoutNode*& ch, int n) {
#pragma GCC unroll 8
    for (int k = 0; k < count; ++k) {
      if (ch == nullptr || !take(ch, n + k)) return k;
      ch = successor(ch);
    }
    return count;
  }

 private:
  // Writes the byte of `ch` at index `at`; false when it is a NUL.
  bool take(const LayoutNode* ch, int at) {
    const uint8_t c = ch->recognised != 0 ? static_cast<uint8_t>(ch->code & 0xFF) : ' ';
    raw_[at] = static_cast<char>(c);
    if (__builtin_expect((*row_)[c] != 0, 0)) {
      if (c == 0) return false;
      row_ = noteFirst(signs_, row_, c, at);
    }
    return true;
  }

  char* raw_;
  RawTextSigns& signs_;
  const StopRow* row_ = &kStopRows[kSignSets - 1];
};

constexpr int kRun = 8;

}  // namespace

int readRawText(const LayoutNode* line, char* raw, RawTextSigns& signs) {
  // At most 255 characters, a blank for a character not recognised, ending
  // at the first NUL byte: runs of eight while eight more fit, then one by
  // one up to the limit.
  signs = {-1, -1, -1};
  RawTextWalk walk(raw, signs);
  const LayoutNode* ch = line->firstChild;
  int n = 0;
  for (;;) {
    if (n + kRun > kMaxLineChars) {
      while (n < kMaxLineChars && walk.takeRun<1>(ch, n) == 1) ++n;
      break;
    }
    const int taken = walk.takeRun<kRun>(ch, n);
    n += taken;
    if (taken < kRun) break;
  }
  raw[n] = '\0';
  return n;
}

bool rawTextHoldsAtSign(const LayoutNode* line) {
  // The raw text: at most 255 characters, a blank for a character not
  // recognised, ending at the first NUL byte. NUL and "@" (0x40) are the
  // only bytes with no bit outside 0x40 set, so one test passes over every
  // other character; a blank is neither.
  bool holds = false;
  walkChars(line, kMaxLineChars, [&holds](const LayoutNode* ch, int) {
    const uint8_t c = static_cast<uint8_t>(ch->code & 0xFF);
    if ((c & 0xBF) != 0 || ch->recognised == 0) return true;
    holds = c == '@';
    return false;
  });
  return holds;
}

}  // namespace cardfields
