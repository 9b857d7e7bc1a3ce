// The host-side card builder.
#include "support/card.h"

#include <cstring>
#include <sstream>

namespace cftest {

// Prints the edges as left, top, right, bottom, for example {10,50,59,69}.
std::string toString(const Box& b) {
  std::ostringstream out;
  out << "{" << b.left << "," << b.top << "," << b.right << "," << b.bottom
      << "}";
  return out.str();
}

// The empty parentheses value-initialise both arrays, so a card that makes its own storage does
// not clear it again.
CardStorage::CardStorage()
    : arena(new LayoutNode[CARDFIELDS_ARENA_NODES]()),
      fields(new FieldEntry[Card::kTableSize]()) {}

// The class declares own_ before the two pointers, so the storage exists when they are taken from
// it. Reordering those members would read own_ before it is set.
Card::Card()
    : own_(std::make_unique<CardStorage>()),
      arena_(own_->arena.get()),
      fields_(own_->fields.get()) {
  start();
}

// The storage may still hold an earlier card's nodes and entries, so both arrays are cleared in
// full; own_ stays null, as the caller keeps ownership.
Card::Card(CardStorage& storage)
    : arena_(storage.arena.get()), fields_(storage.fields.get()) {
  std::memset(static_cast<void*>(arena_), 0, sizeof(LayoutNode) * CARDFIELDS_ARENA_NODES);
  std::memset(static_cast<void*>(fields_), 0, sizeof(FieldEntry) * kTableSize);
  start();
}

// Nothing is carved here: the tree starts with an empty free list and the first takeNode carves.
// pageRef_ points into this object, so it is valid only as long as the card.
void Card::start() {
  tree_.nodes = arena_;
  tree_.growBy = 64;
  pageInfo_.width = 1000;
  pageInfo_.height = 600;
  pageRef_.info = &pageInfo_;
}

Card::~Card() = default;

Card& Card::setPage(uint16_t width, uint16_t height) {
  pageInfo_.width = width;
  pageInfo_.height = height;
  return *this;
}

Card& Card::setGrowBy(uint32_t growBy) {
  // Read only when the free list has run empty, so a change takes effect at the next carve.
  tree_.growBy = growBy;
  return *this;
}

// Pops the head of the free list, carving a new run when the list is empty. Returns null once the
// arena is used up.
LayoutNode* Card::takeNode() {
  if (tree_.freeList == nullptr) {
    if (tree_.carved >= CARDFIELDS_ARENA_NODES) return nullptr;
    uint32_t n = tree_.growBy;
    // The last run is cut to what is left. Comparing with the remainder, rather than adding growBy
    // to carved, keeps a huge growBy such as 0xFFFFFFFF from overflowing.
    if (n > CARDFIELDS_ARENA_NODES - tree_.carved) {
      n = CARDFIELDS_ARENA_NODES - tree_.carved;
    }
    LayoutNode* first = &arena_[tree_.carved];
    for (uint32_t i = 0; i < n; ++i) {
      first[i].next = i + 1 < n ? &first[i + 1] : nullptr;
    }
    tree_.freeList = first;
    tree_.carved += n;
  }
  LayoutNode* node = tree_.freeList;
  // The link must be read before the node is cleared, since the memset wipes next as well.
  tree_.freeList = node->next;
  std::memset(node, 0, sizeof *node);
  ++tree_.nodeCount;
  return node;
}

LayoutNode* Card::block(int32_t type) {
  LayoutNode* b = takeNode();
  // A block keeps the host's type in id, whereas a line's id is its index in the field table.
  b->id = type;
  b->kind = 1;
  b->prev = lastBlock_;
  if (lastBlock_ != nullptr) {
    lastBlock_->next = b;
  } else {
    tree_.firstBlock = b;
  }
  lastBlock_ = b;
  return b;
}

LayoutNode* Card::currentBlock() {
  return lastBlock_ != nullptr ? lastBlock_ : block(0);
}

static void setBox(LayoutNode* n, const Box& b) {
  n->left = b.left;
  n->top = b.top;
  n->right = b.right;
  n->bottom = b.bottom;
}

// Takes one node for the line and one for each byte of text, appends the line to the current block
// and fills its entry in the field table.
LayoutNode* Card::line(const LineDraft& draft) {
  LayoutNode* blk = currentBlock();
  LayoutNode* ln = takeNode();
  ln->kind = draft.kind;
  ln->active = draft.active;
  ln->parent = blk;
  // No tail pointer is kept for lines, so the last one is found by walking the block. For the
  // block's first line it stays null, which is also the right prev link.
  LayoutNode* last = blk->firstChild;
  while (last != nullptr && last->next != nullptr) last = last->next;
  ln->prev = last;
  if (last != nullptr) {
    last->next = ln;
  } else {
    blk->firstChild = ln;
  }
  ++tree_.lineCount;
  const int n = static_cast<int>(draft.text.size());
  // The second line made, with five characters, gets {10,50,59,69}. An empty line is given the
  // width of one character, so its box still has an area.
  Box lb = draft.box.value_or(Box{10, static_cast<int16_t>(10 + 40 * linesMade_),
                                  static_cast<int16_t>(10 + 10 * (n > 0 ? n : 1) - 1),
                                  static_cast<int16_t>(10 + 40 * linesMade_ + 19)});
  setBox(ln, lb);
  // Counted after the default box is worked out and before the id is given: the first line sits at
  // top 10 and has id 1. Entry 0 is left for lastId.
  ++linesMade_;
  ln->id = linesMade_;
  // Each new line overwrites lastId, so a value given through setLastId lasts only if it is set
  // after the last line.
  fields_[0].lastId = static_cast<uint16_t>(linesMade_);
  FieldEntry& e = fields_[ln->id];
  e.code = draft.code;
  e.direction = draft.direction;
  // A count given in the draft is stored as it is, even when it disagrees with the characters
  // linked below.
  e.charCount = static_cast<uint16_t>(draft.charCount >= 0 ? draft.charCount : n);

  const int width = lb.right - lb.left + 1;
  // The marked indices as flags, so that long lines build in linear time.
  std::vector<bool> unrecognised(static_cast<size_t>(n), false), unboxed(static_cast<size_t>(n), false);
  // Indices outside the text are ignored, and a repeated index only sets the same flag again.
  for (int u : draft.unrecognised) {
    if (u >= 0 && u < n) unrecognised[static_cast<size_t>(u)] = true;
  }
  for (int u : draft.unboxed) {
    if (u >= 0 && u < n) unboxed[static_cast<size_t>(u)] = true;
  }
  LayoutNode* prevChar = nullptr;
  for (int i = 0; i < n; ++i) {
    LayoutNode* ch = takeNode();
    ch->kind = 4;
    // Going through unsigned char keeps bytes above 0x7F from being sign-extended: 0xE4 becomes
    // 228, not a negative number.
    ch->code = static_cast<unsigned char>(draft.text[i]);
    ch->recognised = 1;
    ch->parent = ln;
    if (i < static_cast<int>(draft.charBoxes.size())) {
      setBox(ch, draft.charBoxes[i]);
    } else {
      // Each slice ends one pixel before the next begins, and the last ends on the line's right
      // edge. Three characters across 10 to 109 get 10-42, 43-75 and 76-109.
      Box cb{static_cast<int16_t>(lb.left + i * width / n), lb.top,
             static_cast<int16_t>(lb.left + (i + 1) * width / n - 1), lb.bottom};
      setBox(ch, cb);
    }
    if (unrecognised[i]) ch->recognised = 0;
    // This has to follow setBox, which would overwrite the -1. The other three edges keep their
    // values.
    if (unboxed[i]) ch->left = -1;
    ch->prev = prevChar;
    if (prevChar != nullptr) {
      prevChar->next = ch;
    } else {
      ln->firstChild = ch;
    }
    prevChar = ch;
    ++tree_.charCount;
  }
  return ln;
}

LayoutNode* Card::line(std::string_view text, uint16_t code) {
  LineDraft draft;
  draft.text = std::string(text);
  draft.code = code;
  return line(draft);
}

LayoutNode* Card::line(std::string_view text, uint16_t code, Box box) {
  LineDraft draft;
  draft.text = std::string(text);
  draft.code = code;
  draft.box = box;
  return line(draft);
}

LayoutNode* Card::emptyLine(uint16_t code) { return line("", code); }

void Card::setLastId(uint16_t lastId) { fields_[0].lastId = lastId; }

// With 64 nodes carved and 10 in use, fillArena(5) takes the 54 free nodes, then moves carved from
// 64 to 8187, leaving 5 of the 8192. A card that already has fewer nodes left is not changed.
void Card::fillArena(int freeLeft) {
  // Hold free nodes until only `freeLeft` remain beyond them in the part of
  // the arena not carved yet, then mark the arena carved up to what is left.
  int freeNodes = 0;
  for (LayoutNode* f = tree_.freeList; f != nullptr; f = f->next) ++freeNodes;
  const int uncarved = static_cast<int>(CARDFIELDS_ARENA_NODES - tree_.carved);
  while (tree_.freeList != nullptr && freeNodes + uncarved > freeLeft) {
    tree_.freeList = tree_.freeList->next;
    --freeNodes;
    ++tree_.nodeCount;
    ++held_;
  }
  const uint32_t target = CARDFIELDS_ARENA_NODES - static_cast<uint32_t>(freeLeft - freeNodes);
  if (tree_.carved < target) {
    const int more = static_cast<int>(target - tree_.carved);
    // The skipped nodes are in no list, so they must be added to both nodeCount and held_ for the
    // sums in validate to agree.
    tree_.nodeCount += more;
    held_ += more;
    tree_.carved = target;
  }
}

int Card::freeLeft() const {
  int n = static_cast<int>(CARDFIELDS_ARENA_NODES - tree_.carved);
  for (const LayoutNode* f = tree_.freeList; f != nullptr; f = f->next) ++n;
  return n;
}

std::vector<Box> Card::boxes() const {
  std::vector<Box> out;
  for (LayoutNode* l : lines()) out.push_back(box(l));
  return out;
}

// Blocks are walked in order, and the lines within each; a block without lines adds nothing.
std::vector<LayoutNode*> Card::lines() const {
  std::vector<LayoutNode*> out;
  for (LayoutNode* b = tree_.firstBlock; b != nullptr; b = b->next) {
    for (LayoutNode* l = b->firstChild; l != nullptr; l = l->next) {
      out.push_back(l);
    }
  }
  return out;
}

std::string Card::text(const LayoutNode* line) {
  std::string s;
  for (const LayoutNode* c = line->firstChild; c != nullptr; c = c->next) {
    s.push_back(static_cast<char>(c->code & 0xFF));
  }
  return s;
}

std::vector<std::string> Card::texts() const {
  std::vector<std::string> out;
  for (LayoutNode* l : lines()) out.push_back(text(l));
  return out;
}

std::vector<uint16_t> Card::codes() const {
  std::vector<uint16_t> out;
  for (LayoutNode* l : lines()) out.push_back(code(l));
  return out;
}

Box Card::box(const LayoutNode* n) {
  return Box{n->left, n->top, n->right, n->bottom};
}

LayoutNode* Card::find(std::string_view t) const {
  for (LayoutNode* l : lines()) {
    if (text(l) == t) return l;
  }
  return nullptr;
}

std::string Card::dump() const {
  std::ostringstream out;
  for (LayoutNode* l : lines()) {
    out << "[" << text(l) << "]=" << code(l) << "\n";
  }
  return out.str();
}

// Collects what is off rather than stopping at the first finding. Only a bad pointer ends the walk
// of its list, since following it could leave the arena or loop without end.
std::string Card::validate() const {
  std::ostringstream err;
  int blocks = 0, lineNodes = 0, chars = 0;
  // Flags by line id and by arena index: cheap enough to check every call
  // of a fuzz run.
  std::vector<bool> ids(kTableSize, false);
  std::vector<bool> used(CARDFIELDS_ARENA_NODES, false);
  auto inArena = [&](const LayoutNode* n) {
    return n >= arena_ && n < arena_ + tree_.carved;
  };
  auto firstVisit = [&](const LayoutNode* n) {
    // The index is valid only for a node inside the arena, so callers must test inArena first; the
    // short-circuit in their conditions does that.
    const size_t i = static_cast<size_t>(n - arena_);
    const bool fresh = !used[i];
    used[i] = true;
    return fresh;
  };
  auto newId = [&](int32_t id) {
    // An id outside the table cannot index the flags. It counts as new here because the range
    // check against lastId already reports it.
    if (id < 0 || id >= kTableSize) return true;
    const bool fresh = !ids[static_cast<size_t>(id)];
    ids[static_cast<size_t>(id)] = true;
    return fresh;
  };
  const LayoutNode* prevBlock = nullptr;
  for (const LayoutNode* b = tree_.firstBlock; b != nullptr; b = b->next) {
    if (!inArena(b) || !firstVisit(b)) {
      err << "block outside the carved arena or linked twice\n";
      break;
    }
    if (b->prev != prevBlock) err << "block prev link broken\n";
    prevBlock = b;
    ++blocks;
    const LayoutNode* prevLine = nullptr;
    for (const LayoutNode* l = b->firstChild; l != nullptr; l = l->next) {
      if (!inArena(l) || !firstVisit(l)) {
        err << "line outside the carved arena or linked twice\n";
        break;
      }
      ++lineNodes;
      if (l->prev != prevLine) err << "line prev link broken at id " << l->id << "\n";
      if (l->parent != b) err << "line parent broken at id " << l->id << "\n";
      if (l->id <= 0 || l->id > fields_[0].lastId) err << "line id " << l->id << " out of range\n";
      if (!newId(l->id)) err << "line id " << l->id << " used twice\n";
      prevLine = l;
      const LayoutNode* prevChar = nullptr;
      for (const LayoutNode* c = l->firstChild; c != nullptr; c = c->next) {
        if (!inArena(c) || !firstVisit(c)) {
          err << "character outside the carved arena or linked twice\n";
          break;
        }
        ++chars;
        if (c->prev != prevChar) err << "character prev link broken in line " << l->id << "\n";
        if (c->parent != l) err << "character parent broken in line " << l->id << "\n";
        if (c->firstChild != nullptr) err << "character with children in line " << l->id << "\n";
        prevChar = c;
      }
    }
  }
  int freeNodes = 0;
  // The free list shares the visit flags with the tree, so a node that is both linked and free
  // shows up here.
  for (const LayoutNode* f = tree_.freeList; f != nullptr; f = f->next) {
    if (!inArena(f) || !firstVisit(f)) {
      err << "free node outside the carved arena or also in use\n";
      break;
    }
    ++freeNodes;
  }
  if (tree_.lineCount != lineNodes) err << "lineCount " << tree_.lineCount << " but " << lineNodes << " lines\n";
  if (tree_.charCount != chars) err << "charCount " << tree_.charCount << " but " << chars << " characters\n";
  const int inUse = blocks + lineNodes + chars + held_;
  if (tree_.nodeCount != inUse) err << "nodeCount " << tree_.nodeCount << " but " << inUse << " in use\n";
  // A node that was unlinked but not returned to the free list is in neither sum, so carved comes
  // out larger.
  if (static_cast<int>(tree_.carved) != inUse + freeNodes) {
    err << "carved " << tree_.carved << " but " << inUse << " in use and " << freeNodes << " free\n";
  }
  return err.str();
}

}  // namespace cftest
