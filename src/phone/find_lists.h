// The find lists together with what the template search knows of every
// entry before it looks at a line, worked out at compile time: the entry's
// characters as pattern symbols, and for each list which entries a pattern
// has enough characters for. A template holds after its first character so
// many `d`, `x`, `-`, `(` and `)`, and is so long; a pattern with fewer of
// one of them, or shorter, holds the template in neither form (as it stands
// or with its first character made '-'), so such entries are never
// searched.
#ifndef CARDFIELDS_PHONE_FIND_LISTS_H_
#define CARDFIELDS_PHONE_FIND_LISTS_H_

#include <stddef.h>
#include <stdint.h>

#include <array>

#include "phone/phone_pattern.h"
#include "phone/tel_templates.h"

namespace cardfields {

// Longer than any find template, and more entries than any find list has.
inline constexpr int kMaxTemplateLength = 24;
inline constexpr int kMaxListEntries = 32;

// The measures of a pattern or template that the entries are sorted by:
// the counts of the pattern characters `d`, `x`, `-`, `(` and `)` (numbered
// by patternSymbol) and, last, the length.
inline constexpr int kCountedSymbols = 5;
inline constexpr int kMeasures = kCountedSymbols + 1;
inline constexpr int kLengthMeasure = kCountedSymbols;

// A measure that large covers every template's.
inline constexpr int kMeasureCap = kMaxTemplateLength;

// One character of a template after its first: its offset and symbol.
struct TemplateStep {
  uint8_t offset;
  uint8_t symbol;
};

struct TemplateShape {
  int length;
  uint8_t lead;  // patternSymbol of the first character
  // The characters after the first, brackets first, then separators, `x`
  // and last the digits: a pattern holds few of the first kinds, so a
  // search that checks them first rules most positions out soonest.
  TemplateStep steps[kMaxTemplateLength];
  uint8_t measures[kMeasures];  // counts after the first character, length
};

// One find list: its entries, the shape of entry i at shapes[i], and, for
// each measure m and value v up to kMeasureCap, bit i of covered[m][v] set
// when entry i's measure m is at most v.
struct FindList {
  TemplateList templates;
  const TemplateShape* shapes;
  uint32_t covered[kMeasures][kMeasureCap + 1];
};

// The measures of a pattern, each capped at kMeasureCap.
struct PatternMeasures {
  uint8_t capped[kMeasures];
};

constexpr PatternMeasures measuresOf(const FindPattern& pattern) {
  PatternMeasures m{};
  for (int s = 0; s < kMeasures; ++s) {
    const int value = s == kLengthMeasure ? pattern.length : pattern.symbols[s];
    m.capped[s] = static_cast<uint8_t>(value < kMeasureCap ? value : kMeasureCap);
  }
  return m;
}

// The entries of `list` whose every measure the pattern's covers, one bit
// per entry in list order.
inline uint32_t coveredEntries(const FindList& list,
                               const PatternMeasures& pattern) {
  uint32_t entries = ~uint32_t{0};
  for (int m = 0; m < kMeasures; ++m) {
    entries &= list.covered[m][pattern.capped[m]];
  }
  return entries;
}

// True when every entry of `list` is a find template the shapes can
// describe: one to kMaxTemplateLength - 1 characters of the pattern
// alphabet other than `1`.
constexpr bool describable(TemplateList list) {
  for (int i = 0; !isListEnd(list[i]); ++i) {
    int length = 0;
    for (; list[i][length] != '\0'; ++length) {
      if (patternSymbol(list[i][length]) >= kCountedSymbols) return false;
    }
    if (length == 0 || length >= kMaxTemplateLength) return false;
  }
  return true;
}

constexpr TemplateShape shapeOf(const char* templ) {
  TemplateShape shape{};
  int length = 0;
  while (templ[length] != '\0' && length < kMaxTemplateLength) ++length;
  shape.length = length;
  shape.lead = static_cast<uint8_t>(patternSymbol(templ[0]));
  shape.measures[kLengthMeasure] = static_cast<uint8_t>(length);
  constexpr char kOrder[] = {'(', ')', '-', 'x', 'd'};
  int step = 0;
  for (char c : kOrder) {
    const int symbol = patternSymbol(c);
    for (int j = 1; j < length; ++j) {
      if (templ[j] != c) continue;
      shape.steps[step++] = {static_cast<uint8_t>(j), static_cast<uint8_t>(symbol)};
      ++shape.measures[symbol];
    }
  }
  return shape;
}

// Every list ends with its end entry and nowhere before it, holds at most
// kMaxListEntries entries, and the shapes describe all of them.
template <size_t N>
constexpr bool wellFormed(const char* const (&list)[N]) {
  if (N < 2 || N - 1 > kMaxListEntries) return false;
  for (size_t i = 0; i + 1 < N; ++i) {
    if (isListEnd(list[i])) return false;
  }
  return isListEnd(list[N - 1]) && describable(list);
}

template <size_t N>
constexpr std::array<TemplateShape, N - 1> shapesOf(
    const char* const (&list)[N]) {
  std::array<TemplateShape, N - 1> shapes{};
  for (size_t i = 0; i + 1 < N; ++i) shapes[i] = shapeOf(list[i]);
  return shapes;
}

template <size_t N>
constexpr FindList findListOf(TemplateList templates,
                              const std::array<TemplateShape, N>& shapes) {
  FindList list{templates, shapes.data(), {}};
  for (int m = 0; m < kMeasures; ++m) {
    for (int v = 0; v <= kMeasureCap; ++v) {
      for (size_t i = 0; i < N; ++i) {
        if (shapes[i].measures[m] <= v) list.covered[m][v] |= uint32_t{1} << i;
      }
    }
  }
  return list;
}

#define CARDFIELDS_FIND_LIST(name)                      \
  static_assert(wellFormed(name));                      \
  inline constexpr auto name##_SHAPES = shapesOf(name); \
  inline constexpr FindList FIND_##name = findListOf(name, name##_SHAPES)

CARDFIELDS_FIND_LIST(TEL_A0);
CARDFIELDS_FIND_LIST(TEL_A1);
CARDFIELDS_FIND_LIST(TEL_A2);
CARDFIELDS_FIND_LIST(TEL_A3);
CARDFIELDS_FIND_LIST(TEL_A5);
CARDFIELDS_FIND_LIST(TEL_A25);
CARDFIELDS_FIND_LIST(TEL_A27);
CARDFIELDS_FIND_LIST(TEL_A116);
CARDFIELDS_FIND_LIST(TEL_A134);
CARDFIELDS_FIND_LIST(TEL_A138);
CARDFIELDS_FIND_LIST(TEL_B26);
CARDFIELDS_FIND_LIST(TEL_B43);
CARDFIELDS_FIND_LIST(TEL_B45);
CARDFIELDS_FIND_LIST(TEL_B57);
CARDFIELDS_FIND_LIST(TEL_B84);
CARDFIELDS_FIND_LIST(TEL_B86);
CARDFIELDS_FIND_LIST(TEL_B152);

#undef CARDFIELDS_FIND_LIST

}  // namespace cardfields

#endif  // CARDFIELDS_PHONE_FIND_LISTS_H_
