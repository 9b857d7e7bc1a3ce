// The e-mail finder: labels e-mail lines and splits addresses off phone and
// web-address lines.
//
// An address is recognised by an at sign in the raw line text and by a word
// that matches a domain ending of EMAIL_TLDS. Three kinds of line are
// searched: a phone-family line ending in an address is split before the
// address, the number part keeping its phone code; an unassigned line that
// holds an address becomes an e-mail line as a whole; a web line that begins
// with "www" and names a country domain, followed by an address, is split
// before the address, the web part keeping FIELD_URL.
#ifndef CARDFIELDS_INTERNET_EMAIL_FINDER_H_
#define CARDFIELDS_INTERNET_EMAIL_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

class EMailFinder {
 public:
  virtual ~EMailFinder() = default;

  // First pass: examines, in document order, every line whose code is in
  // the phone family (5055 to 5058) or FIELD_UNASSIGNED. Returns 1 only
  // when the last examination found an address on a line that has no
  // previous line; otherwise 0.
  int32_t findInPhoneLines(LayoutTree* tree, FieldEntry* fields,
                           uint32_t orientation);
  // Second pass: examines every FIELD_URL line; result as the first pass.
  int32_t findInWebLines(LayoutTree* tree, FieldEntry* fields,
                         uint32_t orientation);

  // One phone-family or unassigned line of `block`; `code` is its field
  // code. Returns 1 when it changed the line's code, else 0. A split that
  // the pool refuses leaves the line as it was and gives 0.
  int32_t examinePhoneLine(LayoutTree* tree, FieldEntry* fields,
                           LayoutNode* block, LayoutNode* line,
                           uint32_t orientation, uint16_t code);
  // One FIELD_URL line of `block`. Returns 1 when it split an address off,
  // else 0.
  int32_t examineWebLine(LayoutTree* tree, FieldEntry* fields,
                         LayoutNode* block, LayoutNode* line,
                         uint32_t orientation);
};

}  // namespace cardfields

#endif  // CARDFIELDS_INTERNET_EMAIL_FINDER_H_
