// Document order: blocks from the tree's first block along next, and each
// block's lines from its first child along next. Every finder walks lines
// this way.
#ifndef CARDFIELDS_TEXT_DOCUMENT_H_
#define CARDFIELDS_TEXT_DOCUMENT_H_

#include "cardfields/cardfields.h"

namespace cardfields {

// The first line of `block` or of a later block; null when none is left.
inline LayoutNode* firstLineFrom(LayoutNode* block) {
  for (; block != nullptr; block = block->next) {
    if (block->firstChild != nullptr) return block->firstChild;
  }
  return nullptr;
}

// The first line of the document, or null.
inline LayoutNode* firstLine(const LayoutTree* tree) {
  return firstLineFrom(tree->firstBlock);
}

// The line after `line` in document order, or null. `line` must still be
// linked in its block.
inline LayoutNode* nextLine(const LayoutNode* line) {
  if (line->next != nullptr) return line->next;
  return firstLineFrom(line->parent->next);
}

// The node after `node` in its chain (`node->next`). Hosts take a line's
// characters from their arena one after another, so the next record is
// nearly always the one that follows `node` in memory. When it is, that
// address (worked out from `node` alone) is what comes back, so that a walk
// along a chain runs ahead of the load of `next` on the predicted branch
// instead of waiting for it at every step; the empty statement keeps the
// compiler from putting the loaded pointer back in its place.
template <typename Node>
[[gnu::always_inline]] inline Node* successor(Node* node) {
  Node* const next = node->next;
  Node* following = node + 1;
  if (__builtin_expect(next == following, 1)) {
    __asm__("" : "+r"(following));
    return following;
  }
  return next;
}

// The field entry of a line.
inline FieldEntry& fieldOf(FieldEntry* fields, const LayoutNode* line) {
  return fields[line->id];
}

}  // namespace cardfields

#endif  // CARDFIELDS_TEXT_DOCUMENT_H_
