// The neighbour searches against the searches written out step by step in
// the order the rules give them (overlap, then size, then gap): on generated
// pages of several blocks, with boxes of every shape (upside down, of no
// width, overlapping, far apart), inactive lines, every orientation and page
// sizes down to 0, both searches must answer with the same line for every
// line and side. Seeded, so every run builds the same pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/document.h"
#include "text/neighbour.h"
#include "text/neighbour_reference.h"

namespace cardfields {
namespace {

using reference::refColumn;
using reference::refRow;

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
