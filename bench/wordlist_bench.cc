// Word-list lookups through liblexorin.so.1, as the finders make them: hits
// and misses over a few words of the lists the finders ask most. Each word's
// answer is checked before timing, so a change of the lists shows up as an
// error here instead of a silently different measurement.
#include <benchmark/benchmark.h>

#include <stdint.h>

#include <string>

#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"

namespace cfbench {
namespace {

struct Lookup {
  int32_t (*search)(const char*, int32_t);
  const char* word;
  int32_t list;
};

constexpr Lookup kHits[] = {
    {WordSearchID, "Ltd", LEXORIN_GENERAL_COMPANY_DESIGNATORS},
    {WordSearchID, "Inc", LEXORIN_GENERAL_COMPANY_DESIGNATORS},
    {WordSearchID, "consulting", LEXORIN_GENERAL_ONE_WORD_PHRASES},
    {WordSearchID, "Street", LEXORIN_GENERAL_PLACE_WORDS},
    {WordSearchID, "John", LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES},
    {WordSearchID, "Smith", LEXORIN_GENERAL_ENGLISH_SURNAMES},
    {WordSearchEupID, "GmbH", LEXORIN_WESTERN_GERMAN_FORMS},
    {WordSearchEupID, "SARL", LEXORIN_WESTERN_FRENCH_FORMS},
};
constexpr Lookup kMisses[] = {
    {WordSearchID, "Nordwind", LEXORIN_GENERAL_COMPANY_DESIGNATORS},
    {WordSearchID, "Quality", LEXORIN_GENERAL_ONE_WORD_PHRASES},
    {WordSearchID, "Tel", LEXORIN_GENERAL_PLACE_WORDS},
    {WordSearchID, "Bluepeak", LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES},
    {WordSearchID, "www", LEXORIN_GENERAL_ENGLISH_SURNAMES},
    {WordSearchID, "Sales", LEXORIN_GENERAL_COMPANY_NAME_ENDINGS},
    {WordSearchEupID, "Vertex", LEXORIN_WESTERN_GERMAN_FORMS},
    {WordSearchEupID, "Mobile", LEXORIN_WESTERN_FRENCH_FORMS},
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
