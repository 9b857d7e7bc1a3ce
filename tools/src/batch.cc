// The batch run. Input is read in chunks; the threads of a chunk take
// lines from a shared counter, each with its own processor (and so its own
// tree, field table and converters), and the chunk is written in input
// order before the next is read.
#include "batch.h"

#include <stdio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cfhost {

namespace {

using Clock = std::chrono::steady_clock;

// Rounds to whole seconds before choosing the form, so 3599.6 gives "1:00:00" and not "59:60";
// 75.4 gives "1:15".
std::string duration(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char buf[32];
  if (s >= 3600) {
    snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  } else {
    snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
  }
  return buf;
}

// Keeps a reference to the options, which must outlive it. The clock starts at construction, so
// rates cover the whole run.
class Progress {
 public:
  explicit Progress(const BatchOptions& o) : o_(o), start_(Clock::now()) {}

  void show(uint64_t cards, uint64_t bytes, bool final) {
    if (o_.progress == nullptr) return;
    const double elapsed =
        std::chrono::duration<double>(Clock::now() - start_).count();
    const double rate = elapsed > 0 ? cards / elapsed : 0;
    char buf[160];
    // Without a terminal there is no line to redraw, so only the final call writes anything.
    if (!o_.progressIsTerminal) {
      if (!final) return;
      snprintf(buf, sizeof buf, "%llu cards in %.2f s (%.0f cards/s)\n",
               static_cast<unsigned long long>(cards), elapsed, rate);
      *o_.progress << buf << std::flush;
      return;
    }
    std::string bar;
    if (o_.totalBytes > 0) {
      // The byte count adds a line end to every line, even a last one without it, and can pass the
      // total. The cap keeps 30 - filled from going negative.
      const double done = std::min(1.0, static_cast<double>(bytes) / o_.totalBytes);
      const int filled = static_cast<int>(done * 30);
      bar = "[" + std::string(filled, '#') + std::string(30 - filled, '.') + "] " +
            std::to_string(static_cast<int>(done * 100)) + "%";
      // Time left assumes a steady rate: a quarter done after 10 s gives 10 * 0.75 / 0.25 = 30 s.
      // At zero done the division has no meaning.
      if (done > 0 && !final) {
        bar += "  " + duration(elapsed * (1 - done) / done) + " left";
      }
    }
    // The carriage return redraws over the previous state, and the escape sequence after the bar
    // erases what a longer one left behind.
    snprintf(buf, sizeof buf, "\r%llu cards  %.0f cards/s  ",
             static_cast<unsigned long long>(cards), rate);
    *o_.progress << buf << bar << "\x1b[K" << (final ? "\n" : "") << std::flush;
  }

 private:
  const BatchOptions& o_;
  Clock::time_point start_;
};

}  // namespace

std::string batchRecord(CardProcessor& processor, const std::string& line,
                        uint64_t lineNumber, bool* failed) {
  *failed = false;
  nlohmann::ordered_json record;
  record["line"] = lineNumber;
  if (line.find_first_not_of(" \t\r") == std::string::npos) {
    *failed = true;
    record["error"] = "line " + std::to_string(lineNumber) + ": empty line, no card";
    return record.dump();
  }
  try {
    // The result is complete before its keys are copied, so a CardError from processing leaves
    // only "line" in the record, ready for the error fields.
    const nlohmann::ordered_json result = toJson(processor.process(line));
    for (auto it = result.begin(); it != result.end(); ++it) record[it.key()] = *it;
  } catch (const CardError& e) {
    *failed = true;
    if (!e.card().empty()) record["card"] = e.card();
    record["error"] = "line " + std::to_string(lineNumber) + ": " + e.what();
  }
  return record.dump();
}

BatchStats runBatch(std::istream& in, std::ostream& out, const BatchOptions& options) {
  const unsigned threads = std::max(1u, options.threads);
  const size_t chunkSize = 256 * threads;
  std::vector<std::unique_ptr<CardProcessor>> processors;
  for (unsigned t = 0; t < threads; ++t) {
    processors.push_back(std::make_unique<CardProcessor>(options.card));
  }
  BatchStats stats;
  Progress progress(options);
  uint64_t bytes = 0;
  std::vector<std::string> lines, records;
  // Holds char and not bool: vector<bool> packs its flags into shared words, and threads writing
  // neighbouring flags would race.
  std::vector<char> failed;
  Clock::time_point lastShown = Clock::now();
  while (in) {
    lines.clear();
    std::string line;
    // The size is tested first, so a full chunk does not read a line and lose it.
    while (lines.size() < chunkSize && std::getline(in, line)) {
      // Counted before the '\r' is removed, so that CRLF input adds up to its real size.
      bytes += line.size() + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
    }
    // Reached when the input is empty or ended exactly at the end of the previous chunk.
    if (lines.empty()) break;
    records.assign(lines.size(), std::string());
    failed.assign(lines.size(), 0);
    std::atomic<size_t> next{0};
    const uint64_t firstLine = stats.cards + 1;
    auto work = [&](CardProcessor& p) {
      // Each fetch of the counter gives an index to one thread only, so the presized slots need no
      // lock.
      for (size_t i = next++; i < lines.size(); i = next++) {
        bool bad = false;
        records[i] = batchRecord(p, lines[i], firstLine + i, &bad);
        failed[i] = bad;
      }
    };
    // One thread per 16 lines begun, up to the limit: 40 lines use 3 threads, a single line uses
    // 1.
    const unsigned used = static_cast<unsigned>(
        std::min<size_t>(threads, (lines.size() + 15) / 16));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < used; ++t) pool.emplace_back(work, std::ref(*processors[t]));
    // The calling thread works too, with processor 0, which is why the pool starts at 1.
    work(*processors[0]);
    // The records may be read, and the next chunk may reuse the vectors, only after every thread
    // has ended.
    for (std::thread& t : pool) t.join();
    for (size_t i = 0; i < records.size(); ++i) {
      out << records[i] << '\n';
      stats.failed += failed[i];
    }
    stats.cards += lines.size();
    if (Clock::now() - lastShown > std::chrono::milliseconds(200)) {
      progress.show(stats.cards, bytes, false);
      lastShown = Clock::now();
    }
  }
  out.flush();
  progress.show(stats.cards, bytes, true);
  return stats;
}

}  // namespace cfhost
