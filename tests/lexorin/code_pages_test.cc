// The code-page maps the list generator encodes with, checked against the C
// library's converters, and the fold tables checked against the Unicode
// lower-case mapping of each code page's letters.
#include <iconv.h>

#include <clocale>
#include <cstdint>
#include <cwctype>

#include "case_fold.h"
#include "code_page_maps.h"
#include "gtest/gtest.h"

namespace {

using lexorin::CodePage;

struct Page {
  CodePage page;
  const char* iconvName;
};

constexpr Page kPages[] = {
    {CodePage::k1250, "CP1250"}, {CodePage::k1252, "CP1252"}, {CodePage::k1254, "CP1254"}};

// The code point of byte `b` in `page` by the C library, or 0 when it has none.
uint32_t decodeWithIconv(const char* name, unsigned char b) {
  iconv_t cd = iconv_open("UTF-32LE", name);
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0xFFFFFFFF;
  char in[1] = {static_cast<char>(b)};
  unsigned char out[8] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = 1;
  size_t outLeft = sizeof out;
  const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1) || outLeft != 4) return 0;
  return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<uint32_t>(out[3]) << 24);
}

TEST(LexorinCodePages, UpperHalvesMatchTheCLibrary) {
  for (const Page& p : kPages) {
    if (decodeWithIconv(p.iconvName, 'A') == 0xFFFFFFFF) {
      ADD_FAILURE() << "the C library has no converter for " << p.iconvName
                    << " (iconv_open failed: its gconv modules are missing)";
      continue;
    }
    const lexorin::UpperHalf& upper = lexorin::upperHalfOf(p.page);
    for (int b = 0x80; b < 0x100; ++b) {
      EXPECT_EQ(upper[b - 0x80], decodeWithIconv(p.iconvName, static_cast<unsigned char>(b)))
          << p.iconvName << " byte " << std::hex << b;
    }
  }
}

TEST(LexorinCodePages, EncodingInvertsTheMaps) {
  for (const Page& p : kPages) {
    const lexorin::UpperHalf& upper = lexorin::upperHalfOf(p.page);
    for (int b = 0x80; b < 0x100; ++b) {
      if (upper[b - 0x80] == 0) continue;
      EXPECT_EQ(lexorin::encodeCodePoint(p.page, upper[b - 0x80]), b) << p.iconvName;
    }
    EXPECT_EQ(lexorin::encodeCodePoint(p.page, 'q'), 'q');
    EXPECT_EQ(lexorin::encodeCodePoint(p.page, '\t'), -1);
    EXPECT_EQ(lexorin::encodeCodePoint(p.page, 0x4E2D), -1);  // a Han character
  }
  EXPECT_EQ(lexorin::encodeCodePoint(CodePage::k1252, 0x0141), -1);  // Ł
  EXPECT_EQ(lexorin::encodeCodePoint(CodePage::k1250, 0x0141), 0xA3);
  EXPECT_EQ(lexorin::encodeCodePoint(CodePage::k1254, 0x015E), 0xDE);  // Ş
  EXPECT_EQ(lexorin::encodeCodePoint(CodePage::k1252, 0x015E), -1);
}

// Each letter folds to its Unicode lower case when the code page holds it;
// the one deliberate exception is the Turkish dotless ı, which folds to i
// like İ and I so that lowered and capital Turkish words meet.
TEST(LexorinCodePages, FoldTablesFollowUnicodeLowerCase) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr)
      << "the C library has no C.UTF-8 locale, whose lower-case mapping this test compares with";
  for (const Page& p : kPages) {
    const lexorin::FoldTable& fold = lexorin::foldTableOf(p.page);
    const lexorin::UpperHalf& upper = lexorin::upperHalfOf(p.page);
    for (int b = 0; b < 0x100; ++b) {
      const uint32_t cp = b < 0x80 ? static_cast<uint32_t>(b) : upper[b - 0x80];
      int expected = b;
      if (cp != 0 && b != 0) {
        const int lower = lexorin::encodeCodePoint(p.page, std::towlower(static_cast<wint_t>(cp)));
        if (lower >= 0) expected = lower;
      }
      if (p.page == CodePage::k1254 && cp == 0x0131) expected = 'i';
      EXPECT_EQ(fold[b], expected) << p.iconvName << " byte " << std::hex << b;
      EXPECT_EQ(fold[fold[b]], fold[b]) << "folding is idempotent";
    }
  }
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace
