// The library's records for one card, as a host owns them: the node arena
// of 8192 records with the layout tree, a field table of 65536 entries and
// the page record. Built from a Card; read back in document order. One
// document per thread: the library may run on different documents at once.
#ifndef CARDFIELDS_READER_HOST_HOST_DOCUMENT_H_
#define CARDFIELDS_READER_HOST_HOST_DOCUMENT_H_

#include <stdint.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "reader/card/card_model.h"
#include "reader/card/code_page.h"

namespace cfhost {

class HostDocument {
 public:
  static constexpr int kTableSize = 65536;

  HostDocument();
  HostDocument(const HostDocument&) = delete;
  HostDocument& operator=(const HostDocument&) = delete;

  // Replaces the document with the card's blocks and lines, one character
  // a byte of each line's `bytes` (the card converted by toCodePage); a
  // line the card gives no field gets FIELD_UNASSIGNED. Throws CardError, leaving the
  // document empty, for a card of more nodes than the arena holds (the
  // readers refuse such cards already; a card built in code may not).
  void load(const Card& card);

  LayoutTree* tree() { return &tree_; }
  FieldEntry* fields() { return fields_.get(); }
  PageRef page() { return pageRef_; }
  PageRef* pageRef() { return &pageRef_; }
  uint32_t orientation() const { return orientation_; }

  // Lines in document order.
  std::vector<LayoutNode*> lines() const;
  uint16_t code(const LayoutNode* line) const { return fields_[line->id].code; }
  void setCode(const LayoutNode* line, uint16_t code) {
    fields_[line->id].code = code;
  }
  // The line's characters as code-page bytes (low byte of each code).
  static std::string text(const LayoutNode* line);
  // text(line) in UTF-8 through `page`. The conversion is kept for the
  // line's next call while its characters stay the same (they are compared
  // each time: the library may correct or split a line). The reference
  // holds until the line's characters change, the line is asked for in
  // another code page, or the next load.
  const std::string& utf8Text(const LayoutNode* line, CodePage& page);

 private:
  LayoutNode* takeNode();

  // A line's bytes and their UTF-8 form, by line id.
  struct Converted {
    const CodePage* page = nullptr;  // none: nothing kept
    std::string bytes, utf8;
  };

  std::unique_ptr<LayoutNode[]> arena_;
  std::unique_ptr<FieldEntry[]> fields_;
  LayoutTree tree_{};
  PageInfo pageInfo_{};
  PageRef pageRef_{};
  uint32_t orientation_ = 0;
  std::deque<Converted> converted_;  // a deque: growing moves no entry
  std::string unindexed_;            // of a line without a table entry
};

}  // namespace cfhost

#endif  // CARDFIELDS_READER_HOST_HOST_DOCUMENT_H_
