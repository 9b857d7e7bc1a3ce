// EnsureNameByEMail: the local part of the first usable e-mail line against
// the name lines, the decision by the number of name lines, the promotion
// of candidate lines and the name-word lists it asks.
//
// Cards put lines on a grid: rows 40 pixels apart and 20 high, so adjacent
// rows of one column are column neighbours and rows two apart are not, and
// two columns 590 pixels apart that never see each other. With direction
// class 1 a line's neighbour A is the one below it and neighbour B the one
// above it; with class 2 the other way round.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/card.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::WordCall;
using cftest::WordOp;

constexpr int16_t kLeftColumn = 10;
constexpr int16_t kRightColumn = 600;
constexpr uint16_t kNoLine = 0;

class NameConfirmation : public ::testing::Test {
 protected:
  LayoutNode* place(const std::string& text, uint16_t code, int16_t column,
                    int row, uint8_t direction = 1, int16_t active = 1) {
    cftest::LineDraft draft;
    draft.text = text;
    draft.code = code;
    const int16_t top = static_cast<int16_t>(10 + 40 * row);
    const int chars = text.empty() ? 1 : static_cast<int>(text.size());
    draft.box = cftest::Box{column, top,
                            static_cast<int16_t>(column + 10 * chars - 1),
                            static_cast<int16_t>(top + 19)};
    draft.direction = direction;
    draft.active = active;
    return card().line(draft);
  }
  LayoutNode* left(const std::string& text, uint16_t code, int row) {
    return place(text, code, kLeftColumn, row);
  }
  LayoutNode* right(const std::string& text, uint16_t code, int row) {
    return place(text, code, kRightColumn, row);
  }
  // An e-mail line in a corner of its own.
  LayoutNode* email(const std::string& text, int row = 12) {
    return place(text, FIELD_EMAIL, 300, row);
  }
  // A candidate with a FIELD_TITLE2 line below it: it would be promoted if
  // the promotion walk ran, whatever the name lines' neighbours are.
  LayoutNode* promotableBait() {
    LayoutNode* bait = left("Smith Jr", FIELD_UNASSIGNED, 8);
    left("Director", FIELD_TITLE2, 9);
    lists.add(WordOp::General, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "Smith");
    return bait;
  }
  int32_t run(int32_t language = 1) {
    return EnsureNameByEMail(card().pageRef(), card().tree(), 0, card().fields(),
                             language);
  }
  std::vector<uint16_t> codesOf(const std::vector<LayoutNode*>& lines) {
    std::vector<uint16_t> out;
    for (const LayoutNode* line : lines) out.push_back(card().code(line));
    return out;
  }

  cftest::Card& card() { return *card_; }
  // A fresh, empty card for the next case of a table.
  void newCard() { card_ = std::make_unique<cftest::Card>(); }

  std::unique_ptr<cftest::Card> card_ = std::make_unique<cftest::Card>();
  cftest::ScopedWordLists lists;
};

// ---------------------------------------------------------------------------
// The local part.

TEST_F(NameConfirmation, WithoutUsableEMailLineNothingIsReadOrChanged) {
  struct Case {
    const char* email;  // null: no e-mail line at all
  };
  for (const Case& c : {Case{nullptr}, Case{"johnsmith"}, Case{""},
                        Case{"john smith acme com"}}) {
    newCard();
    lists.clearCalls();
    if (c.email != nullptr) email(c.email);
    LayoutNode* name = right("John Smith", FIELD_NAME, 0);
    LayoutNode* bait = promotableBait();
    EXPECT_EQ(run(), 0) << (c.email ? c.email : "(none)");
    EXPECT_EQ(card().code(name), FIELD_NAME);
    EXPECT_EQ(card().code(bait), FIELD_UNASSIGNED);
    EXPECT_TRUE(lists.calls().empty());
  }
}

