// The phone finder through FindTELTemplet: which lines become telephone
// lines, where text in front of a number is cut off and what code it gets,
// composite language codes, the sweep of empty lines, line lengths, the
// choice of variants by language and a full node arena.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "support/card.h"

namespace {

using cftest::Box;
using cftest::Card;
using cftest::LineDraft;
using Codes = std::vector<uint16_t>;
using Texts = std::vector<std::string>;

constexpr uint16_t TEL = FIELD_TEL;
constexpr uint16_t UN = FIELD_UNASSIGNED;
constexpr uint16_t ADDR = FIELD_ADDRESS;

struct FindCase {
  const char* name;
  std::string text;
  uint16_t code;
  int charCount;  // the entry's charCount; -1: the number of characters
  int language;
  Texts texts;  // afterwards, in document order
  Codes codes;
  int result;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindLine : public testing::TestWithParam<FindCase> {};

TEST_P(FindLine, LabelsAndSplits) {
  const FindCase& c = GetParam();
  Card card;
  LineDraft draft;
  draft.text = c.text;
  draft.code = c.code;
  draft.charCount = c.charCount;
  card.line(draft);
  EXPECT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, c.language),
            c.result);
  EXPECT_EQ(card.texts(), c.texts) << card.dump();
  EXPECT_EQ(card.codes(), c.codes) << card.dump();
  EXPECT_EQ(card.validate(), "");
}

