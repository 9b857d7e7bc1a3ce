// The baseline's patterns on the lines of generated cards: entries that end
// in a full stop, a slash or a non-ASCII letter match before a blank, a
// comma and the end of the line, and no entry matches inside a longer word.
#include "baseline_rules.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* line;
  bool expected;
};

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
  for (const Case& c : cases) EXPECT_EQ(baseline::hasStreetWord(c.line), c.expected) << c.line;
}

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
  EXPECT_FALSE(baseline::hasPostcode("Room 123456"));
}

}  // namespace
