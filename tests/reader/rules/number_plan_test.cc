// The number plan against the telephone-number library it is read from: on
// a seeded stream of numbers of every region and every calling code of no
// country (random national numbers of every length from 2 to 17, and the
// library's example numbers of each type with digits changed, cut or
// added), every answer of the plan is the library's. Any difference fails.
// The same for the plan's parse of plain texts, on seeded texts of digits
// and marks written in the ways a card writes a number.
#include "reader/rules/number_plan.h"

#include <list>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using cfhost::NumberPlan;
using cfhost::PlanNumber;
using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

const PhoneNumberUtil& util() { return *PhoneNumberUtil::GetInstance(); }

struct Sample {
  int callingCode;
  std::string national;  // the national significant number, leading zeros kept
  std::string region;    // the region it was drawn for ("001" for none)
};

// The library's record of a sample: leading zeros as the library keeps
// them.
PhoneNumber recordOf(const Sample& s) {
  PhoneNumber n;
  n.set_country_code(s.callingCode);
  n.set_national_number(std::stoull(s.national));
  size_t zeros = 0;
  while (zeros + 1 < s.national.size() && s.national[zeros] == '0') ++zeros;
  if (zeros > 0) n.set_italian_leading_zero(true);
  if (zeros > 1) n.set_number_of_leading_zeros(static_cast<int>(zeros));
  return n;
}

std::string randomDigits(std::mt19937& rng, size_t n) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('0' + digit(rng)));
  return s;
}

// Variants of a valid national number: digits changed, one cut or added,
// its start kept with the rest drawn anew.
void addVariants(const std::string& example, const Sample& base, std::mt19937& rng,
                 std::vector<Sample>& out) {
  auto add = [&](std::string national) {
    if (national.size() < 2 || national.size() > 17) return;
    out.push_back({base.callingCode, std::move(national), base.region});
  };
  add(example);
  for (int k = 0; k < 6; ++k) {
    std::string s = example;
    s[rng() % s.size()] = static_cast<char>('0' + rng() % 10);
    if (k % 2 == 1) s[rng() % s.size()] = static_cast<char>('0' + rng() % 10);
    add(s);
  }
  add(example.substr(0, example.size() - 1));
  add(example + static_cast<char>('0' + rng() % 10));
  for (size_t keep = 1; keep <= 4 && keep < example.size(); ++keep) {
    for (int k = 0; k < 2; ++k) add(example.substr(0, keep) + randomDigits(rng, example.size() - keep));
  }
}

// The seeded stream: per region and calling code of no country, random
// numbers of each length and the variants of its example numbers.
std::vector<Sample> sampleStream(unsigned seed, int randomPerLength) {
  std::mt19937 rng(seed);
  std::vector<Sample> out;
  std::vector<Sample> bases;
  std::set<std::string> regions;
  util().GetSupportedRegions(&regions);
  for (const std::string& r : regions) bases.push_back({util().GetCountryCodeForRegion(r), "", r});
  std::set<int> global;
  util().GetSupportedGlobalNetworkCallingCodes(&global);
  for (int code : global) bases.push_back({code, "", "001"});
  for (const Sample& base : bases) {
    for (size_t length = 2; length <= 17; ++length) {
      for (int k = 0; k < randomPerLength; ++k) {
        out.push_back({base.callingCode, randomDigits(rng, length), base.region});
      }
    }
    std::vector<PhoneNumber> examples;
    PhoneNumber example;
    if (base.region == "001") {
      if (util().GetExampleNumberForNonGeoEntity(base.callingCode, &example)) {
        examples.push_back(example);
      }
    } else {
      std::set<PhoneNumberUtil::PhoneNumberType> types;
      util().GetSupportedTypesForRegion(base.region, &types);
      for (PhoneNumberUtil::PhoneNumberType t : types) {
        if (util().GetExampleNumberForType(base.region, t, &example)) examples.push_back(example);
      }
    }
    for (const PhoneNumber& e : examples) {
      std::string national;
      util().GetNationalSignificantNumber(e, &national);
      addVariants(national, base, rng, out);
    }
  }
  return out;
}