const FindCase kFindCases[] = {
    // The template lies behind a short label: the line is labelled whole.
    {"LabelledWhole", "TEL 886-2-2345-6789", UN, -1, 3,
     {"TEL 886-2-2345-6789"}, {TEL}, 0},
    // A colon among the first five pattern positions forces the split.
    {"ColonSplits", "T:886-2-2345-6789", UN, -1, 3,
     {"T", ":886-2-2345-6789"}, {UN, TEL}, 1},
    // The colon at position 5 does not count; the 'o' reads as a digit.
    {"LateColonOfLabel", "Phone: +1 (555) 123-4567", UN, -1, 252,
     {"Phone: ", "+1 (555) 123-4567"}, {UN, TEL}, 1},
    // The code-5 run relabels the line; the 243 run then sees FIELD_TEL
    // with too few lead digits and splits.
    {"EarlierRunRelabels", "TEL 1-800-555-1234", UN, -1, 252,
     {"TE", "L 1-800-555-1234"}, {UN, TEL}, 1},
    // Code 43 alone relabels the same line and stops there.
    {"SingleCodeRelabelsOnly", "TEL 1-800-555-1234", UN, -1, 43,
     {"TEL 1-800-555-1234"}, {TEL}, 0},
    // Only the primed template occurs; later runs meet FIELD_TEL with six
    // lead digits and change nothing.
    {"LabelAfterNumber", "1-800-555-1234 TEL", UN, -1, 252,
     {"1-800-555-1234 TEL"}, {TEL}, 0},
    {"TemplateAtStart", "(800)555-1234", UN, -1, 252, {"(800)555-1234"},
     {TEL}, 0},
    {"WholePattern", "(02)2345678901", UN, -1, 3, {"(02)2345678901"}, {TEL},
     1},
    {"WholePatternOtherList", "(02)2345678901", UN, -1, 86,
     {"(02)2345678901"}, {TEL}, 1},
    // Text in front that is itself a number of the list.
    {"SecondNumberInFront", "886-2-2345-6789 TEL 886-2-2345-6788", UN, -1, 3,
     {"886-2-2345-6789 TE", "L 886-2-2345-6788"}, {TEL, TEL}, 1},
    // Dense in digits, matched only by the tail "dd-dddd" of the primed
    // first template, on the last entry of the list.
    {"PrefixMatchesPrimedPart", "Room 12-3456 TEL 886-2-2345-6788", UN, -1, 3,
     {"Room 12-3456 TE", "L 886-2-2345-6788"}, {TEL, TEL}, 1},
    // 10 x 4 / 17 = 2 is not above 2.
    {"FewDigitsInFront", "Room 1234 TEL 886-2-2345-6788", UN, -1, 3,
     {"Room 1234 TE", "L 886-2-2345-6788"}, {UN, TEL}, 1},
    // Address lines: the part in front stays an address.
    {"AddressSplit", "100 Main Street, Springfield, TEL 1-800-555-1234", ADDR,
     48, 252,
     {"100 Main Street, Springfield, TEL", " 1-800-555-1234"}, {ADDR, TEL},
     1},
    {"ShortAddressPassedOver",
     "100 Main Street, Springfield, TEL 1-800-555-1234", ADDR, 30, 252,
     {"100 Main Street, Springfield, TEL 1-800-555-1234"}, {ADDR}, 0},
    {"AddressOfOtherLanguagePassedOver",
     "100 Main Street, Springfield, TEL 1-800-555-1234", ADDR, 48, 27,
     {"100 Main Street, Springfield, TEL 1-800-555-1234"}, {ADDR}, 0},
    // A code of group A without a list.
    {"CodeWithoutList", "T:886-2-2345-6789", UN, -1, 29,
     {"T:886-2-2345-6789"}, {UN}, 0},
    // Languages 5 and 134 are handed to the sequences, which have none
    // for them: nothing is examined.
    {"Language5ExaminesNothing", "T:886-2-2345-6789", UN, -1, 5,
     {"T:886-2-2345-6789"}, {UN}, 0},
    {"Language134ExaminesNothing", "(02)2345678901", UN, -1, 134,
     {"(02)2345678901"}, {UN}, 0},
    {"Language5AddressUntouched",
     "100 Main Street, Springfield, TEL 1-800-555-1234", ADDR, 48, 5,
     {"100 Main Street, Springfield, TEL 1-800-555-1234"}, {ADDR}, 0},
    // TEL_A134 is reached inside the sequence of 254: "x(xdd-dd)ddddddd"
    // fits with the colon as its `x`; the colon forces the split.
    {"Sequence254ReachesA134", "Tel: (+49-30)1234567", UN, -1, 254,
     {"Tel", ": (+49-30)1234567"}, {UN, TEL}, 1},
    // Group B: the composite 253 reaches TEL_B45 first.
    {"SequenceOfGroupB", "Fax: (12)34567890", UN, -1, 253,
     {"Fax", ": (12)34567890"}, {UN, TEL}, 1},
    // 238 runs 57 and then 86: only TEL_B86 has "xddd-dddd".
    {"Sequence238SecondCode", "Tx: 123-4567", UN, -1, 238,
     {"Tx", ": 123-4567"}, {UN, TEL}, 1},
    // A line already labelled by the host is left alone, phone family
    // included.
    {"TelLinePassedOver", "T:886-2-2345-6789", FIELD_TEL4, -1, 3,
     {"T:886-2-2345-6789"}, {FIELD_TEL4}, 0},
    {"NoCodeYetPassedOver", "T:886-2-2345-6789", 0, -1, 3,
     {"T:886-2-2345-6789"}, {0}, 0},
    // The find pattern reads o, O and l as digits but not I.
    {"LookAlikeDigits", "T:886-2-2345-67O9", UN, -1, 3,
     {"T", ":886-2-2345-67O9"}, {UN, TEL}, 1},
    {"CapitalINotADigit", "T:886-2-2345-67I9", UN, -1, 3,
     {"T:886-2-2345-67I9"}, {UN}, 0},
};

INSTANTIATE_TEST_SUITE_P(Examples, FindLine, testing::ValuesIn(kFindCases),
                         [](const auto& info) { return info.param.name; });

