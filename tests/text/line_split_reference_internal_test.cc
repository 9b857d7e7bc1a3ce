// The line split against the split written out step by step as the rules
// give it (insert the new line, unlink the characters one by one onto the
// front of its list, reverse the list, count, number, fill the entry, then
// recompute both boxes from scratch): on generated cards of several blocks,
// with boxes of every value (negative, extreme, none), unrecognised
// characters, empty lines, counts of 0, 1, all, more than the line holds and
// below 0, a nearly full or full arena and the last line id, both splits
// must leave every record the same. Seeded, so every run builds the same
// cards.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/card.h"
#include "text/document.h"
#include "text/node_pool.h"

namespace cardfields {
namespace {

using cftest::Box;
using cftest::Card;
using cftest::CardStorage;
using cftest::LineDraft;

// The plain split.
void refUnlink(LayoutNode* node) {
  if (node->next != nullptr) node->next->prev = node->prev;
  if (node->prev != nullptr) {
    node->prev->next = node->next;
  } else {
    node->parent->firstChild = node->next;
  }
}

void refBox(LayoutNode* line) {
  int16_t left = 9999, top = 9999, right = 0, bottom = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr; ch = ch->next) {
    if (ch->left == -1) continue;
    if (ch->left < left) left = ch->left;
    if (ch->top < top) top = ch->top;
    if (ch->right > right) right = ch->right;
    if (ch->bottom > bottom) bottom = ch->bottom;
  }
  line->left = left;
  line->top = top;
  line->right = right;
  line->bottom = bottom;
}

bool refSplit(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
              LayoutNode* line, int16_t count, uint32_t orientation) {
  if (fields[0].lastId == 0xFFFF) return false;
  LayoutNode* part = insertLine(tree, block, line->prev, line, NodeBox{0, 0, 0, 0, 0});
  if (part == nullptr) return false;
  int moved = 0;
  for (; moved < count && line->firstChild != nullptr; ++moved) {
    LayoutNode* ch = line->firstChild;
    refUnlink(ch);
    ch->prev = nullptr;
    ch->next = part->firstChild;
    if (part->firstChild != nullptr) part->firstChild->prev = ch;
    part->firstChild = ch;
    ch->parent = part;
  }
  LayoutNode* last = nullptr;
  for (LayoutNode* ch = part->firstChild; ch != nullptr;) {
    LayoutNode* following = ch->next;
    ch->next = ch->prev;
    ch->prev = following;
    last = ch;
    ch = following;
  }
  part->firstChild = last;
  const uint32_t o = orientation & 0xFF;
  const uint8_t direction = block->id == 1001 ? ((o == 1 || o == 2) ? 4 : 3)
                                              : ((o == 2 || o == 3) ? 2 : 1);
  fields[line->id].charCount = static_cast<uint16_t>(fields[line->id].charCount - moved);
  part->active = 1;
  part->kind = 3;
  fields[0].lastId = static_cast<uint16_t>(fields[0].lastId + 1);
  part->id = fields[0].lastId;
  FieldEntry& entry = fields[part->id];
  entry.spare = 0;
  entry.direction = direction;
  entry.charCount = static_cast<uint16_t>(moved);
  entry.code = FIELD_UNASSIGNED;
  refBox(part);
  refBox(line);
  return true;
}

// One generated card, built the same way into any storage.
struct CardPlan {
  uint32_t growBy;
  std::vector<int32_t> blockTypes;
  std::vector<std::vector<LineDraft>> lines;  // per block
  int splitIndex;                            // in document order
  int16_t count;
  uint32_t orientation;
  int lastId;    // -1: as the card numbers its lines
  int freeLeft;  // -1: the arena as built
};

int16_t boxValue(std::mt19937& rng) {
  switch (rng() % 8) {
    case 0: return -32768;
    case 1: return 32767;
    case 2: return static_cast<int16_t>(-1 - static_cast<int>(rng() % 50));
    case 3: return 9999 + static_cast<int16_t>(rng() % 3);
    default: return static_cast<int16_t>(rng() % 2000);
  }
}

LineDraft makeLine(std::mt19937& rng) {
  LineDraft draft;
  const int lengths[] = {0, 1, 2, 5, 12, 30, 254, 255, 256};
  const int length = rng() % 4 == 0 ? lengths[rng() % 9] : static_cast<int>(rng() % 20);
  for (int i = 0; i < length; ++i) draft.text += static_cast<char>('!' + rng() % 90);
  for (int i = 0; i < length; ++i) {
    draft.charBoxes.push_back(Box{boxValue(rng), boxValue(rng), boxValue(rng), boxValue(rng)});
  }
  const int mode = static_cast<int>(rng() % 4);  // none, some or all unboxed
  for (int i = 0; i < length; ++i) {
    if (mode == 3 || (mode == 2 && rng() % 3 == 0)) draft.unboxed.push_back(i);
    if (rng() % 5 == 0) draft.unrecognised.push_back(i);
  }
  draft.charCount = rng() % 4 == 0 ? static_cast<int>(rng() % 300) : -1;
  draft.direction = static_cast<uint8_t>(1 + rng() % 4);
  return draft;
}

CardPlan makePlan(std::mt19937& rng) {
  CardPlan plan;
  plan.growBy = rng() % 3 == 0 ? 1 + rng() % 4 : 64;
  int total = 0;
  const int blocks = 1 + static_cast<int>(rng() % 3);
  for (int b = 0; b < blocks; ++b) {
    plan.blockTypes.push_back(rng() % 3 == 0 ? 1001 : static_cast<int32_t>(rng() % 5));
    plan.lines.emplace_back();
    const int lines = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < lines; ++i) plan.lines.back().push_back(makeLine(rng));
    total += lines;
  }
  plan.splitIndex = static_cast<int>(rng() % total);
  const int16_t counts[] = {0, 1, 2, 3, 10, 255, 300, 32767, -1, -32768};
  plan.count = counts[rng() % 10];
  plan.orientation = static_cast<uint32_t>(rng() % 5) | (rng() % 4 == 0 ? 0x300u : 0u);
  const int lastIds[] = {-1, -1, -1, 65535, 65534, 200};
  plan.lastId = lastIds[rng() % 6];
  const int freeLefts[] = {-1, -1, -1, 0, 1, 2};
  plan.freeLeft = freeLefts[rng() % 6];
  return plan;
}