TEST_F(NameConfirmation, LocalPartIsCutAtTheAtSignElseAtTheFirstFullStop) {
  struct Case {
    std::string email;
    const char* name;
    int32_t result;
  };
  const Case cases[] = {
      // Cut at "@", which comes after a full stop: "mary.smith".
      {"Mary.Smith@acme.com", "Ann Smith", 1},
      // Lower-cased before matching.
      {"MARY.SMITH@ACME.COM", "Ann Smith", 1},
      // Without "@" the first full stop cuts: "mary".
      {"mary.smith", "Ann Smith", 0},
      {"mary.smith", "Mary Ann", 1},
      // The text before the address belongs to the local part.
      {"E-mail: mary.smith@acme.com", "Ann Smith", 1},
      // Only the first 255 characters are read: the "@" at 260 is not seen,
      // so the first full stop cuts.
      {"mary.smith" + std::string(250, 'x') + "@acme.com", "Ann Smith", 0},
      {"mary.smith" + std::string(240, 'x') + "@acme.com", "Ann Smith", 1},
  };
  for (const Case& c : cases) {
    newCard();
    email(c.email);
    LayoutNode* name = right(c.name, FIELD_NAME, 0);
    EXPECT_EQ(run(), c.result) << c.email.size() << " " << c.email << " / "
                               << c.name;
    EXPECT_EQ(card().code(name), FIELD_NAME);
  }
}

TEST_F(NameConfirmation, ShortLocalPartCountsOnlyWhenList12KnowsIt) {
  for (bool known : {false, true}) {
    newCard();
    cftest::ScopedWordLists fresh;
    if (known) fresh.add(WordOp::General, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "jo");
    email("Jo@acme.com", 11);
    email("mary.smith@acme.com", 12);
    right("Mary Smith", FIELD_NAME, 0);
    // A 2-character local part not in list 12 gives way to the next e-mail
    // line, whose local part confirms the name; a known one is kept.
    EXPECT_EQ(run(), known ? 0 : 1) << known;
    EXPECT_TRUE(fresh.asked(WordOp::General, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "jo"));
  }
}

TEST_F(NameConfirmation, LaterEMailLinesAreIgnoredOnceALocalPartIsHeld) {
  email("mary.smith@acme.com", 11);
  email("peter.jones@acme.com", 12);
  LayoutNode* name = right("Peter Jones", FIELD_NAME, 0);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(card().code(name), FIELD_NAME);
}

// ---------------------------------------------------------------------------
// Checking the name lines.

// The first name line is the local part itself, so it is confirmed; the
// second is then judged by its tokens alone, since the whole-line test runs
// only while neither line is confirmed. A second line that does not match
// loses its code.
TEST_F(NameConfirmation, NameLineTokenMatch) {
  struct Case {
    const char* local;
    const char* second;
    bool matches;
  };
  const Case cases[] = {
      {"john.smith", "J Smith", true},      // the local part holds the surname
      {"john.smith", "SMITH", true},        // tokens are lower-cased
      {"john.smith", "Smithson", false},    // not longer, and not contained
      {"kim", "Kimberly Ross", true},       // the token holds the local part
      {"jsmith", "Smithers", true},         // the token holds "smith" only
      {"amark", "Marko", false},            // as long: no short form used
      {"jsmith", "Js Jr", false},           // 2-character tokens never match
      {"j.wu", "J.Wu", false},              // only the whole line would
      {"annab", "Anna-Bell", true},         // "anna" after the hyphen break
  };
  for (const Case& c : cases) {
    newCard();
    email(std::string(c.local) + "@acme.com");
    LayoutNode* first = right(c.local, FIELD_NAME, 0);
    LayoutNode* second = right(c.second, FIELD_NAME, 3);
    EXPECT_EQ(run(), 1) << c.local << " / " << c.second;
    EXPECT_EQ(card().code(first), FIELD_NAME);
    EXPECT_EQ(card().code(second), c.matches ? FIELD_NAME : FIELD_UNASSIGNED)
        << c.local << " / " << c.second;
  }
}

