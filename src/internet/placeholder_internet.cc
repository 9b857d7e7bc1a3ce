// Placeholder until the internet subsystem lands: finds nothing.
#include "internet/email_finder.h"
#include "internet/url_finder.h"
namespace cardfields {
int32_t EMailFinder::findInPhoneLines(LayoutTree*, FieldEntry*, uint32_t) { return 0; }
int32_t EMailFinder::findInWebLines(LayoutTree*, FieldEntry*, uint32_t) { return 0; }
int32_t URLFinder::findByWebMarker(LayoutTree*, FieldEntry*, uint32_t) { return 0; }
int32_t URLFinder::findByCountryCode(PageRef, LayoutTree*, FieldEntry*, uint32_t) { return 0; }
}  // namespace cardfields
