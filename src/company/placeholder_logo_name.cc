// Placeholder until the company name finder lands: finds nothing.
#include "company/logo_name_finder.h"
namespace cardfields {
void LogoNameFinder::findCompanyName(PageRef, LayoutTree*, uint32_t, FieldEntry*, int16_t) {}
}  // namespace cardfields
