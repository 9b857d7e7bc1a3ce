// The neighbour searches written out step by step in the order the rules
// give them (overlap, then size, then gap, then the row look-up for every
// candidate): the plain form the library's searches are compared with.
#ifndef CARDFIELDS_TESTS_TEXT_NEIGHBOUR_REFERENCE_H_
#define CARDFIELDS_TESTS_TEXT_NEIGHBOUR_REFERENCE_H_

#include "cardfields/cardfields.h"
#include "text/document.h"

namespace cardfields {
namespace reference {

// The searches as the rules read.
inline int refHeight(const LayoutNode* n) {
  // A flat box gives a = 1 and b = 0, hence 2, and the height is never below that. An upside-down
  // 120..100 gives a = 21, hence 22, one more than the 21 of 100..120.
  const int a = n->top - n->bottom + 1;
  const int b = n->bottom - n->top;
  return (a > b ? a : b) + 1;
}
inline int refWidth(const LayoutNode* n) { return n->right - n->left + 1; }
inline int refMin(int a, int b) { return a < b ? a : b; }
inline int refMax(int a, int b) { return a > b ? a : b; }
inline int refDistance(int a, int b) { return a > b ? a - b : b - a; }
// Bits above the low byte are ignored: 0x101 counts as 1, which picks the page height in refRow
// and the width in refColumn.
inline bool usesWidth(uint32_t o) { return (o & 0xFF) == 0 || (o & 0xFF) == 2; }

inline LayoutNode* refRow(PageRef page, const LayoutTree* tree, const LayoutNode* line,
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
    // `d` starts as the bound and shrinks to the best gap so far. Because an equal gap is refused,
    // the first of two equally near lines stays.
    if (gap < 0 || gap >= d) continue;
    best = q;
    d = gap;
  }
  // The active test waits until the nearest line is known; inside the loop it would let a farther
  // active line win.
  return best != nullptr && best->active != 1 ? nullptr : best;
}

inline LayoutNode* refColumn(PageRef page, const LayoutTree* tree, const LayoutNode* line,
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
    // Walks left along the row, each step starting from the line just reached, until a left edge
    // is closer to that of `line` than q's is. A null step ends the walk with `taken` still q.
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

}  // namespace reference
}  // namespace cardfields

#endif  // CARDFIELDS_TESTS_TEXT_NEIGHBOUR_REFERENCE_H_
