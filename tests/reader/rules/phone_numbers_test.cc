// The number finder's shortcuts (texts without a digit, texts asked for
// again) against the matcher itself, on written numbers and on seeded
// random texts of digits, letters, punctuation and other scripts' digits.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader/rules/phone_numbers.h"

namespace {

using cfhost::findNumbers;
using cfhost::FoundNumber;
using cfhost::matchNumbers;

void expectSame(const std::vector<FoundNumber>& a, const std::vector<FoundNumber>& b,
                const std::string& text, const std::string& region) {
  ASSERT_EQ(a.size(), b.size()) << "\"" << text << "\" in " << region;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].start, b[i].start) << "\"" << text << "\" in " << region;
    EXPECT_EQ(a[i].length, b[i].length) << "\"" << text << "\" in " << region;
    EXPECT_EQ(a[i].raw, b[i].raw) << "\"" << text << "\" in " << region;
  }
}

const char* const kRegions[] = {"US", "DE", "GB", "TW", "PL", ""};

TEST(PhoneNumbers, WrittenNumbersAsTheMatcherFindsThem) {
  const struct {
    const char* text;
    const char* region;
    size_t numbers;
  } kCases[] = {
      {"", "US", 0},
      {"Tel", "US", 0},
      {"+", "DE", 0},
      {"Vice President", "US", 0},
      {"Tel: (407) 990-4074", "US", 1},
      {"Tel. 030 1234567 · Fax 030 1234568", "DE", 2},
      {"+49 30 1234567", "", 1},
      {"\xEF\xBC\x90\xEF\xBC\x93\xEF\xBC\x90 1234567", "DE", 1},  // full-width 030
      {"Fax: (062) 597-7720", "US", 0},
      {"Vertex Trading Ltd. \xC5\x9Eti.", "TR", 0},
      // +49 30 1234567 in Arabic-Indic digits.
      {"+\xD9\xA4\xD9\xA9 \xD9\xA3\xD9\xA0 \xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4\xD9\xA5"
       "\xD9\xA6\xD9\xA7",
       "DE", 1},
      // The same in extended Arabic-Indic digits.
      {"+\xDB\xB4\xDB\xB9 \xDB\xB3\xDB\xB0 \xDB\xB1\xDB\xB2\xDB\xB3\xDB\xB4\xDB\xB5"
       "\xDB\xB6\xDB\xB7",
       "DE", 1},
      {"\xD9\x9F\xC3\xA9\xDF\xBF\xC2", "DE", 0},  // below U+0660, beyond, cut off
      // Full-width digits only: +49 30 1234567.
      {"\xEF\xBC\x8B\xEF\xBC\x94\xEF\xBC\x99 \xEF\xBC\x93\xEF\xBC\x90 "
       "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94\xEF\xBC\x95\xEF\xBC\x96"
       "\xEF\xBC\x97",
       "DE", 1},
  };
  for (const auto& c : kCases) {
    const std::vector<FoundNumber> matched = matchNumbers(c.text, c.region);
    EXPECT_EQ(matched.size(), c.numbers) << c.text;
    expectSame(findNumbers(c.text, c.region), matched, c.text, c.region);
    expectSame(findNumbers(c.text, c.region), matched, c.text, c.region);  // again
  }
}

TEST(PhoneNumbers, RandomTextsAsTheMatcherFindsThem) {
  const std::vector<std::string> pieces = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "030", "555", "+", "+49",
      "(", ")", "-", ".", "/", " ", "  ", ",", ":", "x", "ext", "Tel", "Fax", "a", "Z",
      "O", "l", "\xC3\xA9", "\xEF\xBC\x91", "\xD9\xA3", "\xD9\xA0", "\xD9\x9F", "\xDB\xB5",
      "\xC5\x9E", "\xE2\x80\x93", "\xE0\xA5\xAC", "\xC2", "\x80", "@", "www"};
  std::mt19937 rng(20261222);
  std::vector<std::string> texts;
  for (int i = 0; i < 2500; ++i) {
    std::string text;
    const int n = static_cast<int>(rng() % 16);
    for (int k = 0; k < n; ++k) text += pieces[rng() % pieces.size()];
    texts.push_back(text);
  }
  // Twice, with more texts than the finder keeps in between.
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < texts.size(); ++i) {
      const std::string region = kRegions[i % (sizeof kRegions / sizeof kRegions[0])];
      expectSame(findNumbers(texts[i], region), matchNumbers(texts[i], region), texts[i],
                 region);
    }
  }
}

}  // namespace
