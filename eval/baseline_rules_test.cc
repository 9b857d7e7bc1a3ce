// The baseline's patterns on the lines of generated cards: entries that end
// in a full stop, a slash or a non-ASCII letter match before a blank, a
// comma and the end of the line, and no entry matches inside a longer word;
// and its reading of a whole card into typed numbers and name and address
// parts.
#include "baseline_rules.h"

#include "baseline_contact.h"

#include <gtest/gtest.h>

namespace {

// One table row: a printed line and the answer the rule under test must give for it. The street
// and title tests share it, so a new case is one more row.
struct Case {
  const char* line;
  bool expected;
};

// The accepted rows put the street word at the start ("ul."), in the middle ("Cad.") and at the
// end of the line ("Blvd."). The two German rows carry it as the tail of a compound, which must
// count, while "Roadster" and "Placement" merely begin like one and must not.
TEST(BaselineRules, StreetWordsEndingInAStopSlashOrNonAsciiLetter) {
  const Case cases[] = {
      {"No. 12, Sec. 3, Xinyi Rd.", true},
      {"No. 8, Zhongshan N. Rd., Taipei", true},
      {"120 Lake Shore Blvd.", true},
      {"C/ Gran Vía 14, 3º", true},
      {"Avda. de la Constitución 21", true},
      {"Büyükdere Cad. No: 45", true},
      {"Atatürk Bulvarı No:12", true},
      {"Cumhuriyet Mah. 120. Sok. No: 5", true},
      {"ul. Piotrkowska 55", true},
      {"al. Jerozolimskie 101", true},
      {"pl. Grunwaldzki 3", true},
      {"Leopoldstr. 17", true},
      {"Friedrichstraße 44", true},
      // Inside longer words, or a word list entry as a prefix only.
      {"Viaduct Partners", false},
      {"Roadster Motors", false},
      {"Placement agency", false},
      {"Sokak", false},
  };
  // The line is streamed into the message because all rows fail at the same source position;
  // EXPECT lets the remaining rows run after a failure.
  for (const Case& c : cases) EXPECT_EQ(baseline::hasStreetWord(c.line), c.expected) << c.line;
}

// The final letter of "Uzmanı" is two bytes in UTF-8, neither of them an ASCII letter, so a
// word-end test that knows only ASCII letters would miss it before a comma or at the end of the
// line.
TEST(BaselineRules, TitleWordsEndingInANonAsciiLetter) {
  const Case cases[] = {
      {"Muhasebe Uzmanı", true},
      {"Yönetim Kurulu Başkanı", true},
      {"Satın Alma Uzmanı, İstanbul", true},
      {"Satış Müdürü", true},
      {"Genel Müdür", true},
      {"Główny Księgowy", true},
      {"Senior Software Engineer", true},
      {"Chargée de Clientèle", true},
      {"Managers' Club", false},
      {"Chefkoch", false},
  };
  for (const Case& c : cases) EXPECT_EQ(baseline::hasTitleWord(c.line), c.expected) << c.line;
}

TEST(BaselineRules, LegalFormsAndPostcodes) {
  EXPECT_TRUE(baseline::hasLegalForm("Formosa Optical Co., Ltd."));
  EXPECT_TRUE(baseline::hasLegalForm("Ege Tekstil San. ve Tic. A.Ş."));
  EXPECT_TRUE(baseline::hasLegalForm("Wisła Systemy Sp. z o.o."));
  EXPECT_FALSE(baseline::hasLegalForm("Sagarmatha Trading"));
  EXPECT_TRUE(baseline::hasPostcode("1017 AB Amsterdam"));
  EXPECT_TRUE(baseline::hasPostcode("00-950 Warszawa"));
  EXPECT_TRUE(baseline::hasPostcode("Austin, TX 78701"));
  // Six digits must not yield a five-digit postcode from their first or last five.
  EXPECT_FALSE(baseline::hasPostcode("Room 123456"));
  // The Brazilian form has to return all of "30130-110", not stop after the first five digits, and
  // must leave "CEP" out of the text.
  EXPECT_EQ(baseline::findPostcode("Belo Horizonte/MG - CEP 30130-110", "BR").text, "30130-110");
  EXPECT_EQ(baseline::findPostcode("Toronto, ON M5H 2N2", "CA").text, "M5H 2N2");
  EXPECT_EQ(baseline::findPostcode("Dublin 2, D02 X285", "IE").text, "D02 X285");
}

TEST(BaselineContact, ReadsACard) {
  const baseline::Contact c = baseline::readCard(
      {"Northwind Analytics Ltd.", "Dr. Jan de Vries, MBA", "Sales Manager",
       "Tel. +44 20 7946 0018 ext. 204  Fax +44 20 7946 0019", "M 07911 123456",
       "jan.devries@northwind.co.uk", "linkedin.com/in/jan-de-vries", "X: @janvries",
       "www.northwind.co.uk/team", "Level 3, 10 Fleet Street", "P.O. Box 77",
       "London EC4Y 1AA"},
      "GB");
  EXPECT_EQ(c.org, "Northwind Analytics Ltd.");
  EXPECT_EQ(c.title, "Sales Manager");
  EXPECT_EQ(c.n.prefix, "Dr.");
  EXPECT_EQ(c.n.given, "Jan");
  EXPECT_EQ(c.n.family, "de Vries");
  EXPECT_EQ(c.n.suffix, "MBA");
  // Three numbers come from two lines: the first holds both voice and fax, so a type has to come
  // from the label just before its number. ASSERT stops the test here, since the indexing below
  // would run past a shorter vector.
  ASSERT_EQ(c.phones.size(), 3u);
  EXPECT_EQ(c.phones[0].e164, "+442079460018");
  EXPECT_EQ(c.phones[0].ext, "204");
  EXPECT_EQ(c.phones[0].type, "voice");
  EXPECT_EQ(c.phones[1].type, "fax");
  EXPECT_EQ(c.phones[2].type, "cell");
  // The LinkedIn address belongs in the profiles and the domain of the e-mail address is no web
  // address, so one entry remains.
  EXPECT_EQ(c.urls, std::vector<std::string>{"www.northwind.co.uk/team"});
  ASSERT_EQ(c.profiles.size(), 2u);
  EXPECT_EQ(c.profiles[0].first, "linkedin");
  EXPECT_EQ(c.profiles[1], (std::pair<std::string, std::string>{"x", "@janvries"}));
  EXPECT_EQ(c.address.pobox, "P.O. Box 77");
  EXPECT_EQ(c.address.extended, "Level 3");
  EXPECT_EQ(c.address.street, "10 Fleet Street");
  EXPECT_EQ(c.address.postcode, "EC4Y 1AA");
  EXPECT_EQ(c.address.locality, "London");
  // No line of the card prints a country; the name expected here is that of the region "GB" passed
  // to readCard.
  EXPECT_EQ(c.address.country, "United Kingdom");
}

// Covers three ways to find the family name: capitals mark it even when it comes first, particles
// such as "van der" join it, and stacked prefixes are removed before the split.
TEST(BaselineContact, NameParts) {
  const struct {
    const char* printed;
    const char* family;
    const char* given;
  } cases[] = {{"TANAKA Hiroshi", "TANAKA", "Hiroshi"},
               {"Ludwig van der Berg", "van der Berg", "Ludwig"},
               {"Prof. Dr. Anna Weber", "Weber", "Anna"}};
  for (const auto& c : cases) {
    const baseline::Name n = baseline::splitName(c.printed);
    EXPECT_EQ(n.family, c.family) << c.printed;
    EXPECT_EQ(n.given, c.given) << c.printed;
  }
}

}  // namespace
