// Placeholder until the name confirmation lands: confirms nothing.
#include "person/email_name_confirmer.h"
namespace cardfields {
int32_t EMailNameConfirmer::confirmName(PageRef*, LayoutTree*, uint32_t, FieldEntry*, int32_t) { return 0; }
}  // namespace cardfields
