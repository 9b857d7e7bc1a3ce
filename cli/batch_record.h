// What both batch modes share: their options and counts, the reading of
// input lines, and the output record of one line. A line that holds no
// readable card gives an error record with its line number and the reason,
// and the run goes on: a line beyond the size limit, bytes that are not
// UTF-8, an exception of any kind.
#ifndef CARDFIELDS_CLI_BATCH_RECORD_H_
#define CARDFIELDS_CLI_BATCH_RECORD_H_

#include <stdint.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardfields/reader.hpp"
#include "cli/program_io.h"

namespace cfhost {

struct BatchStats {
  uint64_t cards = 0;   // input lines
  uint64_t failed = 0;  // error records written
  // Why the run stopped early, if it did: the input could not be read (the
  // records of the lines before are written), or the output failed.
  std::string readError, writeError;
};

// What a batch writes for each card: its JSON record, or its CSV row (the
// caller writes the header first; a line that holds no readable card gives
// a row with the error in its notes).
enum class RecordFormat { kJson, kCsv };

struct BatchOptions {
  // The lines' cards; card.maxInputBytes bounds each line.
  cardfields::ReaderOptions card;
  RecordFormat format = RecordFormat::kJson;
  unsigned threads = 1;
  // Worker processes instead of threads when above 0 (`threads` is then
  // not used): the phone-number matcher serialises the threads of one
  // process on a lock of its own, which processes do not share.
  unsigned processes = 0;
  // The bytes of input lines between reading and writing, at most (or one
  // chunk, when that is more): with the lines' limit, what bounds the
  // batch's memory.
  uint64_t maxBytesInFlight = uint64_t{32} << 20;
  // Each line its own chunk, its record written and flushed as soon as it
  // is parsed: for input from a pipe or a terminal, so that a program can
  // talk to the batch one card at a time.
  bool streaming = false;
  // Progress on `progress` (a terminal): a bar when `totalBytes` is known.
  std::ostream* progress = nullptr;
  bool progressIsTerminal = false;
  uint64_t totalBytes = 0;
};

// A run that could not finish: a worker process died or could not be
// started, a thread could not be started. The records before the lost ones
// are written.
class BatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lines per chunk of the batch: small enough that the workers share the
// input evenly and the writer starts early, large enough that the
// hand-over costs nothing beside the parsing. A chunk also ends once its
// lines hold kBatchChunkBytes.
constexpr size_t kBatchChunkLines = 32;
constexpr size_t kBatchChunkBytes = size_t{1} << 20;

// Lines of one chunk; their buffers are reused.
struct BatchLines {
  std::vector<std::string> text;
  // Per line: 1 for a line beyond the limit, which `text` does not hold.
  std::vector<char> oversize;
  size_t count = 0;
  uint64_t bytes = 0;  // input bytes of the lines, line ends included
  uint64_t held = 0;   // bytes of `text`
};

// The most a chunk can hold: kBatchChunkBytes, and one line more.
inline uint64_t batchChunkCeiling(const BatchOptions& o) {
  return kBatchChunkBytes + o.card.maxInputBytes + 1;
}

// Reads lines into `lines` until `maxLines` are read, they hold
// kBatchChunkBytes, or the input ends; each at most `lineLimit` bytes.
// kError (lines read before it kept) when the input failed, kEnd when it
// ended before any line.
InputFile::Status readBatchLines(InputFile& in, BatchLines& lines, size_t maxLines,
                                 size_t lineLimit);

// The output record of line `i` of `lines` into `out`, whose buffer is
// reused: the card's result, or an error (`*failed` then true). Never
// throws: when even the error record cannot be made (no memory), a record
// written by hand says so.
// The record has no line end, which the batch's writer adds.
void batchRecord(const cardfields::Reader& reader, const BatchLines& lines, size_t i,
                 uint64_t lineNumber, size_t lineLimit, bool* failed, std::string& out,
                 RecordFormat format = RecordFormat::kJson);

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_BATCH_RECORD_H_
