// The company name finder: labels the company line from the domains, the
// address neighbours, the letter height and the company phrases.
#ifndef CARDFIELDS_COMPANY_LOGO_NAME_FINDER_H_
#define CARDFIELDS_COMPANY_LOGO_NAME_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

class LogoNameFinder {
 public:
  virtual ~LogoNameFinder() = default;
  void findCompanyName(PageRef page, LayoutTree* tree, uint32_t orientation,
                       FieldEntry* fields, int16_t language);
};

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_LOGO_NAME_FINDER_H_