TEST_F(NameConfirmation, WholeLineTestConfirmsANameOfShortTokens) {
  struct Case {
    const char* local;
    const char* name;
    int32_t result;
  };
  const Case cases[] = {
      {"j.wu", "J.Wu", 1},       // tokens "J" and "Wu", the raw text matches
      {"j.wu", "J. Wu", 0},      // the raw text does not hold "j.wu"
      {"xjwuq", "Dr JWUQZ", 1},  // no token matches; "jwuq" is in the text
      {"xjwuq", "Dr JW UQ", 0},
  };
  for (const Case& c : cases) {
    newCard();
    email(std::string(c.local) + "@acme.com");
    LayoutNode* name = right(c.name, FIELD_NAME, 0);
    EXPECT_EQ(run(), c.result) << c.local << " / " << c.name;
    EXPECT_EQ(card().code(name), FIELD_NAME);
  }
}

TEST_F(NameConfirmation, TwoNameLinesKeepTheSupportedOneAndNeverPromote) {
  struct Case {
    const char* local;
    const char* first;
    const char* second;
    int32_t result;
    uint16_t firstCode;
    uint16_t secondCode;
  };
  const Case cases[] = {
      {"john.smith", "John Smith", "Smith J", 1, FIELD_NAME, FIELD_NAME},
      {"john.smith", "John Smith", "Sales Team", 1, FIELD_NAME,
       FIELD_UNASSIGNED},
      {"john.smith", "Sales Team", "John Smith", 1, FIELD_UNASSIGNED,
       FIELD_NAME},
      // The second line gets the whole-line test when the first failed.
      {"j.wu", "Sales Team", "J.Wu", 1, FIELD_UNASSIGNED, FIELD_NAME},
      {"john.smith", "Sales Team", "Front Desk", 0, FIELD_NAME, FIELD_NAME},
  };
  for (const Case& c : cases) {
    newCard();
    email(std::string(c.local) + "@acme.com");
    LayoutNode* first = right(c.first, FIELD_NAME, 0);
    LayoutNode* second = right(c.second, FIELD_NAME, 3);
    LayoutNode* bait = promotableBait();
    EXPECT_EQ(run(), c.result) << c.first << " / " << c.second;
    EXPECT_EQ(codesOf({first, second, bait}),
              (std::vector<uint16_t>{c.firstCode, c.secondCode,
                                     FIELD_UNASSIGNED}))
        << c.first << " / " << c.second;
  }
}

TEST_F(NameConfirmation, ThreeNameLinesReadOnlyTheFirstTwoAndChangeNothing) {
  struct Case {
    const char* first;
    const char* second;
    const char* third;  // empty: a line with no characters
    int32_t result;
  };
  const Case cases[] = {
      {"John Smith", "Sales Team", "", 1},
      {"Sales Team", "John Smith", "Smith", 0},
      {"Sales Team", "Front Desk", "John Smith", 0},
  };
  for (const Case& c : cases) {
    newCard();
    email("john.smith@acme.com");
    std::vector<LayoutNode*> names = {right(c.first, FIELD_NAME, 0),
                                      right(c.second, FIELD_NAME, 3),
                                      right(c.third, FIELD_NAME, 6)};
    LayoutNode* bait = promotableBait();
    EXPECT_EQ(run(), c.result) << c.first << " / " << c.second;
    names.push_back(bait);
    EXPECT_EQ(codesOf(names),
              (std::vector<uint16_t>{FIELD_NAME, FIELD_NAME, FIELD_NAME,
                                     FIELD_UNASSIGNED}));
  }
}

