// FindCompKey on token records a host filled carelessly: a token count out
// of range, null token pointers, tokens too long to join. The finder keeps
// inside the record's 30 slots and its own buffers, and reads the record
// the way the safe readings say.
#include <stddef.h>
#include <string.h>

#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "company/company_key_line.h"
#include "gtest/gtest.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::kCallerIndex;
using cftest::KeyLine;
using cftest::WordOp;

const int32_t kSelectors[] = {1, 2, 3, 4};

std::vector<std::string> thirtyWords(const std::string& last) {
  std::vector<std::string> words;
  for (int i = 0; i < 29; ++i) words.push_back("w" + std::to_string(i));
  words.push_back(last);
  return words;
}

TEST(HostRecordTest, TokenCountAbove30ReadsAs30) {
  for (int16_t tokenCount : {31, 40, 32767}) {
    for (int32_t language : kSelectors) {
      SCOPED_TRACE("tokenCount " + std::to_string(tokenCount) +
                   ", language " + std::to_string(language));
      cftest::ScopedWordLists lists;
      lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "GmbH");
      KeyLine line(thirtyWords("GmbH"));
      line.tokens().tokenCount = tokenCount;
      LineTokens before = line.tokens();
      line.run(language);
      EXPECT_EQ(line.marked(), (std::vector<int>{29}));
      EXPECT_EQ(line.count, 1);
      EXPECT_EQ(line.index, 29);
      // Everything after the marks, the token pointers first, is as it was.
      EXPECT_EQ(memcmp(&before.token, &line.tokens().token,
                       sizeof(LineTokens) - offsetof(LineTokens, token)),
                0);
      int asked = 0;
      for (const cftest::WordCall& c : lists.calls()) {
        if (c.op == WordOp::General && c.list == LEXORIN_GENERAL_COMPANY_DESIGNATORS) ++asked;
      }
      EXPECT_EQ(asked, 30);
    }
  }
}

TEST(HostRecordTest, NegativeTokenCountReadsAsNoTokens) {
  for (int16_t tokenCount : {-1, -30, -32768}) {
    for (int32_t language : kSelectors) {
      SCOPED_TRACE("tokenCount " + std::to_string(tokenCount) +
                   ", language " + std::to_string(language));
      cftest::ScopedWordLists lists;
      lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "GmbH");
      // A lone mark on a two-letter first token would be withdrawn if the
      // line had tokens.
      KeyLine line({"ab", "GmbH"});
      line.tokens().tokenCount = tokenCount;
      line.tokens().marks[0] = 1;
      line.count = 1;
      EXPECT_EQ(line.run(language, "A.\xDE."), 1);
      EXPECT_EQ(line.marked(), (std::vector<int>{0}));
      EXPECT_EQ(line.count, 1);
      EXPECT_EQ(line.index, kCallerIndex);
      EXPECT_TRUE(lists.calls().empty());
    }
  }
}

TEST(HostRecordTest, NullTokenReadsAsAnEmptyWord) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Inc");
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int nullSlot;
    int32_t language;
    std::vector<int> marked;
    int count;
    int index;
  };
  const Case cases[] = {
      {"general, inside", {"Acme", "", "Inc"}, 1, 1, {2}, 1, 2},
      {"general, first", {"", "Inc"}, 0, 1, {1}, 1, 1},
      {"general, last", {"Inc", ""}, 1, 1, {0}, 1, 0},
      // The empty word joins as nothing: "m" "" "bh" reads "mbh".
      {"joined", {"m", "", "bh"}, 1, 2, {2}, 2, 2},
      {"first and last, western", {""}, 0, 2, {}, 0, kCallerIndex},
      {"first and last, turkish", {""}, 0, 3, {}, 0, kCallerIndex},
      {"first and last, east", {""}, 0, 4, {}, 0, kCallerIndex},
      {"east, inside a join", {"Acme", "z", "", "oo"}, 2, 4, {2, 3}, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lists.clearCalls();
    KeyLine line(c.words);
    line.tokens().token[c.nullSlot] = nullptr;
    EXPECT_EQ(line.run(c.language), 1);
    EXPECT_EQ(line.marked(), c.marked);
    EXPECT_EQ(line.count, c.count);
    EXPECT_EQ(line.index, c.index);
    EXPECT_EQ(line.tokens().token[c.nullSlot], nullptr);
  }
  EXPECT_TRUE(lists.asked(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, ""));
}

TEST(HostRecordTest, JoinsTooLongForTheBufferAreNoMatch) {
  cftest::ScopedWordLists lists;
  const std::string longWord(200, 'a');
  const std::string longerThanALine(300, 'b');
  for (int32_t language : kSelectors) {
    SCOPED_TRACE("language " + std::to_string(language));
    KeyLine three({longWord, longWord, longWord});
    three.run(language);
    EXPECT_TRUE(three.marked().empty());
    EXPECT_EQ(three.index, kCallerIndex);

    KeyLine huge({"Acme", longerThanALine, longerThanALine, "x"});
    huge.run(language);
    EXPECT_TRUE(huge.marked().empty());
  }
  // Forms after the long tokens are still joined and found.
  KeyLine german({longWord, longWord, "m", "b", "h"});
  german.run(2);
  EXPECT_EQ(german.marked(), (std::vector<int>{4}));
  EXPECT_EQ(german.count, 2);
  EXPECT_EQ(german.index, 4);

  KeyLine east({longWord, longWord, "z", "o", "o"});
  east.run(4);
  EXPECT_EQ(east.marked(), (std::vector<int>{3, 4}));
  EXPECT_EQ(east.count, 2);
  EXPECT_EQ(east.index, 4);
}

}  // namespace
