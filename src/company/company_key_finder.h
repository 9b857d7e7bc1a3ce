// The company keyword finders: mark the company-form words of one line's
// tokens. GeneralCompanyKeyFinder serves selector 1, the European finder
// every other language code.
#ifndef CARDFIELDS_COMPANY_COMPANY_KEY_FINDER_H_
#define CARDFIELDS_COMPANY_COMPANY_KEY_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

class CompanyKeyFinder {
 public:
  virtual ~CompanyKeyFinder() = default;
};

class GeneralCompanyKeyFinder : public CompanyKeyFinder {
 public:
  int32_t findKeywords(LineTokens* tokens, int16_t* keywordCount,
                       int16_t* keywordIndex);
};

class EuropeanCompanyKeyFinder : public CompanyKeyFinder {
 public:
  int32_t findKeywords(LineTokens* tokens, int16_t* keywordCount,
                       int16_t* keywordIndex, const char* lineText,
                       int16_t language);
};

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_COMPANY_KEY_FINDER_H_
