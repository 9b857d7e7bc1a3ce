// Placeholder until the phone subsystem lands: finds and corrects nothing.
#include "phone/tel_corrector.h"
#include "phone/tel_finder.h"
namespace cardfields {
int32_t TelFinder::findPhoneLines(LayoutTree*, FieldEntry*, uint32_t, int16_t) { return 0; }
int32_t TelCorrector::correct(uint32_t, LayoutNode*, int16_t, uint32_t) { return 0; }
}  // namespace cardfields
