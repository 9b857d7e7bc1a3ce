// The domain match: an unassigned line that spells the e-mail or web domain
// becomes the company line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/logo_name_cards.h"
#include "support/fake_wordlists.h"

namespace {

constexpr uint16_t E = FIELD_EMAIL;
constexpr uint16_t W = FIELD_URL;
constexpr uint16_t U = FIELD_UNASSIGNED;
constexpr uint16_t C = FIELD_COMPANY;

// No box or direction is set here, so every line keeps the draft's defaults; a case turns on text,
// code, active flag and the order of the lines.
struct Row {
  std::string text;
  uint16_t code;
  // Must be 1 for the line to be labelled. The inactive case sets 0 on an Acmex that would
  // otherwise match, and the label moves on to the later ACMEX.
  int16_t active = 1;
};

struct DomainCase {
  const char* name;
  std::vector<Row> lines;
  // One code per entry of `lines`, in the same order, so a case also fails when a line that should
  // keep its code is relabelled.
  std::vector<uint16_t> expected;
};

const DomainCase kCases[] = {
    {"one word equals the e-mail domain, case aside",
     {{"info@acmex.com", E}, {"Sales Manager", U}, {"ACMEX", U}},
     {E, U, C}},
    {"two words joined",
     {{"jd@acmetrading.de", E}, {"Acme Trading", U}},
     {E, C}},
    {"last word of two",
     {{"jd@trading.fr", E}, {"Acme Trading", U}},
     {E, C}},
    {"first word of four",
     {{"jd@acme.fr", E}, {"Acme Trading Holding Group", U}},
     {E, C}},
    {"five words are never compared",
     {{"jd@acme.fr", E}, {"Acme Trading Holding Group Ltd", U}},
     {E, U}},
    {"a .com in the line keeps it from the e-mail domain",
     {{"jd@acmetrading.de", E}, {"Acme Trading.com", U}},
     {E, U}},
    {"a .com in the line still lets it match the web domain",
     {{"jd@acmetrading.de", E}, {"www.acmetrading.de", W},
      {"Acme Trading.com", U}},
     {E, W, C}},
    {"initials of three words equal the web domain",
     {{"www.fbb.com", W}, {"Fern Blue Bay", U}},
     {W, C}},
    {"initials of three words equal the e-mail domain",
     {{"office@fbb.de", E}, {"Fern Blue Bay", U}},
     {E, C}},
    {"three words joined",
     {{"info@fernbluebay.org", E}, {"Fern Blue Bay", U}},
     {E, C}},
    {"a domain of two characters does nothing",
     {{"jd@ab.com", E}, {"AB", U}},
     {E, U}},
    {"a short domain takes part once the other domain starts the step",
     {{"jd@ab.com", E}, {"www.globex.de", W}, {"AB", U}},
     {E, W, C}},
    {"blanks and other characters below 33 are left out of the domain",
     {{"info @ acme x.com", E}, {"Acmex", U}},
     {E, C}},
    {"a blank after www. is left out of the web domain",
     {{"www. acmex.de", W}, {"Acmex", U}},
     {W, C}},
    {"a web line without www. gives no domain",
     {{"acmex.com", W}, {"Acmex", U}},
     {W, U}},
    {"only the first matching line is labelled",
     {{"info@acmex.com", E}, {"Acmex", U}, {"ACMEX", U}},
     {E, C, U}},
    {"an inactive line is passed over",
     {{"info@acmex.com", E}, {"Acmex", U, 0}, {"ACMEX", U}},
     {E, U, C}},
    {"a line with a field already is passed over",
     {{"info@acmex.com", E}, {"Acmex", FIELD_NAME}},
     {E, FIELD_NAME}},
    {"of several e-mail lines, the last one holding an @ gives the domain",
     {{"a@globex.de", E}, {"b@acmex.de", E}, {"E-mail", E}, {"Globex", U},
      {"Acmex", U}},
     {E, E, E, U, C}},
};

// The whole finder runs, not just the domain match, so an expected U also means that no later step
// labelled the line.
TEST(LogoNameDomain, LabelsTheLineThatSpellsADomain) {
  for (const DomainCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Nothing is added to these lists, so the phrase step has no listed word through which to
    // label a line the domain match left alone.
    cftest::ScopedWordLists lists;
    cftest::Card card;
    for (const Row& r : c.lines) {
      cftest::LineDraft draft;
      draft.text = r.text;
      draft.code = r.code;
      draft.active = r.active;
      card.line(draft);
    }
    cftest::findCompany(card);
    EXPECT_EQ(card.codes(), c.expected) << card.dump();
  }
}

}  // namespace
