// The host side of a test: builds a card (blocks, lines, characters with
// boxes) in a node arena of 8192 records and a field table of 65536
// entries, the way a recognizer host does, and reads it back in document
// order. Nodes are taken from the arena through the tree's free list,
// carved growBy at a time, independently of the library's own pool code.
//
//   cftest::Card card;
//   LayoutNode* tel = card.line("TEL 886-2-2345-6789");
//   FindTELTemplet(card.tree(), card.fields(), 0, 3);
//   EXPECT_EQ(card.codes(), (std::vector<uint16_t>{FIELD_TEL}));
#ifndef CARDFIELDS_TESTS_SUPPORT_CARD_H_
#define CARDFIELDS_TESTS_SUPPORT_CARD_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardfields/cardfields.h"

namespace cftest {

// A box in reading order of its edges (the node stores left, bottom, right,
// top).
struct Box {
  int16_t left = 0;
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
  bool operator==(const Box&) const = default;
};

std::string toString(const Box& box);

struct LineDraft {
  std::string text;  // bytes in the card's code page, one character each
  uint16_t code = FIELD_UNASSIGNED;
  // The line box. Without one, lines are stacked down the page: left 10,
  // top 10 + 40 * (line number), height 20, 10 pixels per character.
  std::optional<Box> box;
  // Per-character boxes, one per character; without them the characters
  // get even boxes inside the line box.
  std::vector<Box> charBoxes;
  std::vector<int> unrecognised;  // indices of characters with recognised 0
  std::vector<int> unboxed;       // indices of characters with left -1
  uint8_t direction = 1;
  int16_t active = 1;
  int charCount = -1;  // the entry's charCount; -1: the number of characters
  int32_t kind = 2;    // the host's node kind for the line
};

// The arena and the field table of a card. A caller that builds many cards
// one after another (a fuzz target) keeps one and hands it to each card, so
// that the memory is reused rather than mapped afresh every time.
struct CardStorage {
  CardStorage();
  std::unique_ptr<LayoutNode[]> arena;
  std::unique_ptr<FieldEntry[]> fields;
};

class Card {
 public:
  static constexpr int kTableSize = 65536;

  // A page of 1000 x 600 pixels, growBy 64, an empty document.
  Card();
  // The same in `storage`, which the card clears first; it must outlive the
  // card and serve one card at a time.
  explicit Card(CardStorage& storage);
  ~Card();
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  // Settings, before the first block is made.
  Card& setPage(uint16_t width, uint16_t height);
  Card& setGrowBy(uint32_t growBy);

  // Starts a new block of the given host block type (1001 changes the
  // direction class of split-off lines).
  LayoutNode* block(int32_t type = 0);
  // Adds a line to the current block, starting one when there is none.
  LayoutNode* line(const LineDraft& draft);
  LayoutNode* line(std::string_view text, uint16_t code = FIELD_UNASSIGNED);
  LayoutNode* line(std::string_view text, uint16_t code, Box box);
  // Adds a line with no characters.
  LayoutNode* emptyLine(uint16_t code = FIELD_UNASSIGNED);

  // Entry 0's lastId; it starts at the number of lines made.
  void setLastId(uint16_t lastId);
  // Uses up the arena so that exactly `freeLeft` more nodes can be taken
  // (from the free list and the part of the arena not carved yet). The
  // nodes taken stay with the host, outside the tree.
  void fillArena(int freeLeft);
  // How many more nodes the pool can hand out.
  int freeLeft() const;

  LayoutTree* tree() { return &tree_; }
  FieldEntry* fields() { return fields_; }
  PageRef page() { return pageRef_; }
  PageRef* pageRef() { return &pageRef_; }
  FieldEntry& entry(const LayoutNode* line) { return fields_[line->id]; }
  const FieldEntry& entry(const LayoutNode* line) const {
    return fields_[line->id];
  }

  // Reading back, in document order.
  std::vector<LayoutNode*> lines() const;
  std::vector<std::string> texts() const;
  std::vector<uint16_t> codes() const;
  std::vector<Box> boxes() const;
  // The line's characters as their low bytes, whatever `recognised` says.
  static std::string text(const LayoutNode* line);
  uint16_t code(const LayoutNode* line) const { return entry(line).code; }
  static Box box(const LayoutNode* node);
  // The first line whose text is `text`, or null.
  LayoutNode* find(std::string_view text) const;
  // "text=CODE" per line, one line each: for readable failure messages.
  std::string dump() const;

  // Checks the tree against the records: sibling and parent links, no
  // children under a character, the counters against what the tree and the
  // free list hold, line ids unique and at most entry 0's lastId. Empty when
  // consistent, else what is off. (support/card_invariants.h checks a call's
  // changes against a snapshot.)
  std::string validate() const;

 private:
  void start();
  LayoutNode* takeNode();
  LayoutNode* currentBlock();

  std::unique_ptr<CardStorage> own_;
  LayoutNode* arena_;
  FieldEntry* fields_;
  LayoutTree tree_{};
  PageInfo pageInfo_{};
  PageRef pageRef_{};
  LayoutNode* lastBlock_ = nullptr;
  int linesMade_ = 0;
  int held_ = 0;  // arena nodes the host keeps outside the tree
};

}  // namespace cftest

#endif  // CARDFIELDS_TESTS_SUPPORT_CARD_H_
