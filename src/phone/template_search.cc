// Searching a template in a phone pattern.
#include "phone/template_search.h"

#include <array>

namespace cardfields {
namespace {

// patternSymbol of every byte, looked up in the searches' inner loops.
constexpr std::array<uint8_t, 256> makeSymbols() {
  std::array<uint8_t, 256> symbols{};
  for (int b = 0; b < 256; ++b) {
    symbols[b] = static_cast<uint8_t>(patternSymbol(static_cast<char>(b)));
  }
  return symbols;
}

constexpr std::array<uint8_t, 256> kSymbols = makeSymbols();

int symbolOf(char c) { return kSymbols[static_cast<uint8_t>(c)]; }

// Whether `templ` stands in `text` (of `length` characters) at `at`.
bool standsAt(const char* text, int length, const char* templ, int at) {
  for (int k = 0; templ[k] != '\0'; ++k) {
    if (at + k >= length || text[at + k] != templ[k]) return false;
  }
  return true;
}

}  // namespace

int templateOccurrence(const FindPattern& pattern, const char* templ) {
  if (templ[0] == '\0') return 0;
  // A pattern with fewer of some character than the template holds after
  // its first one holds neither form: most lines of a card hold no number.
  int need[kPatternSymbols] = {};
  int length = 1;
  for (; templ[length] != '\0'; ++length) ++need[patternSymbol(templ[length])];
  for (int k = 0; k < kPatternSymbols; ++k) {
    if (need[k] > pattern.symbols[k]) return -1;
  }
  // Both forms share everything after the first character, so one scan
  // finds both: the first full match wins, else the first primed one.
  const int last = pattern.length - length;
  int primedAt = -1;
  for (int at = 0; at <= last; ++at) {
    const char lead = pattern.text[at];
    if (lead != templ[0] && (lead != '-' || primedAt >= 0)) continue;
    int k = 1;
    while (k < length && pattern.text[at + k] == templ[k]) ++k;
    if (k < length) continue;
    if (lead == templ[0]) return at;
    primedAt = at;
  }
  return primedAt;
}

PatternRows::PatternRows(const FindPattern& pattern)
    : usable(pattern.length <= 64), at{} {
  if (!usable) return;
  for (int p = 0; p < pattern.length; ++p) {
    at[symbolOf(pattern.text[p])] |= uint64_t{1} << p;
  }
}

int templateOccurrence(const FindPattern& pattern, const PatternRows& rows,
                       const char* templ) {
  if (!rows.usable || templ[0] == '\0') return templateOccurrence(pattern, templ);
  // Bit p of `rest`: the template's characters after its first stand at
  // p + 1, p + 2, ...; rows hold no bits beyond the pattern, so only
  // positions where the whole template fits survive. The last symbol
  // stands for every other byte, so a template holding one is searched
  // byte by byte.
  const int length = pattern.length;
  uint64_t rest = length == 64 ? ~uint64_t{0} : (uint64_t{1} << length) - 1;
  constexpr int kOther = kPatternSymbols - 1;
  for (int j = 1; templ[j] != '\0'; ++j) {
    if (j >= length) return -1;
    const int symbol = symbolOf(templ[j]);
    if (symbol == kOther) return templateOccurrence(pattern, templ);
    rest &= rows.at[symbol] >> j;
    if (rest == 0) return -1;
  }
  const int lead = symbolOf(templ[0]);
  if (lead == kOther) return templateOccurrence(pattern, templ);
  const uint64_t exact = rest & rows.at[lead];
  if (exact != 0) return __builtin_ctzll(exact);
  const uint64_t primed = rest & rows.at[symbolOf('-')];
  return primed != 0 ? __builtin_ctzll(primed) : -1;
}

bool firstOccursAt(const CorrectionPattern& pattern, const char* templ,
                   int at) {
  if (!standsAt(pattern.text, pattern.length, templ, at)) return false;
  for (int earlier = 0; earlier < at; ++earlier) {
    if (standsAt(pattern.text, pattern.length, templ, earlier)) return false;
  }
  return true;
}

}  // namespace cardfields
