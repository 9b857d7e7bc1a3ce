// The look-ups of the postal formats against their plain forms. The
// postcode search: for every format, the first postcode of a text as the
// standard library's ECMAScript search with a look-ahead for the word's end
// finds it, and whether a whole text is a postcode of some format as trying
// every format that way tells, on a seeded stream of random texts made of
// postcode-like pieces (postal prefixes, digit runs, letters, an O among
// digits, blanks, hyphens, other bytes) and the lines of generated cards.
// The countries and regions named: as a scan of the lists in their order
// finds them. Any difference fails.
#include "reader/rules/address_countries.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader/rules/host_words.h"
#include "support/card_generator.h"

namespace {

using cfhost::PostalFormat;
using cfhost::PostcodeMatch;

bool alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The plain form: the O read for a zero in every word that holds a digit,
// and one ECMAScript search per format.
std::string plainWithZeros(std::string_view text) {
  std::string out(text);
  for (size_t b = 0; b < out.size();) {
    size_t e = b;
    while (e < out.size() && alnum(out[e])) ++e;
    if (std::any_of(out.begin() + b, out.begin() + e, [](char c) { return c >= '0' && c <= '9'; })) {
      std::replace(out.begin() + b, out.begin() + e, 'O', '0');
    }
    b = e == b ? b + 1 : e;
  }
  return out;
}

const std::vector<std::regex>& plainPatterns() {
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> out;
    for (const PostalFormat* f = cfhost::postalFormatsBegin(); f != cfhost::postalFormatsEnd();
         ++f) {
      const std::string digitFirst =
          !f->postcode.empty() && f->postcode[0] == '\\' ? "(?:[A-Z]{1,3}-)?" : "";
      out.emplace_back("(?:^|[^0-9A-Za-z])(" + digitFirst + "(?:" + std::string(f->postcode) +
                       "))(?=$|[^0-9A-Za-z])");
    }
    return out;
  }();
  return patterns;
}

PostcodeMatch plainFind(const PostalFormat& format, std::string_view printed) {
  PostcodeMatch match;
  if (format.postcode.empty()) return match;
  const std::string text = format.noLetterO ? plainWithZeros(printed) : std::string(printed);
  std::smatch m;
  if (std::regex_search(text, m, plainPatterns()[&format - cfhost::postalFormatsBegin()])) {
    match.start = static_cast<size_t>(m.position(1));
    match.length = static_cast<size_t>(m.length(1));
    match.text = m.str(1);
  }
  return match;
}

// What the plain form found in a stream: matches per format, whole texts.
struct Found {
  std::vector<int> perFormat =
      std::vector<int>(cfhost::postalFormatsEnd() - cfhost::postalFormatsBegin());
  int whole = 0;
};

// Compares both searches on `text` for every format, whether all of it is
// a postcode and whether it holds one; the plain form asked once per
// distinct pattern.
void expectSameSearch(const std::string& text, Found* found) {
  const PostalFormat* const begin = cfhost::postalFormatsBegin();
  std::vector<PostcodeMatch> plain;
  bool whole = false;
  for (const PostalFormat* f = begin; f != cfhost::postalFormatsEnd(); ++f) {
    const PostalFormat* same = begin;
    while (same->postcode != f->postcode || same->noLetterO != f->noLetterO) ++same;
    plain.push_back(same == f ? plainFind(*f, text) : plain[same - begin]);
    const PostcodeMatch& want = plain.back();
    const PostcodeMatch got = cfhost::findPostcode(*f, text);
    EXPECT_EQ(got.start, want.start) << f->code << ": \"" << text << '"';
    EXPECT_EQ(got.length, want.length) << f->code << ": \"" << text << '"';
    EXPECT_EQ(got.text, want.text) << f->code << ": \"" << text << '"';
    if (want.start != std::string::npos) ++found->perFormat[f - begin];
    whole = whole || (want.start == 0 && want.length == text.size());
  }
  EXPECT_EQ(cfhost::isPostcode(text), whole) << '"' << text << '"';
  const bool some = std::any_of(plain.begin(), plain.end(), [](const PostcodeMatch& m) {
    return m.start != std::string::npos;
  });
  EXPECT_EQ(cfhost::holdsPostcode(text), some) << '"' << text << '"';
  found->whole += whole;
}

// Every format with postcodes found some, in a stream meant to reach them.
void expectEveryFormatFound(const Found& found, int least) {
  for (const PostalFormat* f = cfhost::postalFormatsBegin(); f != cfhost::postalFormatsEnd(); ++f) {
    if (!f->postcode.empty()) {
      EXPECT_GE(found.perFormat[f - cfhost::postalFormatsBegin()], least) << f->code;
    }
  }
}

