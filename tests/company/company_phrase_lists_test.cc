// Which phrase lists the step asks, with which windows: the general lists of
// three, two and one words, the Turkish lists of one and two words for
// language 62 (and never the three-word list there), the mail domain of the
// general one-word list in every language. A list is asked only where its
// answer can change a label; each case puts the window whose answer decides
// and checks that it was asked and what it gave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/logo_name_cards.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::WordCall;
using cftest::WordOp;

constexpr WordOp G = WordOp::General;
constexpr WordOp T = WordOp::Turky;
constexpr uint16_t E = FIELD_EMAIL;
constexpr uint16_t U = FIELD_UNASSIGNED;
constexpr uint16_t C = FIELD_COMPANY;

struct ListCase {
  const char* name;
  int32_t language;
  WordCall deciding;   // the question whose answer decides the label
  WordCall neverAsked;  // a list the language never asks
  std::string line;    // an unassigned line 31 high, in lower case (the
                       // letter-height step never takes it)
};

// Every line follows "x@acmex.de", whose mail domain is "acmex".
const ListCase kCases[] = {
    {"general three-word phrase of a whole three-word line", 1,
     {G, LEXORIN_GENERAL_THREE_WORD_PHRASES, "fern blue bay"},
     {T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "bay"}, "fern blue bay"},
    {"general two-word phrase of the first two words", 1,
     {G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "acme group"},
     {T, LEXORIN_TURKISH_TWO_WORD_PHRASES, "acme group"}, "acme group ltd"},
    {"the mail domain, held by a word", 1,
     {G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "acmex"},
     {T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "acmexgroup"}, "acmexgroup gmbh"},
    {"Turkish two-word phrase of the first two words", 62,
     {T, LEXORIN_TURKISH_TWO_WORD_PHRASES, "acme grup"},
     {G, LEXORIN_GENERAL_THREE_WORD_PHRASES, "acme grup ltd"}, "acme grup ltd"},
    {"only the low 16 bits of the language count", 62 + 0x10000,
     {T, LEXORIN_TURKISH_TWO_WORD_PHRASES, "acme grup"},
     {G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "acme grup"}, "acme grup ltd"},
    {"language 62 asks the mail domain of the general list", 62,
     {G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "acmex"},
     {T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "acmex"}, "acmexgroup"},
};

TEST(CompanyPhraseLists, TheDecidingWindowIsAskedOfItsList) {
  for (const ListCase& c : kCases) {
    for (bool listed : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (listed ? ", listed" : ", not listed"));
      cftest::ScopedWordLists lists;
      if (listed) lists.add(c.deciding.op, c.deciding.list, c.deciding.word);
      cftest::Card card;
      card.line(cftest::lineAt("x@acmex.de", E, 10, 20));
      card.line(cftest::lineAt(c.line, U, 110, 31));
      cftest::findCompany(card, c.language);
      EXPECT_EQ(card.codes(), (std::vector<uint16_t>{E, listed ? C : U}));
      EXPECT_TRUE(lists.asked(c.deciding.op, c.deciding.list, c.deciding.word));
      EXPECT_FALSE(lists.asked(c.neverAsked.op, c.neverAsked.list, c.neverAsked.word));
    }
  }
}

// A window whose every answer gives the same label is not asked: on a line
// that nothing backs (no e-mail, web or company text, low, several words)
// no list can label, and none is asked.
TEST(CompanyPhraseLists, NoListIsAskedWhereNoAnswerCanLabel) {
  cftest::ScopedWordLists lists;
  lists.answerAll(1);
  cftest::Card card;
  card.line(cftest::lineAt("acme trading group ltd", U, 10, 20));
  cftest::findCompany(card);
  EXPECT_EQ(card.codes(), (std::vector<uint16_t>{U}));
  EXPECT_TRUE(lists.calls().empty());
}

}  // namespace
