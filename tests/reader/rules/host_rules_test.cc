// The host's own rules around the library's calls, each on small cards:
// the language choice, telephone lines, name and title lines, address
// continuations, e-mail and web lines by their shape, one company line, the
// repairs of recognizer text and the values cut from two-field lines.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cardfields/cardfields.h"
#include "reader/card/card_reader.h"
#include "reader/card/languages.h"
#include "reader/host/processor.h"
#include "reader/output/field_values.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/language_choice.h"
#include "reader/rules/text_repair.h"

namespace {

using nlohmann::json;

struct Line {
  std::string text;
  int height = 24;  // line box height in pixels
  int left = 60;    // where its box starts
};

// A card of one block, lines stacked from the top, each 400 pixels wide.
std::string cardJson(const std::string& language, const std::vector<Line>& lines) {
  json blocks = json::array();
  json ls = json::array();
  int y = 20;
  for (const Line& l : lines) {
    ls.push_back({{"text", l.text}, {"box", {l.left, y, l.left + 400, y + l.height - 1}}});
    y += l.height + 8;
  }
  blocks.push_back({{"lines", ls}});
  return json{{"language", language}, {"blocks", blocks}}.dump();
}

// Text and field name of every line after the host's labelling, with the
// library's steps or without them.
std::vector<std::pair<std::string, uint16_t>> labelled(const std::string& language,
                                                       const std::vector<Line>& lines,
                                                       bool finders = false) {
  cfhost::Options options;
  if (!finders) options.steps.clear();
  cfhost::CardProcessor processor(options);
  const cfhost::CardResult r = processor.process(cardJson(language, lines));
  std::vector<std::pair<std::string, uint16_t>> out;
  for (const cfhost::OutLine& l : r.lines) out.emplace_back(l.text, l.code);
  return out;
}

uint16_t codeOf(const std::vector<std::pair<std::string, uint16_t>>& lines,
                const std::string& text) {
  for (const auto& [t, code] : lines) {
    if (t == text) return code;
  }
  ADD_FAILURE() << "no line \"" << text << "\"";
  return 0;
}

TEST(LanguageChoice, OpenLanguagesTakeTheCountryFromNumbersThenDomains) {
  struct Case {
    const char* given;
    std::vector<std::string> lines;
    const char* chosen;
  } cases[] = {
      // The calling code of an international number decides first.
      {"eng", {"jane@acme.com", "Tel +886 2 2345 6789"}, "zh-TW"},
      {"eng", {"Direct +852 2345 6789"}, "zh-HK"},
      {"auto", {"Tel. 0049 30 1234567"}, "de"},
      {"auto", {"+90 212 345 67 89"}, "tr"},
      // English text never picks a country of another language.
      {"eng", {"+49 30 1234567"}, "en-US"},
      // National forms are valid in one numbering plan only.
      {"eng", {"(02) 2345-6789", "Fax (02) 2345-6790"}, "zh-TW"},
      {"eng", {"(212) 555-0134"}, "en-US"},
      // Where two plans hold a number alike, the domain decides.
      {"auto", {"01 42 68 53 00", "anne@lumiere.fr"}, "fr"},
      {"auto", {"01 42 68 53 00", "www.lumiere.it"}, "it"},
      // Then the country ending of the first e-mail or web domain.
      {"eng", {"peter@harbour.com.hk"}, "zh-HK"},
      {"auto", {"www.delta-logistiek.nl"}, "nl"},
      {"eng", {"Nothing to go by"}, "en-US"},
      // A language of its own is the recognizer's word and stands.
      {"de", {"Tel +33 1 42 68 53 00", "x@y.fr"}, "de"},
      {"en-GB", {"(212) 555-0134"}, "en-GB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cfhost::chooseLanguage(c.given, c.lines), c.chosen)
        << c.given << ": " << c.lines[0];
  }
}

TEST(LanguageChoice, SettlingChoosesTheCodePageOfTheOneConversion) {
  cfhost::CodePages pages;
  // Settled as Polish, the card keeps its UTF-8 text and the warnings it
  // came with (a recognizer's among them); converted to 1250 once, the
  // Polish letters are there and nothing is lost.
  cfhost::Card card =
      cfhost::readCard(cardJson("auto", {{"Paweł Wiśniewski"}, {"tel. +48 22 123 45 67"}}));
  const std::vector<std::string> pageWarnings = {"the file holds 2 pages; only the first is read"};
  card.warnings = pageWarnings;
  cfhost::settleLanguage(card);
  EXPECT_EQ(card.language, "pl");
  EXPECT_EQ(card.codePage, 1250);
  EXPECT_EQ(card.codes, cfhost::findLanguage("pl")->codes);
  EXPECT_EQ(card.blocks[0].lines[0].text, "Paweł Wiśniewski");
  EXPECT_EQ(card.warnings, pageWarnings);
  cfhost::toCodePage(card, pages.get(card.codePage));
  EXPECT_EQ(card.warnings, pageWarnings);
  EXPECT_EQ(pages.get(1250).toUtf8(card.blocks[0].lines[0].bytes), "Paweł Wiśniewski");
  // What the chosen page still lacks is reported as for a card given in
  // the language.
  const std::vector<Line> lines = {{"Paweł Wiśniewski"}, {"tel. +48 22 123 45 67"}, {"東京"}};
  const auto converted = [&](const std::string& language, bool settle) {
    cfhost::Card c = cfhost::readCard(cardJson(language, lines));
    if (settle) cfhost::settleLanguage(c);
    cfhost::toCodePage(c, pages.get(c.codePage));
    return c.warnings;
  };
  EXPECT_EQ(converted("auto", true).size(), 2u);
  EXPECT_EQ(converted("auto", true), converted("pl", false));
  // A language whose code page lacks the card's letters keeps its codes
  // and takes the page that holds them: "ê" is no "?" on a card whose
  // number the Czech plan took.
  cfhost::Card mixed = cfhost::readCard(
      cardJson("auto", {{"Inês Gonçalves"}, {"tel. +420 221 123 456"}}));
  cfhost::settleLanguage(mixed);
  EXPECT_EQ(mixed.language, "cs");
  EXPECT_EQ(mixed.codes, cfhost::findLanguage("cs")->codes);
  EXPECT_EQ(mixed.codePage, 1252);
  cfhost::toCodePage(mixed, pages.get(mixed.codePage));
  EXPECT_TRUE(mixed.warnings.empty());
}

// The warnings of a card in the order they arose: the recognizer's, the
// characters the settled code page lacks, then a weak choice.
TEST(LanguageChoice, TheResultKeepsEveryWarningInOrder) {
  cfhost::Card card = cfhost::readCard(cardJson("eng", {{"Anna 陳"}, {"Nothing to go by"}}));
  card.warnings = {"the file holds 2 pages; only the first is read"};
  card.codePage = 1250;  // a recognizer's page that the choice replaces
  cfhost::CardProcessor processor(cfhost::Options{});
  const cfhost::CardResult r = processor.process(card);
  EXPECT_EQ(r.codePage, 1252);
  EXPECT_EQ(r.warnings,
            (std::vector<std::string>{
                "the file holds 2 pages; only the first is read",
                "blocks[0].lines[0].text: \"陳\" (U+9673) is not in code page 1252; read as \"?\"",
                "language \"eng\" chosen as en-US for want of evidence (no number in "
                "international form, none that one country's plan alone holds, no country "
                "domain); give the card's language to be sure"}));
}

TEST(PhoneLines, NumbersValidForTheCountryMakePhoneLines) {
  const auto de = labelled("de", {{"Tel. +49 30 1234567"},
                                  {"Fax 030 1234568"},
                                  {"Mobil 0171 2345678"},
                                  {"Friedrichstraße 123"},
                                  {"10117 Berlin"},
                                  {"Kundennummer 12345678901234"},
                                  {"www.nordlicht.de 030 1234567"}});
  EXPECT_EQ(codeOf(de, "Tel. +49 30 1234567"), FIELD_TEL);
  EXPECT_EQ(codeOf(de, "Fax 030 1234568"), FIELD_TEL);
  EXPECT_EQ(codeOf(de, "Mobil 0171 2345678"), FIELD_TEL);
  EXPECT_EQ(codeOf(de, "Friedrichstraße 123"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(de, "10117 Berlin"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(de, "Kundennummer 12345678901234"), FIELD_UNASSIGNED);
  // Web lines stay with the web-address finder.
  EXPECT_NE(codeOf(de, "www.nordlicht.de 030 1234567"), FIELD_TEL);
  // The groups of a French number fit no template, but the country's
  // numbering plan holds them.
  EXPECT_EQ(codeOf(labelled("fr", {{"01 42 68 53 00"}}), "01 42 68 53 00"), FIELD_TEL);
  EXPECT_EQ(codeOf(labelled("zh-HK", {{"+852 2345 6789"}}), "+852 2345 6789"), FIELD_TEL);
}

TEST(PhoneLines, ANumberBesideAnAddressIsSplitOffByTheEMailFinder) {
  const auto lines = labelled("de", {{"Tel +49 30 1234567 anna@nordlicht.de"}}, true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].second, FIELD_TEL);
  EXPECT_EQ(lines[1].second, FIELD_EMAIL);
}

TEST(PersonLines, TheNameLineFromTitleLayoutAndEMail) {
  // Made-up names no name list holds: only the layout and the e-mail tell.
  const auto besideTitle = labelled("de", {{"Qzxor Vlumbrink", 36}, {"Geschäftsführer"}});
  EXPECT_EQ(codeOf(besideTitle, "Qzxor Vlumbrink"), FIELD_NAME);

  const auto byMail = labelled("de", {{"Nordlicht"}, {"Qzxor Vlumbrink"}, {"q.vlumbrink@nordlicht.de"}});
  EXPECT_EQ(codeOf(byMail, "Qzxor Vlumbrink"), FIELD_NAME);

  // Shape and large type alone are not enough.
  const auto shapeOnly = labelled("de", {{"Qzxor Vlumbrink", 36}, {"Friedrichstraße 12"}});
  EXPECT_EQ(codeOf(shapeOnly, "Qzxor Vlumbrink"), FIELD_UNASSIGNED);

  // Particles and prefixes belong to a name; capitals-only pairs (logos),
  // company words and digits do not.
  const auto dutch = labelled("nl", {{"Ir. Femke van den Quolm"}, {"f.vandenquolm@delta.nl"}});
  EXPECT_EQ(codeOf(dutch, "Ir. Femke van den Quolm"), FIELD_NAME);
  const auto notNames = labelled("de", {{"QZXOR VLUMB"}, {"Quolm Bau GmbH"}, {"Quolm 12"},
                                        {"quolm@nordlicht.de"}});
  EXPECT_EQ(codeOf(notNames, "QZXOR VLUMB"), FIELD_UNASSIGNED);
  EXPECT_NE(codeOf(notNames, "Quolm Bau GmbH"), FIELD_NAME);
  EXPECT_NE(codeOf(notNames, "Quolm 12"), FIELD_NAME);
}

TEST(PersonLines, PrefixesDegreesAndAnAddressWithoutItsAtSignNameThePerson) {
  struct Case {
    std::vector<Line> lines;
    const char* name;
    uint16_t code;
  } cases[] = {
      // A prefix or a degree marks a person, in capitals too.
      {{{"Prof. Dr. Qzxor Vlumb", 36}, {"Nordlicht"}, {"Friedrichstraße 12"}},
       "Prof. Dr. Qzxor Vlumb", FIELD_NAME},
      {{{"QZXOR VLUMB, LL.M."}, {"Nordlicht"}, {"Friedrichstraße 12"}}, "QZXOR VLUMB, LL.M.",
       FIELD_NAME},
      {{{"lic. oec. Qzxor Vlumb"}, {"Friedrichstraße 12"}}, "lic. oec. Qzxor Vlumb", FIELD_NAME},
      {{{"Qzxor Vlumb, lic. iur."}, {"Friedrichstraße 12"}}, "Qzxor Vlumb, lic. iur.", FIELD_NAME},
      // A title beside the name across a speck the recognizer read ("Q").
      {{{"Qzxor van den Vlumb", 28}, {"Q", 18}, {"Geschäftsführer"}, {"Damrak 225"}},
       "Qzxor van den Vlumb", FIELD_NAME},
      // Capitals in large type beside a title.
      {{{"QZXOR VLUMB", 34}, {"Geschäftsführer"}, {"Tel. 0711 123456"}}, "QZXOR VLUMB",
       FIELD_NAME},
      // Capitals agreeing with the e-mail's local part.
      {{{"QZXOR VLUMB", 36}, {"qzxor.vlumb@nordlicht.de"}}, "QZXOR VLUMB", FIELD_NAME},
      // An address whose at sign was read as a letter still names the
      // person from its start, but not by the domain alone.
      {{{"Qzxor Vlumb"}, {"Tel. 58 498 36 51"}, {"qzxorvlumbQnordlicht.com.pl"}}, "Qzxor Vlumb",
       FIELD_NAME},
      {{{"Nordlicht Vlumb"}, {"Tel. 58 498 36 51"}, {"kontaktQnordlicht.com.pl"}},
       "Nordlicht Vlumb", FIELD_UNASSIGNED},
  };
  for (const Case& c : cases) EXPECT_EQ(codeOf(labelled("de", c.lines), c.name), c.code) << c.name;
}

TEST(PersonLines, TheLineBelowTheNameIsItsTitle) {
  const auto lines = labelled("de", {{"Qzxor Vlumbrink", 36}, {"Projektkoordination Nord"},
                                     {"q.vlumbrink@nordlicht.de"}});
  EXPECT_EQ(codeOf(lines, "Qzxor Vlumbrink"), FIELD_NAME);
  EXPECT_EQ(codeOf(lines, "Projektkoordination Nord"), FIELD_TITLE);
  // Not when the card has a title line already, nor a line with digits.
  const auto titled = labelled("de", {{"Qzxor Vlumbrink", 36}, {"Qzx Vlorb"}, {"Geschäftsführer"},
                                      {"q.vlumbrink@nordlicht.de"}});
  EXPECT_EQ(codeOf(titled, "Qzx Vlorb"), FIELD_UNASSIGNED);
  const auto digits = labelled("de", {{"Qzxor Vlumbrink", 36}, {"Halle 7 Stand 12"},
                                      {"q.vlumbrink@nordlicht.de"}});
  EXPECT_EQ(codeOf(digits, "Halle 7 Stand 12"), FIELD_UNASSIGNED);
}

TEST(PersonLines, AfterTheFindersTheTitleBesideTheNameOrTheDepartment) {
  struct Case {
    const char* language;
    std::vector<Line> lines;
    const char* title;
  } cases[] = {
      // Below the name the finders found, over a department line; a line
      // a little taller than the name, as recognized boxes are.
      {"de",
       {{"Qzorb Technik GmbH", 30}, {"Qzxor Vlumb", 40}, {"Vlorbsberaterin", 21},
        {"Abteilung Einkauf", 20}, {"q.vlumb@qzorbtechnik.com"}},
       "Vlorbsberaterin"},
      {"fi", {{"Qzorb Energia Oy", 32}, {"Qzxor Vlumb", 25}, {"Vlorbsjohtaja", 27},
              {"q.vlumb@qzorbenergia.com"}},
       "Vlorbsjohtaja"},
      // A logo of another column between them in reading order.
      {"de", {{"Qzxor Vlumb", 32, 500}, {"QZORB", 70}, {"Vlorbsleiter", 30, 500},
              {"Qzorb Logistik GmbH"}, {"qzxorvlumb@qzorblogistik.de", 24, 500}},
       "Vlorbsleiter"},
      // A scrap taken for a title is none.
      {"nb", {{"Qzxor Vlumb", 30}, {"Vlorb leder", 26}, {"qzxor", 10},
              {"qzxor.vlumb@qzorb.no"}},
       "Vlorb leder"},
      // Without a name, the line above the department.
      {"da", {{"Qzorb Data I/S", 19}, {"Vlorbschef", 12}, {"Indkøbsafdelingen", 12},
              {"kontakt@qzorb.dk"}},
       "Vlorbschef"},
  };
  for (const Case& c : cases) {
    const auto lines = labelled(c.language, c.lines, true);
    EXPECT_EQ(codeOf(lines, c.title), FIELD_TITLE) << c.title;
  }
  const auto scrap = labelled("nb", cases[3].lines, true);
  EXPECT_NE(codeOf(scrap, "qzxor"), FIELD_TITLE);
}

TEST(AddressLines, LinesThatContinueAnAddress) {
  const auto nl = labelled("nl", {{"Damrak 65"}, {"1012 LG Amsterdam"}, {"Nederland"}});
  EXPECT_EQ(codeOf(nl, "Damrak 65"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(nl, "1012 LG Amsterdam"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(nl, "Nederland"), FIELD_ADDRESS);
  const auto tw = labelled("zh-TW", {{"No. 7, Sec. 5, Xinyi Rd."}, {"Taipei City 110, Taiwan"}});
  EXPECT_EQ(codeOf(tw, "Taipei City 110, Taiwan"), FIELD_ADDRESS);
  // Place words beside a title are a name ("Po", "Han" and "Wu" are places).
  const auto name = labelled("zh-TW", {{"Po-Han Wu"}, {"Sales Manager"}, {"No. 7, Sec. 5, Xinyi Rd."}});
  EXPECT_EQ(codeOf(name, "Po-Han Wu"), FIELD_NAME);
  // A line between two address lines.
  const auto fr = labelled("fr", {{"12, rue de la Paix"}, {"Bâtiment B"}, {"75002 Paris"}});
  EXPECT_EQ(codeOf(fr, "Bâtiment B"), FIELD_ADDRESS);
  // A country name with no address above it is no address.
  EXPECT_EQ(codeOf(labelled("nl", {{"Nederland"}, {"Xaver Quolm"}}), "Nederland"),
            FIELD_UNASSIGNED);
}

TEST(AddressLines, LinesTheAddressPartsReadJoinTheAddressAfterTheFinders) {
  // A place with its region, a box, a floor and a postcode line beside an
  // address join it, one after the other; a founding year does not.
  const auto br = labelled("pt-BR", {{"Rua Augusta, 123"}, {"Itaim Bibi - São Paulo - SP"},
                                     {"CEP 01310-100"}, {"Desde 1978"}});
  EXPECT_EQ(codeOf(br, "Itaim Bibi - São Paulo - SP"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(br, "CEP 01310-100"), FIELD_ADDRESS);
  EXPECT_NE(codeOf(br, "Desde 1978"), FIELD_ADDRESS);
  const auto jp = labelled("ja-Latn", {{"1-20-12 Umeda, Kita-ku"}, {"4F"}, {"Osaka 530-0001, Japan"}});
  EXPECT_EQ(codeOf(jp, "1-20-12 Umeda, Kita-ku"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(jp, "4F"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(jp, "Osaka 530-0001, Japan"), FIELD_ADDRESS);
  const auto fr = labelled("fr", {{"181, allée des Tilleuls"}, {"Boîte postale 45"}, {"57641 Bordeaux"}});
  EXPECT_EQ(codeOf(fr, "Boîte postale 45"), FIELD_ADDRESS);
  // An address line of its own without a digit, box, region or country is
  // none ("Center" is a street word).
  const auto us = labelled("en-US", {{"R&D Center"}, {"Xaver Quolm"}, {"Sales Manager"},
                                     {"100 Main Street"}, {"Springfield, IL 62704"}});
  EXPECT_EQ(codeOf(us, "R&D Center"), FIELD_UNASSIGNED);
  EXPECT_EQ(codeOf(us, "100 Main Street"), FIELD_ADDRESS);
}

TEST(DepartmentLines, UnitsAndFunctionsBesideTheNameBecomeTitleLines) {
  const auto de = labelled("de", {{"Maximilian Hofer", 32}, {"Prokurist"}, {"Abteilung Einkauf"},
                                  {"Getreidegasse 21"}, {"5020 Salzburg"}});
  EXPECT_EQ(codeOf(de, "Abteilung Einkauf"), FIELD_TITLE);
  const auto es = labelled("es", {{"Lucía Ruiz", 32}, {"Gerente"}, {"Recursos Humanos"},
                                  {"Calle Mayor 12"}, {"28013 Madrid"}});
  EXPECT_EQ(codeOf(es, "Recursos Humanos"), FIELD_TITLE);
  // Below the title, a unit whose word is a street word too.
  const auto jp = labelled("ja-Latn", {{"Watanabe Daisuke", 32}, {"Representative Director"},
                                       {"R&D Center"}, {"4-20-147 Sakae, Naka-ku"}});
  EXPECT_EQ(codeOf(jp, "R&D Center"), FIELD_TITLE);
  // A function's name away from the name and title is left alone.
  const auto far = labelled("en-US", {{"Jane Doe", 32}, {"Sales Manager"}, {"100 Main Street"},
                                      {"Springfield, IL 62704"}, {"Human Resources"}});
  EXPECT_NE(codeOf(far, "Human Resources"), FIELD_TITLE);
}

TEST(AddressLines, LinesOfASecondColumnBetweenAddressLines) {
  // E-mail and web lines a second column puts between the lines of one
  // address: a numbered street and a country still join it, a founding
  // year does not.
  const auto de = labelled("de", {{"Friedrichstraße 159"}, {"lars@nordlicht.de"},
                                  {"08490 Köln"}, {"www.nordlicht.de"}, {"Deutschland"},
                                  {"Qualität seit 1952"}});
  EXPECT_EQ(codeOf(de, "08490 Köln"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(de, "Deutschland"), FIELD_ADDRESS);
  EXPECT_NE(codeOf(de, "Qualität seit 1952"), FIELD_ADDRESS);
  const auto hk = labelled("zh-HK", {{"Flat 135, 24/F, Jade Centre"}, {"ng@kowloonwatch.com.hk"},
                                     {"226 Queen's Road Central, Hong Kong"},
                                     {"www.kowloonwatch.com.hk"}});
  EXPECT_EQ(codeOf(hk, "226 Queen's Road Central, Hong Kong"), FIELD_ADDRESS);
  // A line without a digit, or with a telephone number's digits, reaches
  // an address line only beside it.
  const auto sv = labelled("sv", {{"Anna Lindqvist", 32}, {"Försäljning Norden"},
                                  {"Tfn 08-951 668 87"}, {"Sveavägen 241"}, {"586 30 Linköping"}});
  EXPECT_NE(codeOf(sv, "Försäljning Norden"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(sv, "Sveavägen 241"), FIELD_ADDRESS);
  const auto pl = labelled("pl", {{"ul. Marszałkowska 59/259"}, {"65-153 Gdańsk"},
                                  {"tel.: 22 363 38 80"}, {"F22 363 3881"},
                                  {"kom.: +48 692 101 438"}});
  EXPECT_NE(codeOf(pl, "F22 363 3881"), FIELD_ADDRESS);
}

TEST(AddressLines, AStreetAndItsPlaceWithoutStreetWordsOrRegion) {
  // A postcode of the country first and a place after it is the place
  // line; a street and its house number beside it joins it, across the
  // lines of a second column, and so does an e-mail line whose "@" is an
  // icon.
  const auto be = labelled("nl-BE", {{"An Wouters", 32}, {"Zaakvoerder"}, {"Meir 186"},
                                     {"an.wouters@leietechniek.eu"}, {"2e verdieping"},
                                     {"B-8000 Brugge"}},
                           true);
  EXPECT_EQ(codeOf(be, "Meir 186"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(be, "2e verdieping"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(be, "B-8000 Brugge"), FIELD_ADDRESS);
  const auto es = labelled("es", {{"Lucía Ruiz", 32}, {"Gerente"}, {"@ Paseo de Gracia, 123"},
                                  {"@ 92439 Zaragoza"}},
                           true);
  EXPECT_EQ(codeOf(es, "@ Paseo de Gracia, 123"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(es, "@ 92439 Zaragoza"), FIELD_ADDRESS);
  // Not a company whose "OG" was read "0G", a telephone number cut from
  // its line, nor a web address cut at a blank.
  const auto at = labelled("de-AT", {{"Wienerwald Logistik 0G"}, {"lukas@wienerwald.at"},
                                     {"Herrengasse 52"}, {"1000 Wien"}},
                           true);
  EXPECT_NE(codeOf(at, "Wienerwald Logistik 0G"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(at, "1000 Wien"), FIELD_ADDRESS);
  const auto cut = labelled("nl-BE", {{"M 472 44 4421"}, {"Meir 151"}, {"B-8000 Brugge"},
                                      {"© linkedin. com/in/sofie"}},
                            true);
  EXPECT_NE(codeOf(cut, "M 472 44 4421"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(cut, "Meir 151"), FIELD_ADDRESS);
  EXPECT_NE(codeOf(cut, "© linkedin. com/in/sofie"), FIELD_ADDRESS);
}

TEST(AddressLines, AStreetJoinsThePlaceBelowItInItsColumn) {
  // The recognizer's order puts a line of the second column and an icon
  // read alone between the street and its place; the boxes show the place
  // right below the street.
  auto at = [](const char* text, int left, int top) {
    return json{{"text", text}, {"box", {left, top, left + 200, top + 15}}};
  };
  const json card = {
      {"language", "nl-BE"},
      {"blocks",
       {{{"lines",
          {at("Ellen Peeters", 100, 80), at("Zaakvoerder", 100, 105),
           at("Meir 16 bus 2", 100, 210), at("Leie Solutions", 400, 212),
           at("e", 80, 232), at("2800 Mechelen", 110, 231)}}}}}};
  cfhost::Options options;
  options.steps.clear();
  cfhost::CardProcessor processor(options);
  std::vector<std::pair<std::string, uint16_t>> lines;
  for (const cfhost::OutLine& l : processor.process(card.dump()).lines) {
    lines.emplace_back(l.text, l.code);
  }
  EXPECT_EQ(codeOf(lines, "2800 Mechelen"), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(lines, "Meir 16 bus 2"), FIELD_ADDRESS);
  EXPECT_NE(codeOf(lines, "Leie Solutions"), FIELD_ADDRESS);
}

TEST(AddressLines, LargeTypeAndCompanyFormsAreNoAddress) {
  // "Alpes" and "Provence" are place words; in logo type they are a brand.
  const auto logo = labelled("fr", {{"ALPES", 64}, {"Jean Xyz"}, {"Tél. 01 42 68 53 00"},
                                    {"12, rue de la Paix"}, {"75002 Paris"}});
  EXPECT_EQ(codeOf(logo, "ALPES"), FIELD_UNASSIGNED);
  EXPECT_EQ(codeOf(logo, "75002 Paris"), FIELD_ADDRESS);
  // "Dr" is a street word, "S.n.c." a company form written with stops.
  const auto de = labelled("de", {{"Prof. Dr. Qzxor Vlumbrink"}, {"Geschäftsführer"},
                                  {"Toscana Arredamenti S.n.c."}, {"Friedrichstraße 12"}});
  EXPECT_EQ(codeOf(de, "Prof. Dr. Qzxor Vlumbrink"), FIELD_NAME);
  EXPECT_NE(codeOf(de, "Toscana Arredamenti S.n.c."), FIELD_ADDRESS);
  EXPECT_EQ(codeOf(de, "Friedrichstraße 12"), FIELD_ADDRESS);
}

TEST(InternetLines, AddressesUnderEndingsTheFindersDoNotKnow) {
  const auto lines = labelled("en-US", {{"Emily Harris"}, {"emily.harris@redwood.us"},
                                        {"www.redwood.us"}, {"http://"}, {"Visit us @ the fair"},
                                        {"redwood-analytics.com"}, {"Redwood Inc."}},
                              true);
  EXPECT_EQ(codeOf(lines, "emily.harris@redwood.us"), FIELD_EMAIL);
  EXPECT_EQ(codeOf(lines, "www.redwood.us"), FIELD_URL);
  EXPECT_EQ(codeOf(lines, "redwood-analytics.com"), FIELD_URL);
  EXPECT_NE(codeOf(lines, "Redwood Inc."), FIELD_URL);
  EXPECT_NE(codeOf(lines, "http://"), FIELD_URL);
  EXPECT_NE(codeOf(lines, "Visit us @ the fair"), FIELD_EMAIL);
}

TEST(CompanyLine, OneCompanyLinePreferringACompanyForm) {
  // The logo line and the legal name: the one with the company form stays.
  const auto lines = labelled("de", {{"HANSE", 70}, {"Hanse Elektrotechnik GmbH & Co. KG"},
                                     {"Qzxor Vlumbrink", 36}, {"Geschäftsführer"},
                                     {"q.vlumbrink@hanse.de"}},
                              true);
  int companies = 0;
  for (const auto& [t, code] : lines) companies += code == FIELD_COMPANY;
  EXPECT_EQ(companies, 1);
  EXPECT_EQ(codeOf(lines, "Hanse Elektrotechnik GmbH & Co. KG"), FIELD_COMPANY);
}

TEST(CompanyLine, WithoutFormOrFinderTheLineThatSpellsTheDomain) {
  const auto lines = labelled("en-US", {{"Qzxor Vlumbrink"}, {"Redwood Analytics"},
                                        {"Springfield Office"},
                                        {"xq@redwoodanalytics.com"}},
                              true);
  EXPECT_EQ(codeOf(lines, "Redwood Analytics"), FIELD_COMPANY);
  EXPECT_NE(codeOf(lines, "Springfield Office"), FIELD_COMPANY);
}

TEST(CompanyLine, TheHostsLegalFormsEndTheCompanysName) {
  struct Case {
    const char* line;
    bool company;
  } cases[] = {
      {"Tauern Technik e.U.", true},
      {"Donau Handels OG", true},
      {"Alpen Bau GesmbH", true},
      {"Lappi Kone Ky", true},
      {"Pohjola Palvelut Oyj", true},
      {"Amager Logistik A/S", true},
      {"Hardanger Eiendom DA", true},
      {"Tejo Logística, Lda.", true},
      {"Sierra Madre Consultores S. de R.L. de C.V.", true},
      {"Southern Cross Mining Pty Ltd", true},
      {"Liffey Property plc", true},
      {"Qzorb Distribuidora S.C.", true},
      // Read through the recognizer's confusions of short words.
      {"Wienerwald Logistik 0G", true},
      {"Liffey Property pic", true},
      {"Bajío Alimentos S.A.P.l. de C.V.", true},
      // A form alone, a form in lower case, a form inside a line: no company.
      {"GesmbH", false},
      {"Anna Huber og Partner", false},
      {"Sales Office as", false},
      {"Ky Nguyen", false},
      {"Human Resources", false},
  };
  for (const Case& c : cases) EXPECT_EQ(cfhost::endsInLegalForm(c.line), c.company) << c.line;
  // The reading undoes the confusions in the form only, blanks kept.
  struct Reading {
    const char* line;
    const char* read;
  } readings[] = {
      {"Wienerwald Logistik 0G", "Wienerwald Logistik OG"},
      {"W1en Bau  pic", "W1en Bau  plc"},
      {"Kookaburra Capital Pty 1td.", "Kookaburra Capital Pty ltd."},
      {"Great Barrier Mining Pry Lid", "Great Barrier Mining Pty Ltd"},
      {"Noordzee Techniek SAINV", "Noordzee Techniek SA/NV"},
      {"Emerald Financial ple", "Emerald Financial plc"},
      {"Tauern Technik e.U.", "Tauern Technik e.U."},
      {"Human Resources", ""},
  };
  for (const Reading& r : readings) EXPECT_EQ(cfhost::legalFormReading(r.line), r.read) << r.line;
  // Where the finders found no company, the line with a form is the
  // company even when it was taken for a name or a title.
  const auto lines = labelled("fi", {{"Lappi Kone Ky"}, {"Heidi Hämäläinen"},
                                     {"Myyntipäällikkö"}, {"Abteilung Einkauf"},
                                     {"heidi@lappikone.fi"}},
                              true);
  EXPECT_EQ(codeOf(lines, "Lappi Kone Ky"), FIELD_COMPANY);
  EXPECT_NE(codeOf(lines, "Heidi Hämäläinen"), FIELD_COMPANY);
  EXPECT_NE(codeOf(lines, "Abteilung Einkauf"), FIELD_COMPANY);
}

TEST(CompanyLine, TheEMailDecidesBetweenNameAndCompanyLines) {
  struct Case {
    const char* language;
    std::vector<Line> lines;
    const char* name;
    const char* company;
  } cases[] = {
      // The company above the name in capitals: the local part names the
      // person, the domain the company.
      {"en-IE",
       {{"Qzorb Financial", 34}, {"QZXOR O'VLUMB", 44}, {"Financial Controller"},
        {"qzxor.ovlumb@qzorbfinancial.ie"}},
       "QZXOR O'VLUMB", "Qzorb Financial"},
      // A legal form below the title, beside the domain.
      {"nl-BE",
       {{"QZXOR VLUMB", 28}, {"Adviseur"}, {"Qzorb Logistics CommV", 27},
        {"q.vlumb@qzorblogistics.be"}},
       "QZXOR VLUMB", "Qzorb Logistics CommV"},
      // A line with a legal form and the domain's words outdoes a line
      // the finders took without a form.
      {"nb",
       {{"Qzorbfjord Bygg ASA", 29}, {"Qzxor Vlumb", 45}, {"Prosjektleder"},
        {"Innkjøp og logistikk"}, {"qzxor.vlumb@qzorbfjordbygg.com"}},
       "Qzxor Vlumb", "Qzorbfjord Bygg ASA"},
  };
  for (const Case& c : cases) {
    const auto lines = labelled(c.language, c.lines, true);
    EXPECT_EQ(codeOf(lines, c.name), FIELD_NAME) << c.name;
    EXPECT_EQ(codeOf(lines, c.company), FIELD_COMPANY) << c.company;
    int names = 0, companies = 0;
    for (const auto& [t, code] : lines) {
      names += code == FIELD_NAME;
      companies += code == FIELD_COMPANY;
    }
    EXPECT_EQ(names, 1) << c.name;
    EXPECT_EQ(companies, 1) << c.company;
  }
  // A broken address in small letters is no company, even where the
  // finders take it for one.
  const auto broken = labelled("sv", {{"MÄLARQZ", 20}, {"Mälarqz Teknik"}, {"Qzxor Vlumb", 30},
                                      {"Key Account Manager"}, {"q.vlumbQmalarqz com"},
                                      {"https://malarqz.com"}},
                               true);
  EXPECT_NE(codeOf(broken, "q.vlumbQmalarqz com"), FIELD_COMPANY);
  // A logo's word that spells the start of a longer domain is no company,
  // nor is a web address cut after its "www".
  const auto logo = labelled("nl", {{"QZORB", 40}, {"Qzxor Vlumb", 30}, {"Projectleider"},
                                    {"q.vlumb@qzorbhandel.nl"}, {".qzorbhandel.nl/contact"}},
                             true);
  EXPECT_NE(codeOf(logo, "QZORB"), FIELD_COMPANY);
  EXPECT_NE(codeOf(logo, ".qzorbhandel.nl/contact"), FIELD_COMPANY);
}

TEST(CompanyLine, WithoutOtherEvidenceTheLayoutNamesTheCompany) {
  struct Case {
    const char* language;
    std::vector<Line> lines;
    const char* company;  // "" when no line is the company
  } cases[] = {
      // A word that closes company names, the e-mail lost.
      {"en-AU", {{"Qzorb Consulting", 30}, {"Qzxor Vlumb", 25}, {"Account Manager"}},
       "Qzorb Consulting"},
      // The first word of the logo line above.
      {"sv", {{"QZORB", 24}, {"Qzorb Vlakt", 13}, {"Qzxor Vlumb", 25}, {"Key Account Manager"}},
       "Qzorb Vlakt"},
      // Neither: a slogan in small letters, a department.
      {"en-AU", {{"Qzxor Vlumb", 25}, {"Account Manager"}, {"quality first"}, {"Human Resources"}},
       ""},
  };
  for (const Case& c : cases) {
    const auto lines = labelled(c.language, c.lines, true);
    std::string company;
    for (const auto& [t, code] : lines) {
      if (code == FIELD_COMPANY) company = t;
    }
    EXPECT_EQ(company, c.company) << c.lines.front().text;
  }
}

TEST(CompanyLine, AWebValueAloneOrAProfileIsNeverTheCompany) {
  // The finders mark the bare domain and the profile that spell the
  // company's name; the company is the line that spells the domain.
  const auto lines = labelled("fi", {{"Pohjola"}, {"Matti Virtanen"}, {"Myyntipäällikkö"},
                                     {"matti@pohjola.fi"}, {"pohjola.com"},
                                     {"IG \xC2\xA9 pohjola"}},
                              true);
  EXPECT_EQ(codeOf(lines, "Pohjola"), FIELD_COMPANY);
  EXPECT_NE(codeOf(lines, "pohjola.com"), FIELD_COMPANY);
  EXPECT_NE(codeOf(lines, "IG \xC2\xA9 pohjola"), FIELD_COMPANY);
}

cfhost::Card readOne(const json& line, const char* language = "de") {
  json card = {{"language", language}, {"blocks", {{{"lines", {line}}}}}};
  return cfhost::readCard(card.dump());
}

TEST(TextRepair, AddressesAreOneWordAgain) {
  struct Case {
    const char* read;
    const char* repaired;
  } cases[] = {
      {"camille@lumiere. fr", "camille@lumiere.fr"},
      {"http://www. lumiere-services. fr", "http://www.lumiere-services.fr"},
      {"WWW. ACME. DE", "WWW. ACME. DE"},  // capitals after the stop: left alone
      {"anna.nowak©odra.pl", "anna.nowak@odra.pl"},
      {"info@acme.de Tel. 030 1234", "info@acme.de Tel. 030 1234"},
      {"Dr. med. Anna", "Dr. med. Anna"},  // no address
      {"© 2024 Acme", "© 2024 Acme"},
      // The Polish company form read with zeros.
      {"Odra Usługi Sp. z0.0.", "Odra Usługi Sp. z o.o."},
      {"Odra Usługi Sp. z 0.0.", "Odra Usługi Sp. z o.o."},
      {"Odra Usługi sp. zo.o.", "Odra Usługi sp. z o.o."},
      {"Raum z0.0.", "Raum z0.0."},  // no "Sp." before it
      // Letters of more than one UTF-8 byte count as one character.
      {"Firma Sp. łz0.0.", "Firma Sp. łz o.o."},
      {"Sp.ł z0.0.", "Sp.ł z o.o."},
      {"ęa©odra.pl", "ęa@odra.pl"},
      {"ę©odra.pl", "ę©odra.pl"},  // no letter of an address before the sign
      {"żółw@odrą. pl", "żółw@odrą. pl"},  // not a letter of an address before the stop
  };
  for (const Case& c : cases) {
    cfhost::Card card = readOne({{"text", c.read}, {"box", {0, 0, 500, 20}}}, "pl");
    cfhost::repairRecognizerText(card);
    const cfhost::CardLine& l = card.blocks[0].lines[0];
    EXPECT_EQ(l.text, c.repaired);
    EXPECT_EQ(l.chars.size(), cfhost::utf8Length(l.text)) << c.read;
  }
}

TEST(TextRepair, AFullArenaTakesNoMoreNodes) {
  // One block, one line and 8190 characters fill the 8192 nodes: the
  // repair that would add a blank is not made.
  const std::string text = "Sp. z0.0." + std::string(8190 - 9, 'x');
  cfhost::Card card = readOne({{"text", text}, {"box", {0, 0, 500, 20}}}, "pl");
  ASSERT_EQ(card.nodeCount(), cfhost::kArenaNodes);
  cfhost::repairRecognizerText(card);
  EXPECT_EQ(card.nodeCount(), cfhost::kArenaNodes);
  EXPECT_TRUE(card.blocks[0].lines[0].text == text);
}

TEST(TextRepair, ALineAcrossTwoColumnsIsSplitAtTheGap) {
  // "Anna Łyż" at x 60..140 and "Tel 1" at x 560..610, 20 pixels high.
  json chars = json::array();
  const std::string left = "Anna Łyż", right = "Tel 1";
  std::string text = left + " " + right;
  for (size_t i = 0; i < cfhost::utf8Length(left); ++i) {
    chars.push_back({{"box", {60 + 10 * static_cast<int>(i), 100, 69 + 10 * static_cast<int>(i), 119}}});
  }
  chars.push_back({{"box", nullptr}});
  for (size_t i = 0; i < right.size(); ++i) {
    chars.push_back({{"box", {560 + 10 * static_cast<int>(i), 101, 569 + 10 * static_cast<int>(i), 120}}});
  }
  cfhost::Card card = readOne({{"text", text}, {"chars", chars}});
  cfhost::repairRecognizerText(card);
  const std::vector<cfhost::CardLine>& lines = card.blocks[0].lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Anna Łyż");
  EXPECT_EQ(lines[1].text, "Tel 1");
  EXPECT_EQ(lines[0].box, (cfhost::Box{60, 100, 139, 119}));
  EXPECT_EQ(lines[1].box, (cfhost::Box{560, 101, 609, 120}));
  EXPECT_EQ(lines[0].chars.size(), cfhost::utf8Length(lines[0].text));
  EXPECT_EQ(lines[1].chars.size(), cfhost::utf8Length(lines[1].text));
  EXPECT_EQ(card.nodeCount(), 1 + 2 + static_cast<int>(cfhost::utf8Length(text)) - 1);

  // Even boxes (no character boxes given) leave no gaps to split at, and a
  // line the card labelled is left as it is.
  cfhost::Card even = readOne({{"text", text}, {"box", {60, 100, 610, 119}}});
  cfhost::repairRecognizerText(even);
  EXPECT_EQ(even.blocks[0].lines.size(), 1u);
  cfhost::Card given = readOne({{"text", text}, {"chars", chars}, {"field", "name"}});
  cfhost::repairRecognizerText(given);
  EXPECT_EQ(given.blocks[0].lines.size(), 1u);
}

// The one conversion after the repairs names a character the code page
// lacks by the line the card gave, also in the part of a line split off.
TEST(TextRepair, WarningsNameTheLinesAsTheCardGaveThem) {
  json chars = json::array();
  const std::string text = "Ann 陳";
  for (int i : {0, 1, 2}) chars.push_back({{"box", {60 + 10 * i, 100, 69 + 10 * i, 119}}});
  chars.push_back({{"box", nullptr}});
  chars.push_back({{"box", {560, 100, 569, 119}}});
  json card = {{"language", "de"},
               {"blocks", {{{"lines", {{{"text", text}, {"chars", chars}},
                                       {{"text", "Ω"}, {"box", {60, 130, 70, 150}}}}}}}}};
  cfhost::Card c = cfhost::readCard(card.dump());
  cfhost::repairRecognizerText(c);
  ASSERT_EQ(c.blocks[0].lines.size(), 3u);
  cfhost::CodePages pages;
  cfhost::toCodePage(c, pages.get(c.codePage));
  EXPECT_EQ(c.blocks[0].lines[1].bytes, "?");
  EXPECT_EQ(c.warnings,
            (std::vector<std::string>{
                "blocks[0].lines[0].text: \"陳\" (U+9673) is not in code page 1252; read as \"?\"",
                "blocks[0].lines[1].text: \"Ω\" (U+03A9) is not in code page 1252; read as \"?\""}));
}

TEST(FieldValues, EachValueOfATwoFieldLine) {
  struct Case {
    uint16_t code;
    const char* line;
    const char* region;
    std::vector<std::string> telephones, emails, urls;
  } cases[] = {
      {FIELD_TEL, "Tel. 030 1234567 · Fax 030 1234568", "DE",
       {"Tel. 030 1234567", "Fax 030 1234568"}, {}, {}},
      {FIELD_TEL, "T +33 1 23 45 67 89 | M +33 6 12 34 56 78", "FR",
       {"T +33 1 23 45 67 89", "M +33 6 12 34 56 78"}, {}, {}},
      {FIELD_TEL, "Tel 0711 81591-64 | julia@hanse.de", "DE", {"Tel 0711 81591-64"},
       {"julia@hanse.de"}, {}},
      {FIELD_EMAIL, "T +33 1 23 45 67 89  anne@lumiere.fr", "FR", {"T +33 1 23 45 67 89"},
       {"anne@lumiere.fr"}, {}},
      {FIELD_EMAIL, "info@delta.nl | www.delta.nl", "NL", {}, {"info@delta.nl"},
       {"www.delta.nl"}},
      {FIELD_URL, "www.delta.nl · info@delta.nl", "NL", {}, {"info@delta.nl"},
       {"www.delta.nl"}},
      // A phone line the matcher cannot read stays whole (the finders may
      // have corrected it).
      {FIELD_TEL, "Tel. (O2) 2345-678", "TW", {"Tel. (O2) 2345-678"}, {}, {}},
      {FIELD_EMAIL, "Mail: jane@acme.com", "US", {}, {"jane@acme.com"}, {}},
  };
  for (const Case& c : cases) {
    const cfhost::LineValues v = cfhost::cutValues(c.line, c.code, c.region);
    EXPECT_EQ(v.telephones, c.telephones) << c.line;
    EXPECT_EQ(v.emails, c.emails) << c.line;
    EXPECT_EQ(v.urls, c.urls) << c.line;
  }
}

TEST(FoldLatin, AccentsAndCapitalsOfTheThreeCodePages) {
  EXPECT_EQ(cfhost::foldLatin("Çelik Yıldırım İstanbul"), "celik yildirim istanbul");
  EXPECT_EQ(cfhost::foldLatin("Łukasz Wiśniewski Dąbrowska"), "lukasz wisniewski dabrowska");
  EXPECT_EQ(cfhost::foldLatin("Müller Straße Élodie Muñoz"), "muller strasse elodie munoz");
  EXPECT_EQ(cfhost::foldLatin("× ÷ © 12"), "× ÷ © 12");
}

// Characters it does not fold keep their bytes, a sequence cut short at the
// end of the text too: the folded text is never longer than the text.
TEST(FoldLatin, KeepsOtherCharactersAndCutSequences) {
  const std::pair<const char*, const char*> kCases[] = {
      {"€ 5 – Ωmega ẞ", "€ 5 – Ωmega ẞ"}, {"ßß", "ssss"}, {"Ab\xC3", "ab\xC3"},
      {"x\xE2\x82", "x\xE2\x82"},     {"", ""},
  };
  for (const auto& [text, folded] : kCases) EXPECT_EQ(cfhost::foldLatin(text), folded) << text;
}

// The letters of the fold only: marks, digits, punctuation and characters
// the fold keeps (Greek, the euro sign) dropped.
TEST(FoldLatin, FoldedLettersKeepOnlyAToZ) {
  const std::pair<const char*, const char*> kCases[] = {
      {"O'Brien-Łukasz", "obrienlukasz"}, {"Straße 12", "strasse"},
      {"€ Ωmega 5", "mega"},             {"", ""},
  };
  for (const auto& [text, letters] : kCases) EXPECT_EQ(cfhost::foldedLetters(text), letters) << text;
}

}  // namespace
