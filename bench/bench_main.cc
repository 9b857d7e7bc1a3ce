// The benchmark driver: runs the benchmarks chosen on the command line with
// the usual console output, then prints the goals and ratios between them:
// the pipeline against its per-card goal and against the phone-number
// matcher, the library's finders against the regular-expression extractor,
// the word-list lookups, the growth per doubling of the number of lines and
// the batch throughput per thread and per worker process.
#include <benchmark/benchmark.h>
#include <math.h>
#include <stdlib.h>
#include <unistd.h>
#include <stdio.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "card_corpus.h"
#include "measure.h"

namespace {

// Seconds per iteration of every run, by benchmark name.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  explicit RecordingReporter(OutputOptions options) : ConsoleReporter(options) {}
  // Keeps the numbers of the successful runs before the console reporter prints its table. The
  // library can call this many times, so the maps grow from call to call; when runs share a name,
  // as repetitions do, the later one replaces the earlier.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A run that ended in an error has no usable time. Leaving it out makes the lookups return
      // null, and printGoals then drops the figures that depend on it.
      if (run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      // The adjusted time is per iteration in the run's own unit, so dividing by the units per
      // second gives seconds: 4.2 in microseconds becomes 4.2 / 1e6 = 4.2e-6. Without this, ratios
      // between benchmarks of different units would be wrong.
      seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [counter, value] : run.counters) counters_[name][counter] = value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Null means that no such run was recorded, for example because a filter left it out. The
  // pointer leads into the map and stays good while the reporter lives, since entries are not
  // erased.
  const double* seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? nullptr : &it->second;
  }
  const double* counter(const std::string& name, const std::string& counter) const {
    auto it = counters_.find(name);
    if (it == counters_.end()) return nullptr;
    auto c = it->second.find(counter);
    return c == it->second.end() ? nullptr : &c->second;
  }
  const std::map<std::string, double>& all() const { return seconds_; }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, std::map<std::string, double>> counters_;
};

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

void printGoals(const RecordingReporter& r) {
  printf("\n== Goals and ratios ==\n");
  const double* pipeline = r.seconds("Pipeline/HostOrder/manual_time");
  const double* matcher = r.seconds("Compare/PhoneNumberMatcher/manual_time");
  const double* tel = r.seconds("Compare/FindTELTemplet+CorTELByTemp/manual_time");
  const double* re2 = r.seconds("Compare/RE2EMailWeb/manual_time");
  const double* web = r.seconds("Compare/FindEMailTemplet+FindURLTemplet/manual_time");
  if (pipeline != nullptr) {
    printf("pipeline per 20-line card: %.2f us (goal <= 5 us: %s; <= 8 us: %s)\n",
           *pipeline * 1e6, verdict(*pipeline <= 5e-6), verdict(*pipeline <= 8e-6));
  }
  if (pipeline != nullptr && matcher != nullptr) {
    printf("PhoneNumberMatcher / whole pipeline: %.0fx (goal >= 100x: %s)\n",
           *matcher / *pipeline, verdict(*matcher / *pipeline >= 100));
  }
  if (tel != nullptr && matcher != nullptr) {
    printf("PhoneNumberMatcher / (FindTELTemplet + CorTELByTemp): %.0fx\n", *matcher / *tel);
  }
  if (re2 != nullptr && web != nullptr) {
    printf("RE2 e-mail and web extractor / (FindEMailTemplet + FindURLTemplet): %.2fx\n",
           *re2 / *web);
  }
  for (const char* name : {"WordList/Hit", "WordList/Miss"}) {
    const double* t = r.seconds(name);
    if (t != nullptr) {
      printf("%s: %.1f ns per lookup (goal <= 50 ns: %s)\n", name, *t * 1e9, verdict(*t <= 50e-9));
    }
  }
  // Growth: the exponent of each doubling, log2(t(2n) / t(n)).
  for (const char* base : {"Growth/FindURLTemplet", "Growth/FindCompLogoName",
                           "Growth/EnsureNameByEMail", "Growth/Pipeline"}) {
    std::string row;
    double worst = 0;
    const double* previous = nullptr;
    for (int n = 10; n <= 320; n *= 2) {
      const double* t = r.seconds(std::string(base) + "/" + std::to_string(n) + "/manual_time");
      if (t == nullptr) {
        previous = nullptr;
        continue;
      }
      char cell[64];
      if (previous != nullptr && *previous > 0) {
        const double exponent = log2(*t / *previous);
        if (exponent > worst) worst = exponent;
        snprintf(cell, sizeof cell, "  %d: %.1f us (x%.2f)", n, *t * 1e6, *t / *previous);
      } else {
        snprintf(cell, sizeof cell, "  %d: %.1f us", n, *t * 1e6);
      }
      row += cell;
      previous = t;
    }
    if (!row.empty()) {
      printf("%s lines:%s\n  worst doubling exponent %.2f (goal <= 2, no worse than quadratic: %s)\n",
             base, row.c_str(), worst, verdict(worst <= 2.0));
    }
  }
  // Batch throughput per thread count and per process count, in order.
  for (const char* mode : {"threads", "processes"}) {
    std::vector<std::pair<double, double>> batch;  // threads or processes, cards per second
    std::map<double, double> user;                 // user CPU per card
    for (const auto& [name, seconds] : r.all()) {
      const double* rate = r.counter(name, "cards_per_second");
      const double* n = r.counter(name, mode);
      if (name.rfind("Batch/", 0) == 0 && rate != nullptr && n != nullptr) {
        batch.emplace_back(*n, *rate);
        if (const double* u = r.counter(name, "user_us_per_card")) user[*n] = *u;
      }
    }
    std::sort(batch.begin(), batch.end());
    const double one = !batch.empty() && batch[0].first == 1 ? batch[0].second : 0;
    for (const auto& [n, rate] : batch) {
      char cpu[48] = "";
      if (user.count(n) > 0) snprintf(cpu, sizeof cpu, ", %.0f us user CPU per card", user[n]);
      if (one > 0) {
        const double speedup = rate / one;
        printf("batch with %2.0f %-9s %8.0f cards/s%s, %5.2f times 1 = %.2f per %s "
               "(goal >= 0.8: %s)\n",
               n, (std::string(mode) + ":").c_str(), rate, cpu, speedup, speedup / n,
               mode[0] == 't' ? "thread" : "process", verdict(speedup / n >= 0.8));
      } else {
        printf("batch with %2.0f %-9s %8.0f cards/s%s\n", n, (std::string(mode) + ":").c_str(),
               rate, cpu);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool colour = isatty(STDOUT_FILENO) != 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--benchmark_color=false" || arg == "--benchmark_color=no") colour = false;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Built here, before the benchmarks start, so that generating and reading these cards falls into
  // no measurement.
  cfbench::Corpus& corpus = cfbench::standardCorpus();
  benchmark::AddCustomContext("corpus", std::to_string(corpus.size()) + " generated cards, " +
                                            std::to_string(corpus.meanLines()) + " lines, " +
                                            std::to_string(corpus.meanCharacters()) +
                                            " characters each on average");
  // Colours only on a terminal, and never when --benchmark_color=false
  // (read before Initialize takes the flags out).
  RecordingReporter reporter(colour ? benchmark::ConsoleReporter::OO_Defaults
                                    : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (!reporter.all().empty()) printGoals(reporter);
  if (getenv("CARDFIELDS_BENCH_COUNT_CALLS") != nullptr) {
    fprintf(stderr, "measured calls: %ld\n", cfbench::measuredCalls);
  }
  benchmark::Shutdown();
  return 0;
}
