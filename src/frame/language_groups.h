// The language groups by which the entry points choose their workers. Only
// the low 16 bits of a language argument are read, as a signed code; every
// code outside a group, negative ones included, is in that entry point's
// other group.
#ifndef CARDFIELDS_FRAME_LANGUAGE_GROUPS_H_
#define CARDFIELDS_FRAME_LANGUAGE_GROUPS_H_

#include <stdint.h>

#include "frame/language_group_lists.h"

namespace cardfields {

// The language code carried in the low 16 bits of a 32-bit argument.
inline int16_t languageCode(int32_t language) {
  return static_cast<int16_t>(static_cast<uint16_t>(language & 0xFFFF));
}

namespace language_lists {

// One bit per group for each code 0 to 255, built from the lists above;
// every member of every list lies in that range, which the build checks.
inline constexpr uint8_t kInGroupA = 1;
inline constexpr uint8_t kInPhoneFinderGroupB = 2;
inline constexpr uint8_t kInCorrectionGroupB = 4;

struct GroupTable {
  uint8_t bits[256];
};

constexpr GroupTable makeGroupTable() {
  GroupTable table{};
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<int16_t>(code);
    table.bits[code] = static_cast<uint8_t>(
        (contains(kGroupA, c) ? kInGroupA : 0) |
        (contains(kPhoneFinderGroupB, c) ? kInPhoneFinderGroupB : 0) |
        (contains(kCorrectionGroupB, c) ? kInCorrectionGroupB : 0));
  }
  return table;
}

inline constexpr GroupTable kGroupTable = makeGroupTable();

template <int N>
constexpr bool allInTable(const int16_t (&group)[N]) {
  for (int16_t member : group) {
    if (member < 0 || member > 255) return false;
  }
  return true;
}
static_assert(allInTable(kGroupA) && allInTable(kPhoneFinderGroupB) &&
                  allInTable(kCorrectionGroupB),
              "a group member lies outside the lookup table");

// Whether `code` carries `bit`: codes outside 0 to 255 are in no group.
inline bool inGroup(int16_t code, uint8_t bit) {
  const auto index = static_cast<uint16_t>(code);
  return index < 256 && (kGroupTable.bits[index] & bit) != 0;
}

}  // namespace language_lists

// Group A: phone finder, phone correction and name confirmation.
inline bool inGroupA(int16_t code) {
  return language_lists::inGroup(code, language_lists::kInGroupA);
}
// Group B of the phone finder.
inline bool inPhoneFinderGroupB(int16_t code) {
  return language_lists::inGroup(code, language_lists::kInPhoneFinderGroupB);
}
// Group B of the phone correction (lacks 36, 151, 236-238, 244, 246, 247).
inline bool inCorrectionGroupB(int16_t code) {
  return language_lists::inGroup(code, language_lists::kInCorrectionGroupB);
}

}  // namespace cardfields

#endif  // CARDFIELDS_FRAME_LANGUAGE_GROUPS_H_
