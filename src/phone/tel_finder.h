// The phone finder: labels telephone lines by template, splits text off in
// front of a number and sweeps lines a split left empty. TelFinderA serves
// language group A, TelFinderB group B.
#ifndef CARDFIELDS_PHONE_TEL_FINDER_H_
#define CARDFIELDS_PHONE_TEL_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

class TelFinder {
 public:
  virtual ~TelFinder() = default;

  // Walks the document and examines every candidate line; returns the
  // result of the last examination.
  int32_t findPhoneLines(LayoutTree* tree, FieldEntry* fields,
                         uint32_t orientation, int16_t language);
};

class TelFinderA : public TelFinder {};
class TelFinderB : public TelFinder {};

}  // namespace cardfields

#endif  // CARDFIELDS_PHONE_TEL_FINDER_H_
