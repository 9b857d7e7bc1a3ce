// FindURLTemplet: pass one's web markers, "http" splits and revisits of
// changed lines; pass two's country-code scores and e-mail neighbours; the
// result rules; and lines left alone when a split cannot be made.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/card.h"

namespace {

using Texts = std::vector<std::string>;
using Codes = std::vector<uint16_t>;

// One card holding a single line, and what the walk should make of it. texts and codes run in
// parallel, so entry i of codes is the field of entry i of texts; a split makes both longer than
// one.
struct LineCase {
  const char* name;
  std::string text;
  uint16_t code;
  Texts texts;  // the lines afterwards, in document order
  Codes codes;
};

// Builds a fresh card for each case, so no line or code carries over from the one before. Whole
// vectors are compared, which means a surplus or missing line fails just as a wrong text does.
void expectOneLineCase(const LineCase& c) {
  SCOPED_TRACE(c.name);
  cftest::Card card;
  card.line(c.text, c.code);
  // The return value is dropped here because it does not say which lines were labelled; the
  // URLFinderWalk cases check it.
  FindURLTemplet(card.page(), card.tree(), card.fields(), 0);
  EXPECT_EQ(card.texts(), c.texts) << card.dump();
  EXPECT_EQ(card.codes(), c.codes) << card.dump();
  EXPECT_EQ(card.validate(), "");
}

// Distinct from code 0: both are searched, but the part in front of a split keeps whichever of the
// two the line had.
constexpr uint16_t kNone = FIELD_UNASSIGNED;

TEST(URLFinderMarkers, TextInFrontOfTheMarkerBecomesALineOfItsOwn) {
  const LineCase cases[] = {
      {"marker at the start: labelled, not split", "www.abc.com.tw", 0,
       {"www.abc.com.tw"}, {FIELD_URL}},
      {"split at the marker; the label keeps the line's code",
       "Web site: www.abcd.com", kNone, {"Web site: ", "www.abcd.com"},
       {kNone, FIELD_URL}},
      {"an e-mail address in front", "ab@cd.com www.cd.com", kNone,
       {"ab@cd.com ", "www.cd.com"}, {FIELD_EMAIL, FIELD_URL}},
      {"an e-mail address in front whose ending is unknown",
       "ab@cd.info www.cd.com", kNone, {"ab@cd.info ", "www.cd.com"},
       {kNone, FIELD_URL}},
      {"a short e-mail address in front keeps the split's code",
       "a@b.tw www.cd.com", kNone, {"a@b.tw ", "www.cd.com"},
       {kNone, FIELD_URL}},
      {"the new line is not judged by its length in this walk",
       "a@b.com www.cd.com", kNone, {"a@b.com ", "www.cd.com"},
       {FIELD_EMAIL, FIELD_URL}},
      {"misread marker wnw", "wnw.abcd.com", kNone, {"wnw.abcd.com"},
       {FIELD_URL}},
      {"misread marker wwvv", "wwvv.abcd.com", kNone, {"wwvv.abcd.com"},
       {FIELD_URL}},
      {"marker and ending in capitals", "WWW.ABCD.COM", kNone,
       {"WWW.ABCD.COM"}, {FIELD_URL}},
      {"website is located before www", "WEBSITE: www.abcd.com", kNone,
       {"WEBSITE: www.abcd.com"}, {FIELD_URL}},
      {"www is located before wnw whatever their positions",
       "wnw.abc.com www.def.com", kNone, {"wnw.abc.com ", "www.def.com"},
       {kNone, FIELD_URL}},
      {"marker joined across punctuation is not in the text",
       "w:ww.abcd.com", kNone, {"w:ww.abcd.com"}, {kNone}},
      {"no ending after the marker", "www.abcd.info", kNone,
       {"www.abcd.info"}, {kNone}},
      {"the ending must follow the marker", "abcd.com www", kNone,
       {"abcd.com www"}, {kNone}},
      {"the provider label counts as an ending", "www.abcd.telco", kNone,
       {"www.abcd.telco"}, {FIELD_URL}},
      {"a web line holding two addresses becomes two web lines",
       "www.abc.com www.def.com", FIELD_URL, {"www.abc.com ", "www.def.com"},
       {FIELD_URL, FIELD_URL}},
  };
  for (const LineCase& c : cases) expectOneLineCase(c);
}

TEST(URLFinderMarkers, CodesThatAreSearchedAndWhatTheFrontPartGets) {
  // One text for all codes, so the line's code is the only thing that varies. The marker stands at
  // offset 11 of 23 characters.
  const std::string text = "Shop 12345 www.abcd.com";
  const Texts split = {"Shop 12345 ", "www.abcd.com"};
  const LineCase cases[] = {
      {"code 0", text, 0, split, {0, FIELD_URL}},
      {"telephone", text, FIELD_TEL, split, {FIELD_TEL, FIELD_URL}},
      {"second telephone", text, FIELD_TEL2, split, {FIELD_TEL2, FIELD_URL}},
      {"unassigned", text, kNone, split, {kNone, FIELD_URL}},
      {"address", text, FIELD_ADDRESS, split, {FIELD_ADDRESS, FIELD_URL}},
      {"e-mail", text, FIELD_EMAIL, split, {FIELD_EMAIL, FIELD_URL}},
      // On a web line the front part keeps a field only when it holds www.
      {"web address", text, FIELD_URL, split, {kNone, FIELD_URL}},
      {"third telephone", text, FIELD_TEL3, {text}, {FIELD_TEL3}},
      {"fourth telephone", text, FIELD_TEL4, {text}, {FIELD_TEL4}},
      {"company", text, FIELD_COMPANY, {text}, {FIELD_COMPANY}},
      {"name", text, FIELD_NAME, {text}, {FIELD_NAME}},
  };
  for (const LineCase& c : cases) expectOneLineCase(c);
}

TEST(URLFinderHttp, HttpInTheLaterPartOfALineIsSplitOffThenItsMarker) {
  const LineCase cases[] = {
      {"http after a third of the line, behind a telephone number",
       "0912-345-678 http://www.abcdefg.com", FIELD_TEL,
       {"0912-345-678 ", "http://", "www.abcdefg.com"},
       {FIELD_TEL, kNone, FIELD_URL}},
      {"http just past a third (11 of 30)", "0912-345678http://www.abcd.com",
       FIELD_TEL, {"0912-345678", "http://", "www.abcd.com"},
       {FIELD_TEL, kNone, FIELD_URL}},
      {"http at exactly a third (10 of 30) is not split off",
       "0912-34567http://www.abcde.com", FIELD_TEL,
       {"0912-34567http://", "www.abcde.com"}, {kNone, FIELD_URL}},
      {"http at the start", "http://www.abcd.com", kNone,
       {"http://", "www.abcd.com"}, {kNone, FIELD_URL}},
      {"an e-mail address before the http", "ab@cd.com http://www.xyz.tw",
       kNone, {"ab@cd.com ", "http://", "www.xyz.tw"},
       {FIELD_EMAIL, kNone, FIELD_URL}},
      {"the last word is not looked at for an e-mail address in front",
       "Mail ab@cd http://abcd.com", kNone, {"Mail ab@cd ", "http://abcd.com"},
       {kNone, kNone}},
  };
  for (const LineCase& c : cases) expectOneLineCase(c);
}

TEST(URLFinderShortLines, ShortEMailAndWebLinesLoseTheirLabel) {
  struct Case {
    const char* name;
    std::string text;
    uint16_t code;
    // Goes into the draft as the entry's own character count. The last case claims 9 for a text of
    // 12 characters and must still lose its label; -1 stands in the cases that claim no count.
    int charCount;
  };
  const Case cases[] = {
      {"web line of 9 characters", "www.ab.tw", FIELD_URL, -1},
      {"e-mail line of 9 characters", "a@b.co.tw", FIELD_EMAIL, -1},
      {"the entry's count decides, not the text", "www.abcd.com",
       FIELD_URL, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cftest::Card card;
    // A draft is used because the text-and-code call has no place for a character count.
    cftest::LineDraft draft;
    draft.text = c.text;
    draft.code = c.code;
    draft.charCount = c.charCount;
    card.line(draft);
    EXPECT_EQ(FindURLTemplet(card.page(), card.tree(), card.fields(), 0), 0);
    EXPECT_EQ(card.codes(), (Codes{kNone}));
  }
}

// Blocks of (text, code) lines, stacked down the page.
using Doc = std::vector<std::vector<std::pair<std::string, uint16_t>>>;

// Opens a block before adding its lines, so brace depth in a Doc matters: two pairs in one inner
// list are neighbours in the same block, while two inner lists make two blocks, each with a first
// line of its own.
void build(cftest::Card& card, const Doc& doc) {
  for (const auto& lines : doc) {
    card.block();
    for (const auto& [text, code] : lines) card.line(text, code);
  }
}

TEST(URLFinderWalk, ChangedLinesWithAPreviousLineAreJudgedAgain) {
  struct Case {
    const char* name;
    Doc doc;
    // Follows the last examination, not the card as a whole, so 0 can go together with a line that
    // was labelled.
    int32_t result;
    Texts texts;
    Codes codes;
  };
  const Case cases[] = {
      {"a first line is not judged again: both addresses stay together",
       {{{"www.abc.com www.def.com", kNone}}},
       1,
       {"www.abc.com www.def.com"},
       {FIELD_URL}},
      {"after another line it is judged again as a web line and split",
       {{{"Jane Doe", FIELD_NAME}, {"www.abc.com www.def.com", kNone}}},
       0,
       {"Jane Doe", "www.abc.com ", "www.def.com"},
       {FIELD_NAME, FIELD_URL, FIELD_URL}},
      {"a find on the first line of a later block is reported",
       {{{"Jane Doe", FIELD_NAME}}, {{"www.abc.com.tw", 0}}},
       1,
       {"Jane Doe", "www.abc.com.tw"},
       {FIELD_NAME, FIELD_URL}},
      {"a later examination that finds nothing ends the walk with 0",
       {{{"www.abc.com.tw", 0}, {"Acme Trading", kNone}}},
       0,
       {"www.abc.com.tw", "Acme Trading"},
       {FIELD_URL, kNone}},
      {"pass one's find keeps pass two from running",
       {{{"ww.abcd.com.tw", kNone}}, {{"www.efg.com.tw", 0}}},
       1,
       {"ww.abcd.com.tw", "www.efg.com.tw"},
       {kNone, FIELD_URL}},
      {"without it pass two labels the line",
       {{{"ww.abcd.com.tw", kNone}}},
       1,
       {"ww.abcd.com.tw"},
       {FIELD_URL}},
      {"pass two reports only the last line it scored",
       {{{"ww.abcd.com.tw", kNone}, {"Acme Trading", kNone}}},
       0,
       {"ww.abcd.com.tw", "Acme Trading"},
       {FIELD_URL, kNone}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cftest::Card card;
    build(card, c.doc);
    EXPECT_EQ(FindURLTemplet(card.page(), card.tree(), card.fields(), 0),
              c.result);
    EXPECT_EQ(card.texts(), c.texts) << card.dump();
    EXPECT_EQ(card.codes(), c.codes) << card.dump();
    EXPECT_EQ(card.validate(), "");
  }
}

TEST(URLFinderCountryCodes, ScoreDecidesAloneOrWithAnEMailNeighbour) {
  struct Case {
    const char* name;
    std::string text;
    uint16_t code;
    bool labelledAlone;      // without any other line on the card
    bool labelledBesideMail; // with an e-mail line just below it
  };
  // A line alone is labelled at a score of exactly 2, not from 2 upwards: ww plus .tw gives 2 and
  // passes, while ww plus .tw and .hk gives 3 and needs an e-mail line beside it, just as a score
  // of 1 does. A score of 0 is not helped by a neighbour.
  const Case cases[] = {
      {"one country code scores 1", "abcd.com.tw", kNone, false, true},
      {"with ww it scores 2", "ww.abcd.com.tw", kNone, true, true},
      {"two country codes with ww score 3", "ww.abcd.com.tw.hk", kNone,
       false, true},
      {"code 0 is scored too", "abcd.com.tw", 0, false, true},
      {"no never counts", "ww.abcd.com.no", kNone, false, false},
      {"no is skipped, the other code counts", "ww.abcd.no.tw", kNone, true,
       true},
      {"a hash without ww scores 0", "abcd.com.tw #12", kNone, false, false},
      {"a hash with ww", "ww.abcd.com.tw #12", kNone, true, true},
      {"the code must stand with its full stop", "abcd com tw ww", kNone,
       false, false},
      {"the full stop and code are found in exact case", "ABCD.COM.TW WW",
       kNone, false, false},
      {"generic endings are no country codes", "ww.abcd.com.net", kNone,
       false, false},
      {"too short to be scored", "ww.ab.tw", kNone, false, false},
      {"other codes are not scored", "ww.abcd.com.tw", FIELD_COMPANY, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool mailBelow : {false, true}) {
      SCOPED_TRACE(mailBelow ? "e-mail line below" : "alone");
      cftest::Card card;
      // The node is kept so that the code read afterwards belongs to this line, whatever else is
      // on the card.
      LayoutNode* line = card.line(c.text, c.code);
      if (mailBelow) card.line("info@abcd.com", FIELD_EMAIL);
      FindURLTemplet(card.page(), card.tree(), card.fields(), 0);
      const bool labelled = mailBelow ? c.labelledBesideMail : c.labelledAlone;
      // A line that is not labelled must keep its own code: 0 stays 0 and FIELD_COMPANY stays
      // FIELD_COMPANY.
      EXPECT_EQ(card.code(line), labelled ? FIELD_URL : c.code);
      // Pass two labels a line as a whole, so the number of lines must not change.
      EXPECT_EQ(card.texts().size(), mailBelow ? 2u : 1u);
    }
  }
}

TEST(URLFinderCountryCodes, WhichNeighboursCountAsEMailLines) {
  // Boxes read left, top, right, bottom. Widths come to 10 units a character with both ends
  // counted: 11 characters span 10 to 119, and the neighbour's 13 span 10 to 139. Each neighbour
  // is level with the line or shares its left edge, so it lies on one side only.
  const cftest::Box lineBox{10, 100, 119, 119};
  const cftest::Box below{10, 140, 139, 159};
  const cftest::Box above{10, 60, 139, 79};
  const cftest::Box right{200, 100, 329, 119};
  const cftest::Box left{-200, 100, -71, 119};
  struct Case {
    const char* name;
    // 1 has bit 0 set and 2 has it clear, which swaps the side on which code 5159 is read as 5059
    // and accepted.
    uint8_t direction;
    cftest::Box where;
    uint16_t code;
    bool labelled;
  };
  const Case cases[] = {
      {"e-mail line below", 1, below, FIELD_EMAIL, true},
      {"e-mail line above", 1, above, FIELD_EMAIL, true},
      {"e-mail line to the right", 1, right, FIELD_EMAIL, true},
      {"e-mail line to the left", 2, left, FIELD_EMAIL, true},
      {"a name line below", 1, below, FIELD_NAME, false},
      // Only the first column neighbour's code is read 100 lower above
      // 5100; which side that is follows bit 0 of the direction class.
      {"code 5159 below, direction 1", 1, below, 5159, true},
      {"code 5159 above, direction 1", 1, above, 5159, false},
      {"code 5159 above, direction 2", 2, above, 5159, true},
      {"code 5159 below, direction 2", 2, below, 5159, false},
      {"code 5159 to the right", 1, right, 5159, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cftest::Card card;
    cftest::LineDraft draft;
    // Scores 1, too little alone, so the label depends on the neighbour.
    draft.text = "abcd.com.tw";
    draft.box = lineBox;
    draft.direction = c.direction;
    LayoutNode* line = card.line(draft);
    card.line("info@abcd.com", c.code, c.where);
    // The result is 1 even where the line stays unassigned: it reports the score, not that a label
    // was written.
    EXPECT_EQ(FindURLTemplet(card.page(), card.tree(), card.fields(), 0), 1);
    EXPECT_EQ(card.code(line), c.labelled ? FIELD_URL : FIELD_UNASSIGNED);
  }
}

TEST(URLFinderSplitRefused, NoCodeIsWrittenAndTheWalkMovesOn) {
  for (bool noIds : {false, true}) {
    SCOPED_TRACE(noIds ? "no line id left" : "no node left");
    cftest::Card card;
    const Texts texts = {"Web site: www.abcd.com", "www.abc.com www.def.com",
                         "0912-345-678 http://www.abcdefg.com",
                         "www.efgh.com.tw"};
    card.line(texts[0], kNone);
    card.line(texts[1], FIELD_URL);
    card.line(texts[2], FIELD_TEL);
    card.line(texts[3], 0);
    // The supply is cut off after the lines are in place, because building the card uses nodes and
    // ids too.
    if (noIds) {
      card.setLastId(65535);
    } else {
      card.fillArena(0);
    }

    // 0 although the last line does get its label.
    EXPECT_EQ(FindURLTemplet(card.page(), card.tree(), card.fields(), 0), 0);

    // A refused split must leave the text whole, with no part cut off or copied.
    EXPECT_EQ(card.texts(), texts);
    // Only the line that needs no split is labelled.
    EXPECT_EQ(card.codes(), (Codes{kNone, FIELD_URL, FIELD_TEL, FIELD_URL}));
    EXPECT_EQ(card.validate(), "");
  }
}

}  // namespace
