// The node pool on the host's arena, line and character removal, and the
// line split, checked against the records a host sees afterwards.
#include "text/node_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/card.h"

namespace {

using cardfields::allocNode;
using cardfields::carveNodes;
using cardfields::freeNode;
using cardfields::initNode;
using cardfields::insertLine;
using cardfields::removeChar;
using cardfields::removeLine;
using cardfields::splitLine;
using cftest::Box;
using cftest::Card;
using cftest::LineDraft;

// NodeBox lists left, bottom, right, top, extra, unlike Box with its left, top, right, bottom.
// Five different values make a mix-up of two members show.
constexpr NodeBox kBox = {1, 2, 3, 4, 5};
// The box of a line none of whose characters has a box: left and top start high and right and
// bottom start at 0, so that the first boxed character can replace them.
const Box kEmptyLineBox = {9999, 9999, 0, 0};  // left, top, right, bottom

LayoutNode* alloc(Card& card) {
  return allocNode(card.tree(), kBox, 7, nullptr, nullptr, nullptr, nullptr);
}

// Everything of the tree record and entry 0 that a refused operation must
// leave as it was.
struct Snapshot {
  // The comparison is byte by byte, so it also covers the free list head, `carved` and the
  // counters, which a half-done operation would have moved. Take the snapshot after the last setup
  // call, since fillArena and setLastId change these records too.
  LayoutTree tree;
  FieldEntry entry0;
  std::string dump;
  explicit Snapshot(Card& card)
      : tree(*card.tree()), entry0(card.fields()[0]), dump(card.dump()) {}
  void expectSame(Card& card) const {
    EXPECT_EQ(std::memcmp(&tree, card.tree(), sizeof tree), 0) << "tree record changed";
    EXPECT_EQ(std::memcmp(&entry0, &card.fields()[0], sizeof entry0), 0) << "entry 0 changed";
    EXPECT_EQ(card.dump(), dump);
  }
};

TEST(NodePool, CarveLinksRecordsInAddressOrder) {
  LayoutNode nodes[5];
  // The 0xAB fill makes a link that was never written differ from a null one, which the checks on
  // nodes[1] below rely on.
  std::memset(nodes, 0xAB, sizeof nodes);
  EXPECT_EQ(carveNodes(nodes, 5), &nodes[4]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(nodes[i].next, &nodes[i + 1]);
  EXPECT_EQ(nodes[4].next, nullptr);

  // A count of 0 is handled like 1: the first record is still terminated, and nothing past it is
  // written.
  for (uint32_t count : {0u, 1u}) {
    std::memset(nodes, 0xAB, sizeof nodes);
    carveNodes(nodes, count);
    EXPECT_EQ(nodes[0].next, nullptr) << count;
    EXPECT_NE(nodes[1].next, nullptr) << count;  // untouched
  }
  EXPECT_EQ(carveNodes(nodes, 1), &nodes[0]);
}

TEST(NodePool, InitNodeWritesBoxKindLinksAndClearsActiveIdRecognised) {
  LayoutNode node;
  std::memset(&node, 0xAB, sizeof node);
  // Only the addresses of these four matter. They differ, so two swapped link arguments would be
  // noticed.
  LayoutNode a, b, c, d;
  initNode(&node, kBox, 3, &a, &b, &c, &d);
  EXPECT_EQ(node.left, 1);
  EXPECT_EQ(node.bottom, 2);
  EXPECT_EQ(node.right, 3);
  EXPECT_EQ(node.top, 4);
  EXPECT_EQ(node.extra, 5);
  EXPECT_EQ(node.kind, 3);
  EXPECT_EQ(node.prev, &a);
  EXPECT_EQ(node.next, &b);
  EXPECT_EQ(node.parent, &c);
  EXPECT_EQ(node.firstChild, &d);
  EXPECT_EQ(node.active, 0);
  EXPECT_EQ(node.id, 0);
  EXPECT_EQ(node.recognised, 0);
  EXPECT_EQ(node.code, 0xABAB);  // other members keep what they held
}

TEST(NodePool, FirstAllocationsCarveGrowByRecords) {
  Card card;  // growBy 64, nothing carved yet
  LayoutTree* tree = card.tree();
  LayoutNode* first = alloc(card);
  EXPECT_EQ(first, &tree->nodes[0]);
  EXPECT_EQ(tree->carved, 64u);
  EXPECT_EQ(alloc(card), &tree->nodes[1]);
  // The first call carved 64 records and took nodes[0]; the second took nodes[1] from the free
  // list without carving, which leaves nodes[2] at its head.
  EXPECT_EQ(tree->freeList, &tree->nodes[2]);
  EXPECT_EQ(tree->nodeCount, 2);
  EXPECT_EQ(first->kind, 7);
  EXPECT_EQ(first->left, 1);
}

TEST(NodePool, RefillStopsAtTheEndOfTheArena) {
  Card card;
  // Growing by 16 would run past the arena of 8192 records, as only 2 are left uncarved. The
  // refill has to be cut to those 2, and the third allocation then returns null without touching
  // `carved` or `nodeCount`.
  card.setGrowBy(16);
  card.fillArena(2);  // carved 8190, free list empty
  LayoutTree* tree = card.tree();
  ASSERT_EQ(tree->carved, 8190u);
  const int inUse = tree->nodeCount;
  EXPECT_EQ(alloc(card), &tree->nodes[8190]);
  EXPECT_EQ(tree->carved, 8192u);
  EXPECT_EQ(alloc(card), &tree->nodes[8191]);
  EXPECT_EQ(alloc(card), nullptr);
  EXPECT_EQ(tree->carved, 8192u);
  EXPECT_EQ(tree->nodeCount, inUse + 2);
}

TEST(NodePool, AGrowByOfZeroStillCarvesOneRecordAtATime) {
  Card card;
  // Each allocation finds the free list empty and carves a single record, so `carved` equals the
  // number of calls. Taken literally, a step of 0 would never provide a node.
  card.setGrowBy(0);
  EXPECT_EQ(alloc(card), &card.tree()->nodes[0]);
  EXPECT_EQ(alloc(card), &card.tree()->nodes[1]);
  EXPECT_EQ(card.tree()->carved, 2u);
}

TEST(NodePool, AFreedNodeIsTheNextHandedOut) {
  Card card;
  // With one record per refill the free list is empty after each of the two allocations, so an
  // unchanged `carved` of 2 proves that the later ones reuse freed nodes.
  card.setGrowBy(1);
  LayoutNode* a = alloc(card);
  LayoutNode* b = alloc(card);
  EXPECT_EQ(card.tree()->carved, 2u);
  freeNode(card.tree(), a);
  EXPECT_EQ(card.tree()->nodeCount, 1);
  EXPECT_EQ(alloc(card), a);
  // The free list is last in, first out: freeing b and then a hands out a first and b second.
  freeNode(card.tree(), b);
  freeNode(card.tree(), a);
  EXPECT_EQ(alloc(card), a);
  EXPECT_EQ(alloc(card), b);
  EXPECT_EQ(card.tree()->carved, 2u);
}

TEST(NodePool, InsertLineAtTheFrontBetweenAndAtTheEnd) {
  Card card;
  LayoutNode* block = card.block(0);
  LayoutNode* l1 = card.line("one");
  LayoutNode* l2 = card.line("two");
  LayoutTree* tree = card.tree();

  // The two line arguments are the future neighbours, previous then next. Null for the previous
  // one makes the new line the block's first child, and null for the next one puts it at the end.
  LayoutNode* front = insertLine(tree, block, nullptr, l1, kBox);
  LayoutNode* middle = insertLine(tree, block, l1, l2, kBox);
  LayoutNode* end = insertLine(tree, block, l2, nullptr, kBox);
  ASSERT_NE(front, nullptr);
  ASSERT_NE(middle, nullptr);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(card.lines(), (std::vector<LayoutNode*>{front, l1, middle, l2, end}));
  EXPECT_EQ(block->firstChild, front);
  EXPECT_EQ(tree->lineCount, 5);
  for (LayoutNode* n : {front, middle, end}) {
    EXPECT_EQ(n->kind, 3);
    EXPECT_EQ(n->parent, block);
    EXPECT_EQ(n->firstChild, nullptr);
    EXPECT_EQ(n->top, 4);
    // insertLine gives the node no id. The caller has to assign one and raise `lastId` with it;
    // here the three new lines get consecutive ids before the card is validated.
    n->id = card.fields()[0].lastId + 1;  // a host would give it an entry
    card.setLastId(static_cast<uint16_t>(n->id));
  }
  EXPECT_EQ(card.validate(), "");
}

TEST(NodePool, InsertLineIntoAFullArenaChangesNothing) {
  Card card;
  LayoutNode* block = card.block(0);
  LayoutNode* l1 = card.line("one");
  card.fillArena(0);
  const Snapshot before(card);
  EXPECT_EQ(insertLine(card.tree(), block, l1, nullptr, kBox), nullptr);
  before.expectSame(card);
  // The neighbour's link is checked separately: it must not be written before a node has been
  // obtained.
  EXPECT_EQ(l1->next, nullptr);
}

TEST(NodePool, RemoveCharFirstMiddleAndLast) {
  Card card;
  LayoutNode* line = card.line("abcde");
  LayoutTree* tree = card.tree();
  const int nodes = tree->nodeCount;
  LayoutNode* a = line->firstChild;
  LayoutNode* c = a->next->next;
  LayoutNode* e = c->next->next;
  removeChar(tree, c);
  EXPECT_EQ(Card::text(line), "abde");
  // The freed character becomes the head of the free list, so its `next` no longer leads along the
  // line. Fetch any following node before removing one.
  EXPECT_EQ(tree->freeList, c);
  // Removing the first character must also move the line's `firstChild` on, here to b; removing
  // the last one has no successor to relink.
  removeChar(tree, a);
  removeChar(tree, e);
  EXPECT_EQ(Card::text(line), "bd");
  EXPECT_EQ(line->firstChild->code, 'b');
  EXPECT_EQ(tree->charCount, 2);
  EXPECT_EQ(tree->nodeCount, nodes - 3);
  EXPECT_EQ(card.validate(), "");
}

TEST(NodePool, RemoveLineFreesItsCharactersAndKeepsItsEntry) {
  Card card;
  LayoutNode* block = card.block(0);
  LayoutNode* first = card.line("ab", FIELD_TEL);
  LayoutNode* second = card.line("xyz");
  LayoutTree* tree = card.tree();
  const int nodes = tree->nodeCount;
  const FieldEntry entry = card.entry(first);
  removeLine(tree, first);
  EXPECT_EQ(block->firstChild, second);
  EXPECT_EQ(second->prev, nullptr);
  EXPECT_EQ(tree->lineCount, 1);
  EXPECT_EQ(tree->charCount, 3);
  // Three nodes go back to the pool: the line itself and its characters a and b. The three
  // characters of the second line remain counted.
  EXPECT_EQ(tree->nodeCount, nodes - 3);
  // The first line has id 1, so its entry is fields[1]. Removal leaves it as it was, and the ids
  // of other lines still index the same entries.
  EXPECT_EQ(std::memcmp(&entry, &card.fields()[1], sizeof entry), 0);
  EXPECT_EQ(card.validate(), "");
  removeLine(tree, second);
  EXPECT_EQ(block->firstChild, nullptr);
  EXPECT_EQ(tree->lineCount, 0);
  EXPECT_EQ(card.validate(), "");
}

TEST(LineSplit, MovesTheFirstCharactersIntoANewLineBeforeTheOld) {
  Card card;
  LayoutNode* block = card.block(0);
  LayoutNode* before = card.line("before", FIELD_NAME);
  LineDraft draft;
  draft.text = "0123456789";
  draft.code = FIELD_TEL;
  draft.direction = 2;
  for (int i = 0; i < 10; ++i) {
    const auto x = static_cast<int16_t>(100 + 10 * i);
    // Top falls and bottom grows with i, so the extremes of each half come from its last
    // character, while left comes from its first boxed one. A box taken from the first character
    // alone would fail.
    draft.charBoxes.push_back(Box{x, static_cast<int16_t>(50 - i), static_cast<int16_t>(x + 8),
                                  static_cast<int16_t>(70 + i)});
  }
  draft.unboxed = {0};  // contributes nothing to the new line's box
  LayoutNode* line = card.line(draft);
  card.line("after");
  FieldEntry* fields = card.fields();
  const uint16_t lastId = fields[0].lastId;
  FieldEntry& next = fields[lastId + 1];
  // These values are set beforehand to tell members the split writes from members it leaves alone;
  // with zeros, clearing one by mistake would go unnoticed.
  next.spare = 0x7777;    // written: 0
  next.reserved0 = 0x5A;  // bytes of the new entry the split does not write
  next.lastId = 0x1234;
  next.reserved1 = 0x4321;

  ASSERT_TRUE(splitLine(card.tree(), fields, block, line, 4, 0));
  // The new line is placed before the old one, so it is reached through `prev`, and `line` stays
  // valid as the remainder.
  LayoutNode* made = line->prev;
  ASSERT_NE(made, before);
  EXPECT_EQ(made->prev, before);
  EXPECT_EQ(card.texts(), (std::vector<std::string>{"before", "0123", "456789", "after"}));
  EXPECT_EQ(made->id, lastId + 1);
  EXPECT_EQ(fields[0].lastId, lastId + 1);
  EXPECT_EQ(made->active, 1);
  EXPECT_EQ(made->kind, 3);
  EXPECT_EQ(made->parent, block);
  const FieldEntry& e = fields[made->id];
  EXPECT_EQ(e.code, FIELD_UNASSIGNED);
  EXPECT_EQ(e.charCount, 4);
  EXPECT_EQ(e.spare, 0);
  // The direction comes from the block type and the orientation passed in, 0 and 0 here, and is
  // not copied from the old line, which has 2.
  EXPECT_EQ(e.direction, 1);
  EXPECT_EQ(e.reserved0, 0x5A);
  EXPECT_EQ(e.lastId, 0x1234);
  EXPECT_EQ(e.reserved1, 0x4321);
  // The old line keeps its id, code and direction; its count drops by 4.
  EXPECT_EQ(card.entry(line).code, FIELD_TEL);
  EXPECT_EQ(card.entry(line).charCount, 6);
  EXPECT_EQ(card.entry(line).direction, 2);
  // Boxes: the unboxed character 0 is left out of the new line's box.
  EXPECT_EQ(Card::box(made), (Box{110, 47, 138, 73}));
  // Characters 4 to 9 remain: left 100 + 40, top 50 - 9, right 190 + 8, bottom 70 + 9. The old
  // line's box is computed anew from what it still holds.
  EXPECT_EQ(Card::box(line), (Box{140, 41, 198, 79}));
  EXPECT_EQ(card.tree()->lineCount, 4);
  EXPECT_EQ(card.validate(), "");
}

TEST(LineSplit, TheWholeLineLeavesTheOldLineEmptyWithTheStartBox) {
  Card card;
  LayoutNode* block = card.block(0);
  LayoutNode* line = card.line("abc", FIELD_EMAIL);
  ASSERT_TRUE(splitLine(card.tree(), card.fields(), block, line, 3, 0));
  EXPECT_EQ(block->firstChild, line->prev);  // the first line of the block
  // The old line is not removed when its last character leaves. It stays linked with its entry and
  // a count of 0, and a caller that does not want it must call removeLine.
  EXPECT_EQ(card.texts(), (std::vector<std::string>{"abc", ""}));
  EXPECT_EQ(line->firstChild, nullptr);
  EXPECT_EQ(card.entry(line).charCount, 0);
  EXPECT_EQ(Card::box(line), kEmptyLineBox);
  EXPECT_EQ(line->bottom, 0);
  EXPECT_EQ(card.validate(), "");
}

TEST(LineSplit, ALineWithoutBoxedCharactersKeepsTheStartBox) {
  Card card;
  LayoutNode* block = card.block(0);
  LineDraft draft;
  draft.text = "abcd";
  // Exactly the two characters that move have no box, so nothing contributes to the new line's
  // box.
  draft.unboxed = {0, 1};
  LayoutNode* line = card.line(draft);
  ASSERT_TRUE(splitLine(card.tree(), card.fields(), block, line, 2, 0));
  EXPECT_EQ(Card::box(line->prev), kEmptyLineBox);
}

TEST(LineSplit, MovesAtMostWhatTheLineHolds) {
  struct Case {
    int16_t count;
    int moved;
  } cases[] = {{0, 0}, {-3, 0}, {3, 3}, {5, 5}, {9, 5}, {32767, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Card card;
    LayoutNode* block = card.block(0);
    LineDraft draft;
    draft.text = "abcde";
    draft.charCount = 12;  // the host's count need not match the characters
    LayoutNode* line = card.line(draft);
    ASSERT_TRUE(splitLine(card.tree(), card.fields(), block, line, c.count, 0));
    LayoutNode* made = line->prev;
    EXPECT_EQ(Card::text(made), std::string("abcde").substr(0, c.moved));
    EXPECT_EQ(card.entry(made).charCount, c.moved);
    // The old count is reduced by the number actually moved and not recounted: asking for 9 moves
    // 5 and leaves 12 - 5 = 7, although no character remains.
    EXPECT_EQ(card.entry(line).charCount, 12 - c.moved);
    EXPECT_EQ(card.validate(), "");
  }
}

TEST(LineSplit, DirectionClassOfTheNewLine) {
  struct Case {
    int32_t blockType;
    uint32_t orientation;
    uint8_t direction;
  } cases[] = {
      {1001, 0, 3}, {1001, 1, 4}, {1001, 2, 4}, {1001, 3, 3}, {1001, 0x101, 4},
      {0, 0, 1},    {0, 1, 1},    {0, 2, 2},    {0, 3, 2},    {7, 0x203, 2},
      {1000, 3, 2}, {7, 0x100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blockType << "/" << c.orientation);
    Card card;
    LayoutNode* block = card.block(c.blockType);
    LayoutNode* line = card.line("ab");
    // Set to 4 to show that the old line's own direction is neither recomputed nor passed on to
    // the new line.
    card.entry(line).direction = 4;
    ASSERT_TRUE(splitLine(card.tree(), card.fields(), block, line, 1, c.orientation));
    EXPECT_EQ(card.entry(line->prev).direction, c.direction);
    EXPECT_EQ(card.entry(line).direction, 4);
  }
}

TEST(LineSplit, RefusedWithoutANodeOrALineId) {
  // No node left: the arena is used up.
  {
    Card card;
    LayoutNode* block = card.block(0);
    LayoutNode* line = card.line("abcdef", FIELD_TEL);
    card.fillArena(0);
    const Snapshot before(card);
    EXPECT_FALSE(splitLine(card.tree(), card.fields(), block, line, 3, 0));
    before.expectSame(card);
  }
  // No line id left: 65535 was handed out, the next would wrap to entry 0.
  // Nothing is taken from the pool either (carved stays, the free list is
  // empty).
  {
    Card card;
    LayoutNode* block = card.block(0);
    LayoutNode* line = card.line("abcdef", FIELD_TEL);
    card.setLastId(65535);
    // Eight records stay uncarved, so a node could be had and the refusal is due to the id alone.
    // Allocating before the id check would raise `carved` and fail the snapshot.
    card.fillArena(8);
    const Snapshot before(card);
    EXPECT_FALSE(splitLine(card.tree(), card.fields(), block, line, 3, 0));
    before.expectSame(card);
    EXPECT_EQ(Card::text(line), "abcdef");
    EXPECT_EQ(card.validate(), "");
  }
  // The last id is still handed out.
  {
    Card card;
    LayoutNode* block = card.block(0);
    LayoutNode* line = card.line("abcdef", FIELD_TEL);
    // 65534 + 1 = 65535 still fits the 16-bit id, so this split succeeds and uses the last entry
    // of the table; the next one would be refused.
    card.setLastId(65534);
    ASSERT_TRUE(splitLine(card.tree(), card.fields(), block, line, 3, 0));
    EXPECT_EQ(line->prev->id, 65535);
    EXPECT_EQ(card.fields()[65535].code, FIELD_UNASSIGNED);
    EXPECT_EQ(card.fields()[0].lastId, 65535);
  }
}

TEST(LineSplit, RemovingTheEmptiedLineAfterASplit) {
  Card card;
  LayoutNode* block = card.block(0);
  card.line("head");
  LayoutNode* line = card.line("abc");
  ASSERT_TRUE(splitLine(card.tree(), card.fields(), block, line, 3, 0));
  // removeLine frees the characters still linked to the line. The three that moved now belong to
  // the new line and must survive.
  removeLine(card.tree(), line);
  EXPECT_EQ(card.texts(), (std::vector<std::string>{"head", "abc"}));
  EXPECT_EQ(card.validate(), "");
}

}  // namespace