// The differences between the plan's answers and the library's on one
// sample, "" when there are none.
std::string differences(const NumberPlan& plan, const Sample& s) {
  const PhoneNumber n = recordOf(s);
  std::string nsn;
  util().GetNationalSignificantNumber(n, &nsn);
  if (nsn != s.national) return "the library reads " + s.national + " as " + nsn;
  const PlanNumber p{s.callingCode, s.national};
  std::string out;
  auto expect = [&](const char* what, auto mine, auto theirs) {
    if (mine != theirs) {
      out += std::string(what) + " plan " + std::to_string(mine) + " library " +
             std::to_string(theirs) + "; ";
    }
  };
  expect("possible", plan.isPossible(p), util().IsPossibleNumber(n));
  expect("valid", plan.isValid(p), util().IsValidNumber(n));
  expect("valid for its region", plan.isValidForRegion(p, s.region),
         util().IsValidNumberForRegion(n, s.region));
  expect("type", static_cast<int>(plan.type(p)), static_cast<int>(util().GetNumberType(n)));
  std::string region;
  util().GetRegionCodeForNumber(n, &region);
  if (plan.regionOf(p) != region) {
    out += "region plan " + std::string(plan.regionOf(p)) + " library " + region + "; ";
  }
  if (out.empty()) return out;
  return "+" + std::to_string(s.callingCode) + " " + s.national + " (" + s.region + "): " + out;
}

void expectSameAnswers(const std::vector<Sample>& samples, size_t from, size_t step) {
  const NumberPlan& plan = NumberPlan::instance();
  size_t failures = 0;
  std::string shown;
  for (size_t i = from; i < samples.size(); i += step) {
    const std::string d = differences(plan, samples[i]);
    if (d.empty()) continue;
    if (++failures <= 20) shown += d + "\n";
  }
  EXPECT_EQ(failures, 0u) << shown;
}

TEST(NumberPlan, EveryPatternCompiles) {
  const std::vector<std::string> errors = NumberPlan::instance().compileAll();
  std::string shown;
  for (const std::string& e : errors) shown += e + "\n";
  EXPECT_TRUE(errors.empty()) << shown;
}

TEST(NumberPlan, AnswersAsTheLibraryOnASeededStream) {
  const std::vector<Sample> samples = sampleStream(20270102, 5);
  ASSERT_GT(samples.size(), 20000u);
  expectSameAnswers(samples, 0, 1);
}

// Calling codes the library does not know, codes outside its range, and
// the plan of a region asked for another region's number.
TEST(NumberPlan, AnswersAsTheLibraryForOtherCodesAndRegions) {
  const std::vector<Sample> samples = {
      {0, "30123456", "DE"},   {999, "30123456", "DE"},  {1000, "30123456", "DE"},
      {-1, "30123456", "DE"},  {49, "30123456", "AT"},   {49, "30123456", "001"},
      {800, "12345678", "001"}, {800, "12345678", "US"}, {1, "2015550123", "CA"},
      {1, "2015550123", "ZZ"}, {44, "7400123456", "JE"}, {44, "1534456789", "GB"},
      {7, "7012345678", "RU"}, {39, "0612345678", "VA"}, {1, "2015550123", "us"}};
  expectSameAnswers(samples, 0, 1);
}

// The plan asked from several threads at once while its patterns are
// compiled on first use.
TEST(NumberPlan, AnswersAsTheLibraryFromSeveralThreads) {
  const std::vector<Sample> samples = sampleStream(7, 1);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < 4; ++t) threads.emplace_back(expectSameAnswers, std::cref(samples), t, 4);
  for (std::thread& t : threads) t.join();
}

// A text of digits and marks for `region`: a start a reading turns on
// (an international prefix, a national prefix, a calling code, or none),
// then an example number of the region with a digit changed or random
// digits, cut into groups by blanks, dashes, full stops, slashes and
// brackets, with marks around it now and then.
std::string plainText(std::mt19937& rng, const std::string& region) {
  static const char* const kStarts[] = {"",   "",    "",    "00",  "011", "0011", "010",
                                        "810", "0",  "1",   "8",   "06",  "44",   "49",
                                        "800", "00 49", "001", "0044", "1 ", "0 ",
                                        "+",  "+ ",  "(+",  "+0",  "+999", "+1 ", "+44",
                                        "+ 00 ", "+7 8", "+800"};
  std::string digits = kStarts[rng() % std::size(kStarts)];
  if (rng() % 3 == 0) digits += std::to_string(util().GetCountryCodeForRegion(region));
  PhoneNumber example;
  std::string national;
  if (rng() % 2 == 0 && util().GetExampleNumberForType(
                            region, static_cast<PhoneNumberUtil::PhoneNumberType>(rng() % 11),
                            &example)) {
    util().GetNationalSignificantNumber(example, &national);
    if (rng() % 2 == 0) national[rng() % national.size()] = static_cast<char>('0' + rng() % 10);
  } else {
    national = randomDigits(rng, rng() % 15);
  }
  digits += national;
  static const char* const kMarks[] = {" ", "-", ".", "/", " / ", ") ", "(", "  ", "-(", ")"};
  std::string text;
  if (rng() % 4 == 0) text += rng() % 2 ? "(" : " ";
  for (size_t i = 0; i < digits.size(); ++i) {
    text.push_back(digits[i]);
    if (rng() % 4 == 0 && i + 1 < digits.size()) text += kMarks[rng() % std::size(kMarks)];
  }
  if (rng() % 5 == 0) text += rng() % 2 ? "." : ") ";
  return text;
}

