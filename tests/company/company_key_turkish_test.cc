// FindCompKey with selector 3: the Western-European rules followed by the
// Turkish forms, found in the line text or in the tokens (code page 1254).
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "company/company_key_line.h"
#include "gtest/gtest.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::expectCases;
using cftest::kCallerIndex;
using cftest::KeyCase;
using cftest::KeyLine;
using cftest::WordOp;

constexpr int32_t kTurkish = 3;

// S with cedilla, capital and small, in code page 1254.
#define CAP_S "\xDE"
#define SMALL_S "\xFE"

TEST(TurkishKeywordTest, MarkersInTheLineTextMarkTheLastToken) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Turky, LEXORIN_TURKISH_FORMS, "Ltd");
  expectCases(
      {
          {"A.S. capital", {"ACME", "A", CAP_S}, {2}, 1, 2,
           "ACME A." CAP_S "."},
          {"A.s. small", {"Acme", "A", SMALL_S}, {2}, 1, 2,
           "Acme A." SMALL_S "."},
          {"TIC.", {"ACME", "TIC", "LTD"}, {2}, 1, 2, "ACME TIC. LTD."},
          {"TIC. at the start", {"TIC", "ACME"}, {}, 0, kCallerIndex,
           "TIC. ACME"},
          {"tic. in lower case", {"Acme", "tic"}, {}, 0, kCallerIndex,
           "Acme tic."},
          // The token scan does not run: "Ltd" stays unmarked.
          {"St after a blank", {"Acme", "Ltd", CAP_S "ti"}, {2}, 1, 2,
           "Acme Ltd " CAP_S "ti"},
      },
      kTurkish);
}

TEST(TurkishKeywordTest, LastTokenSti) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Turky, LEXORIN_TURKISH_FORMS, "Ltd");
  expectCases(
      {
          {"alone", {CAP_S "ti"}, {0}, 1, 0, CAP_S "ti"},
          {"capital TI folds", {"Acme", CAP_S "TI"}, {1}, 1, 1},
          {"small s, tl", {"Acme", SMALL_S "tl"}, {1}, 1, 1},
          {"ascii STI", {"Acme", "STI"}, {1}, 1, 1},
          {"ascii stl", {"Acme", "stl"}, {1}, 1, 1},
          {"not last", {CAP_S "ti", "Acme"}, {}, 0, kCallerIndex},
          {"longer", {"Acme", CAP_S "tix"}, {}, 0, kCallerIndex},
          {"after a list word", {"Acme", "Ltd", "Sti"}, {1, 2}, 2, 2},
      },
      kTurkish);
}

TEST(TurkishKeywordTest, SplitLetterForms) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Turky, LEXORIN_TURKISH_FORMS, "Ltd");
  expectCases(
      {
          {"a s-cedilla", {"Acme", "a", SMALL_S}, {1, 2}, 2, 1},
          {"A S-cedilla ends the rules", {"A", CAP_S, "Ltd"}, {0, 1}, 2, 0},
          {"a x", {"Acme", "a", "x"}, {}, 0, kCallerIndex},
          {"t a s", {"Acme", "t", "a", "s"}, {1, 2, 3}, 2, 1},
          {"T A S-cedilla", {"Acme", "T", "A", CAP_S}, {1, 2, 3}, 2, 1},
          // The AS rules mark "A" "S" first; the Turkish rules pass over
          // the marked pair.
          {"A S marked before", {"Acme", "A", "S"}, {1, 2}, 2, 1},
          {"list word", {"Acme", "Ltd"}, {1}, 1, 1},
      },
      kTurkish);
}

TEST(TurkishKeywordTest, FormsMarkedByWesternRulesAreNotCountedAgain) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Ltd");
  lists.add(WordOp::Turky, LEXORIN_TURKISH_FORMS, "Ltd");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_FRENCH_FORMS, "a");
  expectCases(
      {
          {"list word", {"Acme", "Ltd"}, {1}, 1, 1},
          // "a" is marked by the French list: "a s" is passed over and the
          // scan goes on to "t a s".
          {"marked a", {"a", "s", "t", "a", "s"}, {0, 2, 3, 4}, 4, 2},
      },
      kTurkish);
}

TEST(TurkishKeywordTest, OtherSelectorsSkipTheTurkishRules) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Turky, LEXORIN_TURKISH_FORMS, "Ltd");
  for (int32_t language : {2, 4}) {
    expectCases(
        {
            {"A.S.", {"ACME", "A", CAP_S}, {}, 0, kCallerIndex,
             "ACME A." CAP_S "."},
            {"a s-cedilla", {"Acme", "a", SMALL_S}, {}, 0, kCallerIndex},
            {"sti", {"Acme", "sti"}, {}, 0, kCallerIndex},
            {"list word", {"Acme", "Ltd"}, {}, 0, kCallerIndex},
        },
        language);
  }
  EXPECT_TRUE(lists.calls().size() > 0);
  for (const cftest::WordCall& c : lists.calls()) {
    EXPECT_NE(c.op, WordOp::Turky);
  }
}

}  // namespace
