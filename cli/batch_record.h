// What both batch modes share: their options and counts, the reading of
// input lines, and the output record of one line. A line that holds no
// readable card gives an error record with its line number and the reason,
// and the run goes on.
#ifndef CARDFIELDS_CLI_BATCH_RECORD_H_
#define CARDFIELDS_CLI_BATCH_RECORD_H_

#include <stdint.h>

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardfields/reader.hpp"

namespace cfhost {

struct BatchStats {
  uint64_t cards = 0;   // input lines
  uint64_t failed = 0;  // error records written
};

struct BatchOptions {
  cardfields::ReaderOptions card;
  unsigned threads = 1;
  // Worker processes instead of threads when above 0 (`threads` is then
  // not used): the phone-number matcher serialises the threads of one
  // process on a lock of its own, which processes do not share.
  unsigned processes = 0;
  // Progress on `progress` (a terminal): a bar when `totalBytes` is known.
  std::ostream* progress = nullptr;
  bool progressIsTerminal = false;
  uint64_t totalBytes = 0;
};

// A run that could not finish: a worker process died or could not be
// started. The records before the lost ones are written.
class BatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lines per chunk of the batch: small enough that the workers share the
// input evenly and the writer starts early, large enough that the
// hand-over costs nothing beside the parsing.
constexpr size_t kBatchChunkLines = 32;

// Reads up to `max` lines into `lines[0..]` (resized to hold them), each
// without its line end (LF, or CRLF); the count read, and in `*bytes` the
// input bytes they took, line ends included.
size_t readBatchLines(std::istream& in, std::vector<std::string>& lines, size_t max,
                      uint64_t* bytes);

// The output record of one input line into `out`, whose buffer is reused:
// the card's result, or an error (`*failed` then true).
void batchRecord(const cardfields::Reader& reader, const std::string& line,
                 uint64_t lineNumber, bool* failed, std::string& out);

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_BATCH_RECORD_H_
