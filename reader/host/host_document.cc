// Building the host's records. The host takes nodes from the start of the
// arena and marks them carved; the library carves further nodes from there
// when a split needs one.
#include "reader/host/host_document.h"

#include <string.h>

#include "reader/card/card_reader.h"

namespace cfhost {

namespace {

// Lays a card out as the linked nodes, field table and page record the library works on, and reads
// line text back from them. A load first wipes what the previous card left, then checks that the
// arena is large enough, and only then takes nodes in document order. Line ids start at 1 and
// index the field table, whose entry 0 keeps the last id so that the next load knows how much to
// clear. Text is read from the character nodes, which the library may have changed, and its UTF-8
// form is kept by line id.
constexpr int32_t kBlockKind = 1;
constexpr int32_t kLineKind = 2;
constexpr int32_t kCharKind = 4;
constexpr uint32_t kGrowBy = 64;

void setBox(LayoutNode* node, const Box& box) {
  node->left = box.left;
  node->top = box.top;
  node->right = box.right;
  node->bottom = box.bottom;
}

// The caller passes the last child, so nothing is searched; null makes the node the first child.
// `node->next` is already null because takeNode cleared the node.
void append(LayoutNode* parent, LayoutNode* last, LayoutNode* node) {
  node->parent = parent;
  node->prev = last;
  if (last != nullptr) {
    last->next = node;
  } else {
    parent->firstChild = node;
  }
}

}  // namespace

// The field table starts zeroed, so the first load reads a last id of 0 and clears one entry. The
// arena needs no clearing here, since takeNode clears each node it hands out.
HostDocument::HostDocument()
    : arena_(new LayoutNode[CARDFIELDS_ARENA_NODES]),
      fields_(new FieldEntry[kTableSize]()) {
  pageRef_.info = &pageInfo_;
}

// Checks no bound itself: load has counted the nodes before the first one is taken.
LayoutNode* HostDocument::takeNode() {
  LayoutNode* node = &arena_[tree_.carved++];
  memset(node, 0, sizeof *node);
  ++tree_.nodeCount;
  return node;
}

void HostDocument::load(const Card& card) {
  // Ids start again at 1 with the next card, so a conversion kept under an id would belong to
  // another line.
  for (Converted& c : converted_) c.page = nullptr;
  memset(&tree_, 0, sizeof tree_);
  // Clear only the entries the previous card used (its lines and splits).
  memset(fields_.get(), 0, sizeof(FieldEntry) * (fields_[0].lastId + 1u));
  tree_.nodes = arena_.get();
  tree_.growBy = kGrowBy;
  pageInfo_ = PageInfo{};
  pageInfo_.width = card.pageWidth;
  pageInfo_.height = card.pageHeight;
  orientation_ = card.orientation;
  // One node per block, line and character (a byte of the line's text).
  size_t nodes = card.blocks.size();
  // A block with lines of 10 and 5 bytes needs 1 + 11 + 6 = 18 nodes.
  for (const CardBlock& b : card.blocks) {
    for (const CardLine& l : b.lines) nodes += 1 + l.bytes.size();
  }
  // Checked before any node is taken, so a refused card leaves the tree empty.
  if (nodes > CARDFIELDS_ARENA_NODES) {
    throw CardError("the card needs " + std::to_string(nodes) + " nodes, more than the " +
                    std::to_string(CARDFIELDS_ARENA_NODES) +
                    " of the arena (one per block, line and character)");
  }

  LayoutNode* lastBlock = nullptr;
  uint16_t nextId = 0;
  for (const CardBlock& b : card.blocks) {
    LayoutNode* block = takeNode();
    block->kind = kBlockKind;
    block->id = b.type;
    // Blocks hang from the tree and not from a parent node, so append does not serve here.
    block->prev = lastBlock;
    if (lastBlock != nullptr) {
      lastBlock->next = block;
    } else {
      tree_.firstBlock = block;
    }
    lastBlock = block;
    LayoutNode* lastLine = nullptr;
    for (const CardLine& l : b.lines) {
      LayoutNode* line = takeNode();
      line->kind = kLineKind;
      line->active = l.active;
      setBox(line, l.box);
      append(block, lastLine, line);
      lastLine = line;
      ++tree_.lineCount;
      line->id = ++nextId;
      FieldEntry& entry = fields_[line->id];
      entry.code = l.field.value_or(FIELD_UNASSIGNED);
      entry.direction = l.direction;
      entry.charCount = static_cast<uint16_t>(l.bytes.size());
      LayoutNode* lastChar = nullptr;
      for (size_t i = 0; i < l.bytes.size(); ++i) {
        LayoutNode* ch = takeNode();
        ch->kind = kCharKind;
        // Through unsigned char, so that a byte of 0x80 or more does not turn negative where char
        // is signed.
        ch->code = static_cast<unsigned char>(l.bytes[i]);
        // A character the card describes; one it leaves out has no box.
        const CardChar c = i < l.chars.size() ? l.chars[i] : CardChar{std::nullopt, true};
        ch->recognised = c.recognised ? 1 : 0;
        if (c.box) {
          setBox(ch, *c.box);
        } else {
          // A left edge of -1 marks the missing box; the other edges stay 0.
          ch->left = -1;
        }
        append(line, lastChar, ch);
        lastChar = ch;
        ++tree_.charCount;
      }
    }
  }
  fields_[0].lastId = nextId;
}

std::vector<LayoutNode*> HostDocument::lines() const {
  std::vector<LayoutNode*> result;
  // A negative count cast to size_t would ask for a huge reserve.
  result.reserve(tree_.lineCount > 0 ? static_cast<size_t>(tree_.lineCount) : 0);
  for (LayoutNode* b = tree_.firstBlock; b != nullptr; b = b->next) {
    for (LayoutNode* l = b->firstChild; l != nullptr; l = l->next) {
      result.push_back(l);
    }
  }
  return result;
}

std::string HostDocument::text(const LayoutNode* line) {
  size_t n = 0;
  for (const LayoutNode* c = line->firstChild; c != nullptr; c = c->next) ++n;
  std::string s(n, '\0');
  n = 0;
  for (const LayoutNode* c = line->firstChild; c != nullptr; c = c->next) {
    s[n++] = static_cast<char>(c->code & 0xFF);
  }
  return s;
}

const std::string& HostDocument::utf8Text(const LayoutNode* line, CodePage& page) {
  if (line->id < 0 || line->id >= kTableSize) {  // no entry of the field table
    unindexed_ = page.toUtf8(text(line));
    return unindexed_;
  }
  const size_t id = static_cast<size_t>(line->id);
  if (id >= converted_.size()) converted_.resize(id + 1);
  Converted& c = converted_[id];
  if (c.page == &page) {
    size_t n = 0;
    const LayoutNode* ch = line->firstChild;
    for (; ch != nullptr && n < c.bytes.size(); ch = ch->next, ++n) {
      if (static_cast<char>(ch->code & 0xFF) != c.bytes[n]) break;
    }
    // Both ends must be reached together. With 10 bytes kept, a line cut to 7 characters stops at
    // n = 7, and one grown to 12 stops with `ch` not null; both are converted again.
    if (ch == nullptr && n == c.bytes.size()) return c.utf8;
  }
  c.bytes = text(line);
  c.utf8 = page.toUtf8(c.bytes);
  c.page = &page;
  return c.utf8;
}

}  // namespace cfhost
