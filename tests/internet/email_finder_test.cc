// FindEMailTemplet: addresses split off phone and web lines, unassigned
// lines labelled as a whole, the result rules of the two walks, and lines
// left alone when the arena cannot give a node for the split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/card.h"

namespace {

using Texts = std::vector<std::string>;
using Codes = std::vector<uint16_t>;

// One card of a single line and what the finder must leave of it. The two lists run in parallel:
// one entry each when the line stays whole, two when it is split, with the front part first.
struct LineCase {
  const char* name;
  std::string text;
  uint16_t code;
  Texts texts;  // the lines afterwards, in document order
  Codes codes;
};

// Every case gets a fresh card, so neither ids nor codes carry over from one row to the next. The
// return value is not checked here, because it depends on where a line stands in its block; the
// walk tests below cover it.
void expectOneLineCase(const LineCase& c) {
  SCOPED_TRACE(c.name);
  cftest::Card card;
  card.line(c.text, c.code);
  FindEMailTemplet(card.tree(), card.fields(), 0);
  EXPECT_EQ(card.texts(), c.texts) << card.dump();
  EXPECT_EQ(card.codes(), c.codes) << card.dump();
  EXPECT_EQ(card.validate(), "");
}

TEST(EMailFinderPhoneLines, AddressAtTheEndIsSplitBeforeItsFirstWord) {
  // The split falls at the first letter of the address, so the blank before it stays with the
  // number. The front is 17 characters long and the address 9.
  const std::string front = "Tel 02 2345 6789 ";
  // The front part must keep the code the line came with, not fall back to one common phone code,
  // hence the run over all four.
  for (uint16_t phone : {FIELD_TEL, FIELD_TEL2, FIELD_TEL3, FIELD_TEL4}) {
    SCOPED_TRACE(phone);
    cftest::Card card;
    LayoutNode* line = card.line(front + "ab@cd.com", phone);
    // Read before the call, because the split itself raises the counter.
    const uint16_t lastId = card.fields()[0].lastId;

    // Zero in spite of the find: after the split the address line has a previous line, and such a
    // find is not reported.
    EXPECT_EQ(FindEMailTemplet(card.tree(), card.fields(), 0), 0);

    EXPECT_EQ(card.texts(), (Texts{front, "ab@cd.com"}));
    EXPECT_EQ(card.codes(), (Codes{phone, FIELD_EMAIL}));
    // The address stays in the host's line; the number moved out.
    EXPECT_EQ(card.lines()[1], line);
    // Both halves need their own count, 9 and 17; the host's line must not keep the 26 of the
    // whole text.
    EXPECT_EQ(card.entry(line).charCount, 9);
    EXPECT_EQ(card.entry(card.lines()[0]).charCount, front.size());
    EXPECT_EQ(card.fields()[0].lastId, lastId + 1);
    EXPECT_EQ(card.validate(), "");
  }
}

TEST(EMailFinderPhoneLines, WhereTheAddressStartsAndWhenTheLineIsLeftAlone) {
  const LineCase cases[] = {
      {"the misread ending corn counts as com", "Tel 02 2345 6789 ab@cd.corn",
       FIELD_TEL, {"Tel 02 2345 6789 ", "ab@cd.corn"}, {FIELD_TEL, FIELD_EMAIL}},
      {"country ending, upper case", "0912 345 678 AB@CD.DE", FIELD_TEL2,
       {"0912 345 678 ", "AB@CD.DE"}, {FIELD_TEL2, FIELD_EMAIL}},
      {"the provider label counts as an ending",
       "0912 345 678 ab@ms1.telco.xy", FIELD_TEL,
       {"0912 345 678 ", "ab@ms1.telco.xy"}, {FIELD_TEL, FIELD_EMAIL}},
      {"two ordinary words after the number go with the address",
       "Tel 02 2345 Mail to ab@cd.com", FIELD_TEL,
       {"Tel 02 2345 ", "Mail to ab@cd.com"}, {FIELD_TEL, FIELD_EMAIL}},
      {"a full stop after a letter breaks the address into words",
       "Tel 2345 6789 ab.cd@ef.com", FIELD_TEL,
       {"Tel 2345 6789 ", "ab.cd@ef.com"}, {FIELD_TEL, FIELD_EMAIL}},
      {"the first word of the address occurs earlier: split there",
       "02-2345-6789 ext 12 ext ab@cd.com", FIELD_TEL,
       {"02-2345-6789 ", "ext 12 ext ab@cd.com"}, {FIELD_TEL, FIELD_EMAIL}},
      {"ending not in the table", "Tel 02 2345 6789 ab@cd.info", FIELD_TEL,
       {"Tel 02 2345 6789 ab@cd.info"}, {FIELD_TEL}},
      {"no at sign anywhere", "Tel 02 2345 6789 abcd.com", FIELD_TEL,
       {"Tel 02 2345 6789 abcd.com"}, {FIELD_TEL}},
      {"address before the number", "ab@cd.com 02 2345", FIELD_TEL,
       {"ab@cd.com 02 2345"}, {FIELD_TEL}},
      {"the ending stands before the number",
       "ab@cd.com Tel 2345 x y", FIELD_TEL,
       {"ab@cd.com Tel 2345 x y"}, {FIELD_TEL}},
      {"a full stop between digits changes the address word",
       "Tel 2345 6789 a1.2b@cd.com", FIELD_TEL,
       {"Tel 2345 6789 a1.2b@cd.com"}, {FIELD_TEL}},
      {"only the first number before two words is tried",
       "12 a1.2b cd 34 ef@gh.com", FIELD_TEL, {"12 a1.2b cd 34 ef@gh.com"},
       {FIELD_TEL}},
      {"other codes are not searched", "Tel 02 2345 6789 ab@cd.com",
       FIELD_COMPANY, {"Tel 02 2345 6789 ab@cd.com"}, {FIELD_COMPANY}},
  };
  for (const LineCase& c : cases) expectOneLineCase(c);
}

TEST(EMailFinderPhoneLines, UnrecognisedCharacterReadsAsAWordBreak) {
  cftest::Card card;
  cftest::LineDraft draft;
  draft.text = "Tel 2345 6789xab@cd.com";
  draft.code = FIELD_TEL;
  draft.unrecognised = {13};
  card.line(draft);
  FindEMailTemplet(card.tree(), card.fields(), 0);
  EXPECT_EQ(card.texts(), (Texts{"Tel 2345 6789x", "ab@cd.com"}));
  EXPECT_EQ(card.codes(), (Codes{FIELD_TEL, FIELD_EMAIL}));
}

TEST(EMailFinderUnassignedLines, AWordWithAnAtSignAndALaterEnding) {
  // On an unassigned line the at sign and the ending must be in different words, the ending later,
  // and an ending must match a whole word. The line is then labelled without a split, whatever
  // else it contains.
  const LineCase cases[] = {
      {"one word, no ending after it", "ab@cd", FIELD_UNASSIGNED, {"ab@cd"},
       {FIELD_UNASSIGNED}},
      {"the same word with a following net", "ab@cd.net", FIELD_UNASSIGNED,
       {"ab@cd.net"}, {FIELD_EMAIL}},
      {"text around the address is not split off",
       "Mail ab@cd.net please", FIELD_UNASSIGNED, {"Mail ab@cd.net please"},
       {FIELD_EMAIL}},
      {"an ending before the at sign does not count", "net ab@cd",
       FIELD_UNASSIGNED, {"net ab@cd"}, {FIELD_UNASSIGNED}},
      {"ending compared without regard to case", "AB@CD.COM.TW",
       FIELD_UNASSIGNED, {"AB@CD.COM.TW"}, {FIELD_EMAIL}},
      {"a word that merely contains an ending", "ab@cd.network",
       FIELD_UNASSIGNED, {"ab@cd.network"}, {FIELD_UNASSIGNED}},
      {"code 0 is not searched", "ab@cd.net", 0, {"ab@cd.net"}, {0}},
  };
  for (const LineCase& c : cases) expectOneLineCase(c);
}

TEST(EMailFinderUnassignedLines, UnrecognisedAtSignIsNoAddress) {
  for (int unrecognised : {2, 5}) {
    SCOPED_TRACE(unrecognised);
    cftest::Card card;
    cftest::LineDraft draft;
    draft.text = "ab@cd.net";
    draft.unrecognised = {unrecognised};
    card.line(draft);
    FindEMailTemplet(card.tree(), card.fields(), 0);
    // The at sign read as a blank: no address. The full stop read as a
    // blank: still an address followed by "net".
    EXPECT_EQ(card.codes(), (Codes{unrecognised == 2
                                       ? static_cast<uint16_t>(FIELD_UNASSIGNED)
                                       : static_cast<uint16_t>(FIELD_EMAIL)}));
  }
}

TEST(EMailFinderWebLines, AddressAfterACountryDomainIsSplitOff) {
  const LineCase cases[] = {
      {"web address with a country ending, then an address",
       "www.abc.com.tw ab@abc.com.tw", FIELD_URL,
       {"www.abc.com.tw ", "ab@abc.com.tw"}, {FIELD_URL, FIELD_EMAIL}},
      {"the last country token before the address wins",
       "www.abc.de.tw x@y.de", FIELD_URL, {"www.abc.de.tw ", "x@y.de"},
       {FIELD_URL, FIELD_EMAIL}},
      {"the address may end in a generic ending",
       "WWW.abc.tw ab@cd.org", FIELD_URL, {"WWW.abc.tw ", "ab@cd.org"},
       {FIELD_URL, FIELD_EMAIL}},
      {"a generic ending alone is no country token",
       "www.abc.com ab@abc.com", FIELD_URL, {"www.abc.com ab@abc.com"},
       {FIELD_URL}},
      {"the line must begin with www", "web.abc.tw ab@abc.com", FIELD_URL,
       {"web.abc.tw ab@abc.com"}, {FIELD_URL}},
      {"no at sign", "www.abc.tw abc.com", FIELD_URL, {"www.abc.tw abc.com"},
       {FIELD_URL}},
      {"no ending after the country token", "www.abc.tw ab@cd.info",
       FIELD_URL, {"www.abc.tw ab@cd.info"}, {FIELD_URL}},
      {"unassigned lines are not searched this way",
       "www.abc.com.tw abc.com", FIELD_UNASSIGNED, {"www.abc.com.tw abc.com"},
       {FIELD_UNASSIGNED}},
  };
  for (const LineCase& c : cases) expectOneLineCase(c);
}

TEST(EMailFinderWalk, BothPassesRunAndSplitLinesAreNotVisitedAgain) {
  cftest::Card card;
  // The phone line is handled by the first pass and the web line by the second. Each split puts
  // the new front line before the one being visited, so a walk moving forward does not meet it.
  card.line("Tel 02 2345 6789 ab@cd.com", FIELD_TEL);
  card.line("www.abc.com.tw ab@abc.com.tw", FIELD_URL);
  EXPECT_EQ(FindEMailTemplet(card.tree(), card.fields(), 0), 0);
  EXPECT_EQ(card.texts(), (Texts{"Tel 02 2345 6789 ", "ab@cd.com",
                                 "www.abc.com.tw ", "ab@abc.com.tw"}));
  EXPECT_EQ(card.codes(),
            (Codes{FIELD_TEL, FIELD_EMAIL, FIELD_URL, FIELD_EMAIL}));
  EXPECT_EQ(card.validate(), "");
}

TEST(EMailFinderWalk, OnlyAFindOnALineWithoutAPreviousLineIsReported) {
  // Each inner list of blocks is one block of lines; the codes run over all blocks in document
  // order.
  struct Doc {
    const char* name;
    std::vector<std::vector<std::pair<std::string, uint16_t>>> blocks;
    int32_t result;
    Codes codes;
  };
  // Each pass keeps only the outcome of the last line it examined, and a find counts as 0 if the
  // line has a previous one in its block. "Jane Doe" has a name code and is passed over, so the 1
  // before it stands; "Acme" is unassigned, is examined and resets it to 0. The passes keep
  // separate outcomes, and a 1 from either gives 1.
  const Doc docs[] = {
      {"the only find, first line of its block, last examined",
       {{{"ab@cd.net", FIELD_UNASSIGNED}, {"Jane Doe", FIELD_NAME}}},
       1,
       {FIELD_EMAIL, FIELD_NAME}},
      {"the found line has a previous line",
       {{{"Jane Doe", FIELD_NAME}, {"ab@cd.net", FIELD_UNASSIGNED}}},
       0,
       {FIELD_NAME, FIELD_EMAIL}},
      {"a later examination finds nothing",
       {{{"ab@cd.net", FIELD_UNASSIGNED}, {"Acme", FIELD_UNASSIGNED}}},
       0,
       {FIELD_EMAIL, FIELD_UNASSIGNED}},
      {"the first line of a later block",
       {{{"Jane Doe", FIELD_NAME}}, {{"ab@cd.net", FIELD_UNASSIGNED}}},
       1,
       {FIELD_NAME, FIELD_EMAIL}},
      {"a split always leaves a previous line",
       {{{"Tel 02 2345 6789 ab@cd.com", FIELD_TEL}}},
       0,
       {FIELD_TEL, FIELD_EMAIL}},
      {"the first pass reports a find, the second pass nothing",
       {{{"ab@cd.net", FIELD_UNASSIGNED}},
        {{"www.abc.tw ab@cd.org", FIELD_URL}}},
       1,
       {FIELD_EMAIL, FIELD_URL, FIELD_EMAIL}},
  };
  for (const Doc& doc : docs) {
    SCOPED_TRACE(doc.name);
    cftest::Card card;
    for (const auto& lines : doc.blocks) {
      // A block of its own gives the first line of each list no previous line, which the result
      // depends on.
      card.block();
      for (const auto& [text, code] : lines) card.line(text, code);
    }
    EXPECT_EQ(FindEMailTemplet(card.tree(), card.fields(), 0), doc.result);
    EXPECT_EQ(card.codes(), doc.codes) << card.dump();
  }
}

// A split needs both a free node and a new line id, so each shortage is tried alone. The
// unassigned line comes last: its label shows that the first pass went on after the refused phone
// line.
TEST(EMailFinderSplitRefused, LineIsLeftAsItWasAndTheWalkGoesOn) {
  for (bool noIds : {false, true}) {
    SCOPED_TRACE(noIds ? "no line id left" : "no node left");
    cftest::Card card;
    card.line("Tel 02 2345 6789 ab@cd.com", FIELD_TEL);
    card.line("www.abc.com.tw ab@abc.com.tw", FIELD_URL);
    card.line("ab@cd.net", FIELD_UNASSIGNED);
    if (noIds) {
      // The highest value a 16-bit id can take, so there is no next one.
      card.setLastId(65535);
    } else {
      // Done after the lines are added, as they need nodes themselves.
      card.fillArena(0);
    }
    const uint16_t lastId = card.fields()[0].lastId;

    FindEMailTemplet(card.tree(), card.fields(), 0);

    EXPECT_EQ(card.texts(), (Texts{"Tel 02 2345 6789 ab@cd.com",
                                   "www.abc.com.tw ab@abc.com.tw",
                                   "ab@cd.net"}));
    // The line that needs no split is still labelled.
    EXPECT_EQ(card.codes(), (Codes{FIELD_TEL, FIELD_URL, FIELD_EMAIL}));
    // Still the whole line, 17 and 9 characters: a refused split must not shorten the count.
    EXPECT_EQ(card.entry(card.lines()[0]).charCount, 26);
    // Nor may a refused split use up an id.
    EXPECT_EQ(card.fields()[0].lastId, lastId);
    EXPECT_EQ(card.validate(), "");
  }
}

}  // namespace
