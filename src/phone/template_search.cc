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

PatternRows PatternRows::made(const FindPattern& pattern) {
  PatternRows rows;
  rows.usable = pattern.length <= 64;
  if (!rows.usable) return rows;
  for (int s = 0; s < kPatternSymbols; ++s) rows.at[s] = pattern.rows[s];
  return rows;
}

int templateOccurrence(const FindPattern& pattern, const PatternRows& rows,
                       const char* templ) {
  // A template outside the find alphabet is searched byte by byte.
  const char* const alone[] = {templ, kListEnd};
  if (!describable(alone)) return templateOccurrence(pattern, templ);
  return templateOccurrence(pattern, rows, shapeOf(templ), templ);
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
