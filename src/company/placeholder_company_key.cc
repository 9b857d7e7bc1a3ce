// Placeholder until the company keyword finders land: mark nothing.
#include "company/company_key_finder.h"
namespace cardfields {
int32_t GeneralCompanyKeyFinder::findKeywords(LineTokens*, int16_t*, int16_t*) { return 0; }
int32_t EuropeanCompanyKeyFinder::findKeywords(LineTokens*, int16_t*, int16_t*, const char*, int16_t) { return 0; }
}  // namespace cardfields
