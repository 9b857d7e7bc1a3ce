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

// The field entry of a line.
inline FieldEntry& fieldOf(FieldEntry* fields, const LayoutNode* line) {
  return fields[line->id];
}

}  // namespace cardfields

#endif  // CARDFIELDS_TEXT_DOCUMENT_H_
