// One word-list lookup through the exported operations: hits and misses,
// short and long words, small and large lists, and a mixed stream of words
// that keeps the branch predictor from learning one answer.
#include <cstdint>

#include "benchmark/benchmark.h"
#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"

namespace {

using Operation = int32_t (*)(const char*, int32_t);

// The operation arrives as a function pointer, so one loop serves the four exported lookups and
// each registration below supplies only the word and list number. The result is not compared with
// anything, so hit and miss in a registered name must be kept true by hand when a word or list
// changes.
void lookup(benchmark::State& state, Operation op, const char* word, int32_t list) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(word);
    // Consuming the result keeps the compiler from dropping a call whose answer nobody reads.
    benchmark::DoNotOptimize(op(word, list));
  }
}

BENCHMARK_CAPTURE(lookup, designator_hit_short, WordSearchID, "Ltd", 1);
// Same length and list as the hit above, differing only in the last letter, so the two times
// compare found with not found rather than word lengths.
BENCHMARK_CAPTURE(lookup, designator_miss_short, WordSearchID, "Ltx", 1);
BENCHMARK_CAPTURE(lookup, designator_hit_long, WordSearchID, "incorporated", 1);
BENCHMARK_CAPTURE(lookup, designator_miss_long, WordSearchID, "International", 1);
BENCHMARK_CAPTURE(lookup, given_name_hit, WordSearchID, "Jennifer", 14);
BENCHMARK_CAPTURE(lookup, given_name_miss, WordSearchID, "Jenniferx", 14);
BENCHMARK_CAPTURE(lookup, surname_hit_largest_list, WordSearchID, "Smotherman", 33);
BENCHMARK_CAPTURE(lookup, surname_miss_largest_list, WordSearchID, "Smothermax", 33);
BENCHMARK_CAPTURE(lookup, place_hit, WordSearchID, "Surabaya", 6);
BENCHMARK_CAPTURE(lookup, phrase_hit_long, WordSearchID, "research and development", 97);
BENCHMARK_CAPTURE(lookup, phrase_miss_long, WordSearchID, "research and developments", 97);
// The alphabet twice, 52 letters, against the same list as the given-name cases.
BENCHMARK_CAPTURE(lookup, too_long_miss, WordSearchID,
                  "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", 14);
// T is not a hexadecimal digit, so the first escape ends before it and the word is three bytes:
// DE, 54, DD. A letter from A to F there would be absorbed into the escape.
BENCHMARK_CAPTURE(lookup, turkish_hit_folded, WordSearchTurkyID, "\xDET\xDD", 7);
BENCHMARK_CAPTURE(lookup, east_hit, WordSearchEstEupID, "Kft", 22);
BENCHMARK_CAPTURE(lookup, western_name_hit, WordSearchEupID, "Giuseppe", 74);
BENCHMARK_CAPTURE(lookup, unknown_list, WordSearchID, "Ltd", 50);

// Each entry carries its own operation, so the call target changes along the stream as well as the
// word and list.
struct Query {
  Operation op;
  const char* word;
  int32_t list;
};

// The kind of stream the name confirmation and keyword finders produce.
constexpr Query kMixed[] = {
    {WordSearchID, "John", LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES},
    {WordSearchID, "Smith", LEXORIN_GENERAL_ENGLISH_SURNAMES},
    {WordSearchID, "Acme", LEXORIN_GENERAL_COMPANY_DESIGNATORS},
    {WordSearchID, "Ltd", LEXORIN_GENERAL_COMPANY_DESIGNATORS},
    {WordSearchID, "Trading", LEXORIN_GENERAL_COMPANY_KEYWORDS},
    {WordSearchID, "Street", LEXORIN_GENERAL_PLACE_WORDS},
    {WordSearchID, "jsmith", LEXORIN_GENERAL_EAST_ASIAN_NAMES},
    {WordSearchID, "technology", LEXORIN_GENERAL_ONE_WORD_PHRASES},
    {WordSearchID, "acme trading", LEXORIN_GENERAL_TWO_WORD_PHRASES},
    {WordSearchID, "Holdings", LEXORIN_GENERAL_COMPANY_NAME_ENDINGS},
    {WordSearchEupID, "GmbH", LEXORIN_WESTERN_GERMAN_FORMS},
    {WordSearchEupID, "Mueller", LEXORIN_WESTERN_GERMAN_NAMES},
    {WordSearchEupID, "SARL", LEXORIN_WESTERN_FRENCH_FORMS},
    {WordSearchEupID, "Rossi", LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES},
    {WordSearchEstEupID, "sp", LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS},
    {WordSearchTurkyID, "inşaat", LEXORIN_TURKISH_ONE_WORD_PHRASES},
};

// One iteration is one lookup, so the reported time is a mean over the table's entries, not the
// cost of a full pass.
void mixedStream(benchmark::State& state) {
  const size_t n = sizeof kMixed / sizeof kMixed[0];
  size_t i = 0;
  for (auto _ : state) {
    const Query& q = kMixed[i];
    benchmark::DoNotOptimize(q.op(q.word, q.list));
    // Wraps by comparison instead of a remainder: with 16 entries, index 15 is followed by 0.
    i = i + 1 == n ? 0 : i + 1;
  }
}
BENCHMARK(mixedStream);

}  // namespace
