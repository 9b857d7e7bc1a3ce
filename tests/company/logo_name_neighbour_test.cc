// The address neighbour: the line above or below an address line, on the
// side its direction class gives, is the company line when it has two or
// more words and ends in a word of list 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/logo_name_cards.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::WordOp;

constexpr uint16_t A = FIELD_ADDRESS;
constexpr uint16_t U = FIELD_UNASSIGNED;
constexpr uint16_t C = FIELD_COMPANY;

struct Row {
  std::string text;
  uint16_t code;
  int top;
  // The low bit picks the side: 1 looks below the address line, 2 above it. Rows that leave it out
  // look below.
  uint8_t direction = 1;
};

// Lines 20 high spanning x 100 to 500, so lines 11 pixels apart are column
// neighbours (the bound is twice the height).
void build(cftest::Card& card, const std::vector<Row>& rows) {
  // A row at top 200 ends at 219, so one at 230 starts 11 pixels below it, and one at 170, ending
  // at 189, lies 11 above. Both are well inside the bound of 40.
  for (const Row& r : rows) {
    cftest::LineDraft draft;
    draft.text = r.text;
    draft.code = r.code;
    draft.direction = r.direction;
    draft.box = cftest::Box{100, static_cast<int16_t>(r.top), 500,
                            static_cast<int16_t>(r.top + 19)};
    card.line(draft);
  }
}

struct NeighbourCase {
  const char* name;
  std::vector<Row> lines;
  std::vector<uint16_t> expected;
};

// In the first two cases both neighbours end in Group, so only the direction decides between them.
// In the last, the line under First Road fails on Ltd and the search goes on to Second Road;
// Initech Group would qualify too, but Globex Group has already ended the step. The pairs stand
// far apart, 99 to 300 for the first two, so no address line reaches another pair's neighbour.
const NeighbourCase kCases[] = {
    {"direction 1 looks below",
     {{"Acme Holding Group", U, 170}, {"12 Main Street", A, 200, 1},
      {"Acme Trading Group", U, 230}},
     {U, A, C}},
    {"direction 2 looks above",
     {{"Acme Holding Group", U, 170}, {"12 Main Street", A, 200, 2},
      {"Acme Trading Group", U, 230}},
     {C, A, U}},
    {"a neighbour whose last word is not in the list",
     {{"12 Main Street", A, 200}, {"Acme Trading Ltd", U, 230}},
     {A, U}},
    {"a neighbour that has a field already",
     {{"12 Main Street", A, 200}, {"Acme Trading Group", FIELD_TITLE, 230}},
     {A, FIELD_TITLE}},
    {"the first address line that succeeds ends the step",
     {{"1 First Road", A, 50}, {"Acme Trading Ltd", U, 80},
      {"2 Second Road", A, 300}, {"Globex Group", U, 330},
      {"3 Third Road", A, 450}, {"Initech Group", U, 480}},
     {A, U, A, C, A, U}},
};

TEST(LogoNameNeighbour, LabelsTheNeighbourOnTheDirectionsSide) {
  for (const NeighbourCase& c : kCases) {
    SCOPED_TRACE(c.name);
    cftest::ScopedWordLists lists;
    // Group is the only listed word, and only in the endings list, so Ltd fails and the phrase
    // step, which asks other lists, gets no hit.
    lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Group");
    cftest::Card card;
    build(card, c.lines);
    cftest::findCompany(card);
    EXPECT_EQ(card.codes(), c.expected) << card.dump();
  }
}

// The phrase step lowers its words before asking, but this step must pass GROUP in its capitals.
// All lines are 20 high, so the capitals are no taller than the page's mean and the letter-height
// step cannot supply the label instead.
TEST(LogoNameNeighbour, AsksListTwoWithTheLastWordAsItStands) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "GROUP");
  cftest::Card card;
  build(card, {{"12 Main Street", A, 200}, {"ACME TRADING GROUP", U, 230}});
  cftest::findCompany(card);
  EXPECT_EQ(card.codes(), (std::vector<uint16_t>{A, C}));
  EXPECT_TRUE(lists.asked(WordOp::General, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "GROUP"));
}

TEST(LogoNameNeighbour, ASingleWordNeighbourIsNeverTheCompany) {
  cftest::ScopedWordLists lists;
  // Every list question is answered yes, so only the word count can keep Group from being labelled
  // here. The phrase step does not take it either: a listed line of one word must be over 50 high,
  // and this one is 20.
  lists.answerAll(1);
  cftest::Card card;
  build(card, {{"12 Main Street", A, 200}, {"Group", U, 230}});
  cftest::findCompany(card);
  EXPECT_EQ(card.codes(), (std::vector<uint16_t>{A, U}));
  // Other steps may ask their own lists, so only questions to the endings list count as failures:
  // the word count has to be checked before the list is asked.
  for (const cftest::WordCall& call : lists.calls()) {
    EXPECT_FALSE(call.op == WordOp::General &&
                 call.list == LEXORIN_GENERAL_COMPANY_NAME_ENDINGS) << call.word;
  }
}

}  // namespace