// The effects of a split on the records: the new line stands before the
// old one with a fresh id from entry 0, takes the moved characters and
// their count, starts unassigned and active, and both boxes are recomputed
// from the characters.
TEST(FindTELTemplet, SplitWritesNewLineRecords) {
  Card card;
  card.line("Other line");
  LayoutNode* tel = card.line("T:886-2-2345-6789", UN, Box{100, 50, 269, 70});
  const uint16_t lastId = card.fields()[0].lastId;
  ASSERT_EQ(FindTELTemplet(card.tree(), card.fields(), 3, 3), 1);

  LayoutNode* front = tel->prev;
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(Card::text(front), "T");
  EXPECT_EQ(front->id, lastId + 1);
  EXPECT_EQ(card.fields()[0].lastId, lastId + 1);
  EXPECT_EQ(front->active, 1);
  const FieldEntry& e = card.entry(front);
  EXPECT_EQ(e.code, UN);
  EXPECT_EQ(e.charCount, 1);
  EXPECT_EQ(e.spare, 0);
  EXPECT_EQ(e.direction, 2);  // orientation 3 in an ordinary block
  EXPECT_EQ(card.entry(tel).charCount, 16);
  EXPECT_EQ(card.code(tel), TEL);
  // 17 characters of 10 pixels from x 100.
  EXPECT_EQ(Card::box(front), (Box{100, 50, 109, 70}));
  EXPECT_EQ(Card::box(tel), (Box{110, 50, 269, 70}));
  EXPECT_EQ(card.texts(), (Texts{"Other line", "T", ":886-2-2345-6789"}));
  EXPECT_EQ(card.validate(), "");
}

TEST(FindTELTemplet, SplitOfFirstLineBecomesFirstChild) {
  Card card;
  LayoutNode* block = card.block(1001);
  card.line("T:886-2-2345-6789");
  ASSERT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, 3), 1);
  ASSERT_NE(block->firstChild, nullptr);
  EXPECT_EQ(Card::text(block->firstChild), "T");
  EXPECT_EQ(card.entry(block->firstChild).direction, 3);
  EXPECT_EQ(card.validate(), "");
}

// Lines shorter than 10 or longer than 255 characters are not examined; at
// 10 and 255 they are. Trailing blanks count into the number's tail, so the
// padded line stays whole.
TEST(FindTELTemplet, LineLengthBounds) {
  struct Case {
    std::string text;
    int language;
    uint16_t code;
  };
  const std::string tel = "TEL 886-2-2345-6789";
  const Case cases[] = {
      {"T123-4567", 86, UN},  // 9 characters: "xddd-dddd" would fit at 0
      {"Te123-4567", 86, TEL},
      {tel + std::string(255 - tel.size(), ' '), 3, TEL},
      {tel + std::string(256 - tel.size(), ' '), 3, UN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    Card card;
    card.line(c.text);
    card.emptyLine();
    FindTELTemplet(card.tree(), card.fields(), 0, c.language);
    ASSERT_EQ(card.lines().size(), c.code == TEL ? 1u : 2u) << card.dump();
    EXPECT_EQ(card.codes()[0], c.code);
    EXPECT_EQ(card.validate(), "");
  }
}

// Every matcher run that builds a pattern removes every empty line of the
// document, wherever it stands and whether or not anything matched; runs
// that stop before (no list, line too short) remove nothing.
TEST(FindTELTemplet, SweepsEmptyLines) {
  Card card;
  card.emptyLine(FIELD_NAME);
  card.line("No number on this line");
  card.block();
  card.emptyLine(FIELD_EMAIL);
  EXPECT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, 3), 0);
  EXPECT_EQ(card.texts(), (Texts{"No number on this line"}));
  EXPECT_EQ(card.tree()->lineCount, 1);
  EXPECT_EQ(card.validate(), "");
}

TEST(FindTELTemplet, NoSweepWithoutExamination) {
  for (int language : {29, 3}) {
    SCOPED_TRACE(language);
    Card card;
    card.emptyLine(FIELD_NAME);
    card.line(language == 3 ? "Too short" : "No number on this line");
    FindTELTemplet(card.tree(), card.fields(), 0, language);
    EXPECT_EQ(card.lines().size(), 2u);
  }
}

