// The program's input and output, on file descriptors, every call checked.
// An input is a file or standard input, read with read(2), so that an
// error (a folder, an I/O error in the middle) is told from the end of the
// data and named in a message; a line or a whole input beyond a limit is
// read past, not kept. The output is standard output through a buffer of
// our own behind std::cout, whose first failed write (a full disk, a
// closed pipe: SIGPIPE is ignored) is kept with its reason and fails the
// stream, so that later writes stop; finishing flushes and closes it.
#ifndef CARDFIELDS_CLI_PROGRAM_IO_H_
#define CARDFIELDS_CLI_PROGRAM_IO_H_

#include <stddef.h>
#include <stdint.h>

#include <streambuf>
#include <string>
#include <vector>

namespace cfhost {

class InputFile {
 public:
  enum Status { kData, kEnd, kError };

  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Opens `path` ("-": standard input). False, with the reason in error(),
  // for a file that cannot be opened or is a folder.
  bool open(const std::string& path);
  // "standard input", or the path.
  const std::string& name() const { return name_; }
  // A pipe, a terminal or a socket: its data comes as it is written.
  bool isStream() const { return stream_; }
  // The size of a regular file, else 0.
  uint64_t size() const { return size_; }
  // "cannot read NAME: <reason>" after kError; briefError() without the
  // name, for messages that name the file themselves.
  const std::string& error() const { return error_; }
  const std::string& briefError() const { return briefError_; }
  int fd() const { return fd_; }
  // A whole line is in the buffer: readLine returns it without reading.
  bool lineBuffered() const;
  // While waiting for data, also wait on `fd`: once it is readable, the
  // input ends (a run that stops early cancels its reader this way).
  void cancelOn(int fd) { cancelFd_ = fd; }

  // The whole input. Beyond `limit` bytes: kData with `*tooLarge` set, the
  // bytes not kept and the rest not read; `*bytes` is what was read.
  Status readAll(std::string& out, size_t limit, bool* tooLarge, uint64_t* bytes);
  // The next line without its end (LF, or CRLF). A line beyond `limit`
  // bytes is read past and comes back empty with `*tooLarge` set; `*bytes`
  // is what the line took, its end included. kEnd when no line is left.
  Status readLine(std::string& line, size_t limit, bool* tooLarge, uint64_t* bytes);

 private:
  // More bytes into the buffer; false at the end or on an error.
  bool fill();
  void fail(const std::string& what, const std::string& why);

  int fd_ = -1, cancelFd_ = -1;
  bool owned_ = false, stream_ = false, failed_ = false;
  uint64_t size_ = 0;
  std::string name_, error_, briefError_;
  std::vector<char> buffer_ = std::vector<char>(size_t{1} << 16);
  size_t begin_ = 0, end_ = 0;
};

// The whole of `path` ("-": standard input). kError with the message in
// `error` ("cannot read NAME: ...", without the name unless `named`); kData
// with `*tooLarge` and the message when it holds more than `limit` bytes.
InputFile::Status readWholeInput(const std::string& path, size_t limit, bool named,
                                 std::string& text, bool* tooLarge, std::string& error);

// The buffer behind std::cout: bytes go to file descriptor 1 with write(2).
class OutputBuffer : public std::streambuf {
 public:
  // Puts itself behind std::cout and ignores SIGPIPE, for the program's run.
  static OutputBuffer& install();

  // Writes what is buffered; false once any write failed.
  bool flushAll();
  // Flushes and closes standard output; the message naming the output and
  // the reason of the first failure, or empty when every byte was written.
  std::string finish();
  // The first failure's message, or empty.
  const std::string& error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  OutputBuffer();
  bool writeOut(const char* p, size_t n);

  std::vector<char> buffer_;
  std::string error_;
};

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_PROGRAM_IO_H_
