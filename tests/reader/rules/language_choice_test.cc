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