// An empty unassigned line right after the examined line is gone when the
// walk moves on, and the walk goes on with the line after it.
TEST(FindTELTemplet, WalkContinuesPastSweptLine) {
  Card card;
  card.line("No number on this line");
  card.emptyLine();
  card.line("T:886-2-2345-6789");
  EXPECT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, 3), 1);
  EXPECT_EQ(card.texts(),
            (Texts{"No number on this line", "T", ":886-2-2345-6789"}));
  EXPECT_EQ(card.codes(), (Codes{UN, UN, TEL}));
  EXPECT_EQ(card.validate(), "");
}

// The walk answers with its last examination: an earlier split does not
// survive a later candidate that finds nothing.
TEST(FindTELTemplet, ResultIsThatOfLastCandidate) {
  Card card;
  card.line("T:886-2-2345-6789");
  card.block();
  card.line("No number on this line");
  card.line("Already labelled", FIELD_NAME);
  EXPECT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, 3), 0);
  EXPECT_EQ(card.codes(), (Codes{UN, TEL, UN, FIELD_NAME}));
}

// A split-off line stands before the examined line and is not examined
// by the same call, although it is unassigned and its "x(ddd)-dddddd"
// would be found. (Its digits are too few against the long rest for the
// second-number test.)
TEST(FindTELTemplet, SplitOffLineNotExaminedAgain) {
  Card card;
  card.line("T:(886)-234567 Fax 886-2-2345-6788 on weekdays until seven");
  EXPECT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, 3), 1);
  EXPECT_EQ(card.texts(), (Texts{"T:(886)-234567 Fa",
                                 "x 886-2-2345-6788 on weekdays until seven"}));
  EXPECT_EQ(card.codes(), (Codes{UN, TEL}));

  // Examined on its own, the same text is found.
  Card alone;
  alone.line("T:(886)-234567 Fa");
  EXPECT_EQ(FindTELTemplet(alone.tree(), alone.fields(), 0, 3), 1);
  EXPECT_EQ(alone.codes(), (Codes{UN, TEL}));
}

// When the split is refused the matcher writes no code, neither for the
// line nor for text in front of it, still sweeps and answers 0.
TEST(FindTELTemplet, RefusedSplitWritesNothing) {
  for (bool arenaFull : {true, false}) {
    SCOPED_TRACE(arenaFull ? "arena full" : "no line id left");
    Card card;
    card.emptyLine();
    card.line("T:886-2-2345-6789");
    if (arenaFull) {
      card.fillArena(0);
    } else {
      card.setLastId(65535);
    }
    EXPECT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, 3), 0);
    EXPECT_EQ(card.texts(), (Texts{"T:886-2-2345-6789"}));
    EXPECT_EQ(card.codes(), (Codes{UN}));
    EXPECT_EQ(card.validate(), "");
  }
}

// A nearly full arena still holds the one node a split needs.
TEST(FindTELTemplet, SplitTakesLastFreeNode) {
  Card card;
  card.line("T:886-2-2345-6789");
  card.fillArena(1);
  EXPECT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, 3), 1);
  EXPECT_EQ(card.codes(), (Codes{UN, TEL}));
  EXPECT_EQ(card.validate(), "");
}

// Variants by language: group B runs only TelFinderB (36 has no list
// there, and TelFinderA's lists are not consulted); other codes run
// TelFinderA and then TelFinderB and answer with the second's result; only
// the low 16 bits of the language count.
TEST(FindTELTemplet, ChoosesVariantsByLanguage) {
  struct Case {
    int language;
    Codes codes;
    int result;
  };
  const Case cases[] = {
      {36, {UN}, 0},
      {255, {UN}, 0},
      {-1, {UN}, 0},
      {0x10000 + 255, {UN}, 0},
      // 25 is in no group: TelFinderA splits with TEL_A25, TelFinderB has
      // no list and its 0 is the answer.
      {25, {UN, TEL}, 0},
      {0x10000 + 3, {UN, TEL}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Card card;
    card.line(c.language == 25 ? "Fax: 1234567-89-01" : "T:886-2-2345-6789");
    EXPECT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, c.language),
              c.result);
    EXPECT_EQ(card.codes(), c.codes) << card.dump();
  }
}

}  // namespace
