// Geometric neighbour search: the nearest line on the same row to the left
// or right of a line, and the nearest line below or above it, over every
// block of the page, bounded by a fifth of the page's extent. No index: each
// call scans the document from its first block.
#ifndef CARDFIELDS_TEXT_NEIGHBOUR_H_
#define CARDFIELDS_TEXT_NEIGHBOUR_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

// The larger of (top - bottom + 1) and (bottom - top), plus 1. Inline: the
// finders measure every character with it.
inline int boxHeight(const LayoutNode* node) {
  const int a = node->top - node->bottom + 1;
  const int b = node->bottom - node->top;
  return (a > b ? a : b) + 1;
}

// side true: the nearest line wholly to the left on the same row; false: to
// the right. Null when none qualifies or the nearest is not active.
LayoutNode* findRowNeighbour(PageRef page, const LayoutTree* tree,
                             const LayoutNode* line, uint32_t orientation,
                             bool side);

// side true: the nearest line below; false: above. May answer with a line
// further left on the nearest line's row. Null when none qualifies or the
// answer is not active.
LayoutNode* findColumnNeighbour(PageRef page, const LayoutTree* tree,
                                const LayoutNode* line, uint32_t orientation,
                                bool side);

}  // namespace cardfields

#endif  // CARDFIELDS_TEXT_NEIGHBOUR_H_
