// The e-mail finder: labels e-mail lines and splits addresses off phone and
// web-address lines.
#ifndef CARDFIELDS_INTERNET_EMAIL_FINDER_H_
#define CARDFIELDS_INTERNET_EMAIL_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

class EMailFinder {
 public:
  virtual ~EMailFinder() = default;
  // First pass: phone-family and unassigned lines.
  int32_t findInPhoneLines(LayoutTree* tree, FieldEntry* fields,
                           uint32_t orientation);
  // Second pass: web-address lines.
  int32_t findInWebLines(LayoutTree* tree, FieldEntry* fields,
                         uint32_t orientation);
};

}  // namespace cardfields

#endif  // CARDFIELDS_INTERNET_EMAIL_FINDER_H_
