// The whole reader per card, a card in and its contact out as a JSON line,
// on cards that never repeat: generated 20-line cards of the ten countries
// whose digits are redrawn for every copy (so no memo answers a line seen
// before), every line left to the host's labelling. From card JSON and
// from hOCR, through the public reader interface (include/cardfields/
// reader.hpp), on one core. Side by side on the same cards, the day's
// baseline: libphonenumber's text matcher over each line (region from the
// card's language) and two RE2 expressions for e-mail and web addresses.
// Times are the calling thread's CPU time of the timed calls alone; the
// copy and its JSON and hOCR are made untimed. After the runs the driver
// prints the reader's speed against the baseline's.
#include <benchmark/benchmark.h>
#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>
#include <stdio.h>
#include <time.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "baseline_extractor.h"
#include "card_json.h"
#include "cardfields/reader.hpp"
#include "support/card_generator.h"

namespace cfbench {
namespace {

double threadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One copy of a generated card, its digits redrawn: the card JSON, the
// hOCR page and the UTF-8 lines of the same text.
struct CardCopy {
  std::string region;
  std::string locale;
  std::string json;
  std::string hocr;
  std::vector<std::string> lines;
  std::string text;  // the lines, each followed by a line feed
};

std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '\'') {
      out += "&#39;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string bbox(int left, int top, int right, int bottom) {
  return "bbox " + std::to_string(left) + " " + std::to_string(top) + " " +
         std::to_string(right) + " " + std::to_string(bottom);
}

// The hOCR a recognizer writes for the card: a block per block, a line per
// line, a word per word, each word its even share of the line's box.
std::string hocrPage(const cftest::GeneratedCard& card) {
  std::string h =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title></title>"
      "<meta name='ocr-capabilities' content='ocr_page ocr_carea ocr_par ocr_line ocrx_word'/>"
      "</head><body>\n<div class='ocr_page' id='page_1' title='" +
      bbox(0, 0, card.pageWidth, card.pageHeight) + "'>\n";
  for (size_t b = 0; b < card.blockStarts.size(); ++b) {
    const size_t first = static_cast<size_t>(card.blockStarts[b]);
    const size_t end = b + 1 < card.blockStarts.size()
                           ? static_cast<size_t>(card.blockStarts[b + 1])
                           : card.lines.size();
    h += "<div class='ocr_carea'><p class='ocr_par'>\n";
    for (size_t i = first; i < end; ++i) {
      const cftest::Box box = card.lines[i].box.value_or(
          cftest::Box{10, static_cast<int16_t>(10 + 40 * i),
                      static_cast<int16_t>(10 + 10 * card.lines[i].text.size()),
                      static_cast<int16_t>(30 + 40 * i)});
      h += "<span class='ocr_line' title='" + bbox(box.left, box.top, box.right, box.bottom) +
           "'>";
      const std::string& text = card.lines[i].text;  // one byte per character
      const int width = box.right - box.left + 1;
      const int n = static_cast<int>(text.size());
      size_t start = 0;
      while (start < text.size()) {
        while (start < text.size() && text[start] == ' ') ++start;
        size_t stop = start;
        while (stop < text.size() && text[stop] != ' ') ++stop;
        if (stop == start) break;
        const int left = box.left + static_cast<int>(start) * width / n;
        const int right = box.left + static_cast<int>(stop) * width / n - 1;
        h += "<span class='ocrx_word' title='" + bbox(left, box.top, right, box.bottom) +
             "; x_wconf 95'>" +
             xmlEscape(toUtf8(text.substr(start, stop - start), card.codePage)) + "</span> ";
        start = stop;
      }
      h += "</span>\n";
    }
    h += "</p></div>\n";
  }
  return h + "</div></body></html>\n";
}

// The generated cards a copy is drawn from, and the source of new digits.
class CardSource {
 public:
  static constexpr size_t kTemplates = 512;

  CardSource() : rng_(20270102) {
    cftest::GeneratorOptions options;
    options.lines = 20;
    options.hostCodes = false;
    for (size_t i = 0; i < kTemplates; ++i) {
      templates_.push_back(cftest::generateCard(i + 1, options));
    }
  }

