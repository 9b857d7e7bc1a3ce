// The template searches answer exactly what a plain substring search
// answers, on patterns made to hold templates, near-misses and noise.
#include <gtest/gtest.h>

#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "phone/template_search.h"
#include "phone/tel_templates.h"

namespace cardfields {
namespace {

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
        case 0: t[0] = '-'; break;
        case 1: t.erase(rng() % t.size(), 1); break;
        default: break;
      }
      p += t;
    }
    const int noise = static_cast<int>(rng() % 8);
    for (int j = 0; j < noise; ++j) p += alphabet[rng() % letters];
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
      if (hit == nullptr) hit = strstr(pattern.text, primed.c_str());
      const int expected = hit == nullptr ? -1 : static_cast<int>(hit - pattern.text);
      ASSERT_EQ(templateOccurrence(pattern, templ), expected)
          << text << " / " << templ;
      ASSERT_EQ(templateOccurrence(pattern, rows, templ), expected)
          << text << " / " << templ << " (by rows)";
    }
  }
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
        const bool expected = hit != nullptr && hit - pattern.text == at;
        ASSERT_EQ(firstOccursAt(pattern, templ, at), expected)
            << cut << " / " << templ << " at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace cardfields
