// The name confirmation: matches name lines against the local part of the
// card's e-mail address, confirming a name line or promoting a candidate.
#ifndef CARDFIELDS_PERSON_EMAIL_NAME_CONFIRMER_H_
#define CARDFIELDS_PERSON_EMAIL_NAME_CONFIRMER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

class NameConfirmer {
 public:
  virtual ~NameConfirmer() = default;
};

class EMailNameConfirmer : public NameConfirmer {
 public:
  // 1 when a name line was confirmed or promoted, else 0.
  int32_t confirmName(PageRef* pageRef, LayoutTree* tree, uint32_t orientation,
                      FieldEntry* fields, int32_t nameWordsOn);
};

}  // namespace cardfields

#endif  // CARDFIELDS_PERSON_EMAIL_NAME_CONFIRMER_H_
