// Lookup in the table of domain endings, and the compile-time checks that
// keep the table's shape: 40 entries, comparison forms that are the entries
// without their leading full stop, and country codes exactly in the first
// 33 places.
#include "internet/domain_endings.h"

#include "internet/ascii_words.h"

namespace cardfields {
namespace {

constexpr bool sameText(const char* a, const char* b) {
  for (; *a != '\0' && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

constexpr bool formsAreEntriesWithoutFullStop() {
  for (int k = 0; k < kDomainEndingCount; ++k) {
    const DomainEnding& e = kDomainEndings[k];
    if (!sameText(e.entry[0] == '.' ? e.entry + 1 : e.entry, e.form)) {
      return false;
    }
  }
  return true;
}

constexpr bool countryCodesLeadTheTable() {
  for (int k = 0; k < kDomainEndingCount; ++k) {
    if (isCountryCode(kDomainEndings[k]) != (k < 33)) return false;
  }
  return true;
}

static_assert(kDomainEndingCount == 40);
static_assert(sameText(kDomainEndings[kDomainEndingCount].entry, "~"));
static_assert(formsAreEntriesWithoutFullStop());
static_assert(countryCodesLeadTheTable());

}  // namespace

int findDomainEnding(const char* word) {
  for (int k = 0; kDomainEndings[k].entry[0] != '~'; ++k) {
    if (equalsIgnoringAsciiCase(word, kDomainEndings[k].form)) return k;
  }
  return -1;
}

}  // namespace cardfields
