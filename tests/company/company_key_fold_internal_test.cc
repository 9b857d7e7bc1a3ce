// The folding comparison of the European keyword finder: length first,
// then the token's bytes lower-cased with the code-page 1250 mapping
// against the literal's bytes as they stand, both unsigned.
#include "company/company_key_finder.h"
#include "gtest/gtest.h"

namespace {

TEST(CompanyKeyFoldTest, OrdersByLengthThenFoldedBytes) {
  struct Case {
    const char* token;
    const char* literal;
    int order;
  };
  const Case cases[] = {
      {"t\xE9l", "t\xE9l", 0},
      {"T\xC9L", "t\xE9l", 0},   // capital E acute folds to e acute
      {"tel", "t\xE9l", -1},     // 0x65 below 0xE9
      {"t\xFAl", "t\xE9l", 1},   // 0xFA above 0xE9
      {"t\xE9", "t\xE9l", -1},   // shorter
      {"t\xE9lx", "t\xE9l", 1},  // longer
      {"a", "b", -1},
      {"", "t\xE9l", -1},
      {"\xDETI", "\xFEti", 0},   // capital s-cedilla of code page 1254
      {"\x8A", "\x9A", 0},       // 0x80-0x8F add 0x10
      {"\x9A", "\x8A", 1},       // the literal is not folded
      {"\xA3\xA5\xAA\xAF", "\xB3\xB9\xBA\xBF", 0},
      {"\xDF", "\xFF", -1},      // 0xDF stays
      {"\xD7", "\xF7", 0},
  };
  cardfields::EuropeanCompanyKeyFinder finder;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.token) + " vs " +
                 testing::PrintToString(c.literal));
    EXPECT_EQ(finder.foldCompare(c.token, c.literal), c.order);
  }
}

}  // namespace
