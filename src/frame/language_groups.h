// The language groups by which the entry points choose their workers. Only
// the low 16 bits of a language argument are read, as a signed code; every
// code outside a group, negative ones included, is in that entry point's
// other group.
#ifndef CARDFIELDS_FRAME_LANGUAGE_GROUPS_H_
#define CARDFIELDS_FRAME_LANGUAGE_GROUPS_H_

#include <stdint.h>

namespace cardfields {

// The language code carried in the low 16 bits of a 32-bit argument.
inline int16_t languageCode(int32_t language) {
  return static_cast<int16_t>(static_cast<uint16_t>(language & 0xFFFF));
}

// Group A: phone finder, phone correction and name confirmation.
bool inGroupA(int16_t code);
// Group B of the phone finder.
bool inPhoneFinderGroupB(int16_t code);
// Group B of the phone correction (lacks 36, 151, 236-238, 244, 246, 247).
bool inCorrectionGroupB(int16_t code);

}  // namespace cardfields

#endif  // CARDFIELDS_FRAME_LANGUAGE_GROUPS_H_
