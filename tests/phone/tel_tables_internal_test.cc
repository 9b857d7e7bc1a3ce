// The template tables and the operations that select them by language
// code, and the finder's small measures of a line.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "phone/tel_corrector.h"
#include "phone/tel_finder.h"
#include "phone/tel_templates.h"
#include "support/card.h"

namespace cardfields {
namespace {

// Every row's mask is as long as its template and marks brackets only
// where the template has a one-like character or an `x`.
TEST(TelTables, MasksFitTheirTemplates) {
  auto check = [](const CorrectionRow* rows, int count) {
    for (int r = 0; r < count; ++r) {
      SCOPED_TRACE(rows[r].templ);
      const std::string t = rows[r].templ;
      const std::string m = rows[r].mask;
      ASSERT_EQ(t.size(), m.size());
      for (size_t j = 0; j < m.size(); ++j) {
        if (m[j] == '0') continue;
        EXPECT_TRUE(m[j] == '1' || m[j] == '2');
        EXPECT_TRUE(t[j] == '1' || t[j] == 'x') << j;
      }
    }
  };
  check(COR_ROWS, 20);
  check(COR_SHORT_ROWS, 10);
}

// A correction list and its mask list have the same length and pair entry
// by entry.
TEST(TelTables, CorrectionListsPairWithMasks) {
  const std::pair<TemplateList, TemplateList> lists[] = {
      {COR_A5.data(), COR_A5_MASKS.data()},
      {COR_B.data(), COR_B_MASKS.data()},
      {COR_TEL4.data(), COR_TEL4_MASKS.data()},
      {COR_A3.data(), COR_A3_MASKS.data()},
  };
  for (const auto& [templates, masks] : lists) {
    int i = 0;
    for (; !isListEnd(templates[i]); ++i) {
      ASSERT_FALSE(isListEnd(masks[i]));
      EXPECT_EQ(std::string(templates[i]).size(), std::string(masks[i]).size());
    }
    EXPECT_TRUE(isListEnd(masks[i]));
  }
  EXPECT_STREQ(COR_B[0], "1ddd1ddd");     // row 6
  EXPECT_STREQ(COR_TEL4[8], "1dd1)ddd");  // row 14
  EXPECT_TRUE(isListEnd(COR_TEL4[9]));
}


// Checks a selection operation over the whole code range against the
// codes that have a list.
template <typename Select>
void expectSelection(Select select,
                     const std::map<int, TemplateList>& expected) {
  for (int code = -32768; code <= 32767; ++code) {
    TemplateList list = nullptr;
    const bool found = select(static_cast<int16_t>(code), &list);
    auto it = expected.find(code);
    if (it == expected.end()) {
      EXPECT_FALSE(found) << code;
    } else {
      EXPECT_TRUE(found) << code;
      EXPECT_EQ(list, it->second) << code;
    }
  }
}

TEST(TelTables, FinderSelection) {
  TelFinderA a;
  expectSelection([&](int16_t c, TemplateList* l) { return a.telTemplates(c, l); },
                  {{0, TEL_A0}, {1, TEL_A1}, {2, TEL_A2}, {3, TEL_A3},
                   {5, TEL_A5}, {43, TEL_A5}, {243, TEL_A5}, {25, TEL_A25},
                   {27, TEL_A27}, {116, TEL_A116}, {134, TEL_A134},
                   {138, TEL_A138}});
  TelFinderB b;
  expectSelection([&](int16_t c, TemplateList* l) { return b.telTemplates(c, l); },
                  {{26, TEL_B26}, {43, TEL_B43}, {243, TEL_B43},
                   {45, TEL_B45}, {57, TEL_B57}, {84, TEL_B84},
                   {86, TEL_B86}, {152, TEL_B152}});
  expectSelection([&](int16_t c, TemplateList* l) { return a.tailMadeTemplates(c, l); },
                  {});
  expectSelection([&](int16_t c, TemplateList* l) { return b.tailMadeTemplates(c, l); },
                  {});
}

TEST(TelTables, CorrectionSelection) {
  TelCorrectorA a;
  expectSelection(
      [&](int16_t c, TemplateList* l) { return a.correctionTemplates(c, l); },
      {{3, COR_A3.data()}, {5, COR_A5.data()}, {43, COR_A5.data()},
       {243, COR_A5.data()}});
  expectSelection(
      [&](int16_t c, TemplateList* l) { return a.correctionMasks(c, l); },
      {{3, COR_A3_MASKS.data()}, {5, COR_A5_MASKS.data()},
       {43, COR_A5_MASKS.data()}, {243, COR_A5_MASKS.data()}});
  expectSelection(
      [&](int16_t c, TemplateList* l) { return a.tel4Templates(c, l); },
      {{5, COR_TEL4.data()}, {43, COR_TEL4.data()}, {243, COR_TEL4.data()}});
  expectSelection(
      [&](int16_t c, TemplateList* l) { return a.tel4Masks(c, l); },
      {{5, COR_TEL4_MASKS.data()}, {43, COR_TEL4_MASKS.data()},
       {243, COR_TEL4_MASKS.data()}});
  TelCorrectorB b;
  const std::map<int, TemplateList> bTemplates = {
      {26, COR_B.data()}, {36, COR_B.data()}, {45, COR_B.data()},
      {84, COR_B.data()}};
  const std::map<int, TemplateList> bMasks = {
      {26, COR_B_MASKS.data()}, {36, COR_B_MASKS.data()},
      {45, COR_B_MASKS.data()}, {84, COR_B_MASKS.data()}};
  const std::map<int, TemplateList> bTel4 = {
      {26, COR_TEL4.data()}, {36, COR_TEL4.data()}, {45, COR_TEL4.data()},
      {84, COR_TEL4.data()}};
  const std::map<int, TemplateList> bTel4Masks = {
      {26, COR_TEL4_MASKS.data()}, {36, COR_TEL4_MASKS.data()},
      {45, COR_TEL4_MASKS.data()}, {84, COR_TEL4_MASKS.data()}};
  expectSelection(
      [&](int16_t c, TemplateList* l) { return b.correctionTemplates(c, l); },
      bTemplates);
  expectSelection(
      [&](int16_t c, TemplateList* l) { return b.correctionMasks(c, l); },
      bMasks);
  expectSelection(
      [&](int16_t c, TemplateList* l) { return b.tel4Templates(c, l); },
      bTel4);
  expectSelection([&](int16_t c, TemplateList* l) { return b.tel4Masks(c, l); },
                  bTel4Masks);
}

// The tail of a number: blanks between its parts count, blanks in front
// of it do not; a `-` made by two full stops passes both.
TEST(TelFinderMeasures, TailLength) {
  struct Case {
    const char* text;
    const char* suffix;
    int tail;
  };
  const Case cases[] = {
      {"TEL 886-2-2345-6789", "xddd-d-dddd-dddd", 17},
      {"Tel   12 34", "dddd", 5},
      {"Tel (12) 34", "(dd)dd", 7},       // not the blank before "("
      {"Tel 12..34", "dd-dd", 6},         // both stops passed
      {"Tel 12...34", "dd-dd", 7},        // the third stop passed by `d`
      {"Tel 12  ", "dd", 4},              // trailing blanks counted
      {"12-34", "xdd-dd", 5},             // the line ends first
      {"ab", "", 0},
  };
  TelFinderA finder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    cftest::Card card;
    LayoutNode* line = card.line(c.text);
    EXPECT_EQ(finder.tailLength(line, c.suffix), c.tail);
  }
}

TEST(TelFinderMeasures, DigitRatioAndCount) {
  TelFinderB finder;
  EXPECT_EQ(finder.digitRatio("ddd-dddd"), 8);   // 70 / 8
  EXPECT_EQ(finder.digitRatio("xd-dd"), 6);
  EXPECT_EQ(finder.digitRatio("x(ddd)"), 5);
  cftest::Card card;
  // Look-alikes read as digits in patterns but do not count here.
  EXPECT_EQ(finder.countDigits(card.line("Tel 0O l1 2o3")), 4);
  EXPECT_EQ(finder.countDigits(card.emptyLine()), 0);
}

}  // namespace
}  // namespace cardfields
