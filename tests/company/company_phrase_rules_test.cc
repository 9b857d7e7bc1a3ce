// The company phrase rules: a phrase of the word lists labels a line when
// the e-mail or web text, the line's height or its initials back it; without
// a phrase the mail domain, the company text and earlier initials may.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/logo_name_cards.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::WordOp;

// Short names keep the case table readable. E and W lines supply the e-mail and web text, U lines
// are the candidates for a label, and C is the label expected; a C line in the input supplies the
// company text instead.
constexpr uint16_t E = FIELD_EMAIL;
constexpr uint16_t W = FIELD_URL;
constexpr uint16_t U = FIELD_UNASSIGNED;
constexpr uint16_t C = FIELD_COMPANY;

// One line of the card under test, with the code it carries before the step runs.
struct Row {
  std::string text;
  uint16_t code;
  // The default lies below both height limits the cases probe (30 and 50), so a row that gives no
  // height can only be labelled through some other backing.
  int height = 20;
};

// One entry for the fake word lists: `word` is found only when asked through `op` of the list
// `list`, so the same text can be present in one list and absent from another.
struct Word {
  WordOp op;
  int32_t list;
  std::string word;
};

// `expected` holds one code per entry of `lines`, in the same order, including the lines that came
// in already labelled. The two defaulted members stand last so that most rows can omit them; a row
// that sets `answerAll` has to spell out `language` too.
struct PhraseCase {
  const char* name;
  std::vector<Word> lists;
  std::vector<Row> lines;
  std::vector<uint16_t> expected;
  int32_t language = 1;
  // The answer for words not in `lists`. With 2, the cases tell a rule that wants exactly 1 from
  // one that takes any non-zero answer.
  int32_t answerAll = 0;
};

// `kCases` copies these entries when it is initialised, so they must stay defined above it. The
// words are in lower case because the windows are lowered before they are looked up.
const Word kAcme = {WordOp::General, LEXORIN_GENERAL_ONE_WORD_PHRASES, "acme"};
const Word kAcmeGroup = {WordOp::General, LEXORIN_GENERAL_TWO_WORD_PHRASES, "acme group"};
const Word kFernBlueBay = {WordOp::General, LEXORIN_GENERAL_THREE_WORD_PHRASES, "fern blue bay"};
const Word kAcmexDomain = {WordOp::General, LEXORIN_GENERAL_ONE_WORD_PHRASES, "acmex"};

