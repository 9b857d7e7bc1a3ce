// Runs the built command-line program as a user runs it: each test gets a
// scratch folder of its own, writes its input files there and runs the
// program with shell words, reading back the exit status, standard output
// and standard error. CARDFIELDS_BIN names the program.
#ifndef CARDFIELDS_TESTS_TOOLS_PROGRAM_FIXTURE_H_
#define CARDFIELDS_TESTS_TOOLS_PROGRAM_FIXTURE_H_

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace cftest {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out, err;
};

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("cardfields_e2e_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(const std::string& name, const std::string& content) {
    fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }

  // Runs the program with `args` (shell words), standard input from `input`.
  Outcome run(const std::string& args, const std::string& input = "") {
    const fs::path in = write("stdin", input), out = dir_ / "stdout", err = dir_ / "stderr";
    const std::string cmd = std::string(CARDFIELDS_BIN) + " " + args + " <" + in.string() +
                            " >" + out.string() + " 2>" + err.string();
    const int rc = system(cmd.c_str());
    Outcome r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }

  fs::path dir_;
};

}  // namespace cftest

#endif  // CARDFIELDS_TESTS_TOOLS_PROGRAM_FIXTURE_H_
