// Speed of the phone finder and the phone correction through their entry
// points. The finder changes the card it runs on, so every iteration gets a
// freshly built card and only the call itself is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "support/card.h"
#include "support/card_generator.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times one call of `run` on a card made by `build`.
template <typename Build, typename Run>
void timeOnFreshCards(benchmark::State& state, Build build, Run run) {
  uint64_t seed = 0;
  for (auto _ : state) {
    auto card = std::make_unique<cftest::Card>();
    const int16_t language = build(*card, seed++);
    const auto start = Clock::now();
    benchmark::DoNotOptimize(run(*card, language));
    const auto stop = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
}

// A generated card of 20 lines in its own language.
void BM_FindTELTemplet_GeneratedCard(benchmark::State& state) {
  timeOnFreshCards(
      state,
      [](cftest::Card& card, uint64_t seed) {
        const cftest::GeneratedCard generated = cftest::generateCard(seed % 256);
        cftest::buildCard(generated, card);
        return generated.language;
      },
      [](cftest::Card& card, int16_t language) {
        return FindTELTemplet(card.tree(), card.fields(), 0, language);
      });
}
BENCHMARK(BM_FindTELTemplet_GeneratedCard)->UseManualTime();

// The longest sequence (254, twelve codes) over a card whose twelve
// unassigned lines hold no number, so every code is tried on every line.
void BM_FindTELTemplet_Composite254NoFind(benchmark::State& state) {
  timeOnFreshCards(
      state,
      [](cftest::Card& card, uint64_t) -> int16_t {
        for (int i = 0; i < 12; ++i) card.line("Senior Sales Manager, Region North");
        return 254;
      },
      [](cftest::Card& card, int16_t language) {
        return FindTELTemplet(card.tree(), card.fields(), 0, language);
      });
}
BENCHMARK(BM_FindTELTemplet_Composite254NoFind)->UseManualTime();

// A label in front of a number: a split and the second-number test.
void BM_FindTELTemplet_Split(benchmark::State& state) {
  timeOnFreshCards(
      state,
      [](cftest::Card& card, uint64_t) -> int16_t {
        card.line("886-2-2345-6789 TEL 886-2-2345-6788");
        return 3;
      },
      [](cftest::Card& card, int16_t language) {
        return FindTELTemplet(card.tree(), card.fields(), 0, language);
      });
}
BENCHMARK(BM_FindTELTemplet_Split)->UseManualTime();

// Two attempts (5, then 3) on a line with a label and a colon; the line's
// codes are put back after every call.
void BM_CorTELByTemp_TwoAttempts(benchmark::State& state) {
  cftest::Card card;
  LayoutNode* line = card.line("T: (02l2345-6789", FIELD_TEL);
  std::vector<uint16_t> codes;
  for (LayoutNode* ch = line->firstChild; ch != nullptr; ch = ch->next) {
    codes.push_back(ch->code);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(CorTELByTemp(0, line, 254, FIELD_TEL));
    size_t i = 0;
    for (LayoutNode* ch = line->firstChild; ch != nullptr; ch = ch->next) {
      ch->code = codes[i++];
    }
  }
}
BENCHMARK(BM_CorTELByTemp_TwoAttempts);

}  // namespace
