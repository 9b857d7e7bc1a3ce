// Long lines: the texts of the company name finder keep at most 255
// characters, while the letter counters of the logo search see every
// character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/logo_name_cards.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::lineAt;

constexpr uint16_t U = FIELD_UNASSIGNED;
constexpr uint16_t C = FIELD_COMPANY;

TEST(LogoNameLimits, DomainsComeFromTheFirst255QualifyingCharacters) {
  struct DomainCase {
    const char* name;
    std::string mail;
    uint16_t expected;
  };
  // In the first case the @ is character 269, so no domain is found and Acmex stays unassigned. In
  // the second the 280 blanks are skipped, only the 13 characters of the address are kept, and the
  // label acmex matches the line apart from case.
  const DomainCase cases[] = {
      {"an @ after 255 characters is not read",
       std::string(268, 'a') + "@acmex.de", U},
      {"blanks do not count towards the 255",
       std::string(280, ' ') + "info@acmex.de", C},
  };
  for (const DomainCase& c : cases) {
    SCOPED_TRACE(c.name);
    cftest::ScopedWordLists lists;
    cftest::Card card;
    card.line(c.mail, FIELD_EMAIL);
    card.line("Acmex", U);
    cftest::findCompany(card);
    EXPECT_EQ(card.codes(), (std::vector<uint16_t>{FIELD_EMAIL, c.expected}));
  }
}

TEST(LogoNameLimits, AnAddressOnlyCountsWithinItsFirst255Characters) {
  struct AddressCase {
    const char* name;
    std::vector<std::string> mails;
    std::string line;
    uint16_t expected;
  };
  const std::string far(250, 'a');
  // After 250 letters the @ is character 251, which leaves 252 to 255 for the label: acme. So Acme
  // matches and Acmexyz does not. In the first case the last address yields no domain and leaves
  // the earlier acmex in place.
  const AddressCase cases[] = {
      {"the last address's @ lies past 255, the one before supplies",
       {"info@acmex.de", std::string(268, 'a') + "@globex.de"}, "Acmex", C},
      {"the label stops at the 255th character", {far + "@acmexyz.de"},
       "Acme", C},
      {"nothing after the 255th character joins the label",
       {far + "@acmexyz.de"}, "Acmexyz", U},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.name);
    cftest::ScopedWordLists lists;
    cftest::Card card;
    for (const std::string& mail : c.mails) card.line(mail, FIELD_EMAIL);
    card.line(c.line, U);
    cftest::findCompany(card);
    EXPECT_EQ(card.codes().back(), c.expected);
  }
}

TEST(LogoNameLimits, LetterCountersSeeEveryCharacter) {
  struct LogoCase {
    const char* name;
    std::string text;
    uint16_t expected;
  };
  // The mean of the 20-high and 40-high lines is 30, so the capitals are tall enough and only the
  // counters decide. The digit is character 261; a counter stopping at 255 would miss it.
  const LogoCase cases[] = {
      {"260 capitals", std::string(260, 'A'), C},
      {"a digit after 260 capitals", std::string(260, 'A') + "1", U},
  };
  for (const LogoCase& c : cases) {
    SCOPED_TRACE(c.name);
    cftest::ScopedWordLists lists;
    cftest::Card card;
    card.line(lineAt("john smith", FIELD_NAME, 10, 20));
    card.line(lineAt(c.text, U, 100, 40));
    cftest::findCompany(card);
    EXPECT_EQ(card.codes()[1], c.expected);
  }
}

TEST(LogoNameLimits, LongLinesInEveryRoleWithEveryListAnswering) {
  // Every text and window of the finder is filled to its limit; the run
  // must stay inside its buffers (the sanitizer build checks) and still
  // label by its rules.
  cftest::ScopedWordLists lists;
  lists.answerAll(1);
  std::string words;
  while (words.size() < 300) words += "wordy.";
  std::string longWord(300, 'q');
  cftest::Card card;
  card.line(words + "@" + longWord + "." + longWord, FIELD_EMAIL);
  card.line("www." + longWord + "." + words, FIELD_URL);
  // One word is no legal form, so this company line stops the letter-height step, and the 60-high
  // line below cannot get its label there.
  card.line(longWord, FIELD_COMPANY);
  // 85 + 1 + 85 + 1 + 83 makes exactly 255 characters in three words.
  card.line(lineAt(longWord.substr(0, 85) + " " + longWord.substr(0, 85) +
                       " " + longWord.substr(0, 83),
                   U, 400, 40));
  card.line(lineAt(words, U, 500, 20));
  card.line(lineAt(longWord, U, 550, 60));
  cftest::findCompany(card);
  // For 62 the phrase step asks Turky lists 12 and 13 about its windows instead of General 95 to
  // 97.
  cftest::findCompany(card, 62);
  EXPECT_EQ(card.code(card.lines()[5]), C) << card.dump();
  EXPECT_EQ(card.validate(), "");
}

}  // namespace
