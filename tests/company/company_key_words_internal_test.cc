// The keyword rules compare tokens and joined tokens through KeyWords, the
// tokens read once into folded integers. These tests hold KeyWords to the
// byte-wise comparisons it stands for (isWord, isAnyWord, joinTokens) on
// generated token records: pieces of the rules' own literals in mixed case,
// with misread letters, bytes above 127, empty and null tokens, tokens of up
// to 255 bytes and token counts outside 0 to 30.
#include <stdint.h>
#include <string.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "gtest/gtest.h"

namespace {

using cardfields::JoinedForm;
using cardfields::JoinedKeyWords;
using cardfields::KeyForm;
using cardfields::KeyWords;

// Every literal the keyword rules compare with, and forms at the edges of
// the eight bytes held in one integer.
constexpr KeyForm kForms[] = {
    // General rules.
    "vice", "asst", "representative", "executive", "editor", "chief",
    "director", "chairman", "professor", "manager", "supervisor", "councilor",
    "counselor", "president", "nv", "co", "founder", "fa", "rd", "st", "rep",
    "of", "las", "vegas", "s", "a", "r", "l", "address", "park", "estate",
    "zone", "industrial", "industry", "pd", "box", "usa", "pusat", "jakarta",
    "company", "headquarters", "lnc", "limiled", "p", "t", "c", "d", "v", "f",
    "b",
    // European rules.
    "communication", "square", "department", "gmbh", "mbh", "ev", "sa", "chef",
    "td", "n", "banque", "de", "sri", "srl", "spa", "snc", "sas", "ss", "rl",
    "com", "sau", "sae", "slu", "src", "sl", "u", "as", "bv", "sc", "m", "z00",
    "zoo", "zo0", "z0o", "cokg", "stl", "sti", "\xFE", "\xDE",
    // Edges: seven, eight and nine bytes, bytes above 127, the closing "~"
    // as a word.
    "abcdefg", "abcdefgh", "abcdefghi", "t\xE9l", "\xC9\xE9", "~x", "@", "~"};

// Every literal the rules compare with joined tokens, and the edges.
constexpr JoinedForm kJoinedForms[] = {
    "gmbh", "mbh", "ev",  "srl", "sri",  "spa", "snc",      "sas", "ss", "rl",
    "sau",  "sae", "slu", "src", "sa",   "sl",  "as",       "bv",  "nv", "sc",
    "z00",  "zoo", "zo0", "z0o", "cokg", "s",   "\xFE\xDE", "~x",  "@",  "~"};
constexpr const char* kJoinedTexts[] = {
    "gmbh", "mbh", "ev",  "srl", "sri",  "spa", "snc",      "sas", "ss", "rl",
    "sau",  "sae", "slu", "src", "sa",   "sl",  "as",       "bv",  "nv", "sc",
    "z00",  "zoo", "zo0", "z0o", "cokg", "s",   "\xFE\xDE", "~x",  "@"};

std::vector<std::string> formTexts() {
  std::vector<std::string> out;
  for (const KeyForm& f : kForms) {
    if (!f.isEnd()) out.push_back(f.text());
  }
  return out;
}

// A byte that the comparisons treat alike or apart from `c`: its other
// case, a misread look-alike, a byte above 127 or a punctuation mark.
char varied(char c, std::mt19937& rng) {
  static const char kOthers[] = {
      '0',    'o',    'O',    '1',    'l',    'I',    '@', '~', '.', '\x80',
      '\x9A', '\xC9', '\xDE', '\xE9', '\xFE', '\xFF', '[', '`', '{', '@'};
  switch (rng() % 4) {
    case 0:
      if (c >= 'a' && c <= 'z') return static_cast<char>(c - 0x20);
      if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 0x20);
      return c;
    case 1:
      return kOthers[rng() % sizeof kOthers];
    default:
      return c;
  }
}

// A line of tokens made from the literals: whole, cut into pieces that the
// joined comparisons put together again, varied, or random.
std::vector<std::string> generatedWords(std::mt19937& rng,
                                        const std::vector<std::string>& forms) {
  std::vector<std::string> words;
  const int target = static_cast<int>(rng() % 12);
  while (static_cast<int>(words.size()) < target) {
    std::string form = forms[rng() % forms.size()];
    for (char& c : form) {
      if (rng() % 5 == 0) c = varied(c, rng);
    }
    switch (rng() % 6) {
      case 0: {  // cut into pieces, one of them maybe empty
        size_t at = form.size() > 0 ? rng() % (form.size() + 1) : 0;
        words.push_back(form.substr(0, at));
        words.push_back(form.substr(at));
        break;
      }
      case 1:  // one byte more or less
        if (!form.empty() && rng() % 2 == 0) {
          form.pop_back();
        } else {
          form.push_back(form.empty() ? 'x' : form.back());
        }
        words.push_back(form);
        break;
      case 2: {  // random bytes, any length up to 255
        static const int kLengths[] = {0, 1, 7, 8, 9, 16, 254, 255};
        std::string w(kLengths[rng() % 8], 'x');
        for (char& c : w) c = static_cast<char>(1 + rng() % 255);
        words.push_back(w);
        break;
      }
      default:
        words.push_back(form);
    }
  }
  return words;
}

