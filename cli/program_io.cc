// The program's input and output.
#include "cli/program_io.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace cfhost {

namespace {

// Reads input and writes standard output directly on descriptors, keeping the system's reason for
// a failure. On the input side open sets the descriptor, size and kind; readLine and readAll then
// consume the bytes between begin_ and end_ and call fill when none are left, with failed_ telling
// an error from the end. On the output side overflow, sync and xsputn lead to writeOut, whose
// first error stays in error_ and stops later writes. install comes before the output and finish
// last, since it closes the descriptor.
std::string reason(int error) { return strerror(error); }

}  // namespace

InputFile::~InputFile() {
  // Standard input is never marked as owned, so it stays open.
  if (owned_ && fd_ >= 0) close(fd_);
}

bool InputFile::open(const std::string& path) {
  name_ = path == "-" ? "standard input" : path;
  if (path == "-") {
    fd_ = STDIN_FILENO;
  } else {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
      fail("cannot open", reason(errno));
      return false;
    }
    owned_ = true;
  }
  struct stat st;
  if (fstat(fd_, &st) != 0) {
    fail("cannot read", reason(errno));
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    fail("cannot read", "it is a folder, not a file");
    return false;
  }
  if (S_ISREG(st.st_mode)) size_ = static_cast<uint64_t>(st.st_size);
  stream_ = S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode);
  return true;
}

void InputFile::fail(const std::string& what, const std::string& why) {
  error_ = what + " " + name_ + ": " + why;
  briefError_ = what + ": " + why;
}

bool InputFile::lineBuffered() const {
  return memchr(buffer_.data() + begin_, '\n', end_ - begin_) != nullptr;
}

bool InputFile::fill() {
  if (failed_) return false;
  if (cancelFd_ >= 0) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {cancelFd_, POLLIN, 0}};
    while (poll(fds, 2, -1) < 0) {
      if (errno != EINTR) break;
    }
    // Cancelling wins even when data is ready too, and leaves failed_ unset, so the caller sees
    // the end of the input and not an error.
    if (fds[1].revents != 0) return false;
  }
  // Unread bytes move to the front to make room behind them: 20 bytes at 10 to 30 go to 0 to 20.
  // With nothing unread, both positions just return to 0.
  if (begin_ > 0) {
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  for (;;) {
    const ssize_t got = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got > 0) {
      end_ += static_cast<size_t>(got);
      return true;
    }
    if (got == 0) return false;
    if (errno == EINTR) continue;
    failed_ = true;
    fail("cannot read", reason(errno));
    return false;
  }
}

InputFile::Status InputFile::readAll(std::string& out, size_t limit, bool* tooLarge,
                                     uint64_t* bytes) {
  out.clear();
  *tooLarge = false;
  *bytes = 0;
  for (;;) {
    if (begin_ == end_ && !fill()) break;
    const size_t n = end_ - begin_, from = begin_;
    *bytes += n;
    begin_ = end_ = 0;
    // Tested before the append, so the text never grows past the limit. With a limit of 100 and
    // two reads of 60, the count reaches 120 and the first 60 are dropped.
    if (*bytes > limit) {
      // Not read further: the input is refused whatever follows.
      *tooLarge = true;
      out.clear();
      out.shrink_to_fit();
      return kData;
    }
    out.append(buffer_.data() + from, n);
  }
  return failed_ ? kError : kData;
}

InputFile::Status InputFile::readLine(std::string& line, size_t limit, bool* tooLarge,
                                      uint64_t* bytes) {
  line.clear();
  *tooLarge = false;
  *bytes = 0;
  // Tells the end of the input from a last line without a newline, which is still returned as
  // data.
  bool any = false;
  for (;;) {
    if (begin_ == end_) {
      if (!fill()) break;
    }
    any = true;
    const char* start = buffer_.data() + begin_;
    const size_t n = end_ - begin_;
    const char* newline = static_cast<const char*>(memchr(start, '\n', n));
    const size_t take = newline != nullptr ? static_cast<size_t>(newline - start) : n;
    *bytes += take;
    // The loop goes on to the newline, so the next call starts at the next line. With a limit of
    // 5, "abcdefg" and its LF come back empty, with 8 bytes counted.
    if (*bytes > limit) {
      *tooLarge = true;
      line.clear();
    } else {
      line.append(start, take);
    }
    if (newline != nullptr) {
      begin_ += take + 1;
      ++*bytes;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return kData;
    }
    begin_ = end_ = 0;
  }
  if (failed_) return kError;
  if (!any) return kEnd;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return kData;
}

InputFile::Status readWholeInput(const std::string& path, size_t limit, bool named,
                                 std::string& text, bool* tooLarge, std::string& error) {
  InputFile in;
  *tooLarge = false;
  uint64_t bytes = 0;
  if (!in.open(path) || in.readAll(text, limit, tooLarge, &bytes) == InputFile::kError) {
    error = named ? in.error() : in.briefError();
    return InputFile::kError;
  }
  if (*tooLarge) {
    error = (named ? in.name() : std::string("the file")) + " is more than the limit of " +
            std::to_string(limit) + " bytes";
  }
  return InputFile::kData;
}

OutputBuffer::OutputBuffer() : buffer_(size_t{1} << 16) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

OutputBuffer& OutputBuffer::install() {
  static OutputBuffer* buffer = new OutputBuffer();  // lives as long as std::cout
  // Writing to a closed pipe then fails with an error that can be reported, instead of ending the
  // program.
  signal(SIGPIPE, SIG_IGN);
  std::cout.rdbuf(buffer);
  return *buffer;
}

bool OutputBuffer::writeOut(const char* p, size_t n) {
  // write may take only part of the bytes, so the rest is offered again until none is left or an
  // error is set.
  while (n > 0 && error_.empty()) {
    const ssize_t put = write(STDOUT_FILENO, p, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      error_ = "cannot write to standard output: " + reason(put < 0 ? errno : ENOSPC);
      break;
    }
    p += put;
    n -= static_cast<size_t>(put);
  }
  return error_.empty();
}

bool OutputBuffer::flushAll() {
  const bool ok = writeOut(pbase(), static_cast<size_t>(pptr() - pbase()));
  // The buffer is emptied even after a failure; those bytes are not tried again.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return ok;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  if (!flushAll()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int OutputBuffer::sync() { return flushAll() ? 0 : -1; }

std::streamsize OutputBuffer::xsputn(const char* s, std::streamsize n) {
  if (!error_.empty()) return 0;
  const size_t size = static_cast<size_t>(n);
  if (size <= static_cast<size_t>(epptr() - pptr())) {
    memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
  }
  if (!flushAll()) return 0;
  // Earlier bytes have just been flushed, so order is kept. A piece of 65536 bytes or more skips
  // the buffer; a smaller one now fits.
  if (size >= buffer_.size()) return writeOut(s, size) ? n : 0;
  memcpy(pptr(), s, size);
  pbump(static_cast<int>(n));
  return n;
}

std::string OutputBuffer::finish() {
  std::cout.flush();
  flushAll();
  // close is checked because some file systems report a failed write only then.
  if (error_.empty() && close(STDOUT_FILENO) != 0 && errno != EINTR) {
    error_ = "cannot write to standard output: " + reason(errno);
  }
  return error_;
}

}  // namespace cfhost
