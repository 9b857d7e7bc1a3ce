// The node pool on the host's arena, line and character removal, and the
// line split. Nodes come from the arena through the tree's free list, carved
// lazily growBy at a time up to the arena's 8192 records; nothing is ever
// allocated on the heap and nothing returns to the arena.
#ifndef CARDFIELDS_TEXT_NODE_POOL_H_
#define CARDFIELDS_TEXT_NODE_POOL_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

// Links `count` consecutive records from `first` through next, in address
// order, with a null next on the last; returns the last. A count of 0 or 1
// only nulls first->next.
LayoutNode* carveNodes(LayoutNode* first, uint32_t count);

// Writes the box, kind and links, and zeroes active, id and recognised.
void initNode(LayoutNode* node, NodeBox box, int32_t kind, LayoutNode* prev,
              LayoutNode* next, LayoutNode* parent, LayoutNode* firstChild);

// Takes a node from the free list, refilling it from the arena when empty;
// null when the arena is exhausted.
LayoutNode* allocNode(LayoutTree* tree, NodeBox box, int32_t kind,
                      LayoutNode* prev, LayoutNode* next, LayoutNode* parent,
                      LayoutNode* firstChild);

// Pushes a node on the front of the free list.
void freeNode(LayoutTree* tree, LayoutNode* node);

// Inserts a new line node of kind 3 between `prev` and `next` of `block`;
// null when the pool is exhausted (nothing changed).
LayoutNode* insertLine(LayoutTree* tree, LayoutNode* block, LayoutNode* prev,
                       LayoutNode* next, NodeBox box);

// Unlinks and frees one character.
void removeChar(LayoutTree* tree, LayoutNode* ch);

// Unlinks a line, frees its characters and itself. Its field entry stays.
void removeLine(LayoutTree* tree, LayoutNode* line);

// Cuts the first `count` characters of `line` off into a new line placed
// just before it (found as line->prev afterwards), with a fresh id from
// fields[0].lastId, code FIELD_UNASSIGNED and recomputed boxes. False, with
// nothing changed, when no node is left or no line id is left.
bool splitLine(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
               LayoutNode* line, int16_t count, uint32_t orientation);

}  // namespace cardfields

#endif  // CARDFIELDS_TEXT_NODE_POOL_H_
