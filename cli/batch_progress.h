// The batch's progress on standard error: on a terminal, cards, cards per
// second and (for a file of known size) a bar with the time left, redrawn
// in place; elsewhere one final count.
#ifndef CARDFIELDS_CLI_BATCH_PROGRESS_H_
#define CARDFIELDS_CLI_BATCH_PROGRESS_H_

#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "cli/batch_record.h"

namespace cfhost {

using BatchClock = std::chrono::steady_clock;

inline std::string batchDuration(double seconds) {
  // Adding a half before the cut rounds to the nearest second, and the branch below tests the
  // rounded value: 3599.6 becomes 3600 and prints as 1:00:00, not 60:00.
  const long s = static_cast<long>(seconds + 0.5);
  char buf[32];
  if (s >= 3600) {
    snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  } else {
    snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
  }
  return buf;
}

// Holds the options by reference, so they must outlive this object. The clock starts at
// construction, and every rate and time left is measured from there.
class BatchProgress {
 public:
  explicit BatchProgress(const BatchOptions& o) : o_(o), start_(BatchClock::now()) {}

  void show(uint64_t cards, uint64_t bytes, bool final) {
    if (o_.progress == nullptr) return;
    const double elapsed =
        std::chrono::duration<double>(BatchClock::now() - start_).count();
    const double rate = elapsed > 0 ? cards / elapsed : 0;
    char buf[160];
    if (!o_.progressIsTerminal) {
      if (!final) return;
      snprintf(buf, sizeof buf, "%llu cards in %.2f s (%.0f cards/s)\n",
               static_cast<unsigned long long>(cards), elapsed, rate);
      *o_.progress << buf << std::flush;
      return;
    }
    std::string bar;
    // A total of 0 means the size is not known; skipping the bar then also avoids a division by
    // zero.
    if (o_.totalBytes > 0) {
      // Capped at 1, since a larger share would make 30 - filled negative, which as a string
      // length is a huge number.
      const double done = std::min(1.0, static_cast<double>(bytes) / o_.totalBytes);
      const int filled = static_cast<int>(done * 30);
      bar = "[" + std::string(filled, '#') + std::string(30 - filled, '.') + "] " +
            std::to_string(static_cast<int>(done * 100)) + "%";
      if (done > 0 && !final) {
        // Assumes the rest goes at the average pace so far: 10 s for a quarter of the bytes gives
        // 10 * 0.75 / 0.25 = 30 s left.
        bar += "  " + batchDuration(elapsed * (1 - done) / done) + " left";
      }
    }
    snprintf(buf, sizeof buf, "\r%llu cards  %.0f cards/s  ",
             static_cast<unsigned long long>(cards), rate);
    *o_.progress << buf << bar << "\x1b[K" << (final ? "\n" : "") << std::flush;
  }

 private:
  const BatchOptions& o_;
  BatchClock::time_point start_;
};

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_BATCH_PROGRESS_H_