TEST_F(NameConfirmation, NameLineWithoutTokensEndsTheCallWithNoChange) {
  struct Case {
    std::vector<const char*> names;  // "" is a line with no characters
  };
  const Case cases[] = {
      {{""}},
      {{"--"}},                  // cleans to nothing
      {{"John Smith", "- -"}},   // the first matches, the second is unreadable
      {{"- -", "John Smith"}},
  };
  for (const Case& c : cases) {
    newCard();
    email("john.smith@acme.com");
    std::vector<LayoutNode*> lines;
    int row = 0;
    for (const char* text : c.names) {
      lines.push_back(right(text, FIELD_NAME, row));
      row += 3;
    }
    lines.push_back(promotableBait());
    EXPECT_EQ(run(), 0) << c.names.size() << " " << c.names[0];
    std::vector<uint16_t> expected(c.names.size(), FIELD_NAME);
    expected.push_back(FIELD_UNASSIGNED);
    EXPECT_EQ(codesOf(lines), expected);
  }
}

TEST_F(NameConfirmation, OneSupportedNameLineStandsAndNothingIsPromoted) {
  email("john.smith@acme.com");
  LayoutNode* name = right("J Smith", FIELD_NAME, 0);
  LayoutNode* bait = promotableBait();
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(codesOf({name, bait}),
            (std::vector<uint16_t>{FIELD_NAME, FIELD_UNASSIGNED}));
  EXPECT_TRUE(lists.calls().empty());
}

// ---------------------------------------------------------------------------
// Promotion.

TEST_F(NameConfirmation, WithoutNameLineMatchingCandidatesBecomeTheNameButResultIsZero) {
  email("john.smith@acme.com");
  lists.add(WordOp::General, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, {"Smith", "John"});
  // Alone on the card: neighbours do not matter without a name line.
  LayoutNode* first = left("Smith Jr", FIELD_UNASSIGNED, 0);
  LayoutNode* other = left("Sales", FIELD_UNASSIGNED, 3);
  LayoutNode* second = right("John M", FIELD_TITLE, 6);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(codesOf({first, other, second}),
            (std::vector<uint16_t>{FIELD_NAME, FIELD_UNASSIGNED, FIELD_NAME}));
}

// The candidate "Smith Jr" at row 5 of the left column, the unsupported
// name line "Reception" at row 5 of the right column, and lines of the
// given codes just above and below each of them.
TEST_F(NameConfirmation, CandidateContextBesideOneNameLine) {
  struct Case {
    const char* label;
    uint16_t aboveCandidate;
    uint16_t belowCandidate;
    uint16_t aboveName;
    uint16_t belowName;
    uint8_t direction;  // of the candidate
    bool promoted;
  };
  const Case cases[] = {
      {"company as B", FIELD_COMPANY, kNoLine, kNoLine, kNoLine, 1, true},
      {"company as A", kNoLine, FIELD_COMPANY, kNoLine, kNoLine, 1, false},
      {"title as A", kNoLine, FIELD_TITLE, kNoLine, kNoLine, 1, true},
      {"title2 as A", kNoLine, FIELD_TITLE2, kNoLine, kNoLine, 1, true},
      {"title as B", FIELD_TITLE, kNoLine, kNoLine, kNoLine, 1, true},
      {"title2 as B", FIELD_TITLE2, kNoLine, kNoLine, kNoLine, 1, true},
      {"address as B", FIELD_ADDRESS, kNoLine, kNoLine, kNoLine, 1, false},
      {"no neighbours", kNoLine, kNoLine, kNoLine, kNoLine, 1, false},
      {"direction 2: company below is B", kNoLine, FIELD_COMPANY, kNoLine,
       kNoLine, 2, true},
      {"direction 2: company above is A", FIELD_COMPANY, kNoLine, kNoLine,
       kNoLine, 2, false},
      {"title above the name line", FIELD_COMPANY, kNoLine, FIELD_TITLE,
       kNoLine, 1, false},
      {"title below the name line", FIELD_COMPANY, kNoLine, kNoLine,
       FIELD_TITLE, 1, false},
      {"title2 beside the name line", FIELD_COMPANY, kNoLine, FIELD_TITLE2,
       FIELD_TITLE2, 1, true},
      {"company beside the name line", FIELD_TITLE, kNoLine, FIELD_COMPANY,
       FIELD_COMPANY, 1, true},
  };
  auto text = [](uint16_t code) {
    return code == FIELD_COMPANY   ? "Acme Ltd"
           : code == FIELD_ADDRESS ? "Main Street"
                                   : "Director";
  };
  for (const Case& c : cases) {
    newCard();
    cftest::ScopedWordLists fresh;
    fresh.add(WordOp::General, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "Smith");
    email("john.smith@acme.com");
    if (c.aboveCandidate != kNoLine) {
      left(text(c.aboveCandidate), c.aboveCandidate, 4);
    }
    LayoutNode* candidate = place("Smith Jr", FIELD_UNASSIGNED, kLeftColumn,
                                  5, c.direction);
    if (c.belowCandidate != kNoLine) {
      left(text(c.belowCandidate), c.belowCandidate, 6);
    }
    if (c.aboveName != kNoLine) right(text(c.aboveName), c.aboveName, 4);
    LayoutNode* name = right("Reception", FIELD_NAME, 5);
    if (c.belowName != kNoLine) right(text(c.belowName), c.belowName, 6);
    EXPECT_EQ(run(), c.promoted ? 1 : 0) << c.label;
    EXPECT_EQ(codesOf({candidate, name}),
              c.promoted
                  ? (std::vector<uint16_t>{FIELD_NAME, FIELD_UNASSIGNED})
                  : (std::vector<uint16_t>{FIELD_UNASSIGNED, FIELD_NAME}))
        << c.label << "\n"
        << card().dump();
  }
}

