// The node pool on the host's arena, removal of lines and characters, and
// the split of a line in two.
#include "text/node_pool.h"

#include <stddef.h>
#include <string.h>

namespace cardfields {
namespace {

constexpr uint32_t kArenaNodes = CARDFIELDS_ARENA_NODES;
constexpr int32_t kLineKind = 3;
constexpr uint16_t kLastLineId = 0xFFFF;
constexpr int16_t kNoBoxLeft = -1;

// Unlinks a child from its siblings and its parent's child list.
void unlinkChild(LayoutNode* node) {
  if (node->next != nullptr) node->next->prev = node->prev;
  if (node->prev != nullptr) {
    node->prev->next = node->next;
  } else {
    node->parent->firstChild = node->next;
  }
}

// The four box edges of a node as they lie in the record (left, bottom,
// right, top), held as one small vector of 16-bit signed numbers so that one
// comparison takes the smaller (or the larger) of all four at once.
typedef int16_t Edges __attribute__((vector_size(8)));
static_assert(offsetof(LayoutNode, left) == 0 && offsetof(LayoutNode, bottom) == 2 &&
                  offsetof(LayoutNode, right) == 4 && offsetof(LayoutNode, top) == 6,
              "the box edges lie side by side in the order left, bottom, right, top");

// The box enclosing the characters added to it that have a box (left not
// -1), compared as 16-bit signed numbers; with none it stays at left and top
// 9999, right and bottom 0. `least` keeps the smallest of each edge (left
// and top are read from it), `most` the largest (bottom and right).
struct CharBounds {
  Edges least = {9999, 9999, 9999, 9999};
  Edges most = {0, 0, 0, 0};

  void add(const LayoutNode* ch) {
    if (ch->left == kNoBoxLeft) return;
    Edges edges;
    memcpy(&edges, &ch->left, sizeof edges);
    least = edges < least ? edges : least;
    most = edges > most ? edges : most;
  }
  void storeIn(LayoutNode* line) const {
    line->left = least[0];
    line->bottom = most[1];
    line->right = most[2];
    line->top = least[3];
  }
};

// The direction class of a split-off line.
uint8_t splitDirection(const LayoutNode* block, uint32_t orientation) {
  const uint32_t o = orientation & 0xFF;
  if (block->id == 1001) return (o == 1 || o == 2) ? 4 : 3;
  return (o == 2 || o == 3) ? 2 : 1;
}

}  // namespace

LayoutNode* carveNodes(LayoutNode* first, uint32_t count) {
  LayoutNode* last = first;
  for (uint32_t i = 1; i < count; ++i) {
    last->next = last + 1;
    ++last;
  }
  last->next = nullptr;
  return last;
}

void initNode(LayoutNode* node, NodeBox box, int32_t kind, LayoutNode* prev,
              LayoutNode* next, LayoutNode* parent, LayoutNode* firstChild) {
  node->left = box.left;
  node->bottom = box.bottom;
  node->right = box.right;
  node->top = box.top;
  node->extra = box.extra;
  node->kind = kind;
  node->prev = prev;
  node->next = next;
  node->parent = parent;
  node->firstChild = firstChild;
  node->active = 0;
  node->id = 0;
  node->recognised = 0;
}

LayoutNode* allocNode(LayoutTree* tree, NodeBox box, int32_t kind,
                      LayoutNode* prev, LayoutNode* next, LayoutNode* parent,
                      LayoutNode* firstChild) {
  if (tree->freeList == nullptr) {
    if (tree->carved >= kArenaNodes) return nullptr;
    // A growBy of 0 would hand out a node that was never carved; carve one.
    uint32_t n = tree->growBy > 0 ? tree->growBy : 1;
    if (n > kArenaNodes - tree->carved) n = kArenaNodes - tree->carved;
    LayoutNode* first = &tree->nodes[tree->carved];
    carveNodes(first, n);
    tree->freeList = first;
    tree->carved += n;
  }
  LayoutNode* node = tree->freeList;
  tree->freeList = node->next;
  ++tree->nodeCount;
  initNode(node, box, kind, prev, next, parent, firstChild);
  return node;
}

void freeNode(LayoutTree* tree, LayoutNode* node) {
  node->next = tree->freeList;
  tree->freeList = node;
  --tree->nodeCount;
}

LayoutNode* insertLine(LayoutTree* tree, LayoutNode* block, LayoutNode* prev,
                       LayoutNode* next, NodeBox box) {
  LayoutNode* line = allocNode(tree, box, kLineKind, prev, next, block, nullptr);
  if (line == nullptr) return nullptr;
  if (next != nullptr) next->prev = line;
  if (prev != nullptr) {
    prev->next = line;
  } else {
    block->firstChild = line;
  }
  ++tree->lineCount;
  return line;
}

void removeChar(LayoutTree* tree, LayoutNode* ch) {
  unlinkChild(ch);
  freeNode(tree, ch);
  --tree->charCount;
}

void removeLine(LayoutTree* tree, LayoutNode* line) {
  unlinkChild(line);
  while (line->firstChild != nullptr) removeChar(tree, line->firstChild);
  freeNode(tree, line);
  --tree->lineCount;
}

bool splitLine(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
               LayoutNode* line, int16_t count, uint32_t orientation) {
  // The next id would wrap to 0 and overwrite entry 0: the table is full.
  if (fields[0].lastId == kLastLineId) return false;
  const NodeBox empty = {0, 0, 0, 0, 0};
  LayoutNode* part = insertLine(tree, block, line->prev, line, empty);
  if (part == nullptr) return false;

  // Move the first characters over. They keep their order and their links
  // among themselves; only the ends of the run are relinked. The new line's
  // box grows with each character moved, the old line's with each one left.
  CharBounds partBox;
  uint16_t moved = 0;
  LayoutNode* first = line->firstChild;
  LayoutNode* rest = first;
  LayoutNode* last = nullptr;
  while (moved < count && rest != nullptr) {
    rest->parent = part;
    partBox.add(rest);
    last = rest;
    rest = rest->next;
    ++moved;
  }
  if (last != nullptr) {
    first->prev = nullptr;
    last->next = nullptr;
    part->firstChild = first;
    line->firstChild = rest;
    if (rest != nullptr) rest->prev = nullptr;
  }
  CharBounds lineBox;
  for (const LayoutNode* ch = rest; ch != nullptr; ch = ch->next) lineBox.add(ch);

  const uint8_t direction = splitDirection(block, orientation);
  fields[line->id].charCount = static_cast<uint16_t>(fields[line->id].charCount - moved);
  part->active = 1;
  part->kind = kLineKind;
  const uint16_t id = static_cast<uint16_t>(fields[0].lastId + 1);
  fields[0].lastId = id;
  part->id = id;
  FieldEntry& entry = fields[id];
  entry.spare = 0;
  entry.direction = direction;
  entry.charCount = moved;
  entry.code = FIELD_UNASSIGNED;
  partBox.storeIn(part);
  lineBox.storeIn(line);
  return true;
}

}  // namespace cardfields
