// FindCompKey with selector 1: the title guard, the keyword scan and its
// stop and skip conditions, and the letter pairs and triples.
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

// Follows a line through two stages: a guard that gives up the whole line when a title word stands
// in a certain place, then a scan from left to right that asks the word lists and looks for
// spelled-out letters. Within the scan, some neighbours make it stop and others make it pass over
// one keyword and go on. The rows tell these apart by a later keyword such as "Ltd" or "Inc":
// unmarked after a stop, marked after a pass. Marks, count and index build on what the caller
// passed in.
constexpr int32_t kGeneral = 1;

class GeneralKeywordTest : public ::testing::Test {
 protected:
  GeneralKeywordTest() {
    // Words such as "rep", "PD", "Industrial" and "Pusat" are listed so that they count as
    // keywords; otherwise the rows that expect no mark on them would prove nothing.
    lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS,
              {"Inc", "Ltd", "Corp", "nv", "NV", "co", "fa", "rep", "PD",
               "Industrial", "Industry", "Houston", "Pusat", "Company", "S",
               "f", "USA"});
    lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Group");
    // "Houston" is on this list and on the designator list, because the place-word row needs a
    // token that is both.
    lists.add(WordOp::General, LEXORIN_GENERAL_PLACE_WORDS, {"Houston", "Jakarta"});
  }
  cftest::ScopedWordLists lists;
};

TEST_F(GeneralKeywordTest, TitleLinesGetNoMarks) {
  // Each line holds the listed word "Inc", so an empty result can only come from the guard. The
  // place matters: "Director" stops the line as second token, "Executive" on a line of two tokens.
  expectCases(
      {
          {"vice", {"Vice", "Inc"}, {}, 0, kCallerIndex},
          {"asst", {"ASST", "Inc"}, {}, 0, kCallerIndex},
          {"representative", {"representative", "Inc"}, {}, 0, kCallerIndex},
          {"executive on two tokens", {"Executive", "Inc"}, {}, 0,
           kCallerIndex},
          {"director second", {"Acme", "Director", "Inc"}, {}, 0,
           kCallerIndex},
          {"chief first", {"chief", "Inc"}, {}, 0, kCallerIndex},
          {"professor second", {"Acme", "PROFESSOR", "Inc"}, {}, 0,
           kCallerIndex},
          {"manager first", {"Manager", "Inc"}, {}, 0, kCallerIndex},
          {"counselor first", {"counselor", "Acme", "Inc"}, {}, 0,
           kCallerIndex},
          {"president first", {"president", "Inc"}, {}, 0, kCallerIndex},
          {"president second", {"Acme", "President", "Inc"}, {}, 0,
           kCallerIndex},
          {"mixed-case president", {"PRESIDEnt", "Inc"}, {}, 0, kCallerIndex},
      },
      kGeneral);
}

TEST_F(GeneralKeywordTest, TitleWordsOutsideTheirPlacesDoNotStop) {
  // The same title words outside those places let the scan run. "PRESIDENT" in full capitals does
  // not stop the line, while "PRESIDEnt" in the test above does. A line of one token is not
  // checked for titles; "President" alone stays unmarked because it is no keyword.
  expectCases(
      {
          {"executive on three tokens", {"Executive", "Acme", "Inc"}, {2}, 1,
           2},
          {"manager second", {"Acme", "manager", "Inc"}, {2}, 1, 2},
          {"supervisor second", {"Acme", "Supervisor", "Inc"}, {2}, 1, 2},
          {"director third", {"Acme", "Inc", "Director"}, {1}, 1, 1},
          {"PRESIDENT in capitals", {"PRESIDENT", "Inc"}, {1}, 1, 1},
          {"PRESIDENT second", {"Acme", "PRESIDENT", "Inc"}, {2}, 1, 2},
          {"one token skips the guard", {"Inc"}, {0}, 1, 0},
          {"a title word alone", {"President"}, {}, 0, kCallerIndex},
      },
      kGeneral);
}

TEST_F(GeneralKeywordTest, KeywordsComeFromBothListsAndTheMisreadings) {
  // "lnc" and "LIMILED" are in neither fake list, so the finder has to know these two by itself.
  expectCases(
      {
          {"list 1", {"Acme", "Corp"}, {1}, 1, 1},
          {"list 78", {"Acme", "Group"}, {1}, 1, 1},
          {"lnc", {"Acme", "lnc"}, {1}, 1, 1},
          {"LIMILED", {"Acme", "LIMILED"}, {1}, 1, 1},
          {"two keywords", {"Inc", "Acme", "Ltd"}, {0, 2}, 2, 2},
          {"no keyword", {"Acme", "Trading"}, {}, 0, kCallerIndex},
      },
      kGeneral);
}