// A title line below the name line is the line just above the candidate:
// it does not speak against the candidate, and as its neighbour B it
// speaks for it.
TEST_F(NameConfirmation, TitleBetweenNameLineAndCandidateSupportsIt) {
  email("john.smith@acme.com");
  lists.add(WordOp::General, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "Smith");
  LayoutNode* name = left("Reception", FIELD_NAME, 3);
  LayoutNode* title = left("Director", FIELD_TITLE, 4);
  LayoutNode* candidate = left("Smith Jr", FIELD_UNASSIGNED, 5);
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(codesOf({name, title, candidate}),
            (std::vector<uint16_t>{FIELD_UNASSIGNED, FIELD_TITLE,
                                   FIELD_NAME}));
}

TEST_F(NameConfirmation, EveryAcceptedCandidateIsPromotedInOneCall) {
  email("john.smith@acme.com");
  lists.add(WordOp::General, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, {"Smith", "John"});
  left("Acme Ltd", FIELD_COMPANY, 0);
  LayoutNode* first = left("Smith Jr", FIELD_UNASSIGNED, 1);
  LayoutNode* name = right("Reception", FIELD_NAME, 1);
  left("Acme Ltd", FIELD_COMPANY, 4);
  LayoutNode* second = left("John M", FIELD_TITLE, 5);
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(codesOf({first, second, name}),
            (std::vector<uint16_t>{FIELD_NAME, FIELD_NAME, FIELD_UNASSIGNED}));
}

