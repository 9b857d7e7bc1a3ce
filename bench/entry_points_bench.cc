// Each entry point per card, in the context the host calls it in (the
// host's steps before it run untimed first), the host's whole sequence per
// card, and the growth of the neighbour-searching finders with the number
// of lines.
#include <benchmark/benchmark.h>

#include <vector>

#include "card_corpus.h"
#include "host_steps.h"
#include "measure.h"
#include "reader/host/line_tokens.h"

namespace cfbench {
namespace {

void timeStep(benchmark::State& state, Corpus& corpus, Step step) {
  // Both lists are made once, ahead of the timed calls, so building them is not measured.
  const std::vector<Step> before = stepsBefore(step);
  const std::vector<Step> measured = {step};
  timePerCard(
      state, corpus, [&](CorpusCard& card) { runSteps(card, before); },
      [&](CorpusCard& card) { return runSteps(card, measured); });
}

void BM_FindEMailTemplet(benchmark::State& state) { timeStep(state, standardCorpus(), Step::kEMail); }
void BM_FindURLTemplet(benchmark::State& state) { timeStep(state, standardCorpus(), Step::kURL); }
void BM_FindTELTemplet(benchmark::State& state) { timeStep(state, standardCorpus(), Step::kTel); }
void BM_CorTELByTemp(benchmark::State& state) { timeStep(state, standardCorpus(), Step::kCorTel); }
void BM_FindCompLogoName(benchmark::State& state) { timeStep(state, standardCorpus(), Step::kCompany); }
void BM_EnsureNameByEMail(benchmark::State& state) { timeStep(state, standardCorpus(), Step::kName); }

// FindCompKey alone: the host's token records are read untimed; only the
// calls are timed.
void BM_FindCompKey(benchmark::State& state) {
  // The readers are made once and reused from card to card. There are 64 of them, so further
  // matching lines of a longer card are not measured. `count` tells the measured part how many the
  // untimed part filled.
  std::vector<cfhost::HostLineText> reads(64);
  size_t count = 0;
  const std::vector<Step> before = stepsBefore(Step::kKeys);
  timePerCard(
      state, standardCorpus(),
      [&](CorpusCard& card) {
        // The earlier steps go first because the codes tested below are the ones they leave in the
        // field entries.
        runSteps(card, before);
        count = 0;
        const FieldEntry* fields = card.fields();
        for (LayoutNode* b = card.tree()->firstBlock; b != nullptr; b = b->next) {
          for (LayoutNode* line = b->firstChild; line != nullptr; line = line->next) {
            const uint16_t code = fields[line->id].code;
            if (code != FIELD_COMPANY && code != FIELD_UNASSIGNED) continue;
            // The bound is tested before the read, so nothing is written past the last reader. A
            // line that cannot be read does not raise the count, and its reader is used again for
            // the next line.
            if (count < reads.size() && reads[count].read(line)) ++count;
          }
        }
      },
      [&](CorpusCard& card) {
        const int32_t language = card.codes().key;
        int marked = 0;
        for (size_t i = 0; i < count; ++i) {
          // Set afresh for each line, so a call does not start from the result of the one before.
          int16_t keywords = 0;
          int16_t index = -1;
          FindCompKey(&reads[i].tokens, &keywords, &index, reads[i].copy, language);
          // Adds 1 for a line with keywords, however many it has: lines with 0, 2 and 1 keywords
          // give 2.
          marked += keywords > 0;
        }
        return marked;
      });
}

// The host's line reading for FindCompKey plus the calls, as in the
// pipeline.
void BM_FindCompKeyWithReading(benchmark::State& state) {
  // Subtracting the time of BM_FindCompKey from this one leaves roughly the cost of choosing and
  // reading the lines.
  timeStep(state, standardCorpus(), Step::kKeys);
}

void BM_Pipeline(benchmark::State& state) {
  timePerCard(state, standardCorpus(), Untimed(),
              [](CorpusCard& card) { return runSteps(card, hostOrder()); });
}

// What the timing itself costs: two clock reads around nothing.
void BM_ClockOverhead(benchmark::State& state) {
  timePerCard(state, standardCorpus(), Untimed(), [](CorpusCard&) { return 0; });
}

// UseManualTime makes the library report the time the benchmark sets itself, and adds the name
// suffix "/manual_time" that printGoals looks for. The macro ends without a semicolon so that
// ->Name and ->Arg can follow it.
#define PER_CARD(fn) BENCHMARK(fn)->UseManualTime()->Unit(benchmark::kMicrosecond)

PER_CARD(BM_FindEMailTemplet)->Name("EntryPoint/FindEMailTemplet");
PER_CARD(BM_FindURLTemplet)->Name("EntryPoint/FindURLTemplet");
PER_CARD(BM_FindTELTemplet)->Name("EntryPoint/FindTELTemplet");
PER_CARD(BM_CorTELByTemp)->Name("EntryPoint/CorTELByTemp");
PER_CARD(BM_FindCompLogoName)->Name("EntryPoint/FindCompLogoName");
PER_CARD(BM_FindCompKey)->Name("EntryPoint/FindCompKey");
PER_CARD(BM_FindCompKeyWithReading)->Name("EntryPoint/FindCompKey+HostReading");
PER_CARD(BM_EnsureNameByEMail)->Name("EntryPoint/EnsureNameByEMail");
PER_CARD(BM_Pipeline)->Name("Pipeline/HostOrder");
BENCHMARK(BM_ClockOverhead)->UseManualTime()->Unit(benchmark::kNanosecond)->Name("Overhead/ClockReads");

// Growth with the number of lines.
void growth(benchmark::State& state, Step step) {
  // corpusOfLines builds the corpus on first use, ahead of the timed part, and keeps it, so
  // repeated runs with the same count do not generate the cards again.
  timeStep(state, corpusOfLines(static_cast<int>(state.range(0))), step);
  state.SetComplexityN(state.range(0));
}

void BM_GrowthURL(benchmark::State& state) { growth(state, Step::kURL); }
void BM_GrowthCompany(benchmark::State& state) { growth(state, Step::kCompany); }
void BM_GrowthName(benchmark::State& state) { growth(state, Step::kName); }
void BM_GrowthPipeline(benchmark::State& state) {
  timePerCard(state, corpusOfLines(static_cast<int>(state.range(0))), Untimed(),
              [](CorpusCard& card) { return runSteps(card, hostOrder()); });
  state.SetComplexityN(state.range(0));
}
// The line counts double from 10 to 320 and become part of the names, as in
// "Growth/Pipeline/40/manual_time". printGoals walks the same six counts, so a change here needs
// one there.
#define GROWTH(fn) \
  PER_CARD(fn)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Arg(320)->Complexity(benchmark::oAuto)

GROWTH(BM_GrowthURL)->Name("Growth/FindURLTemplet");
GROWTH(BM_GrowthCompany)->Name("Growth/FindCompLogoName");
GROWTH(BM_GrowthName)->Name("Growth/EnsureNameByEMail");
GROWTH(BM_GrowthPipeline)->Name("Growth/Pipeline");

}  // namespace
}  // namespace cfbench
