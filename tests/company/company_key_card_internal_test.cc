// FindCompKey on records read from card lines the way a host prepares
// them: initTokens and extractLine, with the raw text as the line text.
// Designators written with full stops reach the finder as single letters.
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "gtest/gtest.h"
#include "support/card.h"
#include "support/fake_wordlists.h"
#include "text/line_text.h"

namespace {

using cftest::WordOp;

struct Found {
  std::vector<std::string> tokens;
  std::vector<int> marked;
  int count;
  int index;
};

Found findOnLine(const std::string& text, int32_t language) {
  cftest::Card card;
  const LayoutNode* line = card.line(text);
  cardfields::LineText read;
  EXPECT_TRUE(read.read(line));
  int16_t count = 0;
  int16_t index = -1;
  EXPECT_EQ(FindCompKey(&read.tokens, &count, &index, read.copy, language), 1);
  Found found{{}, {}, count, index};
  for (int k = 0; k < read.count(); ++k) {
    found.tokens.push_back(read.token(k));
    if (read.tokens.marks[k] != 0) found.marked.push_back(k);
  }
  return found;
}

TEST(CompanyKeyCardTest, DottedDesignatorsAreFoundAsLetters) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::EstEup, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "Sp");
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "PT");
  struct Case {
    const char* text;
    int32_t language;
    std::vector<std::string> tokens;
    std::vector<int> marked;
    int count;
    int index;
  };
  const Case cases[] = {
      {"ACME S.A.", 2, {"ACME", "S", "A"}, {1, 2}, 1, 1},
      {"Acme U.S.A.", 2, {"Acme", "U", "S", "A"}, {}, 0, -1},
      {"Werk GmbH & Co. KG", 4, {"Werk", "GmbH", "Co", "KG"}, {3}, 1, 3},
      {"Acme Sp. z o.o.", 4, {"Acme", "Sp", "z", "o", "o"}, {1, 3, 4}, 3, 4},
      {"Acme P.L.C.", 1, {"Acme", "P", "L", "C"}, {3}, 1, 3},
      {"PT. Maju Jaya", 1, {"PT", "Maju", "Jaya"}, {0}, 1, 0},
      {"P.T. Maju Jaya", 1, {"P", "T", "Maju", "Jaya"}, {1}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Found found = findOnLine(c.text, c.language);
    EXPECT_EQ(found.tokens, c.tokens);
    EXPECT_EQ(found.marked, c.marked);
    EXPECT_EQ(found.count, c.count);
    EXPECT_EQ(found.index, c.index);
  }
}

TEST(CompanyKeyCardTest, TurkishMarkersAreReadFromTheRawText) {
  cftest::ScopedWordLists lists;
  // "A.S." with the capital s-cedilla of code page 1254: the full stops are
  // gone from the tokens but not from the raw text.
  const Found found = findOnLine("ACME A.\xDE.", 3);
  EXPECT_EQ(found.tokens, (std::vector<std::string>{"ACME", "A", "\xDE"}));
  EXPECT_EQ(found.marked, (std::vector<int>{2}));
  EXPECT_EQ(found.count, 1);
  EXPECT_EQ(found.index, 2);
}

}  // namespace
