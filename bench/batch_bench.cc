// The command-line host's batch throughput: `cardfields parse --jsonl` on a
// JSON Lines file of generated cards (100,000 unless CARDFIELDS_BATCH_CARDS
// says otherwise), with 1, 2, 4, 8 and all threads, and as many worker
// processes (`--processes N`), its output thrown away.
// The file is written on first use next to the build's programs
// (CARDFIELDS_BATCH_FILE names another) and is not part of the sources.
// Each run is timed from the start of the program to its exit; besides
// cards per second it reports the user CPU time per card of the program
// and its worker processes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace cfbench {
namespace {

long batchCards() {
  const char* n = getenv("CARDFIELDS_BATCH_CARDS");
  return n != nullptr && atol(n) > 0 ? atol(n) : 100000;
}

std::string batchFile() {
  if (const char* path = getenv("CARDFIELDS_BATCH_FILE")) return path;
  std::string dir = CARDFIELDS_BATCH_CARDS_PROGRAM;
  dir = dir.substr(0, dir.rfind('/'));  // bin/
  dir = dir.substr(0, dir.rfind('/'));  // the build folder
  return dir + "/batch-" + std::to_string(batchCards()) + ".jsonl";
}

// Runs a program with its output sent to /dev/null; its exit status, and
// in `*userSeconds` (when given) the user CPU time of it and of its
// children.
int runQuietly(const std::vector<std::string>& args, double* userSeconds = nullptr) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  if (userSeconds != nullptr) {
    *userSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file, written when it is missing or was made for another count.
bool ensureBatchFile(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && st.st_size > 0) return true;
  return runQuietly({CARDFIELDS_BATCH_CARDS_PROGRAM, "--cards", std::to_string(batchCards()),
                     path}) == 0;
}

// `mode` is "threads" or "processes".
void BM_Batch(benchmark::State& state, const std::string& mode, int n) {
  const std::string path = batchFile();
  if (!ensureBatchFile(path)) {
    state.SkipWithError(("cannot write " + path).c_str());
    return;
  }
  double seconds = 0, user = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    double runUser = 0;
    const int status = runQuietly(
        {CARDFIELDS_HOST_PROGRAM, "parse", "--jsonl", path, "--" + mode, std::to_string(n)},
        &runUser);
    const auto stop = std::chrono::steady_clock::now();
    if (status != 0) {
      state.SkipWithError("the batch run failed");
      return;
    }
    const double run = std::chrono::duration<double>(stop - start).count();
    state.SetIterationTime(run);
    seconds += run;
    user += runUser;
  }
  const double cards = static_cast<double>(batchCards()) * state.iterations();
  state.counters[mode] = n;
  state.counters["cards_per_second"] = seconds > 0 ? cards / seconds : 0;
  state.counters["user_us_per_card"] = user * 1e6 / cards;
}

// Registered with the thread (and process) counts of this machine.
int registerBatch() {
  const int all = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<int> counts = {1, 2, 4, 8, all};
  counts.erase(std::remove_if(counts.begin(), counts.end(), [&](int n) { return n > all; }),
               counts.end());
  std::sort(counts.begin(), counts.end());
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  for (const char* mode : {"threads", "processes"}) {
    for (int n : counts) {
      benchmark::RegisterBenchmark(
          ("Batch/" + std::string(mode) + ":" + std::to_string(n)).c_str(),
          [mode, n](benchmark::State& state) { BM_Batch(state, mode, n); })
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kSecond);
    }
  }
  return 0;
}

const int registered = registerBatch();

}  // namespace
}  // namespace cfbench
