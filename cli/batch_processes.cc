// The batch run on worker processes. The phone-number matcher guards its
// pattern cache with one lock per process, so the threads of one process
// queue behind each other there; worker processes share no such lock. The
// parent forks the workers before it does anything else, then reads the
// input into chunks, hands them to the workers round-robin over one socket
// each, and writes their records in input order. Each worker parses its
// chunks one after another with its own processor, exactly as one thread
// of the thread mode does, so the output is the same byte for byte.
//
// The parent runs on one thread and never blocks on a worker: it sends
// with non-blocking writes and reads every answer as soon as it arrives
// (whichever worker it comes from), so a large answer cannot stall the
// sending and the other way round. At most a fixed number of chunks are
// between reading and writing, which bounds the memory.
//
// Messages, integers in the machine's own order (both ends are one
// program on one machine):
//   to a worker:   first line number, line count, payload bytes (u64 each),
//                  then per line its length (u64) and its bytes, or for a
//                  line beyond the size limit kOversize and no bytes;
//   from a worker: text bytes, failed records (u64 each), then the text:
//                  the chunk's records, each ended by a line feed.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "cli/batch_processes.h"
#include "cli/batch_progress.h"

namespace cfhost {

namespace {

constexpr uint64_t kOversize = ~uint64_t{0};

void putU64(std::string& s, uint64_t v) { s.append(reinterpret_cast<const char*>(&v), 8); }

uint64_t getU64(const char* p) {
  uint64_t v;
  memcpy(&v, p, 8);
  return v;
}

// Reads exactly `n` bytes; false at the end of the stream or on an error.
bool readFully(int fd, char* p, size_t n) {
  while (n > 0) {
    const ssize_t got = read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    n -= static_cast<size_t>(got);
  }
  return true;
}

bool writeFully(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t put = send(fd, p, n, MSG_NOSIGNAL);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    n -= static_cast<size_t>(put);
  }
  return true;
}

// A worker: answers chunk after chunk until the parent closes its socket.
// Its exit status is 0 then, 3 when the parent went away or a card could
// not be processed at all.
[[noreturn]] void workerMain(int fd, const BatchOptions& options) {
  int status = 0;
  try {
    const cardfields::Reader reader(options.card);
    std::string payload, answer, record;
    char head[24];
    while (readFully(fd, head, sizeof head)) {
      const uint64_t firstLine = getU64(head), count = getU64(head + 8);
      payload.resize(getU64(head + 16));
      if (!readFully(fd, payload.data(), payload.size())) _exit(3);
      answer.assign(16, '\0');
      uint64_t failed = 0;
      const char* p = payload.data();
      BatchLines lines;
      lines.text.resize(1);
      lines.oversize.assign(1, 0);
      lines.count = 1;
      for (uint64_t i = 0; i < count; ++i) {
        const uint64_t size = getU64(p);
        lines.oversize[0] = size == kOversize;
        lines.text[0].assign(p + 8, size == kOversize ? 0 : size);
        p += 8 + lines.text[0].size();
        bool bad = false;
        batchRecord(reader, lines, 0, firstLine + i, options.card.maxInputBytes, &bad, record,
                    options.format);
        failed += bad;
        answer += record;
        answer += '\n';
      }
      const uint64_t textBytes = answer.size() - 16;
      memcpy(answer.data(), &textBytes, 8);
      memcpy(answer.data() + 8, &failed, 8);
      if (!writeFully(fd, answer.data(), answer.size())) _exit(3);
    }
  } catch (const std::exception& e) {
    fprintf(stderr, "cardfields: worker process %d: %s\n", static_cast<int>(getpid()), e.what());
    status = 3;
  } catch (...) {
    status = 3;
  }
  _exit(status);
}

std::string exitText(int status) {
  if (WIFSIGNALED(status)) {
    return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
           strsignal(WTERMSIG(status)) + ")";
  }
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  return "stopped";
}

// One worker as the parent sees it.
struct Worker {
  pid_t pid = -1;               // until it is waited for
  pid_t started = -1;           // for messages
  int status = 0;               // once waited for
  int fd = -1;                  // the parent's end of the socket, non-blocking
  std::string outgoing;         // bytes still to send
  size_t sent = 0;              // of `outgoing`
  std::string incoming;         // bytes received, not yet a whole answer
  std::deque<uint64_t> chunks;  // sequences sent, answered in this order
};

// The workers of one run. Stopping closes the sockets, so that each worker
// reads the end of its input and exits, and waits for all of them; a run
// that fails on the way tells them to stop first. No worker is left
// behind unwaited.
class WorkerPool {
 public:
  ~WorkerPool() { stop(true); }