// Every word-list lookup answers yes, so only the line itself decides.
TEST_F(NameConfirmation, WhichLinesAreCandidates) {
  struct Case {
    const char* text;
    uint16_t code;
    int16_t active;
    bool promoted;
  };
  const Case cases[] = {
      {"Smith Jr", FIELD_UNASSIGNED, 1, true},
      {"Smith Jr", FIELD_TITLE, 1, true},
      {"Smith Jr", FIELD_UNASSIGNED, 2, true},  // any non-zero active
      {"Smith Jr", FIELD_UNASSIGNED, 0, false},
      {"Smith Jr", FIELD_ADDRESS, 1, false},
      {"Smith Jr", FIELD_COMPANY, 1, false},
      {"Smith Jr", FIELD_TITLE2, 1, false},
      {"Smith Jr", kNoLine, 1, false},
      {"Smith & Co", FIELD_UNASSIGNED, 1, false},
      {"Smith&Co", FIELD_UNASSIGNED, 1, false},
      {"Ann Smith Jr", FIELD_UNASSIGNED, 1, true},
      {"Ann B Smith Jr", FIELD_UNASSIGNED, 1, false},  // four tokens
      {"Smit", FIELD_UNASSIGNED, 1, true},
      {"Al Xy", FIELD_UNASSIGNED, 1, false},  // "al" is too short to match
      {"Smi", FIELD_UNASSIGNED, 1, false},    // 3 characters of cleaned text
      {"-Smi-", FIELD_UNASSIGNED, 1, false},  // the hyphens are dropped
      {"And Co", FIELD_UNASSIGNED, 1, false},  // "and" is never matched
      {"AND Xy", FIELD_UNASSIGNED, 1, false},
      {"Xander Xy", FIELD_UNASSIGNED, 1, true},
      {"Alexander", FIELD_UNASSIGNED, 1, true},
  };
  for (const Case& c : cases) {
    newCard();
    cftest::ScopedWordLists fresh;
    fresh.answerAll(1);
    email("alexander.smith@acme.com");
    LayoutNode* line = place(c.text, c.code, kLeftColumn, 0, 1, c.active);
    EXPECT_EQ(run(), 0) << c.text;
    EXPECT_EQ(card().code(line), c.promoted ? FIELD_NAME : c.code)
        << c.text << " code " << c.code << " active " << c.active;
  }
}

// A candidate token as long as the local part or shorter must be contained
// in it; only a longer one may instead contain the local part or its short
// form (the local part without its first letter).
TEST_F(NameConfirmation, CandidateTokenMatch) {
  struct Case {
    const char* text;
    bool promoted;
  };
  const Case cases[] = {
      {"Asmith Jr", false},   // as long as "jsmith": the short form is not used
      {"Asmiths Jr", true},   // longer: holds "smith"
      {"Jsmithx Jr", true},   // longer: holds "jsmith"
      {"Smith Jr", true},     // shorter: "jsmith" holds it
      {"Smyth Jr", false},
  };
  for (const Case& c : cases) {
    newCard();
    cftest::ScopedWordLists fresh;
    fresh.answerAll(1);
    email("jsmith@acme.com");
    LayoutNode* line = left(c.text, FIELD_UNASSIGNED, 0);
    EXPECT_EQ(run(), 0) << c.text;
    EXPECT_EQ(card().code(line), c.promoted ? FIELD_NAME : FIELD_UNASSIGNED)
        << c.text;
  }
}

// ---------------------------------------------------------------------------
// The name-word test.

