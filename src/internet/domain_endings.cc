// Lookup in the table of domain endings, and the compile-time checks that
// keep the table's shape: 40 entries, comparison forms in lower case that
// are the entries without their leading full stop, and country codes
// exactly in the first 33 places.
#include "internet/domain_endings.h"

#include <stdint.h>
#include <string.h>

#include "text/ascii.h"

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
      if (isAsciiCapital(*c)) return false;
    }
  }
  return true;
}

// Comparison forms are made of the letters a to z only, so a word of other
// bytes (once A to Z are lowered) matches none.
constexpr bool isFormLetter(char c) { return isAsciiSmall(c); }

constexpr bool formsAreLetters() {
  for (int k = 0; k < kDomainEndingCount; ++k) {
    for (const char* c = kDomainEndings[k].form; *c != '\0'; ++c) {
      if (!isFormLetter(*c)) return false;
    }
  }
  return true;
}

// The two-letter forms (the country codes) by their letters: the index of
// the first entry with that form, or -1. A two-letter word is answered with
// one look-up instead of a walk over the table.
struct TwoLetterForms {
  int8_t index[26 * 26] = {};
};

constexpr int letterPair(char first, char second) {
  return (first - 'a') * 26 + (second - 'a');
}

constexpr TwoLetterForms indexTwoLetterForms() {
  TwoLetterForms t;
  for (int8_t& k : t.index) k = -1;
  for (int k = kDomainEndingCount - 1; k >= 0; --k) {
    const char* form = kDomainEndings[k].form;
    if (textLength(form) == 2) {
      t.index[letterPair(form[0], form[1])] = static_cast<int8_t>(k);
    }
  }
  return t;
}

constexpr TwoLetterForms kTwoLetterForms = indexTwoLetterForms();

// Every longer comparison form packed into one key: its bytes from the
// lowest byte up, and its length in the top byte. A word packed the same
// way after lowering A to Z has an equal key exactly when it equals the
// form ignoring case; the keys keep the table's order.
struct LongForms {
  uint64_t key[kDomainEndingCount] = {};
  int8_t index[kDomainEndingCount] = {};
  int count = 0;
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

constexpr LongForms packLongForms() {
  LongForms f;
  for (int k = 0; k < kDomainEndingCount; ++k) {
    const int n = textLength(kDomainEndings[k].form);
    if (n <= 2) continue;
    f.key[f.count] = packKey(kDomainEndings[k].form, n);
    f.index[f.count] = static_cast<int8_t>(k);
    ++f.count;
    if (n > f.longest) f.longest = n;
  }
  return f;
}

constexpr LongForms kLongForms = packLongForms();

constexpr int shortestForm() {
  int shortest = textLength(kDomainEndings[0].form);
  for (int k = 0; k < kDomainEndingCount; ++k) {
    if (textLength(kDomainEndings[k].form) < shortest) {
      shortest = textLength(kDomainEndings[k].form);
    }
  }
  return shortest;
}

static_assert(kDomainEndingCount == 40);
static_assert(sameText(kDomainEndings[kDomainEndingCount].entry, "~"));
static_assert(formsAreEntriesWithoutFullStop());
static_assert(countryCodesLeadTheTable());
static_assert(formsAreLowerCase());
static_assert(formsAreLetters());
static_assert(shortestForm() == 2, "no form is shorter than two letters");
static_assert(kLongForms.longest <= 7, "a form and its length fit one key");

}  // namespace

int findDomainEnding(const char* word) {
  // The word's length, counted no further than one past the longest form.
  int n = 0;
  while (n <= kLongForms.longest && word[n] != '\0') ++n;
  if (n == 2) {
    const char first = lowerAscii(word[0]);
    const char second = lowerAscii(word[1]);
    if (!isFormLetter(first) || !isFormLetter(second)) return -1;
    return kTwoLetterForms.index[letterPair(first, second)];
  }
  if (n < 2 || n > kLongForms.longest) return -1;
  char lowered[8];
  for (int c = 0; c < n; ++c) lowered[c] = lowerAscii(word[c]);
  const uint64_t key = packKey(lowered, n);
  for (int k = 0; k < kLongForms.count; ++k) {
    if (kLongForms.key[k] == key) return kLongForms.index[k];
  }
  return -1;
}

bool atSignBeforeEnding(const LineTokens& tokens, int n) {
  // Only the first token with an at sign needs to be tried: a later one
  // has fewer of the n tokens after it, all of them after the first one.
  for (int a = 0; a < n; ++a) {
    if (strchr(tokens.token[a], '@') == nullptr) continue;
    for (int b = a + 1; b < n; ++b) {
      if (findDomainEnding(tokens.token[b]) >= 0) return true;
    }
    return false;
  }
  return false;
}

}  // namespace cardfields
