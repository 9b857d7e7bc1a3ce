// Template search over a find pattern: bit-parallel for short patterns,
// substring searches for long ones.
#include "phone/template_search.h"

#include <string.h>

namespace cardfields {
namespace {

constexpr int kBitwiseLength = 64;

// The slot of a pattern character, or -1 for a byte no pattern holds.
int slotOf(char c) {
  switch (c) {
    case 'd': return 0;
    case 'x': return 1;
    case '-': return 2;
    case '(': return 3;
    case ')': return 4;
    default: return -1;
  }
}

int lowestBit(uint64_t bits) { return __builtin_ctzll(bits); }

}  // namespace

TemplateSearch::TemplateSearch(const FindPattern& pattern)
    : pattern_(pattern), bitwise_(pattern.length <= kBitwiseLength), at_{} {
  if (!bitwise_) return;
  for (int p = 0; p < pattern.length; ++p) {
    const int slot = slotOf(pattern.text[p]);
    if (slot >= 0) at_[slot] |= uint64_t{1} << p;
  }
}

int TemplateSearch::findBySubstrings(const char* pattern, const char* templ) {
  char primed[kPatternBufferSize];
  int k = 0;
  for (; templ[k] != '\0' && k < kPatternBufferSize - 1; ++k) primed[k] = templ[k];
  primed[k] = '\0';
  if (k > 0) primed[0] = '-';
  const char* hit = strstr(pattern, templ);
  if (hit == nullptr) hit = strstr(pattern, primed);
  return hit == nullptr ? -1 : static_cast<int>(hit - pattern);
}

int TemplateSearch::find(const char* templ) const {
  if (!bitwise_) return findBySubstrings(pattern_.text, templ);
  if (templ[0] == '\0') return 0;  // the empty template occurs at once
  const int length = pattern_.length;
  // Bit p of `rest`: the template's characters after the first stand at
  // p + 1, p + 2, ... Bits beyond the pattern are clear in every row, so
  // only positions where the whole template fits survive.
  uint64_t rest = length == kBitwiseLength ? ~uint64_t{0} : (uint64_t{1} << length) - 1;
  for (int j = 1; templ[j] != '\0'; ++j) {
    if (j >= length) return -1;
    const int slot = slotOf(templ[j]);
    if (slot < 0) return -1;
    rest &= at_[slot] >> j;
    if (rest == 0) return -1;
  }
  const int first = slotOf(templ[0]);
  const uint64_t exact = first >= 0 ? rest & at_[first] : 0;
  if (exact != 0) return lowestBit(exact);
  const uint64_t primed = rest & at_[2];
  return primed != 0 ? lowestBit(primed) : -1;
}

}  // namespace cardfields
