// Where a template stands in a phone pattern. Both are short strings over
// the pattern alphabet; these searches answer exactly what a plain
// substring search would, with shortcuts for the common cases of a card:
// lines that hold no number, and templates that must stand at one place.
#ifndef CARDFIELDS_PHONE_TEMPLATE_SEARCH_H_
#define CARDFIELDS_PHONE_TEMPLATE_SEARCH_H_

#include <stdint.h>

#include "phone/find_lists.h"
#include "phone/phone_pattern.h"

namespace cardfields {

// The position of the first occurrence of `templ` in the find pattern or,
// when it does not occur, of the first occurrence of `templ` with its first
// character made '-'; -1 when neither occurs.
int templateOccurrence(const FindPattern& pattern, const char* templ);

// One bit per position of a find pattern for each pattern character, made
// once for all templates of a list: a pattern of at most 64 positions is
// then searched with a few word operations per template character.
struct PatternRows {
  PatternRows() : usable(false), at{} {}
  // The rows from the pattern's characters.
  explicit PatternRows(const FindPattern& pattern);
  // The rows findPattern made along with the pattern.
  static PatternRows made(const FindPattern& pattern);
  bool usable;  // false for a longer pattern
  uint64_t at[kPatternSymbols];  // bit p: position p holds the character
};

// The same answer as templateOccurrence(pattern, templ), from the rows of
// the pattern when they are usable.
int templateOccurrence(const FindPattern& pattern, const PatternRows& rows,
                       const char* templ);

// The same answer for the find template `templ` whose shape is `shape`:
// its characters are taken as symbols from the shape.
inline int templateOccurrence(const FindPattern& pattern,
                              const PatternRows& rows,
                              const TemplateShape& shape, const char* templ) {
  if (!rows.usable) return templateOccurrence(pattern, templ);
  // Bit p of `rest`: the template's characters after its first stand at
  // p + 1, p + 2, ...; rows hold no bits beyond the pattern, so only
  // positions where the whole template fits survive. The order of the
  // steps does not change what survives.
  uint64_t rest = ~uint64_t{0};
  for (int k = 0; k < shape.length - 1; ++k) {
    rest &= rows.at[shape.steps[k].symbol] >> shape.steps[k].offset;
    if (rest == 0) return -1;
  }
  const uint64_t exact = rest & rows.at[shape.lead];
  if (exact != 0) return __builtin_ctzll(exact);
  const uint64_t primed = rest & rows.at[patternSymbol('-')];
  return primed != 0 ? __builtin_ctzll(primed) : -1;
}

// Whether the first occurrence of `templ` in the correction pattern is at
// position `at`.
bool firstOccursAt(const CorrectionPattern& pattern, const char* templ,
                   int at);

}  // namespace cardfields

#endif  // CARDFIELDS_PHONE_TEMPLATE_SEARCH_H_
