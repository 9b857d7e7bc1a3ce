// Batch parsing: one card per input line (JSON Lines), one result per
// output line in input order, cards parsed on several threads. A line that
// holds no readable card gives an error record with its line number and
// the reason, and the run goes on.
#ifndef CARDFIELDS_TOOLS_BATCH_H_
#define CARDFIELDS_TOOLS_BATCH_H_

#include <stdint.h>

#include <istream>
#include <ostream>

#include "processor.h"

namespace cfhost {

struct BatchStats {
  uint64_t cards = 0;   // input lines
  uint64_t failed = 0;  // error records written
};

struct BatchOptions {
  Options card;
  unsigned threads = 1;
  // Progress on `progress` (a terminal): a bar when `totalBytes` is known.
  std::ostream* progress = nullptr;
  bool progressIsTerminal = false;
  uint64_t totalBytes = 0;
};

BatchStats runBatch(std::istream& in, std::ostream& out, const BatchOptions& options);

// The output record of one input line: the card's result, or an error.
std::string batchRecord(CardProcessor& processor, const std::string& line,
                        uint64_t lineNumber, bool* failed);
// The same into `out`, whose buffer is reused.
void batchRecord(CardProcessor& processor, const std::string& line, uint64_t lineNumber,
                 bool* failed, std::string& out);

}  // namespace cfhost

#endif  // CARDFIELDS_TOOLS_BATCH_H_