TEST_F(NameConfirmation, NameWordTestAsksTheTwelveListsInOrder) {
  const std::vector<WordCall> lists12 = [] {
    std::vector<WordCall> out;
    for (int32_t list :
         {LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, LEXORIN_GENERAL_EAST_ASIAN_NAMES,
          LEXORIN_GENERAL_SOUTH_ASIAN_NAMES, LEXORIN_GENERAL_INDONESIAN_NAMES,
          LEXORIN_GENERAL_ENGLISH_SURNAMES, LEXORIN_GENERAL_AFRICAN_NAMES,
          LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES, LEXORIN_GENERAL_TURKIC_NAMES}) {
      out.push_back({WordOp::General, list, ""});
    }
    for (int32_t list :
         {LEXORIN_WESTERN_FRENCH_NAMES, LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES,
          LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES, LEXORIN_WESTERN_GERMAN_NAMES}) {
      out.push_back({WordOp::Eup, list, ""});
    }
    return out;
  }();
  auto asked = [&](const std::string& word, size_t count) {
    std::vector<WordCall> out;
    for (size_t i = 0; i < count; ++i) {
      out.push_back({lists12[i].op, lists12[i].list, word});
    }
    return out;
  };

  email("john.smith@acme.com");
  LayoutNode* line = left("Smith Jr", FIELD_UNASSIGNED, 0);

  // Nobody knows the words: the matching token as extracted, then the local
  // part, each through all twelve lists; "Jr" does not match and is never
  // asked.
  EXPECT_EQ(run(), 0);
  std::vector<WordCall> expected = asked("Smith", 12);
  for (const WordCall& call : asked("john.smith", 12)) expected.push_back(call);
  EXPECT_EQ(lists.calls(), expected);
  EXPECT_EQ(card().code(line), FIELD_UNASSIGNED);

  // The first list that knows the word ends the test.
  for (size_t hit = 0; hit < lists12.size(); ++hit) {
    cftest::ScopedWordLists fresh;
    fresh.add(lists12[hit].op, lists12[hit].list, "Smith");
    card().entry(line).code = FIELD_UNASSIGNED;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(fresh.calls(), asked("Smith", hit + 1)) << hit;
    EXPECT_EQ(card().code(line), FIELD_NAME) << hit;
  }
}

TEST_F(NameConfirmation, NameWordTestTakesTheTokenAsExtractedOrTheLocalPart) {
  struct Case {
    const char* text;
    const char* listed;  // the one word in general list 13
    bool promoted;
  };
  const Case cases[] = {
      {"Smith Jr", "Smith", true},
      {"Smith Jr", "smith", false},       // tokens are not lower-cased
      {"Smith Jr", "john.smith", true},   // the local part is
      {"Smith", "Smith", false},          // a lone token is not asked
      {"Smith", "john.smith", true},      // but the local part is
      {"John Smith", "Smith", true},      // "john" fails, "smith" passes
  };
  for (const Case& c : cases) {
    newCard();
    cftest::ScopedWordLists fresh;
    fresh.add(WordOp::General, LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES, c.listed);
    email("john.smith@acme.com");
    LayoutNode* line = left(c.text, FIELD_UNASSIGNED, 0);
    run();
    EXPECT_EQ(card().code(line), c.promoted ? FIELD_NAME : FIELD_UNASSIGNED)
        << c.text << " / " << c.listed;
  }
}

// ---------------------------------------------------------------------------
// Languages.

TEST_F(NameConfirmation, OnlyLanguageGroupARunsTheConfirmation) {
  const int32_t groupA[] = {0,   1,   2,   3,   5,   27,  29,  43,
                            116, 134, 138, 250, 251, 252, 254,
                            0x10003,           // the low 16 bits are 3
                            int32_t(0xFFFF0001u)};
  const int32_t others[] = {4,  6,   26,  36,  84,     249,     253,
                            255, 256, -1, -3, 0x1FFFF, 0x10004};
  auto build = [&] {
    newCard();
    lists.clearCalls();
    lists.add(WordOp::General, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "jo");
    email("jo@acme.com");
    std::vector<LayoutNode*> names = {right("Sales", FIELD_NAME, 0),
                                      right("Jo Wu", FIELD_NAME, 3)};
    return names;
  };
  for (int32_t language : groupA) {
    std::vector<LayoutNode*> names = build();
    EXPECT_EQ(run(language), 1) << language;
    EXPECT_EQ(codesOf(names),
              (std::vector<uint16_t>{FIELD_UNASSIGNED, FIELD_NAME}))
        << language;
    EXPECT_TRUE(lists.asked(WordOp::General, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "jo")) << language;
  }
  for (int32_t language : others) {
    std::vector<LayoutNode*> names = build();
    EXPECT_EQ(run(language), 0) << language;
    EXPECT_EQ(codesOf(names), (std::vector<uint16_t>{FIELD_NAME, FIELD_NAME}))
        << language;
    EXPECT_TRUE(lists.calls().empty()) << language;
  }
}

}  // namespace
