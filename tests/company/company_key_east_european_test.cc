// FindCompKey with every selector other than 1, 2 and 3: the general-list
// words, the Central- and East-European forms, and the withdrawal of weak
// marks.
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

// Feeds token lines and fake word lists to the finder and compares the marked positions, the count
// and the index it leaves. Marks and counters are input as well as output, so a test can plant
// values before the run and see which survive. After the forms have been marked, a last step may
// take marks away again. It clears the marks and the count but leaves the index, which is why some
// rows expect no marks and yet an index of 0 or 2.
constexpr int32_t kEast = 4;
// Selectors that stand for every other value.
const int32_t kEastSelectors[] = {4, 0, 5, 62, 255, 1000, -1, 0x10000};

class EastEuropeanKeywordTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a test that adds words, as
  // MarkedTokensAreNotCountedAgain does, begins from just these four.
  EastEuropeanKeywordTest() {
    lists.add(WordOp::EstEup, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, {"sro", "sp"});
    lists.add(WordOp::EstEup, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, {"sc", "dd"});
  }
  cftest::ScopedWordLists lists;
};

TEST_F(EastEuropeanKeywordTest, ListWordsAndJoinedForms) {
  for (int32_t language : kEastSelectors) {
    // A two-token form marks its last token and counts one; a three-token form marks its last two
    // and counts two. So "z o o" at tokens 1 to 3 gives marks 2 and 3, count 2 and index 3, with
    // "z" itself unmarked.
    expectCases(
        {
            {"list 22", {"Acme", "sro"}, {1}, 1, 1},
            {"list 7", {"Acme", "dd"}, {1}, 1, 1},
            {"sc alone", {"Acme", "sc"}, {1}, 1, 1},
            {"s c", {"Acme", "s", "c"}, {2}, 1, 2},
            {"s a", {"Acme", "S", "A"}, {2}, 1, 2},
            {"Co KG", {"Acme", "Co", "KG"}, {2}, 1, 2},
            {"z 00", {"Acme", "z", "00"}, {2}, 1, 2},
            {"z o o", {"Acme", "z", "o", "o"}, {2, 3}, 2, 3},
            {"z 0 o", {"Acme", "z", "0", "o"}, {2, 3}, 2, 3},
            {"m b h", {"Acme", "m", "b", "h"}, {2, 3}, 2, 3},
            {"s r l", {"Acme", "S", "R", "L"}, {2, 3}, 2, 3},
            // Token 0 is never the start of a joined form.
            {"s c from token 0", {"s", "c"}, {}, 0, kCallerIndex},
            {"z o o from token 0", {"z", "o", "o"}, {}, 0, kCallerIndex},
        },
        language);
  }
}

TEST_F(EastEuropeanKeywordTest, ListsAreAskedInOrderAndOnlyWhenNeeded) {
  KeyLine line({"sro", "dd"});
  line.run(kEast);
  // "sro" is settled by the first list, so the second is not asked about it; "dd" misses the first
  // and goes on to the second.
  EXPECT_FALSE(lists.asked(WordOp::EstEup, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "sro"));
  EXPECT_TRUE(lists.asked(WordOp::EstEup, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "dd"));
  EXPECT_TRUE(lists.asked(WordOp::EstEup, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "dd"));
  EXPECT_EQ(line.marked(), (std::vector<int>{0, 1}));
}

TEST_F(EastEuropeanKeywordTest, MasterOfScienceEndsTheFormRules) {
  // "sc" is a list word, yet after "m" it gets no mark, and "sro" at token 3 is not marked either.
  expectCases(
      {
          {"m sc", {"Acme", "m", "sc"}, {}, 0, kCallerIndex},
          {"m sc before a form", {"m", "sc", "Acme", "sro"}, {}, 0,
           kCallerIndex},
      },
      kEast);

  // The weak-mark rule still runs after the end: the caller's lone mark on
  // a two-letter first token is withdrawn.
  KeyLine line({"ab", "m", "sc"});
  line.tokens().marks[0] = 1;
  line.count = 1;
  line.index = 0;
  line.run(kEast);
  EXPECT_TRUE(line.marked().empty());
  EXPECT_EQ(line.count, 0);
  EXPECT_EQ(line.index, 0);
}

