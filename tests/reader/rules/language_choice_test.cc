// The language choice's evidence and the countries beyond the library's
// own: what the choice rests on, when it is weak, and that a card of such
// a country gets its numbers read for its region and its postcode left an
// address.
#include "reader/rules/language_choice.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "reader/card/languages.h"
#include "reader/host/processor.h"

namespace {

TEST(LanguageChoiceEvidence, SaysWhatTheChoiceRestsOn) {
  struct Case {
    const char* given;
    std::vector<std::string> lines;
    const char* chosen;
    const char* evidence;
    bool weak;
  } cases[] = {
      {"auto", {"Tel. +55 11 3456-7890"}, "pt-BR", "calling-code", false},
      // Countries that share a calling code told apart by the number.
      {"auto", {"+1 416 979 2000"}, "en-CA", "calling-code", false},
      {"auto", {"+1 212 979 2000"}, "en-US", "calling-code", false},
      {"eng", {"+61 2 9876 5432"}, "en-AU", "calling-code", false},
      {"auto", {"+41 44 668 18 00"}, "de-CH", "calling-code", false},
      {"auto", {"+46 8 123 456 78"}, "sv", "calling-code", false},
      {"eng", {"+81 3-1234-5678"}, "ja-Latn", "calling-code", false},
      // "eng" takes no country of another language.
      {"eng", {"info@acme.de", "www.acme.co.uk"}, "en-GB", "domain", true},
      // A national number one plan alone holds.
      {"auto", {"Celular (11) 91325-3750"}, "pt-BR", "numbering-plan", false},
      // Plans that tie: the domain, else the library's own country.
      {"eng", {"(02) 2345-6789"}, "zh-TW", "numbering-plan", false},
      {"eng", {"(02) 2345-6789", "www.acme.com.au"}, "en-AU", "numbering-plan", false},
      // Plans that tie and no domain: the country whose postcode the card
      // holds, then the one whose code page holds its letters (not the
      // Czech plan, which takes the same nine digits).
      {"auto", {"Tel. 21 345 6789", "1100-048 Lisboa"}, "pt-PT", "numbering-plan", false},
      {"auto", {"Tel. 21 345 6789", "Conceição Gonçalves"}, "pt-PT", "numbering-plan", false},
      {"auto", {"www.montserrat.com.br"}, "pt-BR", "domain", true},
      {"auto", {"Nothing to go by"}, "en-US", "none", true},
      {"de-AT", {"+49 30 1234567"}, "de-AT", "given", false},
  };
  for (const Case& c : cases) {
    const cfhost::LanguageChoice choice = cfhost::chooseLanguageOn(c.given, c.lines);
    EXPECT_EQ(choice.given, c.given);
    EXPECT_EQ(choice.language, c.chosen) << c.lines[0];
    EXPECT_EQ(choice.evidence, c.evidence) << c.lines[0];
    EXPECT_EQ(choice.weak, c.weak) << c.lines[0];
    // Every language chosen is one the program accepts.
    EXPECT_NE(cfhost::findLanguage(choice.language), nullptr) << choice.language;
  }
}

// The evidence names the number as printed (its first twelve characters),
// its calling code once, and the number's own region decides: a trunk
// prefix "(0)" is no part of it.
TEST(LanguageChoiceEvidence, TheCallingCodeIsReadOnce) {
  const struct {
    const char* line;
    const char* chosen;
    const char* detail;
  } cases[] = {
      {"Phone: +1 (415) 555-0142", "en-US", "+1 (415) 555-"},
      {"Tel +1 604 555 0199", "en-CA", "+1 604 555 01"},
      {"Tel. +49 (0)30 1234567", "de", "+49 30 123456"},
      {"Tel. 0043 1 23456 78", "de-AT", "+43 1 23456 7"},
  };
  for (const auto& c : cases) {
    const cfhost::LanguageChoice choice = cfhost::chooseLanguageOn("auto", {c.line});
    EXPECT_EQ(choice.language, c.chosen) << c.line;
    EXPECT_EQ(choice.evidence, "calling-code") << c.line;
    EXPECT_EQ(choice.detail, c.detail) << c.line;
  }
}

cfhost::CardResult process(const std::string& language, const std::vector<std::string>& lines) {
  nlohmann::json ls = nlohmann::json::array();
  int y = 20;
  for (const std::string& text : lines) {
    ls.push_back({{"text", text}, {"box", {60, y, 460, y + 23}}});
    y += 32;
  }
  cfhost::CardProcessor processor(cfhost::Options{});
  return processor.process(
      nlohmann::json{{"language", language}, {"blocks", {{{"lines", ls}}}}}.dump());
}

TEST(LanguageChoiceEvidence, AWeakChoiceWarnsAndAStrongOneDoesNot) {
  const cfhost::CardResult weak = process("auto", {"Ana Souza", "ana@montserrat.com.br"});
  EXPECT_EQ(weak.languageChoice.language, "pt-BR");
  ASSERT_EQ(weak.warnings.size(), 1u);
  EXPECT_NE(weak.warnings[0].find("from the domain ending .br alone"), std::string::npos)
      << weak.warnings[0];
  const cfhost::CardResult strong = process("auto", {"Ana Souza", "Tel. +55 11 3456-7890"});
  EXPECT_TRUE(strong.warnings.empty());
  EXPECT_EQ(strong.region, "BR");
}

TEST(LanguageChoiceEvidence, NumbersOfTheCountryAndPostcodesLeftAddresses) {
  struct Case {
    const char* language;
    std::vector<std::string> lines;
    std::vector<std::string> e164;
  } cases[] = {
      {"auto",
       {"Rua Augusta 1500 - Consolação", "01310-100 São Paulo - SP",
        "Celular (11) 91325-3750"},
       {"+5511913253750"}},
      {"pt-PT", {"Avenida da Liberdade 110", "1269-046 Lisboa", "Tel. 213 456 789"},
       {"+351213456789"}},
      {"da", {"Havnegade 134", "1369 København K", "Tlf. 33 11 11 45"}, {"+4533111145"}},
      {"en-AU", {"214 St Georges Terrace", "Perth WA 6000", "Phone (08) 9481 2000"},
       {"+61894812000"}},
  };
  for (const Case& c : cases) {
    const cfhost::CardResult r = process(c.language, c.lines);
    std::vector<std::string> e164;
    for (const cfhost::Phone& p : r.contact.phones) e164.push_back(p.e164);
    EXPECT_EQ(e164, c.e164) << c.lines[2];
    ASSERT_EQ(r.contact.addresses.size(), 1u) << c.lines[1];
    EXPECT_EQ(r.contact.addresses[0].lines.size(), 2u) << c.lines[1];
  }
}

}  // namespace