  // Forks `n` workers; throws when one cannot be started.
  void start(unsigned n, const BatchOptions& options) {
    workers_.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
      int ends[2];
      if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
        throw BatchError(std::string("cannot start a worker process: ") + strerror(errno));
      }
      const pid_t pid = fork();
      if (pid < 0) {
        const int e = errno;
        close(ends[0]);
        close(ends[1]);
        throw BatchError(std::string("cannot start a worker process: ") + strerror(e));
      }
      if (pid == 0) {
        close(ends[0]);
        for (const Worker& w : workers_) close(w.fd);
        workerMain(ends[1], options);
      }
      close(ends[1]);
      fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
      Worker& w = workers_.emplace_back();
      w.pid = w.started = pid;
      w.fd = ends[0];
    }
  }

  size_t size() const { return workers_.size(); }
  Worker& operator[](size_t i) { return workers_[i]; }

  // Waits for every worker; with `kill`, tells them to stop first. Without
  // it, throws when a worker did not end well.
  void stop(bool kill) {
    for (Worker& w : workers_) {
      if (w.fd >= 0) close(w.fd);
      w.fd = -1;
      if (kill && w.pid > 0) ::kill(w.pid, SIGTERM);
    }
    std::string failure;
    for (size_t i = 0; i < workers_.size(); ++i) {
      if (reap(i) != 0 && failure.empty()) failure = describe(i);
    }
    if (!kill && !failure.empty()) throw BatchError(failure);
  }

  // A worker whose socket ended: waited for, and the message naming it
  // and how it ended.
  std::string died(size_t i) {
    close(workers_[i].fd);
    workers_[i].fd = -1;
    reap(i);
    return describe(i);
  }

 private:
  int reap(size_t i) {
    Worker& w = workers_[i];
    if (w.pid > 0) {
      int status = 0;
      while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
      }
      w.pid = -1;
      w.status = status;
    }
    return w.status;
  }
  std::string describe(size_t i) const {
    return "worker process " + std::to_string(i + 1) + " of " +
           std::to_string(workers_.size()) + " (pid " + std::to_string(workers_[i].started) +
           ") " + exitText(workers_[i].status);
  }

  std::vector<Worker> workers_;
};

// A chunk between reading and writing.
struct Slot {
  bool answered = false;
  uint64_t firstLine = 0, count = 0, bytes = 0, held = 0, failed = 0;
  std::string text;
};

void encodeChunk(uint64_t firstLine, const BatchLines& lines, std::string& to) {
  uint64_t payload = 0;
  for (size_t i = 0; i < lines.count; ++i) payload += 8 + lines.text[i].size();
  putU64(to, firstLine);
  putU64(to, lines.count);
  putU64(to, payload);
  for (size_t i = 0; i < lines.count; ++i) {
    putU64(to, lines.oversize[i] ? kOversize : lines.text[i].size());
    to += lines.text[i];
  }
}

// Sends what the socket takes now; false when the worker is gone.
bool sendSome(Worker& w) {
  while (w.sent < w.outgoing.size()) {
    const ssize_t put =
        send(w.fd, w.outgoing.data() + w.sent, w.outgoing.size() - w.sent, MSG_NOSIGNAL);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (put <= 0) return false;
    w.sent += static_cast<size_t>(put);
  }
  w.outgoing.clear();
  w.sent = 0;
  return true;
}

// Reads what has arrived and files every whole answer in its slot; false
// when the worker is gone.
bool receiveSome(Worker& w, std::vector<Slot>& slots) {
  char buf[1 << 16];
  for (;;) {
    const ssize_t got = read(w.fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (got <= 0) return false;
    w.incoming.append(buf, static_cast<size_t>(got));
  }
  size_t at = 0;
  while (w.incoming.size() - at >= 16 && !w.chunks.empty()) {
    const uint64_t textBytes = getU64(w.incoming.data() + at);
    if (w.incoming.size() - at - 16 < textBytes) break;
    Slot& s = slots[w.chunks.front() % slots.size()];
    w.chunks.pop_front();
    s.failed = getU64(w.incoming.data() + at + 8);
    s.text.assign(w.incoming, at + 16, textBytes);
    s.answered = true;
    at += 16 + textBytes;
  }
  w.incoming.erase(0, at);
  return true;
}

}  // namespace

