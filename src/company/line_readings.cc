// Kept line readings of one run of the company name finder.
#include "company/line_readings.h"

namespace cardfields {

const LineText* LineReadings::read(const LayoutNode* line, LineText& spare,
                                   bool keep) {
  for (int i = 0; i < used_; ++i) {
    if (lines_[i] == line) return yielded_[i] ? &slots_[i] : nullptr;
  }
  if (!keep || used_ == capacity_) {
    return spare.read(line) ? &spare : nullptr;
  }
  const int i = used_++;
  lines_[i] = line;
  yielded_[i] = slots_[i].read(line);
  return yielded_[i] ? &slots_[i] : nullptr;
}

}  // namespace cardfields