// Builds the plan; returns the line to split.
LayoutNode* build(const CardPlan& plan, Card& card) {
  card.setGrowBy(plan.growBy);
  for (size_t b = 0; b < plan.blockTypes.size(); ++b) {
    card.block(plan.blockTypes[b]);
    for (const LineDraft& draft : plan.lines[b]) card.line(draft);
  }
  if (plan.lastId >= 0) card.setLastId(static_cast<uint16_t>(plan.lastId));
  if (plan.freeLeft >= 0) card.fillArena(plan.freeLeft);
  return card.lines()[plan.splitIndex];
}

// The arena index of a node pointer, -1 for null.
long indexOf(const LayoutTree* tree, const LayoutNode* node) {
  return node == nullptr ? -1 : node - tree->nodes;
}

// Every record of both cards: the tree record, every carved node (its
// bytes before the links, and the links as arena indices) and the table.
void expectSameRecords(Card& a, Card& b) {
  const LayoutTree* ta = a.tree();
  const LayoutTree* tb = b.tree();
  ASSERT_EQ(indexOf(ta, ta->freeList), indexOf(tb, tb->freeList));
  ASSERT_EQ(indexOf(ta, ta->firstBlock), indexOf(tb, tb->firstBlock));
  ASSERT_EQ(ta->growBy, tb->growBy);
  ASSERT_EQ(ta->carved, tb->carved);
  ASSERT_EQ(ta->nodeCount, tb->nodeCount);
  ASSERT_EQ(ta->lineCount, tb->lineCount);
  ASSERT_EQ(ta->charCount, tb->charCount);
  for (uint32_t i = 0; i < ta->carved; ++i) {
    const LayoutNode& x = ta->nodes[i];
    const LayoutNode& y = tb->nodes[i];
    ASSERT_EQ(std::memcmp(&x, &y, offsetof(LayoutNode, prev)), 0) << "node " << i;
    ASSERT_EQ(indexOf(ta, x.prev), indexOf(tb, y.prev)) << "node " << i;
    ASSERT_EQ(indexOf(ta, x.next), indexOf(tb, y.next)) << "node " << i;
    ASSERT_EQ(indexOf(ta, x.parent), indexOf(tb, y.parent)) << "node " << i;
    ASSERT_EQ(indexOf(ta, x.firstChild), indexOf(tb, y.firstChild)) << "node " << i;
  }
  ASSERT_EQ(std::memcmp(a.fields(), b.fields(), sizeof(FieldEntry) * Card::kTableSize), 0);
}

TEST(LineSplitReference, EveryRecordAsTheStepByStepSplitLeavesIt) {
  std::mt19937 rng(20261222);
  CardStorage plainStorage, fastStorage;
  int made = 0, refused = 0;
  for (int round = 0; round < 600; ++round) {
    const CardPlan plan = makePlan(rng);
    SCOPED_TRACE(testing::Message() << "round " << round);
    Card plain(plainStorage), fast(fastStorage);
    LayoutNode* plainLine = build(plan, plain);
    LayoutNode* fastLine = build(plan, fast);
    // Bytes the split does not write still come out the same.
    const int next = plain.fields()[0].lastId + 1;
    if (next <= 0xFFFF) {
      std::memset(&plain.fields()[next], 0x5A, sizeof(FieldEntry));
      std::memset(&fast.fields()[next], 0x5A, sizeof(FieldEntry));
    }
    const bool plainDone = refSplit(plain.tree(), plain.fields(), plainLine->parent, plainLine,
                                    plan.count, plan.orientation);
    const bool fastDone = splitLine(fast.tree(), fast.fields(), fastLine->parent, fastLine,
                                    plan.count, plan.orientation);
    ASSERT_EQ(plainDone, fastDone);
    (fastDone ? made : refused)++;
    expectSameRecords(plain, fast);
    ASSERT_EQ(fast.validate(), "");
  }
  // Both outcomes were reached.
  EXPECT_GT(made, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace cardfields
