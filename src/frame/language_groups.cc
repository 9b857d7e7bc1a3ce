// Membership of the language groups that choose workers.
#include "frame/language_groups.h"

namespace cardfields {
namespace {

// Tests a language code against fixed lists by a scan from the front, so the order within a list
// has no effect. Group A shares no code with either B list, and every correction code is also a
// phone finder code.
constexpr int16_t kGroupA[] = {0,   1,   2,   3,   5,   27,  29,  43,
                               116, 134, 138, 250, 251, 252, 254};
constexpr int16_t kPhoneFinderGroupB[] = {26,  36,  45,  57,  84,  86,
                                          151, 152, 236, 237, 238, 243,
                                          244, 246, 247, 248, 249, 253};
constexpr int16_t kCorrectionGroupB[] = {26, 45,  57,  84,  86,
                                         152, 243, 248, 249, 253};

// N is deduced from the array, so a list can grow without a length to update.
template <int N>
bool contains(const int16_t (&group)[N], int16_t code) {
  for (int16_t member : group) {
    if (member == code) return true;
  }
  return false;
}

}  // namespace

bool inGroupA(int16_t code) { return contains(kGroupA, code); }
bool inPhoneFinderGroupB(int16_t code) {
  return contains(kPhoneFinderGroupB, code);
}
bool inCorrectionGroupB(int16_t code) {
  return contains(kCorrectionGroupB, code);
}

}  // namespace cardfields
