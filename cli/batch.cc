// The batch run on threads. A reader cuts the input into chunks of lines
// (one line a chunk when streaming), workers each with their own processor
// (and so their own tree, field table and converters) parse whole chunks,
// and the records are written in input order while the next chunks are
// read and parsed. A failed read ends the input, a failed write the run;
// either way every thread is joined before the run returns.
#include "cli/batch.h"

#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/batch_progress.h"

namespace cfhost {

namespace {

// A run of input lines on its way through the batch: read, then parsed by
// one worker, then written. Chunks are recycled, so their strings keep
// their buffers.
struct Chunk {
  uint64_t sequence = 0;   // the chunk's place in the input
  uint64_t firstLine = 0;  // the line number of the first line
  BatchLines lines;
  std::vector<std::string> records;
  std::vector<char> failed;
};

// The hand-over between the reader, the workers and the writer. At most
// `limit` chunks, and `maxBytes` bytes of their lines, are between reading
// and writing (or one chunk, however large), so memory stays bounded
// however far the reader could run ahead of a slow worker; the writer
// takes them back in input order from the slots of the ring `parsed`.
class ChunkFlow {
 public:
  ChunkFlow(size_t limit, uint64_t maxBytes, uint64_t chunkCeiling)
      : limit_(limit), maxBytes_(maxBytes), chunkCeiling_(chunkCeiling), parsed_(limit) {
    for (size_t i = 0; i < limit; ++i) spare_.push_back(std::make_unique<Chunk>());
  }

  // The reader: a chunk to fill, once a whole chunk more fits the bytes in
  // flight; null when the run is being abandoned.
  std::unique_ptr<Chunk> emptyChunk() {
    std::unique_lock<std::mutex> lock(mutex_);
    spareReady_.wait(lock, [&] {
      return abandoned_ ||
             (!spare_.empty() && (inFlight_ == 0 || inFlight_ + chunkCeiling_ <= maxBytes_));
    });
    if (abandoned_) return nullptr;
    std::unique_ptr<Chunk> c = std::move(spare_.back());
    spare_.pop_back();
    return c;
  }
  void read(std::unique_ptr<Chunk> c) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++chunksRead_;
    inFlight_ += c->lines.held;
    todo_.push_back(std::move(c));
    workReady_.notify_one();
  }
  void inputDone() {
    std::lock_guard<std::mutex> lock(mutex_);
    inputDone_ = true;
    workReady_.notify_all();
    parsedReady_.notify_all();
  }

  // A worker: the next chunk to parse, or null when there is none left.
  std::unique_ptr<Chunk> toParse() {
    std::unique_lock<std::mutex> lock(mutex_);
    workReady_.wait(lock, [&] { return !todo_.empty() || inputDone_ || abandoned_; });
    if (todo_.empty() || abandoned_) return nullptr;
    std::unique_ptr<Chunk> c = std::move(todo_.front());
    todo_.pop_front();
    return c;
  }
  void parsed(std::unique_ptr<Chunk> c) {
    std::lock_guard<std::mutex> lock(mutex_);
    const size_t slot = c->sequence % limit_;
    parsed_[slot] = std::move(c);
    parsedReady_.notify_all();
  }
  // The run stops: everyone stops waiting.
  void abandon() {
    std::lock_guard<std::mutex> lock(mutex_);
    abandoned_ = true;
    spareReady_.notify_all();
    workReady_.notify_all();
    parsedReady_.notify_all();
  }

  // The writer: chunk number `sequence` once it is parsed, or null when
  // the input ended before it (or the run was abandoned).
  std::unique_ptr<Chunk> toWrite(uint64_t sequence) {
    std::unique_lock<std::mutex> lock(mutex_);
    std::unique_ptr<Chunk>& slot = parsed_[sequence % limit_];
    parsedReady_.wait(lock, [&] {
      return slot != nullptr || abandoned_ || (inputDone_ && sequence >= chunksRead_);
    });
    if (slot == nullptr || abandoned_) return nullptr;
    return std::move(slot);
  }
  // Whether the input ended and its chunks before `sequence` are all of it.
  bool allWritten(uint64_t sequence) {
    std::lock_guard<std::mutex> lock(mutex_);
    return inputDone_ && sequence >= chunksRead_;
  }
  void written(std::unique_ptr<Chunk> c) {
    std::lock_guard<std::mutex> lock(mutex_);
    inFlight_ -= c->lines.held;
    c->lines.held = 0;
    spare_.push_back(std::move(c));
    spareReady_.notify_all();
  }

