// The phone correction through CorTELByTemp: brackets misread as ones or
// other characters at the start of a line, or right after a short label
// with a colon, are rewritten as the matching template's mask says.
#include <gtest/gtest.h>

#include <string>

#include "cardfields/cardfields.h"
#include "support/card.h"

namespace {

using cftest::Card;

struct CorrectCase {
  const char* name;
  std::string text;
  int language;
  uint32_t fieldCode;
  std::string corrected;  // the line afterwards
  int result;
};

void PrintTo(const CorrectCase& c, std::ostream* os) { *os << c.name; }

class CorrectLine : public testing::TestWithParam<CorrectCase> {};

TEST_P(CorrectLine, RewritesMarkedCharacters) {
  const CorrectCase& c = GetParam();
  Card card;
  LayoutNode* line = card.line(c.text, FIELD_TEL);
  const cftest::Box box = Card::box(line);
  EXPECT_EQ(CorTELByTemp(0, line, c.language, c.fieldCode), c.result);
  EXPECT_EQ(Card::text(line), c.corrected);
  // Only character codes change.
  EXPECT_EQ(card.code(line), FIELD_TEL);
  EXPECT_EQ(Card::box(line), box);
  EXPECT_EQ(card.validate(), "");
}

constexpr uint32_t TEL = FIELD_TEL;
constexpr uint32_t TEL4 = FIELD_TEL4;

const CorrectCase kCorrectCases[] = {
    {"OpeningBracketAsOne", "1800)555-1234", 250, TEL, "(800)555-1234", 1},
    {"OpeningBracketAsOneTel4", "1800)555-1234", 250, TEL4, "(800)555-1234",
     1},
    {"LeadingOneKept", "11800)555-1234", 251, TEL, "1(800)555-1234", 1},
    // The FIELD_TEL4 list has no rows for a leading one.
    {"LeadingOneNotInTel4List", "11800)555-1234", 250, TEL4,
     "11800)555-1234", 0},
    // Only the low 16 bits of the field code count.
    {"FieldCodeLowBits", "11800)555-1234", 250, 0x10000 + TEL4,
     "11800)555-1234", 0},
    // Blanks take no pattern position; the mask lands on the character
    // that made the position.
    {"ClosingBracketAfterBlank", "(800 1555-1234", 252, TEL,
     "(800 )555-1234", 1},
    {"BothBracketsAmongBlanks", "1 800 1555 1234", 250, TEL,
     "( 800 )555 1234", 1},
    // Colon mode: the template must stand right after the colon.
    {"AfterLabelWithColon", "Tel:1800)555-1234", 250, TEL,
     "Tel:(800)555-1234", 1},
    {"OtherCharacterAsBracket", "#800)555-1234", 250, TEL, "(800)555-1234",
     1},
    // "xddd)ddd" occurs first at the colon itself, not after it.
    {"FirstOccurrenceOnly", ":800)555-1234", 250, TEL, ":800)555-1234", 0},
    // 254 tries 5 and then 3, whose short rows fit after "T:".
    {"SecondAttempt", "T: (02l2345-6789", 254, TEL, "T: (02)2345-6789", 1},
    {"ShortRowLeadingL", "l02)2345-6789", 254, TEL, "(02)2345-6789", 1},
    // A one inside the digit group matches a real digit one: no rewrite.
    {"RealOneInGroup", "1810)555-1234", 250, TEL, "(810)555-1234", 1},
    // Group B: 253 tries 45; 26, 36, 45 and 84 try themselves.
    {"GroupBComposite", "I800)555-1234", 253, TEL, "(800)555-1234", 1},
    {"GroupBCompositeTel4", "I800)555-1234", 253, TEL4, "(800)555-1234", 1},
    {"GroupBDirect", "f800 J555-1234", 84, TEL, "(800 )555-1234", 1},
    {"GroupBDirect26", "J800)555-1234", 26, TEL, "(800)555-1234", 1},
    // Single codes and codes without lists correct nothing.
    {"SingleCodeA", "1800)555-1234", 5, TEL, "1800)555-1234", 0},
    {"SingleCode3", "l02)2345-6789", 3, TEL, "l02)2345-6789", 0},
    {"GroupBWithoutList", "1800)555-1234", 57, TEL, "1800)555-1234", 0},
    // Past the sixth position a one is a digit.
    {"OneTooLate", "(80055 1555-1234", 250, TEL, "(80055 1555-1234", 0},
    // Lines of fewer than 25 characters are examined, longer ones are not.
    {"Length24", "1800)555-1234" + std::string(11, ' '), 250, TEL,
     "(800)555-1234" + std::string(11, ' '), 1},
    {"Length25", "1800)555-1234" + std::string(12, ' '), 250, TEL,
     "1800)555-1234" + std::string(12, ' '), 0},
    {"EmptyLine", "", 250, TEL, "", 0},
};

INSTANTIATE_TEST_SUITE_P(Examples, CorrectLine,
                         testing::ValuesIn(kCorrectCases),
                         [](const auto& info) { return info.param.name; });

// Language 36 is in no correction group, so both variants run: the first
// finds no list, the second corrects. 255 and -1 run both and neither has
// a list. Only the low 16 bits of the language count.
TEST(CorTELByTemp, ChoosesVariantsByLanguage) {
  struct Case {
    int language;
    const char* corrected;
    int result;
  };
  const Case cases[] = {
      {36, "(800)555-1234", 1},
      {255, "1800)555-1234", 0},
      {-1, "1800)555-1234", 0},
      {0x10000 + 250, "(800)555-1234", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Card card;
    LayoutNode* line = card.line("1800)555-1234", FIELD_TEL);
    EXPECT_EQ(CorTELByTemp(0, line, c.language, FIELD_TEL), c.result);
    EXPECT_EQ(Card::text(line), c.corrected);
  }
}

// The mask walk passes over a full stop followed by another one, as the
// pattern does: "T..:1800)555-1234" has the pattern "x-x1ddd)ddd-dddd",
// colon mode at position 2, and the mask lands on the one, not the colon.
TEST(CorTELByTemp, MaskWalkSkipsDoubledStops) {
  Card card;
  LayoutNode* line = card.line("T..:1800)555-1234", FIELD_TEL);
  EXPECT_EQ(CorTELByTemp(0, line, 250, FIELD_TEL), 1);
  EXPECT_EQ(Card::text(line), "T..:(800)555-1234");
}

}  // namespace
