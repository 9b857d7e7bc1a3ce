// One word-list lookup through the exported operations: hits and misses,
// short and long words, small and large lists, and a mixed stream of words
// that keeps the branch predictor from learning one answer.
#include <cstdint>

#include "benchmark/benchmark.h"
#include "cardfields/lexorin.h"

namespace {

using Operation = int32_t (*)(const char*, int32_t);

// Times one fixed query per iteration. The first DoNotOptimize keeps the compiler from treating
// the word as known, the second keeps the call from being dropped because its answer is unused.
void lookup(benchmark::State& state, Operation op, const char* word, int32_t list) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(word);
    benchmark::DoNotOptimize(op(word, list));
  }
}

BENCHMARK_CAPTURE(lookup, designator_hit_short, WordSearchID, "Ltd", 1);
// Has the length of "Ltd" and differs only in the last letter, so the pair compares a hit with a
// near miss.
BENCHMARK_CAPTURE(lookup, designator_miss_short, WordSearchID, "Ltx", 1);
BENCHMARK_CAPTURE(lookup, designator_hit_long, WordSearchID, "incorporated", 1);
BENCHMARK_CAPTURE(lookup, designator_miss_long, WordSearchID, "International", 1);
BENCHMARK_CAPTURE(lookup, given_name_hit, WordSearchID, "Jennifer", 14);
// Carries the whole word of given_name_hit plus one letter, so a comparison can't settle it before
// the end of that name.
BENCHMARK_CAPTURE(lookup, given_name_miss, WordSearchID, "Jenniferx", 14);
BENCHMARK_CAPTURE(lookup, surname_hit_largest_list, WordSearchID, "Smotherman", 33);
BENCHMARK_CAPTURE(lookup, surname_miss_largest_list, WordSearchID, "Smothermax", 33);
BENCHMARK_CAPTURE(lookup, place_hit, WordSearchID, "Surabaya", 6);
BENCHMARK_CAPTURE(lookup, phrase_hit_long, WordSearchID, "research and development", 97);
BENCHMARK_CAPTURE(lookup, phrase_miss_long, WordSearchID, "research and developments", 97);
BENCHMARK_CAPTURE(lookup, too_long_miss, WordSearchID,
                  "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", 14);
// A hex escape runs on for as long as hex digits follow; T is not one, so the literal is three
// bytes: DE, T, DD.
BENCHMARK_CAPTURE(lookup, turkish_hit_folded, WordSearchTurkyID, "\xDET\xDD", 7);
BENCHMARK_CAPTURE(lookup, east_hit, WordSearchEstEupID, "Kft", 22);
BENCHMARK_CAPTURE(lookup, western_name_hit, WordSearchEupID, "Giuseppe", 74);
// Same operation and word as designator_hit_short, so a difference in time comes from the list
// number.
BENCHMARK_CAPTURE(lookup, unknown_list, WordSearchID, "Ltd", 50);

struct Query {
  // Held per query so that one loop can drive all four exported operations.
  Operation op;
  const char* word;
  int32_t list;
};

// The kind of stream the name confirmation and keyword finders produce.
constexpr Query kMixed[] = {
    {WordSearchID, "John", 14},        {WordSearchID, "Smith", 33},
    {WordSearchID, "Acme", 1},         {WordSearchID, "Ltd", 1},
    {WordSearchID, "Trading", 78},     {WordSearchID, "Street", 6},
    {WordSearchID, "jsmith", 12},      {WordSearchID, "technology", 95},
    {WordSearchID, "acme trading", 96}, {WordSearchID, "Holdings", 2},
    {WordSearchEupID, "GmbH", 16},     {WordSearchEupID, "Mueller", 33},
    {WordSearchEupID, "SARL", 1},      {WordSearchEupID, "Rossi", 74},
    {WordSearchEstEupID, "sp", 22},    {WordSearchTurkyID, "inşaat", 12},
};

// One iteration is one query, so the reported time is an average over the 16 entries of kMixed,
// not the time of a full pass.
void mixedStream(benchmark::State& state) {
  const size_t n = sizeof kMixed / sizeof kMixed[0];
  size_t i = 0;
  for (auto _ : state) {
    const Query& q = kMixed[i];
    benchmark::DoNotOptimize(q.op(q.word, q.list));
    // Wraps from 15 to 0 by comparison, which keeps a division out of the timed loop.
    i = i + 1 == n ? 0 : i + 1;
  }
}
BENCHMARK(mixedStream);

}  // namespace
