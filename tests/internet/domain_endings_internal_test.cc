// The lookup of domain endings against a plain walk of the table: the 40
// endings in their order, closed by "~", each compared without its leading
// full stop and without regard to the case of A to Z. The packed-key lookup
// must give the walk's answer for every word, so the words below cover all
// short byte strings, every case spelling of every ending and the near
// misses around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internet/domain_endings.h"

namespace {

using cardfields::findDomainEnding;
using cardfields::isCountryWord;
using cardfields::kDomainEndingCount;
using cardfields::kDomainEndings;

// The table as a list of strings closed by "~".
const char* const kTable[] = {
    ".tw", ".hk", ".cn", ".de", ".se", ".jp", ".sg", ".tr", ".kr", ".nl",
    ".fr", ".it", ".br", ".be", ".no", ".ae", ".ch", ".sk", ".sa", ".uk",
    ".my", ".au", ".ca", ".id", ".ml", ".es", ".pl", ".dk", ".hu", ".pt",
    ".fi", ".cz", ".ru", "com", "corn", "net", "edu", "org", "gov",
    "telco", "~",
};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

bool sameIgnoringCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (lower(*a) != lower(*b)) return false;
  }
  return *a == *b;
}

// The walk: the first entry, from the top, that the word equals once the
// entry's leading full stop is skipped; -1 when the walk reaches "~".
int walk(const char* word) {
  for (int k = 0; std::string(kTable[k]) != "~"; ++k) {
    const char* form = kTable[k][0] == '.' ? kTable[k] + 1 : kTable[k];
    if (sameIgnoringCase(word, form)) return k;
  }
  return -1;
}

// Every word of `length` bytes over `alphabet` handed to `check`.
template <typename Check>
void everyWord(const std::string& alphabet, int length, Check check) {
  std::string word(static_cast<size_t>(length), alphabet[0]);
  std::vector<size_t> digit(static_cast<size_t>(length), 0);
  while (true) {
    check(word);
    int c = 0;
    while (c < length && ++digit[c] == alphabet.size()) {
      digit[c] = 0;
      word[c] = alphabet[0];
      ++c;
    }
    if (c == length) return;
    word[c] = alphabet[digit[c]];
  }
}

// Counts words on which the lookup and the walk disagree, recording the
// first few.
struct Disagreements {
  int count = 0;
  std::vector<std::string> first;
  void check(const std::string& word) {
    const int expected = walk(word.c_str());
    if (findDomainEnding(word.c_str()) != expected ||
        isCountryWord(word.c_str()) != (expected >= 0 && expected < 33)) {
      if (++count <= 5) first.push_back(word);
    }
  }
};

TEST(DomainEndingLookup, TableHoldsTheEndingsInOrderClosedByTilde) {
  ASSERT_EQ(kDomainEndingCount, 40);
  for (int k = 0; k <= kDomainEndingCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_STREQ(kDomainEndings[k].entry, kTable[k]);
  }
}

TEST(DomainEndingLookup, AgreesWithTheTableWalkOnEveryShortByteString) {
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  Disagreements d;
  d.check("");
  for (int length = 1; length <= 2; ++length) {
    everyWord(bytes, length, [&](const std::string& w) { d.check(w); });
  }
  EXPECT_EQ(d.count, 0) << "first: " << ::testing::PrintToString(d.first);
}

TEST(DomainEndingLookup, AgreesWithTheTableWalkAroundEveryEnding) {
  // Letters in both cases, the full stop, the closing "~", the at sign,
  // and bytes above 127 that differ from C, c, O, o only in their top bit:
  // none of those may be lowered into a letter of an ending.
  const std::string near3 =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.~@\xC3\xE3\xCF\xEF";
  const std::string near4 = "cornCORN\xC3\xE3.";
  const std::string near5 = "telcoTELCO\xEF";
  Disagreements d;
  everyWord(near3, 3, [&](const std::string& w) { d.check(w); });
  everyWord(near4, 4, [&](const std::string& w) { d.check(w); });
  everyWord(near5, 5, [&](const std::string& w) { d.check(w); });
  // Every case spelling of every entry, with and without its full stop,
  // with a byte before or after it, and longer words beginning with it.
  for (int k = 0; k <= kDomainEndingCount; ++k) {
    const std::string entry = kTable[k];
    const std::string form = entry[0] == '.' ? entry.substr(1) : entry;
    for (unsigned mask = 0; mask < (1u << form.size()); ++mask) {
      std::string w = form;
      for (size_t c = 0; c < w.size(); ++c) {
        if ((mask >> c) & 1) w[c] = static_cast<char>(toupper(w[c]));
      }
      for (const std::string& v :
           {w, "." + w, w + ".", w + "s", "x" + w, w + "\xFF", w + w,
            w + std::string(250, 'a'), w.substr(0, w.size() - 1)}) {
        d.check(v);
      }
    }
  }
  EXPECT_EQ(d.count, 0) << "first: " << ::testing::PrintToString(d.first);
}

}  // namespace
