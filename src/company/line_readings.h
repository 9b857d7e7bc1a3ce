// Line readings kept for one run of the company name finder. The finder
// changes field codes only, never a line's characters, so a line reads the
// same in every step; a line that one step has read (the domain match's
// candidates, the address step's neighbours, the logo step's company lines)
// and that a later step reads again, most often the phrase step, is taken
// from here instead of being read once more.
#ifndef CARDFIELDS_COMPANY_LINE_READINGS_H_
#define CARDFIELDS_COMPANY_LINE_READINGS_H_

#include "cardfields/cardfields.h"
#include "text/line_text.h"

namespace cardfields {

class LineReadings {
 public:
  // A run keeps at most this many readings. Each slot is one LineText, 1232
  // bytes in a 64-bit build, so a run holds about 9.6 KiB on its stack.
  static constexpr int kMaxKept = 8;

  // Keeps up to `capacity` (at most kMaxKept) readings in `slots`, which
  // the caller holds; with a capacity of 0 every line is read afresh.
  LineReadings(LineText* slots, int capacity)
      : slots_(slots), capacity_(capacity < kMaxKept ? capacity : kMaxKept) {}
  // Keeps none.
  LineReadings() : LineReadings(nullptr, 0) {}

  // The reading of `line`, or null when the line yields no tokens. A kept
  // reading is returned as it is; otherwise the line is read, into a free
  // slot when `keep` is set and one is left, else into `spare`.
  const LineText* read(const LayoutNode* line, LineText& spare, bool keep);

 private:
  LineText* slots_;
  int capacity_;
  int used_ = 0;
  const LayoutNode* lines_[kMaxKept];
  bool yielded_[kMaxKept];
};

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_LINE_READINGS_H_
