// The number recognizer against the library's text matcher over the whole
// line: on written numbers, on seeded random texts of digits, letters,
// punctuation and other scripts' digits, and on the lines of seeded
// generated cards in their regions. Where the two differ, the difference
// is one of those listed in differenceKind, each a place where the
// recognizer reads what the matcher misses, or a bare run of at most five
// digits the matcher takes for a number and the recognizer for a postcode.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader/card/card_reader.h"
#include "reader/card/code_page.h"
#include "reader/rules/phone_numbers.h"
#include "support/card_generator.h"

namespace {

using cfhost::findNumbers;
using cfhost::FoundNumber;
using cfhost::matchNumbers;

std::string describe(const std::vector<FoundNumber>& found) {
  std::string s;
  for (const FoundNumber& f : found) {
    s += "[" + std::to_string(f.start) + "+" + std::to_string(f.length) + " \"" + f.raw +
         "\" " + f.e164 + (f.extension.empty() ? "" : " ext " + f.extension) + "] ";
  }
  return s;
}

bool same(const std::vector<FoundNumber>& a, const std::vector<FoundNumber>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].start != b[i].start || a[i].length != b[i].length || a[i].raw != b[i].raw ||
        a[i].e164 != b[i].e164 || a[i].extension != b[i].extension) {
      return false;
    }
  }
  return true;
}

// Why the recognizer may find other numbers than the matcher in `text`, or
// "" when it may not.
std::string differenceKind(const std::string& text) {
  // Text that is not UTF-8, which the host never asks about: the matcher
  // loses its place in it.
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = c < 0x80 ? 1 : c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || i + n > text.size()) return "not UTF-8";
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return "not UTF-8";
    }
    i += n;
  }
  // A recognizer's O for 0 or l or I for 1 touching a digit.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != 'O' && c != 'o' && c != 'l' && c != 'I') continue;
    const bool before = i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9';
    const bool after = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
    if (before || after) return "confusion";
  }
  return "";
}

// The matcher's numbers without the bare runs of at most five digits
// (postcodes), which the recognizer does not take for numbers.
std::vector<FoundNumber> withoutShortRuns(std::vector<FoundNumber> numbers) {
  std::erase_if(numbers, [](const FoundNumber& f) {
    return f.raw.size() <= 5 && f.raw.find_first_not_of("0123456789") == std::string::npos;
  });
  return numbers;
}

void expectSameOrListed(const std::string& text, const std::string& region) {
  const std::vector<FoundNumber> found = findNumbers(text, region);
  const std::vector<FoundNumber> matched = matchNumbers(text, region);
  if (same(found, matched) || same(found, withoutShortRuns(matched))) return;
  EXPECT_NE(differenceKind(text), "")
      << "\"" << text << "\" in " << region << "\n  recognizer: " << describe(found)
      << "\n  matcher:    " << describe(matched);
}

const char* const kRegions[] = {"US", "DE", "GB", "TW", "PL", "FR", "IT", "BR", ""};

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
      {"030 1234567 / 030 1234568", "DE", 2},
      {"+49 30 1234567", "", 1},
      {"+49 (0)30 1234567", "DE", 1},
      {"0049 30 1234567", "DE", 1},
      {"30 1234567", "DE", 0},  // the national prefix is required
      {"407 990 4074", "US", 1},
      {"1-407-990-4074", "US", 1},
      {"Tel. 030 1234567 ext. 12", "DE", 1},
      {"02 1234 5678", "IT", 1},
      {"06 12 34 56 78", "FR", 1},
      {"(11) 3456-7890", "BR", 1},
      {"Born 12/03/2024", "DE", 0},
      {"+358 20254", "FI", 1},
      {"Tel. 0301234567890123456789012345", "DE", 0},  // longer than any plan
      {"abc0301234567", "DE", 0},
      {"0301234567def", "DE", 0},
      {"$030 1234567", "DE", 0},
      {"030 1234567%", "DE", 0},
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
    const std::vector<FoundNumber> found = findNumbers(c.text, c.region);
    EXPECT_TRUE(same(found, matched)) << "\"" << c.text << "\" in " << c.region
                                      << "\n  recognizer: " << describe(found)
                                      << "\n  matcher:    " << describe(matched);
    EXPECT_TRUE(same(findNumbers(c.text, c.region), found)) << c.text;  // asked again
  }
}

// The recognizer's confusions read as digits, the printed text kept.
TEST(PhoneNumbers, ConfusedLettersInsideDigitRunsAreDigits) {
  const struct {
    const char* text;
    const char* region;
    const char* raw;   // "" for no number
    const char* e164;
  } kCases[] = {
      {"Tel. O30 1234567", "DE", "O30 1234567", "+49301234567"},
      {"+49 3O 12345l7", "DE", "+49 3O 12345l7", "+49301234517"},
      {"(4O7) 99O-4O74", "US", "(4O7) 99O-4O74", "+14079904074"},
      {"Tel. 030 I234567", "DE", "030 I234567", "+49301234567"},
      {"Office 030", "DE", "", ""},     // a word, not a digit
      {"Mobil 0l", "DE", "", ""},       // too short to be a number
      {"Lotto 0301234567", "DE", "0301234567", "+49301234567"},
      // A postcode the plan would read as a short number.
      {"20254 Turku", "FI", "", ""},
  };
  for (const auto& c : kCases) {
    const std::vector<FoundNumber> found = findNumbers(c.text, c.region);
    if (*c.raw == '\0') {
      EXPECT_TRUE(found.empty()) << c.text << ": " << describe(found);
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << c.text << ": " << describe(found);
    EXPECT_EQ(found[0].raw, c.raw) << c.text;
    EXPECT_EQ(found[0].e164, c.e164) << c.text;
  }
}

TEST(PhoneNumbers, RandomTextsAsTheMatcherFindsThem) {
  const std::vector<std::string> pieces = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "030", "555", "+", "+49",
      "(", ")", "-", ".", "/", " ", "  ", ",", ":", "x", "ext", "Tel", "Fax", "a", "Z",
      "O", "l", "\xC3\xA9", "\xEF\xBC\x91", "\xD9\xA3", "\xD9\xA0", "\xD9\x9F", "\xDB\xB5",
      "\xC5\x9E", "\xE2\x80\x93", "\xE0\xA5\xAC", "\xC2", "\x80", "@", "www"};
  std::mt19937 rng(20261222);
  for (int i = 0; i < 2500; ++i) {
    std::string text;
    const int n = static_cast<int>(rng() % 16);
    for (int k = 0; k < n; ++k) text += pieces[rng() % pieces.size()];
    expectSameOrListed(text, kRegions[i % (sizeof kRegions / sizeof kRegions[0])]);
  }
}

// Every line of seeded generated cards, in its card's region and in none.
TEST(PhoneNumbers, GeneratedCardLinesAsTheMatcherFindsThem) {
  cfhost::CodePages pages;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    const cftest::GeneratedCard card = cftest::generateCard(seed);
    cfhost::CodePage& page = pages.get(card.codePage);
    for (const cftest::LineDraft& line : card.lines) {
      const std::string text = page.toUtf8(line.text);
      expectSameOrListed(text, card.region);
      expectSameOrListed(text, "");
    }
  }
}

}  // namespace
