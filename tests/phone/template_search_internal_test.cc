// The phone finder's template search: the bit-parallel search must give the
// position two substring searches give, on every template of every list and
// on patterns around the 64-position limit.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "phone/tel_templates.h"
#include "phone/template_search.h"

namespace cardfields {
namespace {

FindPattern patternOf(const std::string& text) {
  FindPattern p{};
  strncpy(p.text, text.c_str(), sizeof p.text - 1);
  p.length = static_cast<int>(strlen(p.text));
  return p;
}

int find(const std::string& pattern, const char* templ) {
  const FindPattern p = patternOf(pattern);
  return TemplateSearch(p).find(templ);
}

TEST(TemplateSearch, FindsTheTemplateFirstAndThePrimedTemplateOnlyWithoutIt) {
  struct Case {
    const char* pattern;
    const char* templ;
    int position;
  } const cases[] = {
      {"xxxddd-d-dddd-dddd", "xddd-d-dddd-dddd", 2},
      {"ddd-d-dddd-dddd", "xddd-d-dddd-dddd", -1},
      // Only the primed form occurs.
      {"dd-ddd-d-dddd-dddd", "xddd-d-dddd-dddd", 2},
      // The primed form occurs earlier, but the template itself wins.
      {"-ddd-dddd-xddd-dddd", "xddd-dddd", 10},
      {"(ddd)ddd-dddd", "(ddd)ddd-dddd", 0},
      {"d", "d", 0},
      {"d", "dd", -1},
      {"", "d", -1},
      {"x", "", 0},
      // A byte no pattern holds never matches.
      {"xddd", "xdd~", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find(c.pattern, c.templ), c.position) << c.pattern << " / " << c.templ;
    EXPECT_EQ(TemplateSearch::findBySubstrings(c.pattern, c.templ), c.position)
        << c.pattern << " / " << c.templ;
  }
}

// Every template of every list against patterns from 0 to 80 positions (the
// bitwise search up to 64, the substring search beyond), drawn from the
// five pattern characters with digits and separators most frequent.
TEST(TemplateSearch, AgreesWithSubstringSearchOnEveryTemplate) {
  const TemplateList lists[] = {TEL_A0,   TEL_A1,   TEL_A2,   TEL_A3,  TEL_A5,
                                TEL_A25,  TEL_A27,  TEL_A116, TEL_A134, TEL_A138,
                                TEL_B26,  TEL_B43,  TEL_B45,  TEL_B57, TEL_B84,
                                TEL_B86,  TEL_B152, TEL_EXACT};
  std::vector<const char*> templates;
  for (TemplateList list : lists) {
    for (int i = 0; !isListEnd(list[i]); ++i) templates.push_back(list[i]);
  }
  uint64_t state = 12345;
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state >> 33);
  };
  const char alphabet[] = "dddddd--x()";
  int found = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string pattern;
    const int length = static_cast<int>(next() % 81);
    // Half of the patterns are built around a template, so that hits at
    // every position are exercised, not only misses.
    if (round % 2 == 0) {
      const char* t = templates[next() % templates.size()];
      while (static_cast<int>(pattern.size()) < length / 2) pattern += alphabet[next() % 11];
      pattern += t;
      if (next() % 2 == 0) pattern[pattern.size() - strlen(t)] = '-';
    }
    while (static_cast<int>(pattern.size()) < length) pattern += alphabet[next() % 11];
    const FindPattern p = patternOf(pattern);
    const TemplateSearch search(p);
    for (const char* t : templates) {
      const int expected = TemplateSearch::findBySubstrings(p.text, t);
      ASSERT_EQ(search.find(t), expected) << p.text << " / " << t;
      found += expected >= 0;
    }
  }
  EXPECT_GT(found, 1000);
}

}  // namespace
}  // namespace cardfields
