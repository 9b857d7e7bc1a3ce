// Word-list lookups through liblexorin.so.1, as the finders make them: hits
// and misses over a few words of the lists the finders ask most. Each word's
// answer is checked before timing, so a change of the lists shows up as an
// error here instead of a silently different measurement.
#include <benchmark/benchmark.h>

#include <stdint.h>

#include <string>

#include "cardfields/lexorin.h"

namespace cfbench {
namespace {

struct Lookup {
  int32_t (*search)(const char*, int32_t);
  const char* word;
  int32_t list;
};

constexpr Lookup kHits[] = {
    {WordSearchID, "Ltd", 1},          {WordSearchID, "Inc", 1},
    {WordSearchID, "consulting", 95},  {WordSearchID, "Street", 6},
    {WordSearchID, "John", 14},        {WordSearchID, "Smith", 33},
    {WordSearchEupID, "GmbH", 16},     {WordSearchEupID, "SARL", 1},
};
constexpr Lookup kMisses[] = {
    {WordSearchID, "Nordwind", 1},     {WordSearchID, "Quality", 95},
    {WordSearchID, "Tel", 6},          {WordSearchID, "Bluepeak", 14},
    {WordSearchID, "www", 33},         {WordSearchID, "Sales", 2},
    {WordSearchEupID, "Vertex", 16},   {WordSearchEupID, "Mobile", 1},
};

template <size_t N>
void lookups(benchmark::State& state, const Lookup (&words)[N], int32_t expected) {
  for (const Lookup& l : words) {
    if (l.search(l.word, l.list) != expected) {
      state.SkipWithError((std::string("unexpected answer for ") + l.word).c_str());
      return;
    }
  }
  size_t i = 0;
  int32_t sum = 0;
  for (auto _ : state) {
    const Lookup& l = words[i++ % N];
    sum += l.search(l.word, l.list);
    benchmark::DoNotOptimize(sum);
  }
}

void BM_LookupHit(benchmark::State& state) { lookups(state, kHits, 1); }
void BM_LookupMiss(benchmark::State& state) { lookups(state, kMisses, 0); }

BENCHMARK(BM_LookupHit)->Name("WordList/Hit");
BENCHMARK(BM_LookupMiss)->Name("WordList/Miss");

}  // namespace
}  // namespace cfbench
