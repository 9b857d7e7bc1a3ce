// The column neighbour of an address line, found as findColumnNeighbour
// finds it but with less work: the same nearest line above or below, the
// same line taken in its place from its row, the same null for an inactive
// answer, for every page.
#ifndef CARDFIELDS_COMPANY_COLUMN_NEIGHBOUR_H_
#define CARDFIELDS_COMPANY_COLUMN_NEIGHBOUR_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

// Equal to findColumnNeighbour(page, tree, line, orientation, side). The
// row lookup that may replace a candidate by a line to its left on its row
// depends on that candidate alone, so it is made once, for the nearest
// candidate, instead of for every nearer one met on the way; and it is
// skipped where it cannot replace the candidate (see column_neighbour.cc).
LayoutNode* nearestColumnLine(PageRef page, const LayoutTree* tree,
                              const LayoutNode* line, uint32_t orientation,
                              bool side);

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_COLUMN_NEIGHBOUR_H_