// Lower-case words throughout, so that the letter-height step never takes
// one of these lines; e-mail and web addresses whose domains no line spells.
const PhraseCase kCases[] = {
    {"one-word phrase line above 50", {kAcme}, {{"acme", U, 51}}, {C}},
    {"one-word phrase line at 50", {kAcme}, {{"acme", U, 50}}, {U}},
    {"one-word phrase in the e-mail text",
     {kAcme}, {{"acme.sales@globex.de", E}, {"acme", U, 50}}, {E, C}},
    {"one-word phrase in the web text",
     {kAcme}, {{"www.globex.de/ACME", W}, {"acme", U, 50}}, {W, C}},
    {"the e-mail text backs a phrase inside a longer line",
     {kAcme}, {{"acme.sales@globex.de", E}, {"acme trading", U}}, {E, C}},
    {"a .com in the line withholds the e-mail backing",
     {kAcme}, {{"acme.sales@globex.de", E}, {"acme trading.com", U}}, {E, U}},
    {"a .com in the line withholds the web backing",
     {kAcme}, {{"www.globex.de/acme", W}, {"acme trading.com", U}}, {W, U}},
    {"two-word phrase of the first two words above 30",
     {kAcmeGroup}, {{"acme group", U, 31}}, {C}},
    {"two-word phrase of the first two words at 30",
     {kAcmeGroup}, {{"acme group", U, 30}}, {U}},
    {"two-word phrase of the last two of three words",
     {kAcmeGroup}, {{"the acme group", U, 31}}, {U}},
    {"three-word phrase line above 30",
     {kFernBlueBay}, {{"fern blue bay", U, 31}}, {C}},
    {"three-word phrase line at 30",
     {kFernBlueBay}, {{"fern blue bay", U, 30}}, {U}},
    {"three-word phrase whose initials are in the e-mail text",
     {kFernBlueBay},
     {{"fbb.office@example.org", E}, {"Fern Blue Bay", U}, {"FBB", U}},
     {E, C, C}},
    {"initials kept for a later line even when the phrase line is not taken",
     {kFernBlueBay}, {{"fern blue bay", U}, {"Fbb", U}}, {U, C}},
    {"initials count only for lines after the phrase line",
     {kFernBlueBay}, {{"FBB", U}, {"fern blue bay", U, 31}}, {U, C}},
    {"a word containing the listed mail domain",
     {kAcmexDomain}, {{"info@acmex.de", E}, {"acmexgroup gmbh", U}}, {E, C}},
    {"a word containing the mail domain, .com in the line",
     {kAcmexDomain}, {{"info@acmex.de", E}, {"acmexgroup.com", U}}, {E, U}},
    {"a word containing a mail domain that is not listed",
     {}, {{"info@acmex.de", E}, {"acmexgroup gmbh", U}}, {E, U}},
    {"no full stop after the @ gives no mail domain",
     {kAcmexDomain}, {{"info@acmex", E}, {"acmexgroup gmbh", U}}, {E, U}},
    {"of two e-mail lines the last gives the texts",
     {kAcme, {WordOp::General, LEXORIN_GENERAL_ONE_WORD_PHRASES, "globex"}},
     {{"acme.sales@example.org", E}, {"globex.sales@example.org", E},
      {"acme sales", U},
      {"globex sales", U}},
     {E, E, U, C}},
    {"one word that begins the company text",
     {}, {{"Globex Corporation", C}, {"GLOBEX", U}}, {C, C}},
    {"the company text has no blanks",
     {}, {{"Globex Corp", C}, {"GlobexCorp", U}}, {C, C}},
    {"five characters are too short to begin the company text",
     {}, {{"Globe Corporation", C}, {"GLOBE", U}}, {C, U}},
    {"two words never begin the company text",
     {}, {{"Globex Corporation", C}, {"globex corp", U}}, {C, U}},
    {"several lines may be labelled",
     {kAcme, {WordOp::General, LEXORIN_GENERAL_ONE_WORD_PHRASES, "globex"}},
     {{"acme", U, 51}, {"globex", U, 51}}, {C, C}},
    {"windows are lowered with the code-page 1250 capitals",
     {{WordOp::General, LEXORIN_GENERAL_ONE_WORD_PHRASES, "\xB3odz"}}, {{"\xA3ODZ", U, 51}}, {C}},
    {"a phrase list answer other than 1 is no phrase",
     {}, {{"acme", U, 51}}, {U}, 1, 2},
    {"any non-zero answer lists the mail domain",
     {}, {{"info@acmex.de", E}, {"acmexgroup", U}}, {E, C}, 1, 2},
    {"language 62: Turkish one-word phrase",
     {{WordOp::Turky, LEXORIN_TURKISH_ONE_WORD_PHRASES, "acme"}}, {{"acme", U, 51}}, {C}, 62},
    {"language 62: the general one-word list is not asked",
     {kAcme}, {{"acme", U, 51}}, {U}, 62},
    {"language 62: Turkish two-word phrase",
     {{WordOp::Turky, LEXORIN_TURKISH_TWO_WORD_PHRASES, "acme grup"}}, {{"acme grup", U, 31}}, {C}, 62},
    {"language 62: no three-word phrases",
     {kFernBlueBay}, {{"fern blue bay", U, 31}}, {U}, 62},
    {"language 62: the mail domain is still asked of the general list",
     {kAcmexDomain}, {{"info@acmex.de", E}, {"acmexgroup", U}}, {E, C}, 62},
};

TEST(CompanyPhraseRules, LabelsLinesTheRulesBack) {
  for (const PhraseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Fresh lists for each case, so no word or recorded call carries over from the one before.
    cftest::ScopedWordLists lists;
    for (const Word& w : c.lists) lists.add(w.op, w.list, w.word);
    lists.answerAll(c.answerAll);
    cftest::Card card;
    int top = 10;
    // Rows go in from top to bottom in table order, which matters: initials count only for later
    // lines, and the last e-mail line gives the texts.
    for (const Row& r : c.lines) {
      card.line(cftest::lineAt(r.text, r.code, top, r.height));
      // Tops run 10, 110, 210 and so on; the tallest row is 51 high, so lines never overlap.
      top += 100;
    }
    cftest::findCompany(card, c.language);
    EXPECT_EQ(card.codes(), c.expected) << card.dump();
  }
}

TEST(CompanyPhraseRules, InactiveAndLabelledLinesAreNotSearched) {
  cftest::ScopedWordLists lists;
  // Every list question would be answered 1, so a searched line of this height would be labelled:
  // "acme", unassigned and 51 high, becomes C in the table above.
  lists.answerAll(1);
  cftest::Card card;
  cftest::LineDraft inactive = cftest::lineAt("acme", U, 10, 51);
  // The line is otherwise a perfect candidate; only this flag keeps it out.
  inactive.active = 0;
  card.line(inactive);
  card.line(cftest::lineAt("globex", FIELD_TITLE, 110, 51));
  cftest::findCompany(card);
  EXPECT_EQ(card.codes(), (std::vector<uint16_t>{U, FIELD_TITLE}));
  // Unchanged codes alone could also mean that the lists were asked and the answers dropped; no
  // calls shows that the lines were passed over before any lookup.
  EXPECT_TRUE(lists.calls().empty());
}

}  // namespace
