// The phone correction: rewrites brackets that recognition misread as ones
// at the start of a telephone line. TelCorrectorA serves language group A,
// TelCorrectorB the correction's group B.
#ifndef CARDFIELDS_PHONE_TEL_CORRECTOR_H_
#define CARDFIELDS_PHONE_TEL_CORRECTOR_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

class TelCorrector {
 public:
  virtual ~TelCorrector() = default;
  // 1 when the line was corrected, else 0.
  int32_t correct(uint32_t reserved, LayoutNode* line, int16_t code,
                  uint32_t fieldCode);
};

class TelCorrectorA : public TelCorrector {};
class TelCorrectorB : public TelCorrector {};

}  // namespace cardfields

#endif  // CARDFIELDS_PHONE_TEL_CORRECTOR_H_
