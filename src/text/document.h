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
    if (following == nullptr) __builtin_unreachable();  // it is `next`
    return following;
  }
  return next;
}

// The character after `ch` as successor() finds it, testing for the end of
// the chain only where `next` is not the following record; false at the
// end.
[[gnu::always_inline]] inline bool stepChar(const LayoutNode*& ch) {
  const LayoutNode* const next = ch->next;
  const LayoutNode* following = ch + 1;
  if (__builtin_expect(next == following, 1)) {
    __asm__("" : "+r"(following));
    ch = following;
    return true;
  }
  ch = next;
  return next != nullptr;
}

// Calls visit(ch, k) for the k-th character `ch` of `line`, from k = 0 on,
// for at most `limit` of them, until it returns false; returns the number
// of calls that returned true. The characters are taken in runs of eight
// while eight more fit under the limit, so that the limit is tested once a
// run, then one by one.
template <typename Visit>
[[gnu::always_inline]] inline int walkChars(const LayoutNode* line, int limit,
                                            Visit&& visit) {
  constexpr int kRun = 8;
  const LayoutNode* ch = line->firstChild;
  if (ch == nullptr) return 0;
  int k = 0;
  for (; k + kRun <= limit;) {
#pragma GCC unroll 8
    for (int r = 0; r < kRun; ++r) {
      if (!visit(ch, k)) return k;
      ++k;
      if (!stepChar(ch)) return k;
    }
  }
  for (; k < limit; ++k) {
    if (!visit(ch, k)) return k;
    if (!stepChar(ch)) return k + 1;
  }
  return k;
}

// The field entry of a line.
inline FieldEntry& fieldOf(FieldEntry* fields, const LayoutNode* line) {
  return fields[line->id];
}

}  // namespace cardfields

#endif  // CARDFIELDS_TEXT_DOCUMENT_H_
