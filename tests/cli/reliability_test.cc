// The program's guarantees on hostile and broken input and output: a
// failed write or read is a message and status 2, never a success; a
// batch gives every bad line its error record and goes on; a batch on a
// pipe answers each line as soon as it is parsed.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_fixture.h"

namespace {

namespace fs = std::filesystem;
using Reliability = cftest::ProgramTest;
using cftest::Outcome;

// Runs the built program through bash, or through a fork of its own for the pipe test, and checks
// exit status, messages and records when input or output fails. The tests write their inputs with
// the fixture's write(), build a command line and pass it to shell(), which brings back an
// Outcome; run() serves where no shell syntax is needed. Most inputs grow from this one card, kept
// on a single line so that it is both a whole card file and one line of a batch. Its id "c" is
// what the record checks look for.
const std::string kCard =
    R"({"id": "c", "blocks": [{"lines": [{"text": "Jane Doe", "box": [40, 120, 300, 150]},)"
    R"({"text": "jane@acme.com", "box": [40, 380, 520, 405]}]}]})";

// The attributes use single quotes, so this text can reach the program only through a file, not
// inside a command given to shell().
const char* const kHocr =
    "<html><body><div class='ocr_page' title='bbox 0 0 500 300'>"
    "<span class='ocr_line' title='bbox 10 10 200 30'>Jane Doe</span></div></body></html>";

// Runs a shell command line; the status as a shell gives it.
Outcome shell(const std::string& command, const fs::path& dir) {
  // Every call writes the same two files in dir, so a result must be read into the Outcome before
  // the next call replaces it.
  const fs::path out = dir / "sh.out", err = dir / "sh.err";
  // The single quotes keep the outer shell from expanding anything, so ${PIPESTATUS[0]} reaches
  // bash as written. For the same reason a command must contain no single quote itself. A
  // redirection inside the command wins over the ones added here.
  const std::string cmd = "bash -c '" + command + "' >" + out.string() + " 2>" + err.string();
  const int rc = system(cmd.c_str());
  Outcome r;
  // A shell that ended by a signal gives -1, which matches no status the tests expect.
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = cftest::slurp(out);
  r.err = cftest::slurp(err);
  return r;
}

// Splits at newlines without making an empty last line: "a\nb\n" and "a\nb" both give two lines,
// while "a\n\n" gives "a" and an empty one. An empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    // Without this stop, npos + 1 would wrap to 0 and the loop would start over for ever.
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

// Each card is 140 bytes and a newline, so 3 cards make 423 bytes and 3000 make 423000.
std::string batchOf(int cards) {
  std::string text;
  for (int i = 0; i < cards; ++i) text += kCard + "\n";
  return text;
}

TEST_F(Reliability, AFailedWriteNamesTheOutputAndExits2) {
  const std::string card = write("card.json", kCard).string();
  const std::string batch = write("batch.jsonl", batchOf(3000)).string();
  const std::string hocr = write("page.hocr", kHocr).string();
  const std::string bin = CARDFIELDS_BIN;
  // The elements must all have one type for the loop to accept the list, which is why the last, a
  // plain literal, is wrapped in std::string. The list covers single cards, batches with threads
  // and with processes, hOCR, and a command that takes no input file.
  for (const std::string& args :
       {"parse " + card, "parse " + card + " --format vcard", "parse --jsonl " + batch,
        "parse --jsonl " + batch + " --threads 3", "parse --jsonl " + batch + " --processes 2",
        "parse --jsonl - < " + batch, "parse --hocr " + hocr, "parse --hocr " + hocr +
        " --format card", std::string("lists John")}) {
    // Opening /dev/full succeeds and every write to it fails with "No space left on device", so
    // the error appears only when output is really written out.
    const Outcome full = shell(bin + " " + args + " > /dev/full", dir_);
    EXPECT_EQ(full.status, 2) << args;
    EXPECT_NE(full.err.find("cannot write to standard output: No space left on device"),
              std::string::npos)
        << args << "\n" << full.err;
    // A reader that goes away, with SIGPIPE ignored by the caller or not.
    for (const char* trap : {"", "trap \"\" PIPE; "}) {
      // The reader closes its end of the pipe at once, and PIPESTATUS[0] gives the program's
      // status instead of the reader's. An ignored SIGPIPE is inherited by the program; with the
      // default action the signal would kill it without a message, so status 2 in both rounds
      // means it must not depend on its caller's setting.
      const Outcome closed = shell(std::string(trap) + bin + " " + args +
                                       " | (exec 0<&-; true); exit ${PIPESTATUS[0]}",
                                   dir_);
      EXPECT_EQ(closed.status, 2) << trap << args;
      EXPECT_NE(closed.err.find("cannot write to standard output: Broken pipe"),
                std::string::npos)
          << trap << args << "\n" << closed.err;
    }
  }
}

TEST_F(Reliability, AnInputThatCannotBeReadIsAMessageAndStatus2) {
  const std::string folder = dir_.string();
  // A folder can be opened for reading, by the program or by the shell's "<", so the failure comes
  // after the open. /proc/self/mem opens too, but its first read is at address 0, which is not
  // mapped, and gives an I/O error.
  const struct {
    std::string args, message;
  } cases[] = {
      {"parse " + folder, "cannot read " + folder + ": it is a folder, not a file"},
      {"parse --jsonl " + folder, "cannot read " + folder + ": it is a folder, not a file"},
      {"parse --jsonl " + folder + " --processes 2", "it is a folder, not a file"},
      {"parse --hocr " + folder, "it is a folder, not a file"},
      {"parse --text " + folder, "it is a folder, not a file"},
      {"parse - < " + folder, "cannot read standard input: it is a folder, not a file"},
      {"parse --jsonl /proc/self/mem", "cannot read /proc/self/mem: Input/output error"},
      {"parse --jsonl /proc/self/mem --processes 2", "cannot read /proc/self/mem: Input/output"},
  };
  for (const auto& k : cases) {
    const Outcome r = shell(std::string(CARDFIELDS_BIN) + " " + k.args, dir_);
    EXPECT_EQ(r.status, 2) << k.args;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.args << "\n" << r.err;
    EXPECT_EQ(r.out, "") << k.args;
  }
}

// An I/O error in the middle of the input: standard input is this test's
// own memory, read through /proc/self/mem from three lines that end where
// the mapping ends, so the read after them fails.
TEST_F(Reliability, AnErrorInTheMiddleOfABatchKeepsTheRecordsBeforeIt) {
  const long page = sysconf(_SC_PAGESIZE);
  // Two pages are mapped and the second is given back, so the address just after the first page is
  // a hole.
  char* area = static_cast<char*>(
      mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(area, MAP_FAILED);
  ASSERT_EQ(munmap(area + page, page), 0);
  const std::string lines = batchOf(3);
  // The last newline lands on the last byte of the page. With pages of 4096 bytes the 423 bytes
  // start at offset 3673.
  char* start = area + page - lines.size();
  lines.copy(start, lines.size());
  // The descriptor stays tied to this process's memory even when the program inherits it, whereas
  // a path opened by the program would mean the program's own memory.
  const int fd = open("/proc/self/mem", O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(lseek(fd, reinterpret_cast<off_t>(start), SEEK_SET), reinterpret_cast<off_t>(start));
  for (const char* mode : {"--threads 2", "--processes 2"}) {
    // The program shares this descriptor's file offset and its reads move it, so each mode has to
    // start from a fresh seek.
    ASSERT_EQ(lseek(fd, reinterpret_cast<off_t>(start), SEEK_SET), reinterpret_cast<off_t>(start));
    const Outcome r = shell(std::string(CARDFIELDS_BIN) + " parse --jsonl - " + mode + " <&" +
                                std::to_string(fd),
                            dir_);
    EXPECT_EQ(r.status, 2) << mode;
    EXPECT_EQ(linesOf(r.out).size(), 3u) << mode << "\n" << r.out;
    EXPECT_NE(r.err.find("cannot read standard input: Input/output error; the records of the 3 "
                         "lines before are written"),
              std::string::npos)
        << mode << "\n" << r.err;
  }
  close(fd);
  munmap(area, page);
}

// Every kind of bad line gets its own error record; the good lines around
// it are all written, in both batch modes.
TEST_F(Reliability, EveryBadLineOfABatchIsItsOwnErrorRecord) {
  // 8193 blocks have the indexes 0 to 8192, so the last one is the first past the limit. The line
  // is about 106 kB, below the byte limit the test sets, so it is the node limit that is reached.
  std::string blocks = R"({"blocks":[)";
  for (int i = 0; i < 8193; ++i) blocks += std::string(i ? "," : "") + R"({"lines":[]})";
  blocks += "]}";
  const struct {
    std::string line, error;
  } bad[] = {
      {"\xff", "last read: '\\\\xFF'"},
      {std::string(R"({"blocks":[]})") + '\0', "a NUL byte"},
      {R"({"blocks":[],"x\u0000y":1})", "x\\\\u0000y: unknown member"},
      {R"({"comment":7,"blocks":[]})", "comment: expected a string"},
      {"{\"blocks\":[]," + std::string(3000, '[') + std::string(3000, ']') + "}", "malformed"},
      {"{\"comment\":" + std::string(3000, '[') + std::string(3000, ']') + ",\"blocks\":[]}",
       "nested deeper than 32"},
      {blocks, "blocks[8192]: the card needs more than the 8192 nodes"},
      {std::string(R"({"comment":")") + std::string(300000, 'x') + R"(","blocks":[]})",
       "the line is more than the limit of 200000 bytes"},
      {"", "empty line, no card"},
  };
  // Good and bad lines alternate, starting and ending with a good one: 9 bad lines give 19 lines
  // in all, and each bad line is followed by a card that must still be read.
  std::string input;
  for (const auto& b : bad) input += kCard + "\n" + b.line + "\n";
  input += kCard + "\n";
  const fs::path file = write("bad.jsonl", input);
  for (const std::string& mode :
       {"--jsonl " + file.string() + " --threads 3", "--jsonl " + file.string() + " --processes 2",
        "--jsonl - --threads 2 < " + file.string(), "--jsonl - --processes 2 < " + file.string()}) {
    // The limit holds for a line, not for the whole input: the file is larger than 200000 bytes,
    // yet only the line with 300000 letters is refused for its size.
    const Outcome r =
        shell(std::string(CARDFIELDS_BIN) + " parse --max-input-bytes 200000 " + mode, dir_);
    EXPECT_EQ(r.status, 1) << mode << "\n" << r.err;
    const std::vector<std::string> records = linesOf(r.out);
    // The loop below picks bad[i / 2], so a wrong count has to stop the test here before it
    // indexes past the table.
    ASSERT_EQ(records.size(), 2 * std::size(bad) + 1) << mode << "\n" << r.out;
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string line = "{\"line\":" + std::to_string(i + 1) + ",";
      EXPECT_EQ(records[i].rfind(line, 0), 0u) << records[i];
      if (i % 2 == 0) {
        EXPECT_NE(records[i].find("\"card\":\"c\""), std::string::npos) << records[i];
        EXPECT_EQ(records[i].find("\"error\""), std::string::npos) << records[i];
      } else {
        EXPECT_NE(records[i].find(bad[i / 2].error), std::string::npos)
            << mode << "\n" << records[i] << "\nwanted: " << bad[i / 2].error;
      }
    }
    EXPECT_NE(r.err.find(std::to_string(std::size(bad)) + " of " +
                         std::to_string(records.size()) + " cards could not be read"),
              std::string::npos)
        << r.err;
  }
}

// A program talks to `parse --jsonl -` one card at a time: each answer
// comes before the next question is asked, the input still open.
TEST_F(Reliability, ABatchOnAPipeAnswersEachLineAsItComes) {
  // The mode is passed as one argument without a shell to split it, hence the "=" form.
  for (const char* mode : {"--threads=4", "--processes=2"}) {
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      const int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, 2);
      // The child must drop its copy of toChild[1], or its standard input would never reach its
      // end.
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
      execl(CARDFIELDS_BIN, CARDFIELDS_BIN, "parse", "--jsonl", "-", mode,
            static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit skips the exit handlers and buffers copied from the
      // test process, and 127 fails the status check at the end.
      _exit(127);
    }
    close(toChild[0]);
    // While the parent held this write end, reading the answers could never come to an end of
    // file.
    close(fromChild[1]);
    FILE* answers = fdopen(fromChild[0], "r");
    for (int i = 1; i <= 3; ++i) {
      const std::string question = kCard + "\n";
      // The global write is named with "::" because the fixture's own write() would hide it.
      ASSERT_EQ(::write(toChild[1], question.data(), question.size()),
                static_cast<ssize_t>(question.size()));
      char buf[8192];
      // This waits for a whole line while toChild[1] is still open, so a program that held back
      // answers until more input or its end would never get past here.
      ASSERT_NE(fgets(buf, sizeof buf, answers), nullptr) << mode;
      EXPECT_EQ(std::string(buf).rfind("{\"line\":" + std::to_string(i) + ",\"card\":\"c\"", 0),
                0u)
          << mode << ": " << buf;
    }
    close(toChild[1]);
    char rest[64];
    // Closing the input ends the batch, and no record may follow the three already read.
    EXPECT_EQ(fgets(rest, sizeof rest, answers), nullptr);
    fclose(answers);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << mode;
  }
}

// Threads that cannot start (their stacks do not fit the address space
// left) end the run with a message, not std::terminate.
TEST_F(Reliability, ThreadsThatCannotStartAreAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit";
#endif
  const std::string batch = write("batch.jsonl", batchOf(10)).string();
  // The limit is in KiB, about 390 MiB, and applies to the program started after it in the same
  // bash. With the usual 8 MiB stacks, 1024 threads would need 8 GiB of address space.
  const Outcome r = shell("ulimit -v 400000; " + std::string(CARDFIELDS_BIN) +
                              " parse --jsonl " + batch + " --threads 1024",
                          dir_);
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("cardfields: cannot start a thread: Resource temporarily unavailable"),
            std::string::npos)
      << r.err;
}

TEST_F(Reliability, LimitsAreSettableAndNamedWhenReached) {
  const std::string card = write("card.json", kCard).string();
  const std::string hocr = write("page.hocr", kHocr).string();
  const std::string size = std::to_string(kCard.size());  // the card fits exactly
  // The box is the sixth level: card, blocks, block, lines, line, box; so a depth of 5 fails
  // exactly there. Reaching a limit gives status 1, a limit that is not acceptable gives 2. The
  // empty message of the first case matches any text, so there only the status counts.
  const struct {
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"parse " + card + " --max-input-bytes " + size, 0, ""},
      {"parse " + card + " --max-input-bytes 100", 1,
       card + " is more than the limit of 100 bytes"},
      {"parse " + card + " --max-depth 5", 1,
       "blocks[0].lines[0].box: nested deeper than 5 arrays and objects"},
      {"parse --hocr " + hocr + " --max-input-bytes 50", 1, "more than the limit of 50 bytes"},
      {"parse " + card + " --max-depth 0", 2, "--max-depth"},
  };
  for (const auto& k : cases) {
    const Outcome r = run(k.args);
    EXPECT_EQ(r.status, k.status) << k.args << "\n" << r.err;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.args << "\n" << r.err;
  }
}