TEST_F(EastEuropeanKeywordTest, MarkedTokensAreNotCountedAgain) {
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, {"sro", "o"});
  expectCases(
      {
          {"list word", {"Acme", "sro"}, {1}, 1, 1},
          // Both "o" are marked by the general list: "z o o" adds nothing.
          {"z o o with a marked o", {"Acme", "z", "o", "o"}, {2, 3}, 2, 3},
      },
      kEast);
}

TEST_F(EastEuropeanKeywordTest, WeakMarksAreWithdrawn) {
  // Two rules withdraw marks: a lone mark on a two-letter first token, and, on the seven-token
  // lines, a longer number after the index. "12345" at token 5 clears the mark on "sro" at 2; with
  // "5" instead, or on six tokens, the mark stays.
  expectCases(
      {
          {"lone mark on two letters", {"sp", "Acme"}, {}, 0, 0},
          {"lone mark on three letters", {"sro", "Acme"}, {0}, 1, 0},
          {"two marks", {"sp", "sro"}, {0, 1}, 2, 1},
          {"six tokens, number after the mark",
           {"Acme", "sro", "x", "y", "z", "12345"}, {1}, 1, 1},
          {"seven tokens, number after the mark",
           {"Acme", "x", "sro", "y", "z", "12345", "w"}, {}, 0, 2},
          {"seven tokens, one-digit number",
           {"Acme", "x", "sro", "y", "z", "5", "w"}, {2}, 1, 2},
          {"seven tokens, number before the mark",
           {"12345", "x", "sro", "y", "z", "w", "v"}, {2}, 1, 2},
          {"seven tokens, no mark", {"Acme", "x", "q", "y", "z", "123", "w"},
           {}, 0, kCallerIndex},
      },
      kEast);
}

// The weak-mark rule judges the counters the caller passed in as well.
TEST_F(EastEuropeanKeywordTest, WeakMarksJudgeTheCallersCounters) {
  const std::vector<std::string> words = {"Acme", "x",   "q", "y",
                                          "z",    "123", "w"};
  struct Case {
    const char* name;
    int16_t count;
    int16_t index;
    int16_t expectedCount;
  };
  const Case cases[] = {
      {"index before the number", 3, 4, 0},
      {"index on the number", 3, 5, 0},
      {"index after the number", 3, 6, 3},
      {"index past the line", 3, 7, 3},
      {"negative index reads as past the line", 3, -1, 3},
      {"no count", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyLine line(words);
    line.tokens().marks[1] = 1;
    line.count = c.count;
    line.index = c.index;
    line.run(kEast);
    EXPECT_EQ(line.count, c.expectedCount);
    // With a count of 3, index 4 or 5 clears the planted mark at token 1 but index 6 keeps it,
    // although "123" at token 5 follows the mark each time: the index decides, not the mark. The
    // last row starts with count 0, so nothing is withdrawn and its mark must stay.
    EXPECT_EQ(line.marked(), c.expectedCount == 0 && c.count != 0
                                 ? std::vector<int>{}
                                 : std::vector<int>{1});
    EXPECT_EQ(line.index, c.index);
  }

  // A mark the caller left on a two-letter first token, with a count of 1.
  KeyLine lone({"ab", "Acme"});
  lone.tokens().marks[0] = 1;
  lone.count = 1;
  lone.run(kEast);
  EXPECT_TRUE(lone.marked().empty());
  EXPECT_EQ(lone.count, 0);
  EXPECT_EQ(lone.index, kCallerIndex);
}

}  // namespace
