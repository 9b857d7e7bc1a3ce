// The geometric neighbour searches on line boxes: the nearest line on the
// same row, and the nearest line below or above, with their bounds, the
// overlap rules, the inactive-line rule and the row check of the column
// search.
#include "text/neighbour.h"

#include <gtest/gtest.h>

#include "support/card.h"

namespace {

using cardfields::boxHeight;
using cardfields::findColumnNeighbour;
using cardfields::findRowNeighbour;
using cftest::Box;
using cftest::Card;
using cftest::LineDraft;

constexpr bool kLeft = true, kRight = false;
constexpr bool kBelow = true, kAbove = false;

// A boxed line; boxes are {left, top, right, bottom}.
LayoutNode* at(Card& card, Box box, int16_t active = 1) {
  LineDraft draft;
  draft.text = "x";
  draft.box = box;
  draft.active = active;
  return card.line(draft);
}

LayoutNode* row(Card& card, LayoutNode* line, uint32_t orientation, bool side) {
  return findRowNeighbour(card.page(), card.tree(), line, orientation, side);
}
LayoutNode* column(Card& card, LayoutNode* line, uint32_t orientation, bool side) {
  return findColumnNeighbour(card.page(), card.tree(), line, orientation, side);
}

TEST(Neighbour, BoxHeight) {
  struct Case {
    int16_t top, bottom;
    int height;
  } cases[] = {{100, 120, 21}, {100, 100, 2}, {120, 100, 22}, {0, 0, 2}, {5, 6, 2}};
  for (const Case& c : cases) {
    LayoutNode node{};
    node.top = c.top;
    node.bottom = c.bottom;
    EXPECT_EQ(boxHeight(&node), c.height) << c.top << ".." << c.bottom;
  }
}

TEST(Neighbour, RowNeighboursOnBothSides) {
  Card card;  // page 1000 x 600
  LayoutNode* a = at(card, {100, 100, 200, 120});
  LayoutNode* b = at(card, {230, 100, 330, 120});
  EXPECT_EQ(row(card, a, 0, kRight), b);
  EXPECT_EQ(row(card, b, 0, kLeft), a);
  EXPECT_EQ(row(card, a, 0, kLeft), nullptr);
  EXPECT_EQ(row(card, b, 0, kRight), nullptr);
}

TEST(Neighbour, RowBoundIsAFifthOfTheRowExtent) {
  struct Case {
    int16_t gap;
    uint32_t orientation;
    bool found;
  } cases[] = {
      {199, 0, true},  {200, 0, false},  // width 1000 / 5
      {199, 2, true},  {119, 1, true},   // height 600 / 5
      {120, 1, false}, {150, 3, false},
      {150, 0x100, true},                // only the low byte is read
      {0, 0, true},                      // touching boxes
      {-1, 0, false},                    // overlapping boxes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gap " << c.gap << " orientation " << c.orientation);
    Card card;
    LayoutNode* a = at(card, {100, 100, 200, 120});
    const auto left = static_cast<int16_t>(200 + c.gap);
    LayoutNode* b = at(card, {left, 100, static_cast<int16_t>(left + 50), 120});
    EXPECT_EQ(row(card, a, c.orientation, kRight), c.found ? b : nullptr);
    EXPECT_EQ(row(card, b, c.orientation, kLeft), c.found ? a : nullptr);
  }
}

TEST(Neighbour, RowNeedsEnoughVerticalOverlap) {
  // Heights 21: 5 * (overlap + 2) must exceed 63. With a second line 20
  // high it must exceed 60, which an overlap of 10 only equals.
  struct Case {
    int16_t top;
    bool found;
    int16_t span = 20;  // bottom - top of the second line
  } cases[] = {{100, true}, {109, true}, {110, false}, {119, false},
               {125, false}, {91, true}, {90, false},
               {109, true, 19}, {110, false, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.top << " span " << c.span);
    Card card;
    LayoutNode* a = at(card, {100, 100, 200, 120});
    LayoutNode* b = at(card, {250, c.top, 300, static_cast<int16_t>(c.top + c.span)});
    EXPECT_EQ(row(card, a, 0, kRight), c.found ? b : nullptr);
  }
}

TEST(Neighbour, TheNearestWinsAndTiesGoToTheFirstInDocumentOrder) {
  Card card;
  LayoutNode* a = at(card, {100, 100, 200, 120});
  at(card, {300, 100, 350, 120});  // farther, met first
  card.block(0);                   // lines of every block take part
  LayoutNode* near1 = at(card, {240, 100, 260, 120});
  at(card, {240, 102, 270, 121});  // the same gap, met later
  EXPECT_EQ(row(card, a, 0, kRight), near1);
}

TEST(Neighbour, AnInactiveNearestLineGivesNull) {
  // Only `active` 1 counts; the search does not fall back to the farther
  // active line.
  for (int16_t active : {0, 2, -1, 1}) {
    SCOPED_TRACE(active);
    Card card;
    LayoutNode* a = at(card, {100, 100, 200, 120});
    at(card, {300, 100, 350, 120});
    LayoutNode* nearest = at(card, {210, 100, 250, 120}, active);
    EXPECT_EQ(row(card, a, 0, kRight), active == 1 ? nearest : nullptr);
  }
  // An inactive line farther away does not matter.
  Card card;
  LayoutNode* a = at(card, {100, 100, 200, 120});
  LayoutNode* nearest = at(card, {210, 100, 250, 120});
  at(card, {300, 100, 350, 120}, /*active=*/0);
  EXPECT_EQ(row(card, a, 0, kRight), nearest);
}

TEST(Neighbour, ColumnNeighboursBelowAndAbove) {
  Card card;
  LayoutNode* a = at(card, {100, 100, 500, 120});
  LayoutNode* b = at(card, {100, 130, 500, 150});
  EXPECT_EQ(column(card, a, 0, kBelow), b);
  EXPECT_EQ(column(card, b, 0, kAbove), a);
  EXPECT_EQ(column(card, a, 0, kAbove), nullptr);
  EXPECT_EQ(column(card, b, 0, kBelow), nullptr);
}

TEST(Neighbour, ColumnGapBoundsAndOverlap) {
  // `line` is 21 high: the bound is the smaller of extent / 5 and 42.
  struct Case {
    int16_t gap;
    int16_t lineHeight;
    uint32_t orientation;
    bool found;
  } cases[] = {
      {41, 21, 0, true},    {42, 21, 0, false},
      {-20, 21, 0, true},   {-22, 21, 0, true},  // boxes may overlap by 22
      {-23, 21, 0, false},
      {119, 200, 0, true},  {120, 200, 0, false},  // 600 / 5
      {199, 200, 1, true},  {200, 200, 1, false},  // 1000 / 5
      {150, 200, 0x101, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gap " << c.gap << " height " << c.lineHeight
                                    << " orientation " << c.orientation);
    Card card;
    card.setPage(1000, 600);
    const auto bottom = static_cast<int16_t>(10 + c.lineHeight - 1);
    LayoutNode* a = at(card, {100, 10, 500, bottom});
    const auto top = static_cast<int16_t>(bottom + c.gap);
    LayoutNode* b = at(card, {100, top, 500, static_cast<int16_t>(top + 20)});
    EXPECT_EQ(column(card, a, c.orientation, kBelow), c.found ? b : nullptr);
  }
}

TEST(Neighbour, ColumnNeedsHalfTheNarrowerWidthOfOverlap) {
  struct Case {
    int16_t left, right;
    bool found;
  } cases[] = {
      // twice the overlap against the narrower width
      {100, 300, true},   // 2 * 200 > 201
      {350, 600, true},   // 2 * 150 > 251
      {400, 600, false},  // 2 * 100 = 200, not above 201
      {400, 599, false},  // 2 * 100 = 200, equal to the narrower width
      {399, 599, true},   // 2 * 101 > 201
      {450, 600, false},  // 2 * 50 < 151
      {500, 600, false},  // touching only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << ".." << c.right);
    Card card;
    LayoutNode* a = at(card, {100, 100, 500, 120});
    LayoutNode* b = at(card, {c.left, 130, c.right, 150});
    EXPECT_EQ(column(card, a, 0, kBelow), c.found ? b : nullptr);
  }
}

TEST(Neighbour, ColumnAnswersWithALineFurtherLeftOnTheNearestRow) {
  Card card;
  LayoutNode* a = at(card, {100, 100, 500, 120});
  at(card, {300, 130, 600, 150});                    // gap 10
  LayoutNode* left = at(card, {90, 133, 250, 153});  // gap 13, left edge closer
  EXPECT_EQ(column(card, a, 0, kBelow), left);

  // When the line to the left is inactive the row search gives null and
  // the nearer line is taken.
  Card other;
  LayoutNode* b = at(other, {100, 100, 500, 120});
  LayoutNode* nearer2 = at(other, {300, 130, 600, 150});
  at(other, {90, 133, 250, 153}, /*active=*/0);
  EXPECT_EQ(column(other, b, 0, kBelow), nearer2);
}

TEST(Neighbour, ColumnKeepsTheGapOfTheLineItFoundNotOfTheOneItTook) {
  // The nearest line below (gap 10) hands over to its left neighbour; a later
  // line with gap 12 does not displace it although the left line's own gap
  // is 15.
  Card card;
  LayoutNode* a = at(card, {100, 100, 500, 120});
  at(card, {300, 130, 600, 150});
  LayoutNode* left = at(card, {100, 135, 250, 150});
  at(card, {200, 132, 480, 152});
  EXPECT_EQ(column(card, a, 0, kBelow), left);
}

TEST(Neighbour, AnInactiveColumnAnswerGivesNull) {
  Card card;
  LayoutNode* a = at(card, {100, 100, 500, 120});
  at(card, {100, 125, 500, 145}, /*active=*/0);
  at(card, {100, 130, 500, 150});
  EXPECT_EQ(column(card, a, 0, kBelow), nullptr);
}

TEST(Neighbour, ASingleLineHasNoNeighbours) {
  Card card;
  LayoutNode* a = at(card, {100, 100, 500, 120});
  for (bool side : {true, false}) {
    EXPECT_EQ(row(card, a, 0, side), nullptr);
    EXPECT_EQ(column(card, a, 0, side), nullptr);
  }
}

}  // namespace