// File names are bytes: one that is not UTF-8 is written with U+FFFD in
// records and in the card's id, never aborting the run.
TEST_F(Reliability, FileNamesThatAreNotUtf8) {
  const fs::path hocr = write("\xff.hocr", kHocr);
  const Outcome one = run("parse --hocr " + hocr.string());
  EXPECT_EQ(one.status, 0) << one.err;
  // The id comes from the file name without its ending, so the single byte 0xFF becomes the three
  // bytes of U+FFFD.
  EXPECT_NE(one.out.find("\"card\": \"\xEF\xBF\xBD\""), std::string::npos) << one.out;
  // The first file exists but is no image, and the second is never created. Both still get a
  // record, and the one that cannot be opened makes the status 2.
  const Outcome several = run("scan " + hocr.string() + " " + (dir_ / "\xfe.png").string());
  EXPECT_EQ(several.status, 2) << several.err;
  const std::vector<std::string> records = linesOf(several.out);
  ASSERT_EQ(records.size(), 2u) << several.out;
  EXPECT_NE(records[0].find("\xEF\xBF\xBD.hocr\",\"error\":\"not a PNG, JPEG or TIFF image\""),
            std::string::npos)
      << records[0];
  EXPECT_NE(records[1].find("\xEF\xBF\xBD.png\",\"error\":\"cannot open: No such file"),
            std::string::npos)
      << records[1];
}

}  // namespace
