// The logo by letter height: with no company line yet, the unassigned line
// in the tallest letters becomes the company line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/logo_name_cards.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::lineAt;

constexpr uint16_t U = FIELD_UNASSIGNED;
constexpr uint16_t C = FIELD_COMPANY;

struct Row {
  std::string text;
  uint16_t code;
  int height;
};

// The rows one under the other, each 100 pixels below the last.
std::vector<uint16_t> run(const std::vector<Row>& rows) {
  cftest::ScopedWordLists lists;
  cftest::Card card;
  int top = 10;
  for (const Row& r : rows) {
    card.line(lineAt(r.text, r.code, top, r.height));
    top += 100;
  }
  cftest::findCompany(card);
  return card.codes();
}

// Two lines that are never candidates but count in the page's mean.
const Row kName = {"john smith", FIELD_NAME, 20};
const Row kPhone = {"555 1234", FIELD_TEL, 20};

struct CandidateCase {
  const char* name;
  Row line;
  bool labelled;
};

TEST(LogoNameHeight, AllCapitalsLineTallerThanTheMean) {
  // With the two 20-high lines beside it the mean is (h + 40) / 3, and the
  // 28-high line is below the 30 that a capitalised line would need.
  const CandidateCase cases[] = {
      {"five capitals", {"ACMEX", U, 28}, true},
      {"four capitals", {"ACME", U, 28}, false},
      {"a digit among them", {"ACMEX 2", U, 28}, false},
      {"a small letter among them", {"ACMEx", U, 28}, false},
      {"just above the mean", {"ACMEX", U, 21}, true},
      {"as tall as the mean", {"ACMEX", U, 20}, false},
      {"two full stops after blanks", {"ACMEX . .", U, 28}, false},
      {"full stops after letters", {"A.C.M.E.X.", U, 28}, true},
      {"FRANCE", {"FRANCE", U, 40}, false},
  };
  for (const CandidateCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run({kName, c.line, kPhone}),
              (std::vector<uint16_t>{FIELD_NAME, c.labelled ? C : U,
                                     FIELD_TEL}));
  }
}

TEST(LogoNameHeight, CapitalisedLineThatIsTheTallestAboveThirty) {
  const CandidateCase cases[] = {
      {"height 31", {"Acme Trading", U, 31}, true},
      {"height 30", {"Acme Trading", U, 30}, false},
      {"one capital above 50", {"Acmex", U, 51}, true},
      {"one capital at 50", {"Acmex", U, 50}, false},
      {"three capitals, two together", {"ACme Trading", U, 40}, true},
      {"two capitals together", {"ACme", U, 40}, false},
      {"no capital starts a word", {"mcDonalds", U, 60}, false},
      {"a digit", {"Acme Trading 24", U, 40}, false},
      {"one hyphen between words", {"Acme - Trading", U, 40}, true},
      {"two hyphens between words", {"Acme - Trading - Co", U, 40}, false},
      {"hyphens inside words", {"Acme-Trading-Co", U, 40}, true},
      {"two commas after blanks", {"Acme , Trading , Co", U, 40}, false},
      {"France", {"France", U, 40}, false},
      {"four letters at most", {"Acm", U, 60}, false},
  };
  for (const CandidateCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run({kName, c.line, kPhone}),
              (std::vector<uint16_t>{FIELD_NAME, c.labelled ? C : U,
                                     FIELD_TEL}));
  }
}

TEST(LogoNameHeight, CapitalisedLineMustBeTheTallestOnThePage) {
  EXPECT_EQ(run({{"Acme Trading", U, 40}, {"555 1234", FIELD_TEL, 41}}),
            (std::vector<uint16_t>{U, FIELD_TEL}));
}

TEST(LogoNameHeight, FranceStillCountsInThePageMean) {
  // Without the tall FRANCE the mean would be 23 and ACMEX would be taken.
  EXPECT_EQ(run({{"FRANCE", U, 60}, {"ACMEX", U, 30}, kName, kPhone}),
            (std::vector<uint16_t>{U, U, FIELD_NAME, FIELD_TEL}));
}

TEST(LogoNameHeight, LinesOfTwoLettersOrDigitsAreNotMeasured) {
  // Measured, the 100-high "42" would lift the mean to 50.
  EXPECT_EQ(run({kName, {"ACMEX", U, 30}, {"42", FIELD_TEL, 100}}),
            (std::vector<uint16_t>{FIELD_NAME, C, FIELD_TEL}));
}

TEST(LogoNameHeight, TiesKeepTheEarlierLine) {
  EXPECT_EQ(run({{"ACMEX", U, 40}, {"GLOBEX", U, 40}, kName}),
            (std::vector<uint16_t>{C, U, FIELD_NAME}));
  EXPECT_EQ(run({{"Acme Trading", U, 40}, {"Globex Works", U, 40}, kName}),
            (std::vector<uint16_t>{C, U, FIELD_NAME}));
}

TEST(LogoNameHeight, LetterHeightsComeFromTheCharacterBoxes) {
  cftest::ScopedWordLists lists;
  cftest::Card card;
  card.line(lineAt("john smith", FIELD_NAME, 10, 20));
  // The line box is 20 high like the others; its letters are 40 high.
  cftest::LineDraft logo = lineAt("ACMEX", U, 100, 20);
  for (int i = 0; i < 5; ++i) {
    logo.charBoxes.push_back({static_cast<int16_t>(10 + 10 * i), 90,
                              static_cast<int16_t>(19 + 10 * i), 129});
  }
  card.line(logo);
  card.line(lineAt("555 1234", FIELD_TEL, 200, 20));
  cftest::findCompany(card);
  EXPECT_EQ(card.codes(), (std::vector<uint16_t>{FIELD_NAME, C, FIELD_TEL}));
}

TEST(LogoNameHeight, AnExistingCompanyLineStopsTheStepUnlessItIsALegalForm) {
  struct CompanyCase {
    const char* name;
    std::string company;
    uint16_t companyAfter;
    uint16_t logoAfter;
  };
  const CompanyCase cases[] = {
      {"ten or more cleaned characters", "Acme Holdings", C, U},
      {"short but not sp", "Ltd Co", C, U},
      {"sp alone is one word", "sp", C, U},
      {"sp legal form", "sp. z o.o.", U, C},
      {"SP legal form in capitals", "SP ZOO", U, C},
      {"sp line of nine characters", "SP ZOO AB", U, C},
      {"sp line of ten characters", "SP ZOO ABC", C, U},
      {"a company line without characters", "", C, U},
  };
  for (const CompanyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run({{c.company, C, 20}, {"ACMEX", U, 40}, kName}),
              (std::vector<uint16_t>{c.companyAfter, c.logoAfter, FIELD_NAME}));
  }
}

TEST(LogoNameHeight, AClearedLegalFormLineIsNeitherCandidateNorMeasured) {
  // Were "SP ZOO" measured, the mean would be 32 and ACMEX too short; were
  // it a candidate, its 60-high capitals would win.
  EXPECT_EQ(run({{"SP ZOO", C, 60}, {"ACMEX", U, 30}, kName, kPhone}),
            (std::vector<uint16_t>{U, C, FIELD_NAME, FIELD_TEL}));
}

TEST(LogoNameHeight, ACompanyLineFromTheDomainStopsTheStep) {
  EXPECT_EQ(run({{"info@globex.de", FIELD_EMAIL, 20}, {"Globex", U, 20},
                 {"ACMEX", U, 40}, kName}),
            (std::vector<uint16_t>{FIELD_EMAIL, C, U, FIELD_NAME}));
}

}  // namespace
