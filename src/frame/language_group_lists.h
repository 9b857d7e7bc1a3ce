// The code lists of the language groups, as the groups are defined, and the
// plain scan over a list. The lookup table of language_groups.h is built from
// these lists at compile time.
#ifndef CARDFIELDS_FRAME_LANGUAGE_GROUP_LISTS_H_
#define CARDFIELDS_FRAME_LANGUAGE_GROUP_LISTS_H_

#include <stdint.h>

namespace cardfields {
namespace language_lists {

inline constexpr int16_t kGroupA[] = {0,   1,   2,   3,   5,   27,  29,  43,
                                      116, 134, 138, 250, 251, 252, 254};
inline constexpr int16_t kPhoneFinderGroupB[] = {26,  36,  45,  57,  84,  86,
                                                 151, 152, 236, 237, 238, 243,
                                                 244, 246, 247, 248, 249, 253};
inline constexpr int16_t kCorrectionGroupB[] = {26, 45,  57,  84,  86,
                                                152, 243, 248, 249, 253};

// Whether `code` is one of the list's members.
template <int N>
constexpr bool contains(const int16_t (&group)[N], int16_t code) {
  for (int16_t member : group) {
    if (member == code) return true;
  }
  return false;
}

}  // namespace language_lists
}  // namespace cardfields

#endif  // CARDFIELDS_FRAME_LANGUAGE_GROUP_LISTS_H_