TEST_F(GeneralKeywordTest, ListsAreAskedInOrderAndOnlyWhenNeeded) {
  KeyLine line({"Inc", "Group"});
  line.run(kGeneral);
  EXPECT_TRUE(lists.asked(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Inc"));
  // A hit in the first list ends the lookup for that token; "Group" misses there and only then
  // reaches the second list.
  EXPECT_FALSE(lists.asked(WordOp::General, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Inc"));
  EXPECT_TRUE(lists.asked(WordOp::General, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Group"));
  EXPECT_EQ(line.marked(), (std::vector<int>{0, 1}));
}

// Every stop keeps the marks made before it and makes no mark after it.
TEST_F(GeneralKeywordTest, AddressAndTitleContextsStopTheScan) {
  // In "Ltd Corp Rd Inc" the mark at 0 stays, "Corp" before "Rd" stops the scan, and "Inc" at 3 is
  // not reached. "Inc X Ltd" is the counterpart to "Inc X": a single letter after the keyword
  // stops the scan only on the two-token line.
  expectCases(
      {
          {"nv before a number", {"Inc", "nv", "89109", "Ltd"}, {0}, 1, 0},
          {"co founder", {"Acme", "co", "founder", "Ltd"}, {}, 0,
           kCallerIndex},
          {"number before fa", {"Ltd", "12", "fa", "Inc"}, {0}, 1, 0},
          {"keyword before Rd", {"Ltd", "Corp", "Rd", "Inc"}, {0}, 1, 0},
          {"keyword before ST", {"Corp", "ST"}, {}, 0, kCallerIndex},
          {"rep of", {"rep", "of", "Inc"}, {}, 0, kCallerIndex},
          {"Las Vegas NV", {"Las", "Vegas", "NV"}, {}, 0, kCallerIndex},
          {"keyword before address", {"Corp", "Address", "Inc"}, {}, 0,
           kCallerIndex},
          {"industrial park", {"Industrial", "Park", "Inc"}, {}, 0,
           kCallerIndex},
          {"industry zone", {"Ltd", "Industry", "ZONE", "Inc"}, {0}, 1, 0},
          {"industrial estate", {"Industrial", "estate"}, {}, 0,
           kCallerIndex},
          {"pd box", {"PD", "Box", "12"}, {}, 0, kCallerIndex},
          {"two tokens, one letter last", {"Inc", "X", "Ltd"}, {0, 2}, 2, 2},
          {"two-token line, one letter", {"Inc", "X"}, {}, 0, kCallerIndex},
          {"Jakarta Pusat", {"Jakarta", "Pusat"}, {}, 0, kCallerIndex},
          {"company headquarters", {"Acme", "Company", "Headquarters"}, {}, 0,
           kCallerIndex},
      },
      kGeneral);
}

TEST_F(GeneralKeywordTest, KeywordsBesideNumbersOrPlacesArePassedOver) {
  // Here the scan goes on after the keyword it leaves out: "Inc" before "12" and "34" gets no
  // mark, but "Ltd" at token 3 does. One number is not enough to lose the mark.
  expectCases(
      {
          {"before two numbers", {"Inc", "12", "34", "Ltd"}, {3}, 1, 3},
          {"before one number", {"Inc", "12"}, {0}, 1, 0},
          {"S a r L", {"S", "a", "r", "L"}, {}, 0, kCallerIndex},
          // A place word is passed over only after the first token and
          // before the last.
          {"place words", {"Houston", "Houston", "Houston"}, {0, 2}, 2, 2},
      },
      kGeneral);
}

TEST_F(GeneralKeywordTest, LineEndingInUsaWithAPlaceMarksNoInnerKeyword) {
  // An inner keyword ends the scan on such a line, so in "Jakarta Acme Corp USA" even the listed
  // "USA" at token 3 stays unmarked. Without a keyword before it, as in "Jakarta Acme USA", it is
  // reached and marked at 2.
  expectCases(
      {
          {"keyword first", {"Inc", "Houston", "USA"}, {}, 0, kCallerIndex},
          {"keyword inside", {"Acme", "Corp", "Houston", "usa"}, {}, 0,
           kCallerIndex},
          {"place anywhere", {"Jakarta", "Acme", "Corp", "USA"}, {}, 0,
           kCallerIndex},
          {"usa keyword last", {"Jakarta", "Acme", "USA"}, {2}, 1, 2},
          {"no place word", {"Inc", "Acme", "usa"}, {0}, 1, 0},
      },
      kGeneral);
}

TEST_F(GeneralKeywordTest, LetterPairsAndTriplesMarkTheirLastLetter) {
  // A pair or triple counts one, however many letters it has, and may start at token 0. The order
  // of the letters matters: "p t" is a form, "t p" is not.
  expectCases(
      {
          {"p t", {"p", "t", "Maju"}, {1}, 1, 1},
          {"P C", {"Maju", "P", "C"}, {2}, 1, 2},
          {"p d", {"p", "d"}, {1}, 1, 1},
          {"c v", {"Acme", "c", "v", "Mexico"}, {2}, 1, 2},
          {"s C", {"s", "C", "Acme"}, {1}, 1, 1},
          {"p l c", {"Acme", "p", "l", "c"}, {3}, 1, 3},
          {"F s B", {"F", "s", "B"}, {2}, 1, 2},
          {"not a pair", {"t", "p"}, {}, 0, kCallerIndex},
          // The first letter is a keyword itself: marked, then the triple.
          {"f s b after a keyword", {"f", "s", "b"}, {0, 2}, 2, 2},
      },
      kGeneral);
}

TEST_F(GeneralKeywordTest, ATokenMarkedByAPairCountsAgainAsAKeyword) {
  // "t" is a keyword: marked by the pair "p t", then by the scan.
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "t");
  KeyLine line({"Acme", "p", "t"});
  line.run(kGeneral);
  EXPECT_EQ(line.marked(), (std::vector<int>{2}));
  // The pair adds one and the scan adds one for the same token, so the count exceeds the number of
  // marks.
  EXPECT_EQ(line.count, 2);
  EXPECT_EQ(line.index, 2);
}

TEST_F(GeneralKeywordTest, StartsFromTheCallersMarksAndCounters) {
  KeyLine found({"Acme", "Inc", "Paris"});
  found.tokens().marks[2] = 1;
  found.count = 5;
  found.index = 2;
  found.run(kGeneral);
  EXPECT_EQ(found.marked(), (std::vector<int>{1, 2}));
  // The count goes on from 5. The index is set to the place of the new find even though 1 is below
  // the caller's 2, so it is not a maximum.
  EXPECT_EQ(found.count, 6);
  EXPECT_EQ(found.index, 1);

  KeyLine none({"Acme", "Trading"});
  // A mark value other than 1 shows that the finder neither clears nor rewrites marks when it
  // finds nothing.
  none.tokens().marks[0] = 3;
  none.count = 4;
  none.index = 9;
  none.run(kGeneral);
  EXPECT_EQ(none.tokens().marks[0], 3);
  EXPECT_EQ(none.count, 4);
  EXPECT_EQ(none.index, 9);
}

TEST_F(GeneralKeywordTest, EmptyRecordAndNullLineText) {
  KeyLine line({});
  EXPECT_EQ(FindCompKey(&line.tokens(), &line.count, &line.index, nullptr,
                        kGeneral),
            1);
  EXPECT_TRUE(line.marked().empty());
  EXPECT_EQ(line.index, kCallerIndex);
  EXPECT_TRUE(lists.calls().empty());

  KeyLine inc({"Acme", "Inc"});
  // With tokens present the null text still does no harm to the result: the general rules find
  // "Inc" from the tokens alone.
  EXPECT_EQ(FindCompKey(&inc.tokens(), &inc.count, &inc.index, nullptr,
                        kGeneral),
            1);
  EXPECT_EQ(inc.marked(), (std::vector<int>{1}));
}

TEST_F(GeneralKeywordTest, OnlyTheLow16BitsSelectTheGeneralRules) {
  // 0x10001 carries 1 in its low 16 bits; "p t" is a general rule only.
  KeyLine line({"p", "t", "Maju"});
  // Compared as a full 32-bit number, this selector would fall to the rules for other values and
  // "t" would stay unmarked.
  line.run(0x10001);
  EXPECT_EQ(line.marked(), (std::vector<int>{1}));
}

}  // namespace
