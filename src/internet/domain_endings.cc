// Lookup in the table of domain endings, and the compile-time checks that
// keep the table's shape: 40 entries, comparison forms in lower case that
// are the entries without their leading full stop, and country codes
// exactly in the first 33 places.
#include "internet/domain_endings.h"

#include <stdint.h>
#include <string.h>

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

constexpr int textLength(const char* s) {
  int n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

// Comparison forms are written in lower case, so a word equals a form
// ignoring case exactly when its lowered bytes equal the form's bytes.
constexpr bool formsAreLowerCase() {
  for (int k = 0; k < kDomainEndingCount; ++k) {
    for (const char* c = kDomainEndings[k].form; *c != '\0'; ++c) {
      if (*c >= 'A' && *c <= 'Z') return false;
    }
  }
  return true;
}

// Every comparison form packed into one key: its bytes from the lowest
// byte up, and its length in the top byte. A word packed the same way after
// lowering A to Z has an equal key exactly when it equals the form ignoring
// case; most words are turned away by their length before any comparison.
struct FormKeys {
  uint64_t key[kDomainEndingCount] = {};
  int shortest = 0;
  int longest = 0;
};

constexpr uint64_t packKey(const char* bytes, int length) {
  uint64_t key = static_cast<uint64_t>(length) << 56;
  for (int c = 0; c < length; ++c) {
    key |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[c]))
           << (8 * c);
  }
  return key;
}

constexpr FormKeys packForms() {
  FormKeys f;
  f.shortest = textLength(kDomainEndings[0].form);
  f.longest = f.shortest;
  for (int k = 0; k < kDomainEndingCount; ++k) {
    const int n = textLength(kDomainEndings[k].form);
    f.key[k] = packKey(kDomainEndings[k].form, n);
    if (n < f.shortest) f.shortest = n;
    if (n > f.longest) f.longest = n;
  }
  return f;
}

constexpr FormKeys kForms = packForms();

static_assert(kDomainEndingCount == 40);
static_assert(sameText(kDomainEndings[kDomainEndingCount].entry, "~"));
static_assert(formsAreEntriesWithoutFullStop());
static_assert(countryCodesLeadTheTable());
static_assert(formsAreLowerCase());
static_assert(kForms.longest <= 7, "a form and its length fit one key");

}  // namespace

int findDomainEnding(const char* word) {
  // The word's length, counted no further than one past the longest form.
  int n = 0;
  while (n <= kForms.longest && word[n] != '\0') ++n;
  if (n < kForms.shortest || n > kForms.longest) return -1;
  char lowered[8];
  for (int c = 0; c < n; ++c) lowered[c] = lowerAscii(word[c]);
  const uint64_t key = packKey(lowered, n);
  for (int k = 0; k < kDomainEndingCount; ++k) {
    if (kForms.key[k] == key) return k;
  }
  return -1;
}

bool atSignBeforeEnding(const LineTokens& tokens, int n) {
  for (int a = 0; a < n; ++a) {
    if (strchr(tokens.token[a], '@') == nullptr) continue;
    for (int b = a + 1; b < n; ++b) {
      if (findDomainEnding(tokens.token[b]) >= 0) return true;
    }
  }
  return false;
}

}  // namespace cardfields
