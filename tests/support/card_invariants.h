// What a call may do to the host's records, checked after the call against
// a snapshot taken before it. Beyond Card::validate() (links and counters):
// the characters stay the same nodes in the same document order, each in
// exactly one line and in the block it started in, with every byte but its
// links unchanged (a character code may become "(" or ")" only where the
// rules allow); an existing line keeps its id, its place among the other
// existing lines and the tail of its characters, and its box encloses what
// it holds when it lost some; a split-off line has a fresh id above the
// old lastId, kind 3, active 1, a direction class from its block type and
// the orientation, spare 0 and charCount equal to its characters; every
// field code that changed is one the rules allow; every other field entry,
// the blocks, the tree record, the page record and the arena beyond the
// carved part are untouched. A call whose rules allow no change must leave
// every byte of the arena and the table as it was.
//
//   cftest::CardSnapshot before(card);
//   FindEMailTemplet(card.tree(), card.fields(), 0);
//   EXPECT_EQ(before.check(card, cftest::emailFinderRules(0)), "");
#ifndef CARDFIELDS_TESTS_SUPPORT_CARD_INVARIANTS_H_
#define CARDFIELDS_TESTS_SUPPORT_CARD_INVARIANTS_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "support/card.h"
#include "support/card_decoder.h"

namespace cftest {

// What one call may change.
struct CallRules {
  bool splits = false;              // may cut lines in two
  bool removesEmptyLines = false;   // may remove lines that hold no character
  uint32_t orientation = 0;         // the call's, for split-off lines' direction
  // The one line whose characters may be rewritten to "(" or ")"; null: none.
  const LayoutNode* bracketLine = nullptr;
  // An existing line whose code changes must have had one of `fromCodes`
  // (empty: any) and get one of `toCodes`.
  std::vector<uint16_t> fromCodes;
  std::vector<uint16_t> toCodes;
  // A split-off line ends with one of `newCodes`.
  std::vector<uint16_t> newCodes;
};

// The rules of each entry point.
CallRules telFinderRules(uint32_t orientation);
CallRules emailFinderRules(uint32_t orientation);
CallRules urlFinderRules(uint32_t orientation);
CallRules companyNameRules();
CallRules nameConfirmationRules(int32_t language);  // nothing outside group A
CallRules telCorrectionRules(const LayoutNode* line);
CallRules noChangeRules();

class CardSnapshot {
 public:
  CardSnapshot() = default;
  explicit CardSnapshot(Card& card) { take(card); }
  // Takes the state of `card`, reusing this snapshot's memory.
  void take(Card& card);
  // Empty when the card keeps every invariant and changed only what
  // `rules` allow; otherwise one line per violation.
  std::string check(Card& card, const CallRules& rules) const;

 private:
  struct LineState {
    const LayoutNode* node;
    int32_t id;
    const LayoutNode* block;
    std::vector<const LayoutNode*> chars;
  };
  const LayoutNode* copyOf(const LayoutNode* node) const;

  LayoutTree tree_{};
  PageInfo page_{};
  PageRef pageRef_{};
  std::vector<LayoutNode> arena_;   // the carved part
  std::vector<FieldEntry> fields_;  // every entry a call could reach
  std::vector<const LayoutNode*> blocks_;
  std::vector<LineState> lines_;
  std::vector<const LayoutNode*> chars_;  // document order
};

// The same for FindCompKey: what it may change in the host's token record
// and counters. `language` picks the rule family (1, 2 and 3 never clear a
// mark; the others may withdraw every mark and reset the count).
class TokenSnapshot {
 public:
  explicit TokenSnapshot(TokenRecord& record);
  std::string check(TokenRecord& record, int32_t language) const;

 private:
  LineTokens tokens_;
  int16_t keywordCount_;
  int16_t keywordIndex_;
  std::string lineText_;
};

}  // namespace cftest

#endif  // CARDFIELDS_TESTS_SUPPORT_CARD_INVARIANTS_H_