namespace {

// A postcode beside its place, on a line of its own or after the street,
// is an address part and never a telephone number, in every country of
// the postal table, under the country's language and under "auto".
TEST(LanguageChoiceEvidence, APostcodeBesideItsPlaceIsNeverANumber) {
  struct Case {
    const char* language;
    const char* street;
    const char* place;
    const char* postcode;
  } cases[] = {
      {"en-US", "1600 Main Street", "Springfield, IL 62704", "62704"},
      {"en-GB", "10 Downing Street", "London SW1A 2AA", "SW1A 2AA"},
      {"zh-TW", "No. 28, Zhongshan N. Rd.", "Taipei City 10491", "10491"},
      {"de", "Friedrichstraße 12", "10117 Berlin", "10117"},
      {"fr", "12 rue de Rivoli", "75001 Paris", "75001"},
      {"it", "Via Roma 10", "20121 Milano", "20121"},
      {"es", "Calle Mayor 12", "28013 Madrid", "28013"},
      {"nl", "Damrak 1", "1012 LG Amsterdam", "1012 LG"},
      {"tr", "Cumhuriyet Cad. No: 10", "34367 Istanbul", "34367"},
      {"pl", "ul. Marszałkowska 10", "00-590 Warszawa", "00-590"},
      {"cs", "Václavské náměstí 12", "110 00 Praha 1", "110 00"},
      {"pt-BR", "Av. Paulista, 1000", "01310-100 São Paulo - SP", "01310-100"},
      {"es-MX", "Paseo de la Reforma 222", "06600 Ciudad de México, CDMX", "06600"},
      {"en-CA", "100 King Street West", "Toronto, ON M5X 1A9", "M5X 1A9"},
      {"en-AU", "214 St Georges Terrace", "Perth WA 6000", "6000"},
      {"en-IN", "12 MG Road", "Bengaluru 560001", "560001"},
      {"en-SG", "1 Raffles Place", "Singapore 048616", "048616"},
      {"de-CH", "Bahnhofstrasse 10", "8001 Zürich", "8001"},
      {"de-AT", "Mariahilfer Straße 12", "1070 Wien", "1070"},
      {"nl-BE", "Kerkstraat 12", "2000 Antwerpen", "2000"},
      {"en-IE", "12 Grafton Street", "Dublin D02 X285", "D02 X285"},
      {"pt-PT", "Avenida da Liberdade 110", "1269-046 Lisboa", "1269-046"},
      {"sv", "Stortorget 25", "211 34 Malmö", "211 34"},
      {"nb", "Karl Johans gate 12", "0154 Oslo", "0154"},
      {"da", "Havnegade 34", "1058 København K", "1058"},
      {"fi", "Yliopistonkatu 12", "20288 Turku", "20288"},
      {"ja-Latn", "4-6-30 Umeda, Kita-ku", "Osaka 530-0001", "530-0001"},
  };
  for (const Case& c : cases) {
    for (const char* language : {c.language, "auto"}) {
      const std::string card = std::string(language) + ": " + c.place;
      for (const std::vector<std::string>& lines :
           {std::vector<std::string>{"Anna Example", c.street, c.place},
            std::vector<std::string>{"Anna Example", std::string(c.street) + ", " + c.place}}) {
        const cfhost::CardResult r = process(language, lines);
        EXPECT_TRUE(r.contact.phones.empty()) << card << " gives " << r.contact.phones[0].e164;
        if (std::string(language) != c.language) continue;
        ASSERT_EQ(r.contact.addresses.size(), 1u) << card;
        EXPECT_EQ(r.contact.addresses[0].postcode, c.postcode) << card;
      }
    }
  }
}

}  // namespace
