// The batch run on threads. A reader cuts the input into chunks of lines,
// workers each with their own processor (and so their own tree, field table
// and converters) parse whole chunks, and the records are written in input
// order while the next chunks are read and parsed.
#include "cli/batch.h"

#include <stdio.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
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
  uint64_t firstLine = 0;  // the line number of lines[0]
  uint64_t bytes = 0;      // input bytes of its lines, line ends included
  size_t count = 0;        // lines in use
  std::vector<std::string> lines, records;
  std::vector<char> failed;
};

// The hand-over between the reader, the workers and the writer. At most
// `limit` chunks are between reading and writing, so memory stays bounded
// however far the reader could run ahead of a slow worker; the writer
// takes them back in input order from the slots of the ring `parsed`.
class ChunkFlow {
 public:
  explicit ChunkFlow(size_t limit) : limit_(limit), parsed_(limit) {
    for (size_t i = 0; i < limit; ++i) spare_.push_back(std::make_unique<Chunk>());
  }

  // The reader: a chunk to fill, or null when the run is being abandoned.
  std::unique_ptr<Chunk> emptyChunk() {
    std::unique_lock<std::mutex> lock(mutex_);
    spareReady_.wait(lock, [&] { return !spare_.empty() || abandoned_; });
    if (abandoned_) return nullptr;
    std::unique_ptr<Chunk> c = std::move(spare_.back());
    spare_.pop_back();
    return c;
  }
  void read(std::unique_ptr<Chunk> c) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++chunksRead_;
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
  // A worker failed: everyone stops.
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
  void written(std::unique_ptr<Chunk> c) {
    std::lock_guard<std::mutex> lock(mutex_);
    spare_.push_back(std::move(c));
    spareReady_.notify_all();
  }

 private:
  const size_t limit_;
  std::mutex mutex_;
  std::condition_variable spareReady_;   // the reader waits for a spare chunk
  std::condition_variable workReady_;    // workers wait for a chunk to parse
  std::condition_variable parsedReady_;  // the writer waits for the next chunk
  std::vector<std::unique_ptr<Chunk>> spare_;
  std::deque<std::unique_ptr<Chunk>> todo_;
  std::vector<std::unique_ptr<Chunk>> parsed_;
  uint64_t chunksRead_ = 0;
  bool inputDone_ = false;
  bool abandoned_ = false;
};

// Reads the input into chunks until it ends (or the run is abandoned).
void readChunks(std::istream& in, ChunkFlow& flow) {
  uint64_t sequence = 0;
  uint64_t lineNumber = 1;
  while (in) {
    std::unique_ptr<Chunk> c = flow.emptyChunk();
    if (c == nullptr) break;
    c->count = readBatchLines(in, c->lines, kBatchChunkLines, &c->bytes);
    if (c->count == 0) {
      flow.written(std::move(c));
      break;
    }
    c->sequence = sequence++;
    c->firstLine = lineNumber;
    lineNumber += c->count;
    flow.read(std::move(c));
  }
  flow.inputDone();
}

void parseChunks(const cardfields::Reader& reader, ChunkFlow& flow,
                 std::exception_ptr& error) {
  try {
    while (std::unique_ptr<Chunk> c = flow.toParse()) {
      c->records.resize(std::max(c->records.size(), c->count));
      c->failed.assign(c->count, 0);
      for (size_t i = 0; i < c->count; ++i) {
        bool bad = false;
        batchRecord(reader, c->lines[i], c->firstLine + i, &bad, c->records[i]);
        c->failed[i] = bad;
      }
      flow.parsed(std::move(c));
    }
  } catch (...) {
    error = std::current_exception();
    flow.abandon();
  }
}

}  // namespace

// One reader thread, `threads` workers sharing one Reader (which gives each
// of them its own processor), and the calling thread writing the records in
// input order as their chunks come back, so that reading, parsing and
// writing overlap.
BatchStats runBatch(std::istream& in, std::ostream& out, const BatchOptions& options) {
  const unsigned threads = std::max(1u, options.threads);
  const cardfields::Reader cards(options.card);
  ChunkFlow flow(4 * static_cast<size_t>(threads) + 2);
  std::vector<std::exception_ptr> errors(threads);
  // A stream tied to `out` (std::cin is tied to std::cout) would flush it
  // from the reader's thread while the writer writes: untied for the run.
  std::ostream* const tied = in.tie(nullptr);
  std::thread reader(readChunks, std::ref(in), std::ref(flow));
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back(parseChunks, std::cref(cards), std::ref(flow),
                         std::ref(errors[t]));
  }
  BatchStats stats;
  BatchProgress progress(options);
  uint64_t bytes = 0;
  BatchClock::time_point lastShown = BatchClock::now();
  for (uint64_t sequence = 0;; ++sequence) {
    std::unique_ptr<Chunk> c = flow.toWrite(sequence);
    if (c == nullptr) break;
    for (size_t i = 0; i < c->count; ++i) {
      out << c->records[i] << '\n';
      stats.failed += c->failed[i];
    }
    stats.cards += c->count;
    bytes += c->bytes;
    flow.written(std::move(c));
    if (BatchClock::now() - lastShown > std::chrono::milliseconds(200)) {
      progress.show(stats.cards, bytes, false);
      lastShown = BatchClock::now();
    }
  }
  reader.join();
  for (std::thread& t : workers) t.join();
  in.tie(tied);
  for (const std::exception_ptr& e : errors) {
    if (e) std::rethrow_exception(e);
  }
  out.flush();
  progress.show(stats.cards, bytes, true);
  return stats;
}

}  // namespace cfhost
