// The template searches answer exactly what a plain substring search
// answers, on patterns made to hold templates, near-misses and noise.
#include <gtest/gtest.h>

#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "phone/find_lists.h"
#include "phone/template_search.h"
#include "phone/tel_templates.h"

namespace cardfields {
namespace {

// Checks the template searches against strstr as the reference. findTemplates flattens the find
// lists, patterns mixes templates with noise into texts, and the tests copy each text into a
// pattern struct and compare the answers for the chosen templates. The two find tests must fill in
// the text, length and symbol counts before they build the rows or take the measures, because both
// are derived from the pattern. The correction test works on shorter texts and asks about a
// position instead of searching for one.
std::vector<const char*> findTemplates() {
  std::vector<const char*> all;
  for (TemplateList list :
       {TEL_A5, TEL_A27, TEL_A1, TEL_A0, TEL_A2, TEL_A138, TEL_A116, TEL_A3,
        TEL_A134, TEL_A25, TEL_B45, TEL_B84, TEL_B43, TEL_B152, TEL_B26,
        TEL_B57, TEL_B86}) {
    for (int i = 0; !isListEnd(list[i]); ++i) all.push_back(list[i]);
  }
  return all;
}

// Random patterns: noise, with now and then a template (or one with its
// first character changed, or one character dropped) dropped in.
std::vector<std::string> patterns(const std::vector<const char*>& templates,
                                  const char* alphabet) {
  // The seed is fixed and raw rng() values are reduced with %, so each run tests the same texts
  // and a failure can be repeated.
  std::mt19937 rng(20261222);
  std::vector<std::string> out;
  const int letters = static_cast<int>(strlen(alphabet));
  for (int n = 0; n < 3000; ++n) {
    std::string p;
    const int pieces = static_cast<int>(rng() % 4);
    for (int k = 0; k < pieces; ++k) {
      const int noise = static_cast<int>(rng() % 6);
      for (int j = 0; j < noise; ++j) p += alphabet[rng() % letters];
      std::string t = templates[rng() % templates.size()];
      switch (rng() % 4) {
        // One insertion in four gets the `-` form that the find tests also look for, one in four
        // loses a character, and the rest go in whole. Templates must not be empty, or the modulo
        // in the erase case would divide by zero.
        case 0: t[0] = '-'; break;
        case 1: t.erase(rng() % t.size(), 1); break;
        default: break;
      }
      p += t;
    }
    const int noise = static_cast<int>(rng() % 8);
    for (int j = 0; j < noise; ++j) p += alphabet[rng() % letters];
    // At 255 characters the tests copy at most 256 bytes into pattern.text, terminator included.
    out.push_back(p.substr(0, 255));
  }
  return out;
}

TEST(TemplateSearch, FindOccurrenceMatchesSubstringSearch) {
  const std::vector<const char*> templates = findTemplates();
  for (const std::string& text : patterns(templates, "dddx-()")) {
    FindPattern pattern{};
    memcpy(pattern.text, text.c_str(), text.size() + 1);
    pattern.length = static_cast<int>(text.size());
    for (char c : text) ++pattern.symbols[patternSymbol(c)];
    const PatternRows rows(pattern);
    for (const char* templ : templates) {
      std::string primed = templ;
      primed[0] = '-';
      const char* hit = strstr(pattern.text, templ);
      // The `-` form counts only when the plain template occurs nowhere. For the template "xdd" in
      // "-ddxdd" the expected answer is 3, not 0.
      if (hit == nullptr) hit = strstr(pattern.text, primed.c_str());
      const int expected = hit == nullptr ? -1 : static_cast<int>(hit - pattern.text);
      ASSERT_EQ(templateOccurrence(pattern, templ), expected)
          << text << " / " << templ;
      ASSERT_EQ(templateOccurrence(pattern, rows, templ), expected)
          << text << " / " << templ << " (by rows)";
    }
  }
}

// A list entry the measures pass over occurs in neither form, and the
// shapes' search (its steps out of template order) finds what the plain
// search finds, on every list.
TEST(TemplateSearch, FindListsPassOverOnlyEntriesThatCannotOccur) {
  const FindList* lists[] = {
      &FIND_TEL_A0,  &FIND_TEL_A1,  &FIND_TEL_A2,   &FIND_TEL_A3,
      &FIND_TEL_A5,  &FIND_TEL_A25, &FIND_TEL_A27,  &FIND_TEL_A116,
      &FIND_TEL_A134, &FIND_TEL_A138, &FIND_TEL_B26, &FIND_TEL_B43,
      &FIND_TEL_B45, &FIND_TEL_B57, &FIND_TEL_B84,  &FIND_TEL_B86,
      &FIND_TEL_B152};
  std::vector<std::string> texts = patterns(findTemplates(), "dddx-()");
  // Patterns at the bounds of the rows and of the measures' cap.
  for (int length : {0, 1, 23, 24, 25, 63, 64, 65, 254, 255}) {
    texts.push_back(std::string(length, 'd'));
    std::string mixed;
    while (static_cast<int>(mixed.size()) < length) mixed += "xd-ddd-ddd-dddd";
    // The repeated unit has 15 characters, so the loop can overshoot and the text is cut back to
    // the exact length.
    texts.push_back(mixed.substr(0, length));
  }
  int passedOver = 0;
  for (const std::string& text : texts) {
    FindPattern pattern{};
    memcpy(pattern.text, text.c_str(), text.size() + 1);
    pattern.length = static_cast<int>(text.size());
    for (char c : text) ++pattern.symbols[patternSymbol(c)];
    const PatternRows rows(pattern);
    const PatternMeasures measures = measuresOf(pattern);
    for (const FindList* list : lists) {
      const uint32_t covered = coveredEntries(*list, measures);
      for (int i = 0; !isListEnd(list->templates[i]); ++i) {
        const char* templ = list->templates[i];
        const int expected = templateOccurrence(pattern, templ);
        // Bit i stands for entry i. A clear bit claims that the entry cannot occur, while a set
        // bit promises nothing, so only clear bits are held against the search.
        if ((covered >> i & 1) == 0) {
          ++passedOver;
          ASSERT_EQ(expected, -1) << text << " / " << templ;
        }
        ASSERT_EQ(templateOccurrence(pattern, rows, list->shapes[i], templ),
                  expected)
            << text << " / " << templ;
      }
      // No bit beyond the list's entries.
      int entries = 0;
      while (!isListEnd(list->templates[entries])) ++entries;
      // This must come before the shift below, since shifting a 32-bit value by 32 is undefined.
      ASSERT_LT(entries, 32);
      ASSERT_EQ(covered >> entries, 0u) << text;
    }
  }
  // Without this the test would also pass if the measures never ruled an entry out.
  EXPECT_GT(passedOver, 0);
}

TEST(TemplateSearch, FirstOccursAtMatchesSubstringSearch) {
  std::vector<const char*> templates;
  for (const auto* list : {COR_A5.data(), COR_A3.data()}) {
    for (int i = 0; !isListEnd(list[i]); ++i) templates.push_back(list[i]);
  }
  for (const std::string& text : patterns(templates, "dd1x-()")) {
    const std::string cut = text.substr(0, 24);
    CorrectionPattern pattern{};
    memcpy(pattern.text, cut.c_str(), cut.size() + 1);
    pattern.length = static_cast<int>(cut.size());
    for (const char* templ : templates) {
      const char* hit = strstr(pattern.text, templ);
      for (int at = 0; at <= 5; ++at) {
        // Only the first occurrence counts. For "dd" in "dd-dd" the answer is true at 0 and false
        // at 3.
        const bool expected = hit != nullptr && hit - pattern.text == at;
        ASSERT_EQ(firstOccursAt(pattern, templ, at), expected)
            << cut << " / " << templ << " at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace cardfields
