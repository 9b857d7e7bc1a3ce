// The invariants of a card across one call.
#include "support/card_invariants.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sstream>

namespace cftest {
namespace {

// Checks what one call did to a card or a token record by comparing the live state with a copy
// taken before the call. CardSnapshot::take() stores both byte copies and the addresses of live
// nodes, so check() can walk the live tree, test node identity and find a node's earlier bytes by
// its arena index. It must therefore be given the same card, with the arena still in place.
// Violations are collected as text, but unsound links, changed blocks or changed characters end
// the check early, since later steps build on them. TokenSnapshot follows the same pattern for
// tokens, marks and counters.
constexpr int kArenaNodes = CARDFIELDS_ARENA_NODES;
constexpr int kTableSize = Card::kTableSize;
constexpr int kMaxSlots = 30;

bool contains(const std::vector<uint16_t>& codes, uint16_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The node's bytes with its links, its box (with the unread fifth member,
// which a split may leave as it likes) and its code cleared as asked,
// so that two states can be compared for everything else.
LayoutNode masked(const LayoutNode& n, bool links, bool box, bool code) {
  // A byte copy brings any padding along, which matters because sameBytes compares the whole node
  // and not its members.
  LayoutNode m;
  std::memcpy(&m, &n, sizeof m);
  if (links) {
    m.prev = m.next = m.parent = m.firstChild = nullptr;
  }
  if (box) m.left = m.bottom = m.right = m.top = m.extra = 0;
  if (code) m.code = 0;
  return m;
}

bool sameBytes(const LayoutNode& a, const LayoutNode& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameEntry(const FieldEntry& a, const FieldEntry& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The box a line gets from its characters: left and top 9999, right and
// bottom 0 to start, widened by every character that has a box.
Box enclosing(const std::vector<const LayoutNode*>& chars) {
  // A line without boxed characters keeps these start values. Boxes with left 10, top 20, right
  // 30, bottom 40 and left 35, top 18, right 50, bottom 38 give left 10, top 18, right 50, bottom
  // 40.
  Box b{9999, 9999, 0, 0};
  for (const LayoutNode* c : chars) {
    // A left of -1 means the character has no box; without the skip it would pull the line's left
    // edge to -1.
    if (c->left == -1) continue;
    b.left = std::min(b.left, c->left);
    b.top = std::min(b.top, c->top);
    b.right = std::max(b.right, c->right);
    b.bottom = std::max(b.bottom, c->bottom);
  }
  return b;
}

std::vector<const LayoutNode*> charsOf(const LayoutNode* line) {
  std::vector<const LayoutNode*> out;
  for (const LayoutNode* c = line->firstChild; c != nullptr; c = c->next) out.push_back(c);
  return out;
}

// Only the low byte of the orientation counts: 0x102 is read as 2 and gives 4 in a block of type
// 1001 and 2 in any other. Orientation 1 gives 4 and 1, orientation 3 gives 3 and 2.
uint8_t splitDirection(int32_t blockType, uint32_t orientation) {
  const uint32_t o = orientation & 0xFF;
  if (blockType == 1001) return (o == 1 || o == 2) ? 4 : 3;
  return (o == 2 || o == 3) ? 2 : 1;
}

}  // namespace

// The only rule set that lets lines disappear. Code changes are one-way: an address line may
// become a telephone line, but the reverse is reported.
CallRules telFinderRules(uint32_t orientation) {
  CallRules r;
  r.splits = true;
  r.removesEmptyLines = true;
  r.orientation = orientation;
  r.fromCodes = {FIELD_UNASSIGNED, FIELD_ADDRESS};
  r.toCodes = {FIELD_TEL};
  r.newCodes = {FIELD_TEL, FIELD_UNASSIGNED, FIELD_ADDRESS};
  return r;
}

// A split-off line must not end as FIELD_UNASSIGNED or FIELD_EMAIL, although an existing line may
// start as the one and become the other.
CallRules emailFinderRules(uint32_t orientation) {
  CallRules r;
  r.splits = true;
  r.orientation = orientation;
  r.fromCodes = {FIELD_TEL, FIELD_TEL2, FIELD_TEL3, FIELD_TEL4, FIELD_UNASSIGNED, FIELD_URL};
  r.toCodes = {FIELD_EMAIL};
  r.newCodes = {FIELD_TEL, FIELD_TEL2, FIELD_TEL3, FIELD_TEL4, FIELD_URL};
  return r;
}

CallRules urlFinderRules(uint32_t orientation) {
  CallRules r;
  r.splits = true;
  r.orientation = orientation;
  r.fromCodes = {0,          FIELD_TEL,        FIELD_TEL2,   FIELD_EMAIL,
                 FIELD_URL, FIELD_UNASSIGNED, FIELD_ADDRESS};
  r.toCodes = {FIELD_URL, FIELD_UNASSIGNED};
  // The text in front of a marker becomes an e-mail line, stays unassigned
  // or keeps the code the line had when it was examined, which is one of
  // the codes the finder examines.
  r.newCodes = r.fromCodes;
  return r;
}

CallRules companyNameRules() {
  // With fromCodes left empty any earlier code may change, and with both tree flags off check()
  // holds the arena to its old bytes.
  CallRules r;
  r.toCodes = {FIELD_COMPANY, FIELD_UNASSIGNED};
  return r;
}

CallRules nameConfirmationRules(int32_t language) {
  static constexpr int16_t kGroupA[] = {0, 1, 2, 3, 5, 27, 29, 43, 116, 134, 138, 250, 251, 252, 254};
  // Only the low 16 bits choose the group, read as signed: 0x1001B becomes 27 and is in it, while
  // 0xFFFF becomes -1 and is not.
  const int16_t code = static_cast<int16_t>(static_cast<uint16_t>(language & 0xFFFF));
  if (std::find(std::begin(kGroupA), std::end(kGroupA), code) == std::end(kGroupA)) {
    return noChangeRules();
  }
  CallRules r;
  r.toCodes = {FIELD_NAME, FIELD_UNASSIGNED};
  return r;
}

// Allows rewritten characters but no changed field code, because toCodes stays empty. A null line
// gives the same rules as noChangeRules().
CallRules telCorrectionRules(const LayoutNode* line) {
  CallRules r;
  r.bracketLine = line;
  return r;
}

CallRules noChangeRules() { return CallRules{}; }

void CardSnapshot::take(Card& card) {
  blocks_.clear();
  lines_.clear();
  chars_.clear();
  const LayoutTree* t = card.tree();
  // A shallow copy: tree_.nodes still points at the live arena, which is what copyOf() measures
  // from.
  tree_ = *t;
  page_ = *card.pageRef()->info;
  pageRef_ = *card.pageRef();
  // Nodes carved after this point have no copy, so copyOf() returns null for them.
  arena_.assign(t->nodes, t->nodes + std::min<uint32_t>(t->carved, kArenaNodes));
  int maxId = card.fields()[0].lastId;
  for (const LayoutNode* b = t->firstBlock; b != nullptr; b = b->next) {
    blocks_.push_back(b);
    for (const LayoutNode* l = b->firstChild; l != nullptr; l = l->next) {
      LineState s{l, l->id, b, charsOf(l)};
      // The characters must be appended before the line state is moved into lines_, which would
      // leave its vector without them.
      chars_.insert(chars_.end(), s.chars.begin(), s.chars.end());
      maxId = std::max(maxId, l->id);
      lines_.push_back(std::move(s));
    }
  }
  // Room for every id a call can hand out, and the one after.
  const int entries = std::min(kTableSize, maxId + kArenaNodes + 2);
  // With a highest id of 12 this copies entries 0 to kArenaNodes + 13, unless kTableSize ends the
  // table sooner.
  fields_.assign(card.fields(), card.fields() + entries);
}

// Maps a live node to its earlier bytes by position: the node at tree_.nodes + 5 is found in
// arena_[5]. Links inside the copy still point at live nodes, so they can be compared with live
// addresses but lead to present contents.
const LayoutNode* CardSnapshot::copyOf(const LayoutNode* node) const {
  const std::ptrdiff_t i = node - tree_.nodes;
  if (i < 0 || i >= static_cast<std::ptrdiff_t>(arena_.size())) return nullptr;
  return &arena_[static_cast<size_t>(i)];
}

std::string CardSnapshot::check(Card& card, const CallRules& rules) const {
  std::ostringstream err;
  const std::string links = card.validate();
  if (!links.empty()) return links;  // the walks below need sound links
  const LayoutTree& t = *card.tree();
  const FieldEntry* fields = card.fields();
  const bool treeMayChange = rules.splits || rules.removesEmptyLines;

  // The tree record: only the pool and the counters move, and only when
  // lines may come and go.
  if (t.nodes != tree_.nodes || t.firstBlock != tree_.firstBlock || t.growBy != tree_.growBy ||
      t.reserved0 != tree_.reserved0 || t.reserved1 != tree_.reserved1) {
    err << "tree record changed\n";
  }
  // The pool may only grow, so removing a line must not lower the count.
  if (t.carved < tree_.carved || t.carved > kArenaNodes) err << "carved went from " << tree_.carved << " to " << t.carved << "\n";
  if (!treeMayChange && std::memcmp(&t, &tree_, sizeof t) != 0) err << "tree record changed by a call that may not\n";
  // Both the reference and the record behind it are compared, so pointing it at an equal record
  // elsewhere is reported too.
  if (std::memcmp(card.pageRef(), &pageRef_, sizeof pageRef_) != 0 ||
      std::memcmp(card.pageRef()->info, &page_, sizeof page_) != 0) {
    err << "page record changed\n";
  }
  // Looks at no more than 16 nodes past the pool's end, and expects nodes not yet carved to be all
  // zero.
  for (uint32_t i = t.carved; i < std::min<uint32_t>(t.carved + 16, kArenaNodes); ++i) {
    static const LayoutNode zero{};
    if (!sameBytes(t.nodes[i], zero)) err << "arena node " << i << " beyond the carved part written\n";
  }

  // Blocks: the same nodes; only their first line may change.
  std::vector<const LayoutNode*> blocks;
  for (const LayoutNode* b = t.firstBlock; b != nullptr; b = b->next) blocks.push_back(b);
  if (blocks != blocks_) {
    err << "blocks changed\n";
    return err.str();
  }
  for (const LayoutNode* b : blocks) {
    const LayoutNode* was = copyOf(b);
    // Masking the links frees all four of them, so parent, prev and next are compared separately;
    // that leaves firstChild as the one member that may differ.
    if (was == nullptr || !sameBytes(masked(*b, true, false, false), masked(*was, true, false, false)) ||
        b->parent != was->parent || b->prev != was->prev || b->next != was->next) {
      err << "block node changed\n";
    }
  }

  // Characters: the same nodes in the same order, each in its old block,
  // unchanged but for links and allowed brackets.
  std::vector<const LayoutNode*> chars;
  for (const LayoutNode* b : blocks) {
    for (const LayoutNode* l = b->firstChild; l != nullptr; l = l->next) {
      for (const LayoutNode* c = l->firstChild; c != nullptr; c = c->next) chars.push_back(c);
    }
  }
  // Both lists run across line borders, so moving characters into a split-off line does not show
  // here. The loop below uses copyOf() without a null test and relies on these being the
  // snapshot's characters.
  if (chars != chars_) {
    err << "characters lost, added or reordered: " << chars_.size() << " before, " << chars.size() << " after\n";
    return err.str();
  }
  for (const LayoutNode* c : chars) {
    const LayoutNode* was = copyOf(c);
    if (c->code != was->code) {
      // The bracket permission goes by the line that held the character before the call, not by
      // its present parent.
      const bool allowed = rules.bracketLine != nullptr && was->parent == rules.bracketLine &&
                           (c->code == '(' || c->code == ')');
      if (!allowed) err << "character code " << was->code << " rewritten to " << c->code << "\n";
    }
    if (!sameBytes(masked(*c, true, false, true), masked(*was, true, false, true))) {
      err << "character node changed beyond its links and code\n";
    }
    // The old line may have been removed, so its block is read from the copy, while the present
    // block comes from the live links.
    if (c->parent->parent != copyOf(was->parent)->parent) err << "character moved to another block\n";
  }

  // Lines.
  // Existing lines by arena index.
  std::vector<int> oldIndex(kArenaNodes, -1);
  // Turns an arena index into a position in lines_; -1 marks a node that was no line before the
  // call.
  for (size_t i = 0; i < lines_.size(); ++i) oldIndex[static_cast<size_t>(lines_[i].node - t.nodes)] = static_cast<int>(i);
  const uint16_t lastIdBefore = fields_[0].lastId;
  const uint16_t lastIdAfter = fields[0].lastId;
  if (lastIdAfter < lastIdBefore) err << "lastId went down from " << lastIdBefore << " to " << lastIdAfter << "\n";
  std::vector<bool> present(lines_.size(), false);
  int newLines = 0;
  size_t lastOld = 0;
  bool anyOld = false;
  for (const LayoutNode* b : blocks) {
    for (const LayoutNode* l = b->firstChild; l != nullptr; l = l->next) {
      const std::vector<const LayoutNode*> now = charsOf(l);
      const FieldEntry& e = fields[l->id];
      const int old = oldIndex[static_cast<size_t>(l - t.nodes)];
      // The address alone does not make a line an old one: a node that now carries another id is
      // judged as split-off, and the old line then counts as removed.
      if (old >= 0 && lines_[static_cast<size_t>(old)].id == l->id) {
        // An existing line.
        const size_t at = static_cast<size_t>(old);
        const LineState& s = lines_[at];
        const LayoutNode* was = copyOf(l);
        // Old positions must rise along the walk, with new lines ignored: 0, new, 2 passes and 0,
        // 2, 1 is reported. The flag is needed because lastOld starts at 0, which would reject a
        // first line at position 0.
        if (anyOld && at <= lastOld) err << "existing lines reordered at id " << l->id << "\n";
        anyOld = true;
        lastOld = at;
        present[at] = true;
        if (s.block != b) err << "line " << l->id << " moved to another block\n";
        const bool lost = now.size() != s.chars.size();
        // If five characters became two, those two must be the old fourth and fifth. The size test
        // comes first so that the iterator never steps back past the beginning.
        if (now.size() > s.chars.size() ||
            !std::equal(now.begin(), now.end(), s.chars.end() - static_cast<std::ptrdiff_t>(now.size()))) {
          err << "line " << l->id << " does not keep the tail of its characters\n";
        }
        // A split recomputes the box of the line it cut, even when it moved
        // no character: a box may change, but only to what the characters
        // enclose.
        const bool boxChanged = !(Card::box(l) == Card::box(was));
        if (!sameBytes(masked(*l, true, true, false), masked(*was, true, true, false))) {
          err << "line node " << l->id << " changed beyond its links and box\n";
        }
        // A line that kept both its characters and its box is not measured, so a box that did not
        // fit before the call is no violation.
        if ((lost || boxChanged) && !(Card::box(l) == enclosing(now))) {
          err << "line " << l->id << " box " << toString(Card::box(l)) << " does not enclose its characters "
              << toString(enclosing(now)) << "\n";
        }
        if (boxChanged && !rules.splits) err << "line " << l->id << " box changed\n";
        if (lost && !rules.splits) err << "line " << l->id << " lost characters\n";
      } else {
        // A split-off line.
        ++newLines;
        if (!rules.splits) err << "new line with id " << l->id << " from a call that does not split\n";
        // If lastId went from 7 to 9, only 8 and 9 are fresh ids. For any other id the entry is
        // not the new line's own, so its checks are skipped.
        if (l->id <= lastIdBefore || l->id > lastIdAfter) {
          err << "new line id " << l->id << " outside (" << lastIdBefore << ", " << lastIdAfter << "]\n";
          continue;
        }
        if (l->active != 1 || l->kind != 3) err << "new line " << l->id << " has active " << l->active << " kind " << l->kind << "\n";
        if (e.spare != 0) err << "new line " << l->id << " has spare " << e.spare << "\n";
        if (e.direction != splitDirection(b->id, rules.orientation)) {
          err << "new line " << l->id << " has direction " << int(e.direction) << "\n";
        }
        if (e.charCount != now.size()) err << "new line " << l->id << " has charCount " << e.charCount << " for " << now.size() << " characters\n";
        if (!(Card::box(l) == enclosing(now))) err << "new line " << l->id << " box does not enclose its characters\n";
        if (!contains(rules.newCodes, e.code)) err << "new line " << l->id << " got code " << e.code << "\n";
      }
    }
  }
  // Ids may outnumber the new lines but not the reverse: going from 7 to 9 covers two new lines,
  // not three.
  if (static_cast<int>(lastIdAfter - lastIdBefore) < newLines) err << "more new lines than new ids\n";

  // Entries of existing lines, present or removed.
  std::vector<bool> lineEntry(fields_.size(), false);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const LineState& s = lines_[i];
    // An id outside the copied entries has no earlier state to compare with.
    if (s.id < 0 || s.id >= static_cast<int32_t>(fields_.size())) continue;
    lineEntry[static_cast<size_t>(s.id)] = true;
    if (!present[i] && !rules.removesEmptyLines) err << "line " << s.id << " removed\n";
    const FieldEntry& was = fields_[static_cast<size_t>(s.id)];
    const FieldEntry& e = fields[s.id];
    // The old code must be in fromCodes, where an empty list accepts any, and the new one in
    // toCodes, where an empty list accepts none.
    if (e.code != was.code && !((rules.fromCodes.empty() || contains(rules.fromCodes, was.code)) &&
                                contains(rules.toCodes, e.code))) {
      err << "line " << s.id << " code " << was.code << " changed to " << e.code << "\n";
    }
    if (present[i]) {
      const size_t lost = s.chars.size() - charsOf(s.node).size();
      // The count is judged by its change: 12 must become 7 after losing five characters, and a
      // count that was off before stays off by the same amount. The cast keeps the result in the
      // 16 bits of the member.
      if (e.charCount != static_cast<uint16_t>(was.charCount - lost)) {
        err << "line " << s.id << " charCount " << was.charCount << " became " << e.charCount << " after losing " << lost << "\n";
      }
    }
    FieldEntry a = e, w = was;
    a.code = w.code = 0;
    a.charCount = w.charCount = 0;
    // Entry 0 also carries the id counter, which splits raise, so a line with id 0 must not be
    // blamed for it.
    if (s.id == 0) a.lastId = w.lastId = 0;
    if (!sameEntry(a, w)) err << "entry " << s.id << " changed beyond code and charCount\n";
  }

  // Every other entry is untouched, but for the ids handed out by splits.
  {
    FieldEntry a = fields[0], w = fields_[0];
    a.lastId = w.lastId = 0;
    if (!lineEntry[0] && !sameEntry(a, w)) err << "entry 0 changed beyond lastId\n";
  }
  for (size_t id = 1; id < fields_.size(); ++id) {
    if (lineEntry[id]) continue;
    // Entries of ids handed out during the call were judged with their lines above.
    if (id > lastIdBefore && id <= lastIdAfter) continue;
    if (!sameEntry(fields[id], fields_[id])) err << "entry " << id << " of no line changed\n";
  }

  // Nothing may change: the whole carved arena as it was, but for brackets.
  if (!treeMayChange) {
    for (size_t i = 0; i < arena_.size(); ++i) {
      // Ownership is taken from the copy, and only the code is masked; links and boxes of the
      // bracket line's characters must still match.
      const bool isChar = rules.bracketLine != nullptr && arena_[i].parent == rules.bracketLine;
      if (!sameBytes(masked(t.nodes[i], false, false, isChar), masked(arena_[i], false, false, isChar))) {
        err << "arena node " << i << " changed by a call that may not change the tree\n";
        break;
      }
    }
  }
  return err.str();
}

// The token pointers are copied, not the texts behind them; check() compares those with
// record.texts(). A null line text is stored as an empty string.
TokenSnapshot::TokenSnapshot(TokenRecord& record)
    : tokens_(*record.tokens()),
      keywordCount_(*record.keywordCount()),
      keywordIndex_(*record.keywordIndex()),
      lineText_(record.lineText() != nullptr ? record.lineText() : "") {}

std::string TokenSnapshot::check(TokenRecord& record, int32_t language) const {
  std::ostringstream err;
  const LineTokens& t = *record.tokens();
  // The clamp keeps a token count outside 0 to 30 from moving the limits used below.
  const int n = std::clamp<int>(tokens_.tokenCount, 0, kMaxSlots);
  const int16_t code = static_cast<int16_t>(static_cast<uint16_t>(language & 0xFFFF));
  const bool clears = code != 1 && code != 2 && code != 3;

  // With the marks cleared on both sides, every other byte must match, token pointers included.
  LineTokens a = t, w = tokens_;
  std::memset(a.marks, 0, sizeof a.marks);
  std::memset(w.marks, 0, sizeof w.marks);
  if (std::memcmp(&a, &w, sizeof a) != 0) err << "token record changed beyond its marks\n";
  int newlySet = 0;
  for (int k = 0; k < kMaxSlots; ++k) {
    if (t.marks[k] == tokens_.marks[k]) continue;
    if (k >= n) {
      err << "mark " << k << " written beyond the " << n << " tokens\n";
    } else if (t.marks[k] == 1) {
      ++newlySet;
    } else if (!(clears && t.marks[k] == 0)) {
      err << "mark " << k << " set to " << t.marks[k] << "\n";
    }
  }
  const int16_t count = *record.keywordCount();
  const int16_t index = *record.keywordIndex();
  // An index that was already outside the tokens may stay, but a new one must name a token.
  if (index != keywordIndex_ && (index < 0 || index >= n)) err << "keywordIndex " << index << " outside the tokens\n";
  if (!clears) {
    // The 16-bit difference survives a wrapping counter: from 32767 to -32768 is growth by 1.
    const uint16_t grown = static_cast<uint16_t>(count - keywordCount_);
    if (code == 1 && grown < newlySet) err << "keywordCount grew by " << grown << " for " << newlySet << " new marks\n";
    if (grown == 0 && index != keywordIndex_ && code == 1) err << "keywordIndex moved without a mark\n";
  } else if (count != 0 && static_cast<uint16_t>(count - keywordCount_) > 0x8000) {
    err << "keywordCount went down from " << keywordCount_ << " to " << count << " but not to 0\n";
  }
  for (size_t k = 0; k < record.texts().size(); ++k) {
    const std::string& text = record.texts()[k];
    if (tokens_.token[k] == nullptr) continue;  // a null slot; the pointer is checked above
    // The extra byte takes in the terminator, so a lengthened token is noticed as well.
    if (t.token[k] == nullptr || std::memcmp(t.token[k], text.data(), text.size() + 1) != 0) {
      err << "token " << k << " text changed\n";
    }
  }
  if (record.lineText() != nullptr && lineText_ != record.lineText()) err << "line text changed\n";
  return err.str();
}

}  // namespace cftest
