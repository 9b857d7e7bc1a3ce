// Each entry point per card, in the context the host calls it in (the calls
// before it in the host's order run untimed first), the host's whole
// sequence per card, and the growth of the neighbour-searching finders with
// the number of lines.
#include <benchmark/benchmark.h>

#include <vector>

#include "card_corpus.h"
#include "host_calls.h"
#include "measure.h"
#include "text/line_text.h"

namespace cfbench {
namespace {

// The host's steps in order; a benchmark of step k runs steps 0..k-1
// untimed first.
enum Step { kEMail, kURL, kTel, kCorTel, kCompany, kKeys, kName, kSteps };

int runStep(CorpusCard& card, Step step) {
  const CallCodes codes = hostCodes(card.generated());
  LayoutTree* tree = card.tree();
  FieldEntry* fields = card.fields();
  switch (step) {
    case kEMail: return FindEMailTemplet(tree, fields, 0);
    case kURL: return FindURLTemplet(card.page(), tree, fields, 0);
    case kTel: return FindTELTemplet(tree, fields, 0, codes.tel);
    case kCorTel: return correctPhoneLines(card, codes.cortel);
    case kCompany: return FindCompLogoName(card.page(), tree, 0, fields, codes.company);
    case kKeys: return findCompanyKeys(card, codes.key);
    case kName: return EnsureNameByEMail(card.pageRef(), tree, 0, fields, codes.name);
    case kSteps: break;
  }
  return 0;
}

struct StepsBefore {
  Step step;
  void operator()(CorpusCard& card) const {
    for (int s = 0; s < step; ++s) runStep(card, static_cast<Step>(s));
  }
};

void timeStep(benchmark::State& state, Corpus& corpus, Step step) {
  timePerCard(state, corpus, StepsBefore{step},
              [step](CorpusCard& card) { return runStep(card, step); });
}

void BM_FindEMailTemplet(benchmark::State& state) { timeStep(state, standardCorpus(), kEMail); }
void BM_FindURLTemplet(benchmark::State& state) { timeStep(state, standardCorpus(), kURL); }
void BM_FindTELTemplet(benchmark::State& state) { timeStep(state, standardCorpus(), kTel); }
void BM_CorTELByTemp(benchmark::State& state) { timeStep(state, standardCorpus(), kCorTel); }
void BM_FindCompLogoName(benchmark::State& state) { timeStep(state, standardCorpus(), kCompany); }
void BM_EnsureNameByEMail(benchmark::State& state) { timeStep(state, standardCorpus(), kName); }

// FindCompKey alone: the host's token records are read untimed; only the
// calls are timed.
void BM_FindCompKey(benchmark::State& state) {
  std::vector<cardfields::LineText> reads(64);
  size_t count = 0;
  timePerCard(
      state, standardCorpus(),
      [&](CorpusCard& card) {
        StepsBefore{kKeys}(card);
        count = 0;
        const FieldEntry* fields = card.fields();
        for (LayoutNode* b = card.tree()->firstBlock; b != nullptr; b = b->next) {
          for (LayoutNode* line = b->firstChild; line != nullptr; line = line->next) {
            const uint16_t code = fields[line->id].code;
            if (code != FIELD_COMPANY && code != FIELD_UNASSIGNED) continue;
            if (count < reads.size() && reads[count].read(line)) ++count;
          }
        }
      },
      [&](CorpusCard& card) {
        const int32_t language = hostCodes(card.generated()).key;
        int marked = 0;
        for (size_t i = 0; i < count; ++i) {
          int16_t keywords = 0;
          int16_t index = -1;
          FindCompKey(&reads[i].tokens, &keywords, &index, reads[i].copy, language);
          marked += keywords > 0;
        }
        return marked;
      });
}

// The host's line reading for FindCompKey plus the calls, as in the
// pipeline.
void BM_FindCompKeyWithReading(benchmark::State& state) {
  timeStep(state, standardCorpus(), kKeys);
}

void BM_Pipeline(benchmark::State& state) {
  timePerCard(state, standardCorpus(), Untimed(), [](CorpusCard& card) {
    return runHostPipeline(card, hostCodes(card.generated()));
  });
}

// What the timing itself costs: two clock reads around nothing.
void BM_ClockOverhead(benchmark::State& state) {
  timePerCard(state, standardCorpus(), Untimed(), [](CorpusCard&) { return 0; });
}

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
  timeStep(state, corpusOfLines(static_cast<int>(state.range(0))), step);
  state.SetComplexityN(state.range(0));
}

void BM_GrowthURL(benchmark::State& state) { growth(state, kURL); }
void BM_GrowthCompany(benchmark::State& state) { growth(state, kCompany); }
void BM_GrowthName(benchmark::State& state) { growth(state, kName); }
void BM_GrowthPipeline(benchmark::State& state) {
  timePerCard(state, corpusOfLines(static_cast<int>(state.range(0))), Untimed(),
              [](CorpusCard& card) { return runHostPipeline(card, hostCodes(card.generated())); });
  state.SetComplexityN(state.range(0));
}

#define GROWTH(fn) \
  PER_CARD(fn)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Arg(320)->Complexity(benchmark::oAuto)

GROWTH(BM_GrowthURL)->Name("Growth/FindURLTemplet");
GROWTH(BM_GrowthCompany)->Name("Growth/FindCompLogoName");
GROWTH(BM_GrowthName)->Name("Growth/EnsureNameByEMail");
GROWTH(BM_GrowthPipeline)->Name("Growth/Pipeline");

}  // namespace
}  // namespace cfbench