// A token record as the host lays it out; null slots where `nulls` says.
struct Record {
  std::string text;
  LineTokens tokens;

  Record(const std::vector<std::string>& words, uint32_t nulls) {
    memset(&tokens, 0, sizeof tokens);
    for (const std::string& w : words) text += w + '\0';
    size_t offset = 0;
    for (size_t k = 0; k < words.size() && k < 30; ++k) {
      tokens.token[k] = (nulls >> k) & 1 ? nullptr : &text[offset];
      offset += words[k].size() + 1;
    }
    tokens.tokenCount = static_cast<int16_t>(words.size());
  }
};

TEST(CompanyKeyWordsTest, FoldsOnlyTheCapitalsAToZ) {
  for (int b = 0; b < 256; ++b) {
    const bool capital = b >= 'A' && b <= 'Z';
    EXPECT_EQ(cardfields::kFoldedLetters[b], capital ? b + 0x20 : b)
        << "byte " << b;
  }
}

TEST(CompanyKeyWordsTest, ComparesAsTheByteWiseComparisons) {
  const std::vector<std::string> forms = formTexts();
  std::mt19937 rng(20261222);
  for (int round = 0; round < 20000; ++round) {
    const std::vector<std::string> words = generatedWords(rng, forms);
    const uint32_t nulls = rng() % 8 == 0 ? rng() : 0;
    Record record(words, nulls);
    if (round % 50 == 0) record.tokens.tokenCount = -1;
    if (round % 50 == 1) record.tokens.tokenCount = 31;
    const LineTokens& t = record.tokens;
    const JoinedKeyWords j(t);
    const KeyWords& w = j;
    const int n = cardfields::keyTokenCount(t);
    ASSERT_EQ(w.count(), n);
    for (int k = 0; k < n; ++k) {
      const char* word = cardfields::keyToken(t, k);
      SCOPED_TRACE("round " + std::to_string(round) + " token " +
                   std::to_string(k) + " " + testing::PrintToString(word));
      ASSERT_EQ(w.word(k), word);
      const size_t length = strnlen(word, 9);
      ASSERT_EQ(w.shortLength(k), static_cast<int>(length));
      for (const KeyForm& f : kForms) {
        if (f.isEnd()) break;
        ASSERT_EQ(w.is(k, f), cardfields::isWord(word, f.text())) << f.text();
      }
      for (int m = 2; m <= 3 && k + m <= n; ++m) {
        char joined[256];
        const bool fits = cardfields::joinTokens(t, k, m, joined);
        for (size_t f = 0; f + 1 < std::size(kJoinedForms); ++f) {
          ASSERT_EQ(j.joinedIs(k, m, kJoinedForms[f]),
                    fits && cardfields::isWord(joined, kJoinedTexts[f]))
              << "joined " << m << " " << kJoinedTexts[f];
        }
      }
    }
  }
}

// findKeywords asks foldCompare whether token 0 folds to "tel" with an e
// acute only for the spellings that can: every byte in every place.
TEST(CompanyKeyWordsTest, OnlyTwoSpellingsFoldToTel) {
  cardfields::EuropeanCompanyKeyFinder finder;
  const char kBase[][4] = {"t\xE9l", "T\xC9L", "T\xE9l", "t\xC9L"};
  for (const char* base : kBase) {
    for (int place = 0; place < 3; ++place) {
      for (int b = 1; b < 256; ++b) {
        std::string word = base;
        word[place] = static_cast<char>(b);
        Record record({word}, 0);
        const KeyWords w(record.tokens);
        const bool spelling = w.is(0, "t\xE9l") || w.is(0, "t\xC9l");
        ASSERT_EQ(spelling, finder.foldCompare(word.c_str(), "t\xE9l") == 0)
            << testing::PrintToString(word);
      }
    }
  }
}

TEST(CompanyKeyWordsTest, AnyOfATableStopsAtItsClosingEntry) {
  static constexpr KeyForm kTable[] = {"gmbh", "ev", "~", "ag"};
  static constexpr JoinedForm kJoinedTable[] = {"gmbh", "ev", "~", "ag"};
  struct Case {
    std::vector<std::string> words;
    bool single;  // token 0 is one of the table
    bool pair;    // tokens 0 and 1 joined are one of the table
  };
  const Case cases[] = {
      {{"GmbH", "x"}, true, false}, {{"e", "V"}, false, true},
      {{"ev", ""}, true, true},     {{"g", "mbh"}, false, true},
      {{"ag", "x"}, false, false},  // after the closing entry
      {{"a", "g"}, false, false},   {{"~", "x"}, false, false},
      {{"", "~"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    Record record(c.words, 0);
    const JoinedKeyWords w(record.tokens);
    EXPECT_EQ(w.isAny<kTable>(0), c.single);
    EXPECT_EQ(w.joinedIsAny<kJoinedTable>(0, 2), c.pair);
  }
}

}  // namespace