 private:
  const size_t limit_;
  const uint64_t maxBytes_, chunkCeiling_;
  std::mutex mutex_;
  std::condition_variable spareReady_;   // the reader waits for a spare chunk
  std::condition_variable workReady_;    // workers wait for a chunk to parse
  std::condition_variable parsedReady_;  // the writer waits for the next chunk
  std::vector<std::unique_ptr<Chunk>> spare_;
  std::deque<std::unique_ptr<Chunk>> todo_;
  std::vector<std::unique_ptr<Chunk>> parsed_;
  uint64_t chunksRead_ = 0, inFlight_ = 0;
  bool inputDone_ = false;
  bool abandoned_ = false;
};

// Reads the input into chunks until it ends, fails (the reason in
// `error`) or the run is abandoned.
void readChunks(InputFile& in, ChunkFlow& flow, const BatchOptions& options,
                std::string& error) {
  uint64_t sequence = 0;
  uint64_t lineNumber = 1;
  const size_t lines = options.streaming ? 1 : kBatchChunkLines;
  try {
    for (;;) {
      std::unique_ptr<Chunk> c = flow.emptyChunk();
      if (c == nullptr) break;
      const InputFile::Status status =
          readBatchLines(in, c->lines, lines, options.card.maxInputBytes);
      if (status == InputFile::kError) error = in.error();
      if (c->lines.count == 0) {
        flow.written(std::move(c));
        break;
      }
      c->sequence = sequence++;
      c->firstLine = lineNumber;
      lineNumber += c->lines.count;
      flow.read(std::move(c));
      if (status == InputFile::kError) break;
    }
  } catch (const std::bad_alloc&) {
    error = "cannot read " + in.name() + ": out of memory";
  }
  flow.inputDone();
}

// batchRecord never throws; the chunk's own vectors could run out of
// memory, and then the line gets the hand-written record.
void parseChunks(const cardfields::Reader& reader, RecordFormat format, ChunkFlow& flow,
                 size_t lineLimit) {
  while (std::unique_ptr<Chunk> c = flow.toParse()) {
    const size_t n = c->lines.count;
    try {
      c->records.resize(std::max(c->records.size(), n));
      c->failed.assign(n, 0);
    } catch (const std::bad_alloc&) {
      flow.abandon();
      return;
    }
    for (size_t i = 0; i < n; ++i) {
      bool bad = false;
      batchRecord(reader, c->lines, i, c->firstLine + i, lineLimit, &bad, c->records[i],
                  format);
      c->failed[i] = bad;
    }
    flow.parsed(std::move(c));
  }
}

// A pipe that wakes the reader thread when the run stops before the input
// ends (the reader may be waiting on a pipe or a terminal).
class Wakeup {
 public:
  Wakeup() {
    if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Wakeup() {
    for (int fd : fds_) {
      if (fd >= 0) close(fd);
    }
  }
  int fd() const { return fds_[0]; }
  void wake() {
    if (fds_[1] >= 0 && write(fds_[1], "x", 1) < 0) {
    }
  }

 private:
  int fds_[2];
};

}  // namespace

// One reader thread, `threads` workers sharing one Reader (which gives each
// of them its own processor), and the calling thread writing the records in
// input order as their chunks come back, so that reading, parsing and
// writing overlap.
BatchStats runBatch(InputFile& in, std::ostream& out, const BatchOptions& options) {
  const unsigned threads = std::max(1u, options.threads);
  const cardfields::Reader cards(options.card);
  ChunkFlow flow(4 * static_cast<size_t>(threads) + 2, options.maxBytesInFlight,
                 batchChunkCeiling(options));
  Wakeup wakeup;
  in.cancelOn(wakeup.fd());
  BatchStats stats;
  std::vector<std::thread> threadsRunning;
  // Every thread is joined however the run ends.
  auto stop = [&] {
    flow.abandon();
    wakeup.wake();
    for (std::thread& t : threadsRunning) t.join();
    threadsRunning.clear();
  };
  try {
    threadsRunning.emplace_back(readChunks, std::ref(in), std::ref(flow), std::cref(options),
                                std::ref(stats.readError));
    for (unsigned t = 0; t < threads; ++t) {
      threadsRunning.emplace_back(parseChunks, std::cref(cards), options.format,
                                  std::ref(flow), options.card.maxInputBytes);
    }
  } catch (const std::system_error& e) {
    stop();
    throw BatchError(std::string("cannot start a thread: ") + e.what());
  }
  BatchProgress progress(options);
  uint64_t bytes = 0;
  BatchClock::time_point lastShown = BatchClock::now();
  uint64_t sequence = 0;
  for (;; ++sequence) {
    std::unique_ptr<Chunk> c = flow.toWrite(sequence);
    if (c == nullptr) break;
    for (size_t i = 0; i < c->lines.count; ++i) {
      out << c->records[i] << '\n';
      stats.failed += c->failed[i];
    }
    if (options.streaming) out.flush();
    stats.cards += c->lines.count;
    bytes += c->lines.bytes;
    flow.written(std::move(c));
    if (!out) {
      stats.writeError = "the output failed";
      break;
    }
    if (BatchClock::now() - lastShown > std::chrono::milliseconds(200)) {
      progress.show(stats.cards, bytes, false);
      lastShown = BatchClock::now();
    }
  }
  const bool complete = flow.allWritten(sequence);
  stop();
  if (stats.writeError.empty()) {
    out.flush();
    if (!out) stats.writeError = "the output failed";
  }
  // A worker that could not make room for a chunk's records stopped the run.
  if (stats.writeError.empty() && stats.readError.empty() && !complete) {
    throw BatchError("out of memory; no records from line " + std::to_string(stats.cards + 1) +
                     " on");
  }
  if (stats.writeError.empty()) progress.show(stats.cards, bytes, true);
  return stats;
}

}  // namespace cfhost
