// The card's counts.
#include "reader/card/card_model.h"

namespace cfhost {

// Counts a card's lines and nodes by walking its blocks; a card without blocks gives 0 for both.
int Card::lineCount() const {
  int n = 0;
  for (const CardBlock& b : blocks) n += static_cast<int>(b.lines.size());
  return n;
}

// One block with two lines of 3 and 4 characters gives 1 + 2 + 7 = 10.
int Card::nodeCount() const {
  int n = static_cast<int>(blocks.size());
  for (const CardBlock& b : blocks) {
    for (const CardLine& l : b.lines) n += 1 + static_cast<int>(l.chars.size());
  }
  return n;
}

}  // namespace cfhost
