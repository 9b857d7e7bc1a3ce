// Where the time of a scanned card goes, per example image: recognition
// (decoding the image and Tesseract's layout analysis and recognition, the
// walk of its result included), building the card from the recognised
// page, the host's whole processing of the card (first labels, the
// library's calls, reading back), and the library's calls alone.
// Run with OMP_THREAD_LIMIT=1 for one thread per recognition.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "cli/recognizer_command.h"
#include "reader/host/processor.h"
#include "reader/rules/phone_numbers.h"
#include "reader/recognizer/page_to_card.h"
#include "reader/recognizer/scanner.h"

namespace {

struct Example {
  const char* file;
  const char* ocrLanguage;
};

constexpr Example kExamples[] = {
    {"us-northwind-analytics.png", "eng"},
    {"de-bergmann-logistik.jpg", "deu"},
    {"pl-kowalczyk-bud.tif", "pol"},
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One example, recognised once, with its scanner kept for the recognition
// benchmark.
struct Prepared {
  std::unique_ptr<cfhost::Scanner> scanner;
  std::string bytes;
  cfhost::RecognizedPage page;
  cfhost::CardSettings settings;
};

Prepared& prepared(int i) {
  static Prepared examples[std::size(kExamples)];
  Prepared& p = examples[i];
  if (!p.scanner) {
    std::string error;
    p.scanner = cfhost::Scanner::start({kExamples[i].ocrLanguage, "eng"}, &error);
    if (!p.scanner) throw std::runtime_error(error);
    p.bytes = slurp(std::string(CARDFIELDS_IMAGES) + "/" + kExamples[i].file);
    p.page = p.scanner->scan(p.bytes);
    p.settings = *cfhost::cardSettings({}, kExamples[i].ocrLanguage);
  }
  return p;
}

void Recognize(benchmark::State& state) {
  Prepared& p = prepared(static_cast<int>(state.range(0)));
  state.SetLabel(kExamples[state.range(0)].file);
  for (auto _ : state) benchmark::DoNotOptimize(p.scanner->scan(p.bytes));
}

void BuildCard(benchmark::State& state) {
  Prepared& p = prepared(static_cast<int>(state.range(0)));
  state.SetLabel(kExamples[state.range(0)].file);
  for (auto _ : state) benchmark::DoNotOptimize(cfhost::cardFromPage(p.page, p.settings));
}

void HostAndLibrary(benchmark::State& state) {
  Prepared& p = prepared(static_cast<int>(state.range(0)));
  state.SetLabel(kExamples[state.range(0)].file);
  cfhost::CardProcessor processor{cfhost::Options{}};
  const cfhost::Card card = cfhost::cardFromPage(p.page, p.settings);
  for (auto _ : state) {
    cfhost::forgetNumbers();
    benchmark::DoNotOptimize(processor.process(card));
  }
}

// Manual time: only the library's calls of each run are counted (the library
// keeps nothing from one run to the next).
void Library(benchmark::State& state) {
  Prepared& p = prepared(static_cast<int>(state.range(0)));
  state.SetLabel(kExamples[state.range(0)].file);
  cfhost::CardProcessor processor{cfhost::Options{}};
  const cfhost::Card card = cfhost::cardFromPage(p.page, p.settings);
  for (auto _ : state) {
    benchmark::DoNotOptimize(processor.process(card));
    state.SetIterationTime(std::chrono::duration<double>(processor.lastLibraryTime()).count());
  }
}

BENCHMARK(Recognize)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BuildCard)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(HostAndLibrary)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(Library)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
