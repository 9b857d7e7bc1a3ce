// The neighbour searches against the searches written out step by step in
// the order the rules give them (overlap, then size, then gap): on generated
// pages of several blocks, with boxes of every shape (upside down, of no
// width, overlapping, far apart), inactive lines, every orientation and page
// sizes down to 0, both searches must answer with the same line for every
// line and side. Seeded, so every run builds the same pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/document.h"
#include "text/neighbour.h"

namespace cardfields {
namespace {

// The searches as the rules read.
int refHeight(const LayoutNode* n) {
  const int a = n->top - n->bottom + 1;
  const int b = n->bottom - n->top;
  return (a > b ? a : b) + 1;
}
int refWidth(const LayoutNode* n) { return n->right - n->left + 1; }
int refMin(int a, int b) { return a < b ? a : b; }
int refMax(int a, int b) { return a > b ? a : b; }
int refDistance(int a, int b) { return a > b ? a - b : b - a; }
bool usesWidth(uint32_t o) { return (o & 0xFF) == 0 || (o & 0xFF) == 2; }

LayoutNode* refRow(PageRef page, const LayoutTree* tree, const LayoutNode* line,
                   uint32_t orientation, bool side) {
  int d = (usesWidth(orientation) ? page.info->width : page.info->height) / 5;
  LayoutNode* best = nullptr;
  for (LayoutNode* q = firstLine(tree); q != nullptr; q = nextLine(q)) {
    if (q == line) continue;
    const int lo = refMax(line->top, q->top);
    const int hi = refMin(line->bottom, q->bottom);
    if (lo >= hi) continue;
    const int h = refMin(refHeight(line), refHeight(q));
    if (!(5 * (hi - lo + 2) > 3 * h)) continue;
    const int gap = side ? line->left - q->right : q->left - line->right;
    if (gap < 0 || gap >= d) continue;
    best = q;
    d = gap;
  }
  return best != nullptr && best->active != 1 ? nullptr : best;
}

LayoutNode* refColumn(PageRef page, const LayoutTree* tree, const LayoutNode* line,
                      uint32_t orientation, bool side) {
  int d = refMin((usesWidth(orientation) ? page.info->height : page.info->width) / 5,
                 2 * refHeight(line));
  LayoutNode* best = nullptr;
  for (LayoutNode* q = firstLine(tree); q != nullptr; q = nextLine(q)) {
    if (q == line) continue;
    const int lo = refMax(line->left, q->left);
    const int hi = refMin(line->right, q->right);
    if (lo >= hi) continue;
    if (!(2 * (hi - lo) > refMin(refWidth(line), refWidth(q)))) continue;
    const int gap = side ? q->top - line->bottom : line->top - q->bottom;
    if (gap < -22 || gap >= d) continue;
    const int e = refDistance(line->left, q->left);
    LayoutNode* taken = q;
    LayoutNode* r = q;
    for (int step = 0; step < 4; ++step) {
      r = refRow(page, tree, r, orientation, true);
      if (r == nullptr) break;
      if (refDistance(r->left, line->left) < e) {
        taken = r;
        break;
      }
    }
    best = taken;
    d = gap;
  }
  return best != nullptr && best->active != 1 ? nullptr : best;
}

struct Rng {
  uint64_t state;
  uint32_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state >> 33);
  }
  int between(int lo, int hi) { return lo + static_cast<int>(next() % (hi - lo + 1)); }
};

// A page of blocks and boxed lines, linked as the host links them.
struct Page {
  std::vector<LayoutNode> blocks;
  std::vector<LayoutNode> lines;
  LayoutTree tree{};
  PageInfo info{};

  Page(Rng& rng, int blockCount, int lineCount) : blocks(blockCount), lines(lineCount) {
    info.width = static_cast<uint16_t>(rng.next() % 8 == 0 ? rng.next() % 50 : rng.between(300, 2000));
    info.height = static_cast<uint16_t>(rng.next() % 8 == 0 ? rng.next() % 50 : rng.between(200, 1400));
    // Lines on a few rows and columns, so that many of them are neighbours.
    for (LayoutNode& q : lines) {
      const int left = rng.next() % 4 == 0 ? rng.between(-50, 1200) : 20 * rng.between(0, 40);
      const int top = rng.next() % 4 == 0 ? rng.between(-50, 800) : 25 * rng.between(0, 24);
      q.left = static_cast<int16_t>(left);
      q.right = static_cast<int16_t>(left + rng.between(-5, 400));
      q.top = static_cast<int16_t>(top);
      q.bottom = static_cast<int16_t>(top + rng.between(-10, 60));
      q.active = static_cast<int16_t>(rng.next() % 6 == 0 ? rng.next() % 3 : 1);
    }
    // Every line in one of the blocks, in order; some blocks stay empty.
    std::vector<std::vector<LayoutNode*>> members(blocks.size());
    for (LayoutNode& q : lines) members[rng.next() % blocks.size()].push_back(&q);
    for (size_t b = 0; b < blocks.size(); ++b) {
      blocks[b].next = b + 1 < blocks.size() ? &blocks[b + 1] : nullptr;
      for (size_t i = 0; i < members[b].size(); ++i) {
        members[b][i]->parent = &blocks[b];
        members[b][i]->next = i + 1 < members[b].size() ? members[b][i + 1] : nullptr;
        members[b][i]->prev = i > 0 ? members[b][i - 1] : nullptr;
      }
      blocks[b].firstChild = members[b].empty() ? nullptr : members[b][0];
    }
    tree.firstBlock = blocks.empty() ? nullptr : &blocks[0];
  }
  PageRef ref() { return PageRef{&info, 0}; }
};

TEST(NeighbourReference, SearchesAnswerLikeTheRulesInTheirOrder) {
  Rng rng{4242};
  const uint32_t orientations[] = {0, 1, 2, 3, 0x101, 0x202, 7};
  for (int round = 0; round < 1500; ++round) {
    Page page(rng, rng.between(1, 5), rng.between(0, 40));
    const uint32_t orientation = orientations[rng.next() % 7];
    for (LayoutNode& line : page.lines) {
      for (bool side : {true, false}) {
        const std::string where = "round " + std::to_string(round) + " line " +
                                  std::to_string(&line - page.lines.data()) +
                                  (side ? " true" : " false");
        ASSERT_EQ(findRowNeighbour(page.ref(), &page.tree, &line, orientation, side),
                  refRow(page.ref(), &page.tree, &line, orientation, side))
            << where;
        ASSERT_EQ(findColumnNeighbour(page.ref(), &page.tree, &line, orientation, side),
                  refColumn(page.ref(), &page.tree, &line, orientation, side))
            << where;
      }
    }
  }
}

}  // namespace
}  // namespace cardfields