  // The next template with every digit of its text redrawn.
  void next(CardCopy* copy) {
    cftest::GeneratedCard card = templates_[next_++ % kTemplates];
    for (cftest::LineDraft& line : card.lines) {
      for (char& c : line.text) {
        if (c >= '0' && c <= '9') c = static_cast<char>('0' + rng_.below(10));
      }
    }
    copy->region = card.region;
    copy->locale = card.locale;
    copy->json = cardJson(card, next_);
    copy->lines.clear();
    copy->text.clear();
    for (const cftest::LineDraft& line : card.lines) {
      copy->lines.push_back(toUtf8(line.text, card.codePage));
      copy->text += copy->lines.back() + "\n";
    }
    copy->hocr = hocrPage(card);
  }

 private:
  std::vector<cftest::GeneratedCard> templates_;
  size_t next_ = 0;
  cftest::Rng rng_;
};

CardSource& source() {
  static CardSource s;
  return s;
}

// Times `call(copy)` on fresh copies, in CPU time of this thread; "found"
// is the mean of what the call returns (the reader: bytes of its JSON
// line; the baseline: numbers and addresses found).
template <typename Call>
void timeFreshCards(benchmark::State& state, Call call) {
  CardCopy copy;
  double found = 0;
  for (auto _ : state) {
    source().next(&copy);
    const double start = threadSeconds();
    const size_t n = call(copy);
    const double stop = threadSeconds();
    benchmark::DoNotOptimize(n);
    found += static_cast<double>(n);
    state.SetIterationTime(stop - start);
  }
  state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

// A reader per card language, as the program keeps one per run.
const cardfields::Reader& readerFor(const std::string& locale) {
  static std::map<std::string, std::unique_ptr<cardfields::Reader>> readers;
  std::unique_ptr<cardfields::Reader>& r = readers[locale];
  if (!r) {
    cardfields::ReaderOptions options;
    options.language = locale;
    r = std::make_unique<cardfields::Reader>(options);
  }
  return *r;
}

void BM_ReaderFromCardJson(benchmark::State& state) {
  static const cardfields::Reader reader;  // the card names its language
  timeFreshCards(state, [](const CardCopy& c) {
    return reader.read(c.json, cardfields::Input::kCard).toJsonLine().size();
  });
}

void BM_ReaderFromHocr(benchmark::State& state) {
  timeFreshCards(state, [](const CardCopy& c) {
    return readerFor(c.locale).read(c.hocr, cardfields::Input::kHocr).toJsonLine().size();
  });
}

// The day's baseline: the matcher over every line, RE2 over the card.
void BM_BaselineMatcherAndRE2(benchmark::State& state) {
  using i18n::phonenumbers::PhoneNumberMatch;
  using i18n::phonenumbers::PhoneNumberMatcher;
  using i18n::phonenumbers::PhoneNumberUtil;
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  timeFreshCards(state, [&](const CardCopy& c) {
    int n = 0;
    for (const std::string& line : c.lines) {
      PhoneNumberMatcher matcher(util, line, c.region, PhoneNumberMatcher::VALID, 65535);
      PhoneNumberMatch match;
      while (matcher.HasNext()) {
        matcher.Next(&match);
        ++n;
      }
    }
    return static_cast<size_t>(n + extractAll(emailPattern(), c.text) +
                               extractAll(webPattern(), c.text));
  });
}

BENCHMARK(BM_ReaderFromCardJson)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Name("Reader/FromCardJson");
BENCHMARK(BM_ReaderFromHocr)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Name("Reader/FromHocr");
BENCHMARK(BM_BaselineMatcherAndRE2)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Name("Reader/Baseline:MatcherPerLine+RE2");

// Microseconds per card of every run, by name.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred) micros_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>& micros() const { return micros_; }

 private:
  std::map<std::string, double> micros_;
};

}  // namespace
}  // namespace cfbench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  cfbench::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& m = reporter.micros();
  auto find = [&](const std::string& prefix) -> const double* {
    for (const auto& [name, us] : m) {
      if (name.compare(0, prefix.size(), prefix) == 0) return &us;
    }
    return nullptr;
  };
  const double* baseline = find("Reader/Baseline");
  for (const char* name : {"Reader/FromCardJson", "Reader/FromHocr"}) {
    const double* us = find(name);
    if (us == nullptr) continue;
    printf("%-22s %7.1f us CPU per 20-line card", name, *us);
    if (baseline != nullptr && *us > 0) printf(", %.1fx the baseline's speed", *baseline / *us);
    printf("\n");
  }
  if (find("Reader/FromCardJson") != nullptr) {
    printf("goals: at most 30 us per card from card JSON, at least 5x the baseline's speed\n");
  }
  benchmark::Shutdown();
  return 0;
}
