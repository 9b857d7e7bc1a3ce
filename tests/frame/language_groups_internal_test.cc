// Membership of the language groups that choose the workers, over the whole
// 16-bit code range, and the reading of a code from its 32-bit slot.
#include "frame/language_groups.h"

#include <gtest/gtest.h>

#include <set>

#include "frame/language_group_lists.h"

namespace {

using cardfields::inCorrectionGroupB;
using cardfields::inGroupA;
using cardfields::inPhoneFinderGroupB;
using cardfields::languageCode;

const std::set<int> kGroupA = {0,   1,   2,   3,   5,   27,  29,  43,
                               116, 134, 138, 250, 251, 252, 254};
const std::set<int> kPhoneFinderGroupB = {26,  36,  45,  57,  84,  86,
                                          151, 152, 236, 237, 238, 243,
                                          244, 246, 247, 248, 249, 253};
const std::set<int> kCorrectionGroupB = {26,  45,  57,  84,  86,
                                         152, 243, 248, 249, 253};

TEST(LanguageGroups, MembershipOverEverySixteenBitCode) {
  for (int code = -32768; code <= 32767; ++code) {
    const auto c = static_cast<int16_t>(code);
    ASSERT_EQ(inGroupA(c), kGroupA.count(code) == 1) << code;
    ASSERT_EQ(inPhoneFinderGroupB(c), kPhoneFinderGroupB.count(code) == 1) << code;
    ASSERT_EQ(inCorrectionGroupB(c), kCorrectionGroupB.count(code) == 1) << code;
  }
}

// The lookup the entry points use against the plain scan over the lists,
// for every 16-bit code reached through slots with and without high bits.
TEST(LanguageGroups, LookupEqualsListScanForEverySlot) {
  namespace lists = cardfields::language_lists;
  const uint32_t highBits[] = {0u, 0x00010000u, 0x7FFF0000u, 0x80000000u,
                               0xABCD0000u, 0xFFFF0000u};
  for (uint32_t high : highBits) {
    for (uint32_t low = 0; low <= 0xFFFF; ++low) {
      const auto slot = static_cast<int32_t>(high | low);
      const int16_t code = languageCode(slot);
      ASSERT_EQ(inGroupA(code), lists::contains(lists::kGroupA, code)) << slot;
      ASSERT_EQ(inPhoneFinderGroupB(code),
                lists::contains(lists::kPhoneFinderGroupB, code))
          << slot;
      ASSERT_EQ(inCorrectionGroupB(code),
                lists::contains(lists::kCorrectionGroupB, code))
          << slot;
    }
  }
}

TEST(LanguageGroups, GroupsAreDisjointAndCorrectionBIsPhoneBLessEight) {
  for (int code : kGroupA) {
    EXPECT_FALSE(inPhoneFinderGroupB(static_cast<int16_t>(code))) << code;
    EXPECT_FALSE(inCorrectionGroupB(static_cast<int16_t>(code))) << code;
  }
  // These fall into the correction's other group while the finder takes
  // them as group B.
  for (int code : {36, 151, 236, 237, 238, 244, 246, 247}) {
    EXPECT_TRUE(inPhoneFinderGroupB(static_cast<int16_t>(code))) << code;
    EXPECT_FALSE(inCorrectionGroupB(static_cast<int16_t>(code))) << code;
  }
}

TEST(LanguageGroups, OnlyTheLowSixteenBitsOfTheSlotAreRead) {
  struct Case {
    int32_t slot;
    int16_t code;
  } cases[] = {
      {3, 3},
      {0x00010003, 3},
      {static_cast<int32_t>(0xABCD0024u), 36},
      {0x0000FFFF, -1},
      {-1, -1},
      {0x00008000, -32768},
      {0x7FFF00FF, 255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(languageCode(c.slot), c.code) << std::hex << c.slot;
  }
  EXPECT_TRUE(inGroupA(languageCode(0x12340001)));
  EXPECT_FALSE(inGroupA(languageCode(0x0000FFFF)));
}

}  // namespace