// Reads chunk after chunk while fewer than the limit (in number and in
// bytes) are on their way, writes the answered ones in order, and otherwise
// waits on the workers' sockets: for answers from every worker, and for
// room in those that still have bytes to take; streaming, also on the
// input, which is read only when a line has come.
BatchStats runBatchInProcesses(InputFile& in, std::ostream& out, const BatchOptions& options) {
  out.flush();
  WorkerPool pool;
  pool.start(options.processes, options);
  const size_t n = pool.size();
  std::vector<Slot> slots(4 * n + 2);
  BatchLines lines;
  std::vector<pollfd> polled(n + 1);
  BatchStats stats;
  BatchProgress progress(options);
  BatchClock::time_point lastShown = BatchClock::now();
  uint64_t bytes = 0, lineNumber = 1, nextRead = 0, nextWrite = 0, inFlight = 0;
  const uint64_t chunkCeiling = batchChunkCeiling(options);
  const size_t chunkLines = options.streaming ? 1 : kBatchChunkLines;
  bool inputDone = false, inputReady = false;
  auto lost = [&](size_t worker) {
    const uint64_t from = nextWrite < nextRead ? slots[nextWrite % slots.size()].firstLine
                                               : lineNumber;
    out.flush();
    return BatchError(pool.died(worker) + "; no records from line " + std::to_string(from) +
                      " on");
  };
  auto roomToRead = [&] {
    return !inputDone && nextRead - nextWrite < slots.size() &&
           (inFlight == 0 || inFlight + chunkCeiling <= options.maxBytesInFlight);
  };
  for (;;) {
    while (roomToRead() && (!options.streaming || inputReady || in.lineBuffered())) {
      // Streaming, one read of the input per wake-up: a line that is not
      // whole yet is waited for there.
      inputReady = false;
      Slot& s = slots[nextRead % slots.size()];
      const InputFile::Status status =
          readBatchLines(in, lines, chunkLines, options.card.maxInputBytes);
      if (status == InputFile::kError) stats.readError = in.error();
      if (lines.count == 0 || status == InputFile::kError) inputDone = true;
      if (lines.count == 0) break;
      s.count = lines.count;
      s.bytes = lines.bytes;
      s.held = lines.held;
      inFlight += s.held;
      s.answered = false;
      s.firstLine = lineNumber;
      lineNumber += s.count;
      const size_t worker = nextRead % n;
      Worker& w = pool[worker];
      encodeChunk(s.firstLine, lines, w.outgoing);
      w.chunks.push_back(nextRead++);
      if (!sendSome(w)) throw lost(worker);
    }
    bool wrote = false;
    while (nextWrite < nextRead && slots[nextWrite % slots.size()].answered) {
      Slot& s = slots[nextWrite++ % slots.size()];
      out.write(s.text.data(), static_cast<std::streamsize>(s.text.size()));
      stats.cards += s.count;
      stats.failed += s.failed;
      bytes += s.bytes;
      inFlight -= s.held;
      wrote = true;
    }
    if (wrote && options.streaming) out.flush();
    if (!out) {
      stats.writeError = "the output failed";
      pool.stop(true);
      return stats;
    }
    if (wrote && BatchClock::now() - lastShown > std::chrono::milliseconds(200)) {
      progress.show(stats.cards, bytes, false);
      lastShown = BatchClock::now();
    }
    if (inputDone && nextWrite == nextRead) break;
    if (wrote && roomToRead() && !options.streaming) continue;
    for (size_t i = 0; i < n; ++i) {
      polled[i].fd = pool[i].fd;
      polled[i].events = static_cast<short>(POLLIN | (pool[i].outgoing.empty() ? 0 : POLLOUT));
      polled[i].revents = 0;
    }
    // The input, when it is waited for.
    polled[n].fd = options.streaming && roomToRead() ? in.fd() : -1;
    polled[n].events = POLLIN;
    polled[n].revents = 0;
    if (poll(polled.data(), n + 1, -1) < 0) {
      if (errno == EINTR) continue;
      throw BatchError(std::string("cannot wait for the worker processes: ") + strerror(errno));
    }
    if (polled[n].revents != 0) inputReady = true;
    for (size_t i = 0; i < n; ++i) {
      const short events = polled[i].revents;
      if (events == 0) continue;
      if ((events & POLLOUT) != 0 && !sendSome(pool[i])) throw lost(i);
      if ((events & (POLLIN | POLLHUP | POLLERR)) != 0 && !receiveSome(pool[i], slots)) {
        throw lost(i);
      }
    }
  }
  pool.stop(false);
  out.flush();
  if (!out) stats.writeError = "the output failed";
  progress.show(stats.cards, bytes, true);
  return stats;
}

}  // namespace cfhost
