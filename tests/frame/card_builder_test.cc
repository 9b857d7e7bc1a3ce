// The test host's card builder: records as a recognizer host lays them out,
// and arena settings that leave an exact number of nodes to the library.
#include <gtest/gtest.h>

#include "support/card.h"

namespace {

using cftest::Box;
using cftest::Card;
using cftest::LineDraft;

TEST(CardBuilder, LinesBoxesAndEntriesInDocumentOrder) {
  Card card;
  card.block(1001);
  card.line("ab", FIELD_TEL, Box{10, 20, 50, 40});
  card.block(0);
  LineDraft draft;
  draft.text = "xyz";
  draft.charBoxes = {{5, 5, 9, 9}, {12, 6, 15, 10}, {20, 4, 24, 8}};
  // The line box encloses the three character boxes: smallest first value 5, smallest second 4,
  // largest third 24, largest fourth 10.
  draft.box = Box{5, 4, 24, 10};
  draft.direction = 3;
  draft.active = 0;
  LayoutNode* second = card.line(draft);
  card.emptyLine(FIELD_EMAIL);
  EXPECT_EQ(card.texts(), (std::vector<std::string>{"ab", "xyz", ""}));
  // The draft sets no code, so FIELD_UNASSIGNED is what the builder must supply by default.
  EXPECT_EQ(card.codes(), (std::vector<uint16_t>{FIELD_TEL, FIELD_UNASSIGNED, FIELD_EMAIL}));
  EXPECT_EQ(card.boxes()[0], (Box{10, 20, 50, 40}));
  EXPECT_EQ(Card::box(second->firstChild->next), (Box{12, 6, 15, 10}));
  EXPECT_EQ(card.entry(second).direction, 3);
  EXPECT_EQ(card.entry(second).charCount, 3);
  EXPECT_EQ(second->active, 0);
  EXPECT_EQ(card.tree()->firstBlock->id, 1001);
  // Entry 0 carries the last line id handed out: three lines, the empty one included, give 3, and
  // the two blocks add nothing.
  EXPECT_EQ(card.fields()[0].lastId, 3);
  EXPECT_EQ(card.validate(), "");
}

TEST(CardBuilder, FillArenaLeavesExactlyTheNodesAsked) {
  struct Case {
    // Covers 40 free nodes with steps of 16, a step as large as the whole 8192-node arena, and a
    // step of 3, which does not divide 8192 evenly.
    uint32_t growBy;
    int freeLeft;
  } cases[] = {{64, 0}, {64, 2}, {16, 40}, {8192, 5}, {8192, 0}, {3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "growBy " << c.growBy << " free " << c.freeLeft);
    Card card;
    card.setGrowBy(c.growBy);
    card.line("abc");
    card.fillArena(c.freeLeft);
    EXPECT_EQ(card.freeLeft(), c.freeLeft);
    EXPECT_EQ(card.validate(), "");
  }
}

}  // namespace