TEST(NumberPlan, ParsesPlainTextsAsTheLibrary) {
  const NumberPlan& plan = NumberPlan::instance();
  std::mt19937 rng(20270103);
  std::set<std::string> regions;
  util().GetSupportedRegions(&regions);
  std::vector<std::string> asked(regions.begin(), regions.end());
  for (const char* other : {"", "ZZ", "001", "us", "XK"}) asked.push_back(other);
  size_t read = 0;
  size_t total = 0;
  size_t failures = 0;
  std::string shown;
  for (const std::string& region : asked) {
    for (int k = 0; k < 120; ++k) {
      const std::string text = plainText(rng, regions.count(region) ? region : "DE");
      int code = 0;
      std::string national;
      const cfhost::TextReading reading = plan.parse(text, region, &code, &national);
      ++total;
      if (reading == cfhost::TextReading::kAskLibrary) continue;
      ++read;
      PhoneNumber n;
      const bool parsed = util().Parse(text, region, &n) == PhoneNumberUtil::NO_PARSING_ERROR;
      std::string nsn;
      if (parsed) util().GetNationalSignificantNumber(n, &nsn);
      const bool same = reading == cfhost::TextReading::kNumber
                            ? parsed && n.country_code() == code && nsn == national &&
                                  !n.has_extension()
                            : !parsed;
      if (same) continue;
      if (++failures <= 20) {
        shown += "\"" + text + "\" (" + region + "): plan " +
                 (reading == cfhost::TextReading::kNumber
                      ? "+" + std::to_string(code) + " " + national
                      : std::string("no number")) +
                 ", library " +
                 (parsed ? "+" + std::to_string(n.country_code()) + " " + nsn : "no number") + "\n";
      }
    }
  }
  EXPECT_EQ(failures, 0u) << shown;
  // The plan reads most such texts itself (not those of regions whose
  // national prefix becomes other digits).
  EXPECT_GT(read, total * 3 / 4);
}

// Texts the plan leaves to the library, and the shortest texts it reads.
TEST(NumberPlan, LeavesOtherTextsToTheLibrary) {
  const NumberPlan& plan = NumberPlan::instance();
  struct Case {
    std::string text;
    const char* region;
    cfhost::TextReading reading;
  };
  const Case cases[] = {
      {"+0049 30 1234567", "DE", cfhost::TextReading::kAskLibrary},
      {"+999 30 1234567", "DE", cfhost::TextReading::kAskLibrary},
      {"0 +49 30 1234567", "DE", cfhost::TextReading::kAskLibrary},
      {"++49 30 1234567", "DE", cfhost::TextReading::kAskLibrary},
      {"030 1234567 ext 12", "DE", cfhost::TextReading::kAskLibrary},
      {"0800-FLOWERS", "US", cfhost::TextReading::kAskLibrary},
      {"030,1234567", "DE", cfhost::TextReading::kAskLibrary},
      {"\xD9\xA0\xD9\xA1\xD9\xA2\xD9\xA3", "EG", cfhost::TextReading::kAskLibrary},
      {std::string(251, '1'), "DE", cfhost::TextReading::kAskLibrary},
      {"030 1234567", "", cfhost::TextReading::kNoNumber},
      {"7", "DE", cfhost::TextReading::kNoNumber},
      {"1-2", "DE", cfhost::TextReading::kNoNumber},
      {"( - )", "DE", cfhost::TextReading::kNoNumber},
      {"+12", "DE", cfhost::TextReading::kNoNumber},
      {"+ 49 30 1234567", "", cfhost::TextReading::kNumber},
      {"12", "DE", cfhost::TextReading::kNumber},
      {"(030) 1234567", "DE", cfhost::TextReading::kNumber},
  };
  for (const Case& c : cases) {
    int code = 0;
    std::string national;
    EXPECT_EQ(plan.parse(c.text, c.region, &code, &national), c.reading) << c.text;
    if (c.reading == cfhost::TextReading::kAskLibrary) continue;
    PhoneNumber n;
    EXPECT_EQ(util().Parse(c.text, c.region, &n) == PhoneNumberUtil::NO_PARSING_ERROR,
              c.reading == cfhost::TextReading::kNumber)
        << c.text;
  }
}

}  // namespace
