// Timing one card at a time: the card's records are put back untimed, the
// calls a measured call depends on run untimed, then only the measured calls
// are timed (the benchmarks run on manual time). Reported counters: the mean
// of what the timed call returns ("result") and, where a benchmark counts
// what it found after the call, the mean count per card ("found").
#ifndef CARDFIELDS_BENCH_MEASURE_H_
#define CARDFIELDS_BENCH_MEASURE_H_

#include <benchmark/benchmark.h>

#include <chrono>

#include "card_corpus.h"

namespace cfbench {

using Clock = std::chrono::steady_clock;

struct Untimed {
  void operator()(CorpusCard&) const {}
};
struct NoCount {
  int operator()(CorpusCard&) const { return -1; }
};

// The timed call, kept out of line so that an instruction count
// (bench/count_instructions.sh) can collect exactly the measured work.
// The number of timed calls so far, which the count divides by.
inline long measuredCalls = 0;

template <typename Call>
[[gnu::noinline]] int measuredCall(Call& call, CorpusCard& card) {
  ++measuredCalls;
  return call(card);
}

// prepare(card) runs untimed after the restore; call(card) is timed and
// returns an int; count(card) runs untimed afterwards (-1: nothing counted).
template <typename Prepare, typename Call, typename Count = NoCount>
void timePerCard(benchmark::State& state, Corpus& corpus, Prepare&& prepare,
                 Call&& call, Count&& count = Count()) {
  size_t next = 0;
  double results = 0;
  double found = 0;
  bool counted = false;
  for (auto _ : state) {
    CorpusCard& card = corpus[next++];
    card.restore();
    prepare(card);
    const Clock::time_point start = Clock::now();
    const int r = measuredCall(call, card);
    const Clock::time_point stop = Clock::now();
    benchmark::DoNotOptimize(r);
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    results += r;
    const int n = count(card);
    if (n >= 0) {
      found += n;
      counted = true;
    }
  }
  state.counters["result"] = benchmark::Counter(results, benchmark::Counter::kAvgIterations);
  if (counted) {
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace cfbench

#endif  // CARDFIELDS_BENCH_MEASURE_H_
