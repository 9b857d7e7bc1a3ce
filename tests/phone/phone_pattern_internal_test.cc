// The two phone pattern encodings, character by character, and the side
// values recorded while building them.
#include <gtest/gtest.h>

#include <string>

#include "phone/phone_pattern.h"
#include "support/card.h"

namespace cardfields {
namespace {

using cftest::Card;

struct PatternCase {
  std::string text;
  const char* find;
  int leadDigits;
  bool colonSeen;
  const char* correction;
  bool colonMode;
  int colonPos;
};

TEST(PhonePattern, EncodesBothPatterns) {
  const PatternCase cases[] = {
      // 'l' reads as a digit in the find pattern, as a one near the start
      // of the correction pattern.
      {"Tel: (02) 2345-6789", "xxdx(dd)dddd-dddd", 3, true,
       "xx1x(dd)dddd-dddd", true, 3},
      // Ones at positions 0 and 4 stay ones; the one at position 9 is `d`.
      {"1800 1555-1234", "dddddddd-dddd", 8, false, "1ddd1ddd-dddd", false,
       0},
      // A run of full stops gives one `-`.
      {"23..45", "dd-dd", 4, false, "dd-dd", false, 0},
      {"23...45", "dd-dd", 4, false, "dd-dd", false, 0},
      {"12..34", "dd-dd", 4, false, "1d-dd", false, 0},
      {"1.2", "d-d", 2, false, "1-d", false, 0},
      // I, J and f are letters to the finder and ones to the correction,
      // up to position 5; later they are digits to the correction.
      {"IJf IJf IJf", "xxxxxxxxx", 0, false, "111111ddd", false, 0},
      // o and O are digits to both; l only to the finder up to position 5.
      {"oOl oOl oOl", "ddddddddd", 8, false, "dd1dd1ddd", false, 0},
      // Bracket kinds and separators.
      {"[1]{2}(3)4/5-6", "(d)(d)(d)d-d-d", 3, false, "(1)(d)(d)d-d-d",
       false, 0},
      // Other punctuation and bytes above 127 are `x`.
      {"+\xE9#*_,;", "xxxxxxx", 0, false, "xxxxxxx", false, 0},
      // A colon at position 4 counts, at position 5 it does not; a later
      // colon within the first five replaces the earlier position.
      {"abcd:", "xxxxx", 0, true, "xxxxx", true, 4},
      {"abcde:", "xxxxxx", 0, false, "xxxxxx", false, 0},
      {"a:b:c", "xxxxx", 0, true, "xxxxx", true, 3},
      // Lead digits count the first eight positions only; blanks take none.
      {"1 2 3 4 5 6 7 8 9 0", "dddddddddd", 8, false, "1ddddddddd", false, 0},
      {"abcdefg123", "xxxxxxxddd", 1, false, "xxxxx1xddd", false, 0},
      {"", "", 0, false, "", false, 0},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.text);
    Card card;
    LayoutNode* line = card.line(c.text);
    FindPattern find;
    findPattern(line, &find);
    EXPECT_STREQ(find.text, c.find);
    EXPECT_EQ(find.length, static_cast<int>(std::string(c.find).size()));
    EXPECT_EQ(find.leadDigits, c.leadDigits);
    EXPECT_EQ(find.colonSeen, c.colonSeen);
    CorrectionPattern correction;
    correctionPattern(line, &correction);
    EXPECT_STREQ(correction.text, c.correction);
    EXPECT_EQ(correction.colonMode, c.colonMode);
    if (c.colonMode) EXPECT_EQ(correction.colonPos, c.colonPos);
  }
}

// The patterns read the whole 16-bit code: a code whose low byte is a digit
// is not a digit, and unrecognised characters count by their code.
TEST(PhonePattern, ReadsWholeCharacterCode) {
  cftest::LineDraft draft;
  draft.text = "12345";
  draft.unrecognised = {0};
  Card card;
  LayoutNode* line = card.line(draft);
  line->firstChild->next->code = 0x0100 + '2';
  FindPattern find;
  findPattern(line, &find);
  EXPECT_STREQ(find.text, "dxddd");
  CorrectionPattern correction;
  correctionPattern(line, &correction);
  EXPECT_STREQ(correction.text, "1xddd");
}

// The find pattern also counts the line's characters, blanks and left-out
// stops included, up to 256; longer lines still give their first 255
// pattern positions.
TEST(PhonePattern, CountsCharactersUpTo256) {
  struct Case {
    std::string text;
    int chars;
    int length;
    int digits;
  };
  const Case cases[] = {
      {"1 2..3", 6, 4, 3},
      {std::string(255, '7'), 255, 255, 255},
      {std::string(300, '7'), 256, 255, 255},
      {std::string(200, ' ') + std::string(100, '7'), 256, 56, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    Card card;
    FindPattern find;
    findPattern(card.line(c.text), &find);
    EXPECT_EQ(find.chars, c.chars);
    EXPECT_EQ(find.length, c.length);
    EXPECT_EQ(find.symbols[patternSymbol('d')], c.digits);
  }
}

}  // namespace
}  // namespace cardfields
