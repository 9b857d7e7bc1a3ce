// Neighbour search over line boxes: the nearest line on the same row, and
// the nearest line above or below, bounded by a fifth of the page.
#include "text/neighbour.h"

#include "text/document.h"

namespace cardfields {
namespace {

constexpr int kMaxOverlap = 22;   // boxes may overlap by this much vertically
constexpr int kRowChainLength = 4;

int boxWidth(const LayoutNode* node) { return node->right - node->left + 1; }
int smaller(int a, int b) { return a < b ? a : b; }
int larger(int a, int b) { return a > b ? a : b; }
int distance(int a, int b) { return a > b ? a - b : b - a; }

// Whether lo <= value < hi, for lo <= hi, in one unsigned comparison.
bool inRange(int value, int lo, int hi) {
  return static_cast<unsigned>(value - lo) < static_cast<unsigned>(hi - lo);
}

bool rowUsesWidth(uint32_t orientation) {
  const uint32_t o = orientation & 0xFF;
  return o == 0 || o == 2;
}
int rowExtent(PageRef page, uint32_t orientation) {
  return rowUsesWidth(orientation) ? page.info->width : page.info->height;
}
int columnExtent(PageRef page, uint32_t orientation) {
  return rowUsesWidth(orientation) ? page.info->height : page.info->width;
}

LayoutNode* activeOrNull(LayoutNode* best) {
  return (best != nullptr && best->active != 1) ? nullptr : best;
}

bool everyBoxUpright(const LayoutTree* tree) {
  for (const LayoutNode* q = firstLine(tree); q != nullptr; q = nextLine(q)) {
    if (q->left > q->right) return false;
  }
  return true;
}

// Whether the row look-up for the column candidate q can answer with
// another line. A line taken in q's place must have a left edge nearer to
// line->left than q's (distance e). None can when e is 0. Each line of the
// chain lies wholly left of the one before (its right edge at most the
// other's left edge), so when every box has its left edge at most its right
// edge, every line of the chain starts at or left of q->left, and when q
// starts at or left of line->left none of them is nearer than q either.
bool rowCanReplace(const LayoutTree* tree, const LayoutNode* line,
                   const LayoutNode* q) {
  if (q->left == line->left) return false;
  if (q->left < line->left) return !everyBoxUpright(tree);
  return true;
}

// The line to take for the column candidate q: q itself, or a line up to
// four places to its left on its row whose left edge is closer to `line`'s.
LayoutNode* closerOnRow(PageRef page, const LayoutTree* tree,
                        const LayoutNode* line, LayoutNode* q,
                        uint32_t orientation) {
  if (!rowCanReplace(tree, line, q)) return q;
  const int e = distance(line->left, q->left);
  LayoutNode* r = q;
  for (int step = 0; step < kRowChainLength; ++step) {
    r = findRowNeighbour(page, tree, r, orientation, true);
    if (r == nullptr) return q;
    if (distance(r->left, line->left) < e) return r;
  }
  return q;
}

// The last line that passes the column tests for `line` on the side kBelow
// gives. One walk for each side, so that the gap is taken without a test of
// the side on every line; the gap is tested first, as it rejects most
// lines. Gaps pass from -22 up to below the bound, which starts at 0 or more
// (a height is at least 2) and only falls to gaps of -22 or more, so one
// unsigned comparison with the width of that range tests it.
template <bool kBelow>
LayoutNode* lastColumnCandidate(const LayoutTree* tree, const LayoutNode* line,
                                int bound) {
  const int edge = kBelow ? line->bottom : line->top;
  const int width = boxWidth(line);
  unsigned range = static_cast<unsigned>(bound + kMaxOverlap);
  LayoutNode* nearest = nullptr;
  for (LayoutNode* q = firstLine(tree); q != nullptr; q = nextLine(q)) {
    const int gap = kBelow ? q->top - edge : edge - q->bottom;
    if (static_cast<unsigned>(gap + kMaxOverlap) >= range || q == line) {
      continue;
    }
    const int lo = larger(line->left, q->left);
    const int hi = smaller(line->right, q->right);
    if (lo >= hi) continue;
    const int w = smaller(width, boxWidth(q));
    if (!(2 * (hi - lo) > w)) continue;
    nearest = q;
    range = static_cast<unsigned>(gap + kMaxOverlap);
  }
  return nearest;
}

}  // namespace

LayoutNode* findRowNeighbour(PageRef page, const LayoutTree* tree,
                             const LayoutNode* line, uint32_t orientation,
                             bool side) {
  int bound = rowExtent(page, orientation) / 5;
  const int height = boxHeight(line);
  LayoutNode* best = nullptr;
  // The tests of a line have no effect but its rejection, so the gap, which
  // rejects most lines, is tested first, and whether q is `line` itself only
  // after it. The bound is never negative.
  for (LayoutNode* q = firstLine(tree); q != nullptr; q = nextLine(q)) {
    const int gap = side ? line->left - q->right : q->left - line->right;
    if (!inRange(gap, 0, bound) || q == line) continue;
    const int lo = larger(line->top, q->top);
    const int hi = smaller(line->bottom, q->bottom);
    if (lo >= hi) continue;
    const int h = smaller(height, boxHeight(q));
    if (!(5 * (hi - lo + 2) > 3 * h)) continue;
    best = q;
    bound = gap;
  }
  return activeOrNull(best);
}

LayoutNode* findColumnNeighbour(PageRef page, const LayoutTree* tree,
                                const LayoutNode* line, uint32_t orientation,
                                bool side) {
  const int bound =
      smaller(columnExtent(page, orientation) / 5, 2 * boxHeight(line));
  // Every candidate that passes replaces the one before, and the row
  // look-up that may take a line from its row in its place depends on that
  // candidate alone (the boxes and active marks do not change during the
  // search), so it is made once, for the last candidate.
  LayoutNode* nearest = side ? lastColumnCandidate<true>(tree, line, bound)
                             : lastColumnCandidate<false>(tree, line, bound);
  if (nearest == nullptr) return nullptr;
  return activeOrNull(closerOnRow(page, tree, line, nearest, orientation));
}

}  // namespace cardfields