// A random piece of a postcode-like text.
std::string piece(cftest::Rng& rng) {
  static const char* const kFixed[] = {
      " ", " ", "-", "-", "  ", "D-", "CH-", "SE-", "FI-", "DK-", "NL-", "B-", "ABCD-", "d-",
      "O", "o", "W", "x", ",", ".", "/", "#", "(", ")", "\n", "\r", "\t", "\xC3\xBC", "\xA0",
      "Turku", "No. ", "Tel. ", "+",
  };
  // Shapes of postcodes: d a digit, A a capital, x a letter or digit.
  static const char* const kShapes[] = {
      "ddddd", "ddddd-dddd", "dd-ddd", "dddd-ddd", "ddd-dddd", "ddddd-ddd", "dddd AA",
      "ddddAA", "ddd dd", "ddd ddd", "dd ddd", "AdA dAd", "AdAdAd", "AAd dAA", "AAdA dAA",
      "Ad dAA", "AdW xxxx", "Add xxxx", "Addxxxx", "dddddd", "dddd",
  };
  switch (rng.below(5)) {
    case 4: {  // a postcode's shape, now and then with an O for a zero
      std::string run = kShapes[rng.below(sizeof kShapes / sizeof kShapes[0])];
      for (char& c : run) {
        const char kind = c;
        if (kind == 'd') c = rng.chance(10) ? 'O' : static_cast<char>('0' + rng.below(10));
        if (kind == 'A') c = static_cast<char>('A' + rng.below(26));
        if (kind == 'x') c = rng.chance(50) ? static_cast<char>('0' + rng.below(10)) : 'A' + rng.below(26);
      }
      return run;
    }
    case 0:
      return kFixed[rng.below(sizeof kFixed / sizeof kFixed[0])];
    case 1: {  // a run of digits, as postcodes and numbers have them
      std::string run(1 + rng.below(8), '0');
      for (char& c : run) c = static_cast<char>('0' + rng.below(10));
      return run;
    }
    case 2: {  // a run of capitals
      std::string run(1 + rng.below(3), 'A');
      for (char& c : run) c = static_cast<char>('A' + rng.below(26));
      return run;
    }
    default: {  // letters and digits mixed, with the O read for a zero
      std::string run(2 + rng.below(3), '0');
      for (char& c : run) {
        const uint32_t k = rng.below(10);
        c = k < 5 ? static_cast<char>('0' + rng.below(10))
                  : k < 8 ? static_cast<char>('A' + rng.below(26))
                          : k < 9 ? 'O' : static_cast<char>('a' + rng.below(26));
      }
      return run;
    }
  }
}

TEST(PostcodeSearch, EdgesAgreeWithThePlainForm) {
  const char* const texts[] = {
      "12345-6789x", "12345-6789", "12345-678", "x12345", "12345x", "-12345-", "D-12345",
      "D-1234", "CH-3011 Bern", "ABCD-12345", "d-12345", "DK-8000 Aarhus C", "B-9000 Gent",
      "Z8P 6TO", "D18 COR6", "D02 X285", "M5H 2N2", "MSH 2N2", "SW1A 1AA", "LS1 4AP",
      "3011AB", "3011 AB Rotterdam", "30 078", "179 75", "110 001", "01310-100", "1100-048",
      "100-0005", "31-000", "12 345", "123456789", "\n12345", "12345\n", "a\n12345\nb",
      "\xC3\xBC" "12345", "12345\xC3\xBC", "", " ", "O", "OOOOO", "1O1O1",
  };
  Found found;
  for (const char* text : texts) expectSameSearch(text, &found);
  EXPECT_GT(found.whole, 10);
}

TEST(PostcodeSearch, RandomTextsAgreeWithThePlainForm) {
  cftest::Rng rng(20);
  Found found;
  for (int i = 0; i < 12000; ++i) {
    std::string text;
    for (uint32_t n = 1 + rng.below(6); n > 0; --n) text += piece(rng);
    expectSameSearch(text, &found);
    if (HasFailure()) return;
  }
  // The stream reaches both answers often.
  expectEveryFormatFound(found, 20);
  EXPECT_GT(found.whole, 400);
}

TEST(PostcodeSearch, CardLinesAgreeWithThePlainForm) {
  Found found;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    for (const cftest::LineDraft& line : cftest::generateCard(seed).lines) {
      expectSameSearch(line.text, &found);
      // Every run of words of the line, as a number found in it may be
      // (up to 14 bytes, the longest postcode with its prefix).
      for (size_t b = 0; b < line.text.size(); ++b) {
        if (b > 0 && line.text[b - 1] != ' ') continue;
        for (size_t e = b + 1; e <= line.text.size() && e - b <= 14; ++e) {
          if (e == line.text.size() || line.text[e] == ' ') {
            expectSameSearch(line.text.substr(b, e - b), &found);
          }
        }
      }
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(found.whole, 20);
}

// Every name of both lists, each with every code of the lists, and some
// that are none, as a scan of the lists in their order answers.
TEST(AddressCountries, NamesAndRegionsAgreeWithAScanOfTheLists) {
  auto entries = [](cfhost::words::WordList list) {
    std::vector<std::pair<std::string, std::string>> out;  // code, name
    for (std::string_view e : list) {
      if (e.size() > 3 && e[2] == ' ') out.emplace_back(e.substr(0, 2), e.substr(3));
    }
    return out;
  };
  const auto countries = entries(cfhost::words::kCountryNamesCoded);
  const auto regions = entries(cfhost::words::kAddressRegions);
  ASSERT_GT(countries.size(), 20u);
  ASSERT_GT(regions.size(), 100u);
  std::vector<std::string> names = {"", " ", "n", "zz", "new york state", "bayern "};
  std::vector<std::string> codes = {"", "D", "DEU", "XX", "us"};
  for (const auto& list : {countries, regions}) {
    for (const auto& [code, name] : list) {
      names.push_back(name);
      names.push_back(name.substr(0, name.size() - 1));
      codes.push_back(code);
    }
  }
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  for (const std::string& name : names) {
    std::string want;
    for (const auto& [code, n] : countries) {
      if (n == name) {
        want = code;
        break;
      }
    }
    EXPECT_EQ(cfhost::countryNamed(name), want) << '"' << name << '"';
    for (const std::string& code : codes) {
      const bool region = !code.empty() && std::any_of(regions.begin(), regions.end(), [&](const auto& r) {
        return r.first == code && r.second == name;
      });
      EXPECT_EQ(cfhost::isRegionOf(code, name), region) << code << " \"" << name << '"';
    }
    if (HasFailure()) return;
  }
}

}  // namespace
