// The parts of printed addresses, a table per country of the lines as cards
// print them and the ADR components they give: post-office box, extended,
// street, locality, region, postcode, country code.
#include "reader/rules/address_parts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader/rules/address_countries.h"

namespace {

// One row of a table: the printed lines from top to bottom, the context they are read in, and the
// expected result in the form that parts() writes.
struct AddressCase {
  std::vector<std::string> lines;
  // Both short and long forms occur: "eng" as Tesseract names its data, "de" alone, and tags with
  // a region such as "en-US".
  const char* language;
  // An empty region leaves the country to the lines or the language. A country printed in the
  // lines outranks a given region: "1010 Wien" followed by "Austria" gives AT although the row
  // passes DE.
  const char* region;
  // box; extended; street; locality; region; postcode; country code
  const char* parts;
};

// Joins seven fields with six separators, so an empty field still keeps its place. An address with
// only a street, a locality, a postcode and a country reads "; ; 10 Downing Street; London; ; SW1A
// 2AA; GB". The fields lines and country are not part of the text, so tests that care about them
// compare them on their own.
std::string parts(const cfhost::PostalAddress& a) {
  return a.poBox + "; " + a.extended + "; " + a.street + "; " + a.locality + "; " + a.region +
         "; " + a.postcode + "; " + a.countryCode;
}

// Each row goes through splitAddress once and is compared as a single string, so text that moves
// from one component to another fails the row even if nothing is lost. For "350 Fifth Avenue",
// "Suite 410", "New York, NY 10118" the box is empty, the suite is the extended address, and the
// last line is divided into locality, region and postcode.
TEST(AddressParts, AddressesOfEverySupportedCountry) {
  // The rows also fix what stays in a component. A postcode keeps its country prefix ("D-10117")
  // but not a label such as "CEP". A locality keeps its district ("Praha 1", "København K").
  // Several extended parts are joined with a comma in printed order, as in "10º andar, Itaim
  // Bibi". A postcode that does not fit the region is still found without changing the country:
  // "179 75 Stockholm" read with HK gives postcode 179 75 and country HK.
  const AddressCase cases[] = {
      // The twelve languages' countries.
      {{"350 Fifth Avenue", "Suite 410", "New York, NY 10118"}, "en-US", "US",
       "; Suite 410; 350 Fifth Avenue; New York; NY; 10118; US"},
      {{"P.O. Box 1234", "Austin, TX 78701-1234", "USA"}, "eng", "",
       "P.O. Box 1234; ; ; Austin; TX; 78701-1234; US"},
      {{"10 Downing Street", "London SW1A 2AA", "United Kingdom"}, "en-GB", "GB",
       "; ; 10 Downing Street; London; ; SW1A 2AA; GB"},
      {{"12F., No. 7, Sec. 5, Xinyi Rd.", "Taipei City 110, Taiwan (R.O.C.)"}, "zh-TW", "TW",
       "; 12F.; No. 7, Sec. 5, Xinyi Rd.; Taipei City; ; 110; TW"},
      {{"Room 1203, 12/F, Harbour Tower", "88 Harbour Road, Wan Chai, Hong Kong"}, "zh-HK", "HK",
       "; Room 1203, 12/F, Harbour Tower; 88 Harbour Road; Wan Chai; ; ; HK"},
      {{"Unit 1203, 12/F, Tower 2, Lippo Centre, 89 Queensway, Admiralty, Hong Kong"}, "zh-HK",
       "HK", "; Unit 1203, 12/F, Tower 2, Lippo Centre; 89 Queensway; Admiralty; ; ; HK"},
      {{"Unit 5, 3/F, Golden Plaza", "12 Hung To Road, Kwun Tong, Kowloon"}, "zh-HK", "HK",
       "; Unit 5, 3/F, Golden Plaza; 12 Hung To Road; Kwun Tong; Kowloon; ; HK"},
      {{"Head Office: Friedrichstraße 123", "D-10117 Berlin"}, "de", "DE",
       "; ; Friedrichstraße 123; Berlin; ; D-10117; DE"},
      {{"Postfach 10 20 30", "60311 Frankfurt am Main", "Deutschland"}, "de", "",
       "Postfach 10 20 30; ; ; Frankfurt am Main; ; 60311; DE"},
      {{"12, rue de la Paix", "BP 45", "75002 Paris Cedex"}, "fr", "FR",
       "BP 45; ; 12, rue de la Paix; Paris Cedex; ; 75002; FR"},
      {{"Via Roma 12", "20121 Milano (MI)"}, "it", "IT", "; ; Via Roma 12; Milano; MI; 20121; IT"},
      {{"Calle Mayor 12, 3º", "28013 Madrid", "España"}, "es", "ES",
       "; ; Calle Mayor 12, 3º; Madrid; ; 28013; ES"},
      {{"Apartado de Correos 123", "08001 Barcelona"}, "es", "ES",
       "Apartado de Correos 123; ; ; Barcelona; ; 08001; ES"},
      {{"Keizersgracht 123", "Postbus 456", "1015 CJ Amsterdam"}, "nl", "NL",
       "Postbus 456; ; Keizersgracht 123; Amsterdam; ; 1015 CJ; NL"},
      {{"Büyükdere Cad. No: 45", "34394 Şişli / İstanbul"}, "tr", "TR",
       "; ; Büyükdere Cad. No: 45; Şişli; İstanbul; 34394; TR"},
      {{"ul. Marszałkowska 12/34", "00-950 Warszawa"}, "pl", "PL",
       "; ; ul. Marszałkowska 12/34; Warszawa; ; 00-950; PL"},
      {{"Václavské náměstí 12", "110 00 Praha 1"}, "cs", "CZ",
       "; ; Václavské náměstí 12; Praha 1; ; 110 00; CZ"},
      // The countries beyond them, by the context's region. A neighbourhood
      // before the locality ("Itaim Bibi", "Col. Juárez") is the extended
      // address, also when the postcode stands on another line.
      {{"Rua XV de Novembro, 170", "Itaim Bibi - São Paulo - SP", "CEP 88644-803"}, "pt-BR",
       "BR", "; Itaim Bibi; Rua XV de Novembro, 170; São Paulo; SP; 88644-803; BR"},
      {{"Av. Paulista, 1000 - 10º andar", "Itaim Bibi - São Paulo - SP"}, "pt-BR", "BR",
       "; 10º andar, Itaim Bibi; Av. Paulista, 1000; São Paulo; SP; ; BR"},
      {{"Rua Augusta, 123", "CEP 90010-000 - Porto Alegre/RS"}, "pt-BR", "BR",
       "; ; Rua Augusta, 123; Porto Alegre; RS; 90010-000; BR"},
      {{"Rua da Assembleia, 10", "Belo Horizonte/MG - CEP 30130-000"}, "pt", "BR",
       "; ; Rua da Assembleia, 10; Belo Horizonte; MG; 30130-000; BR"},
      {{"Av. Paseo de la Reforma 250", "Col. Juárez, 06600 Ciudad de México, CDMX"}, "es-MX", "MX",
       "; Col. Juárez; Av. Paseo de la Reforma 250; Ciudad de México; CDMX; 06600; MX"},
      {{"Calle Hidalgo 12", "Col. Del Valle, Monterrey, N.L., C.P. 64000"}, "es", "MX",
       "; Col. Del Valle; Calle Hidalgo 12; Monterrey; N.L.; 64000; MX"},
      {{"100 King Street West", "Montréal (Québec) H3B 2Y5"}, "en-CA", "CA",
       "; ; 100 King Street West; Montréal; Québec; H3B 2Y5; CA"},
      {{"Level 12, 100 George Street", "North Sydney NSW 2060"}, "en-AU", "AU",
       "; Level 12; 100 George Street; North Sydney; NSW; 2060; AU"},
      {{"5th Floor, Maker Tower, Nariman Point", "Mumbai 400021, Maharashtra"}, "en-IN", "IN",
       "; 5th Floor; Maker Tower, Nariman Point; Mumbai; Maharashtra; 400021; IN"},
      {{"12, MG Road", "Bengaluru - 560001"}, "eng", "IN", "; ; 12, MG Road; Bengaluru; ; 560001; IN"},
      {{"10 Robinson Road, #05-01", "Singapore 048542"}, "en-SG", "SG",
       "; #05-01; 10 Robinson Road; Singapore; ; 048542; SG"},
      {{"Bahnhofstrasse 12", "Postfach", "CH-8001 Zürich"}, "de-CH", "CH",
       "Postfach; ; Bahnhofstrasse 12; Zürich; ; CH-8001; CH"},
      {{"Wiener Straße 12, Top 3", "A-1010 Wien", "Österreich"}, "de", "",
       "; Top 3; Wiener Straße 12; Wien; ; A-1010; AT"},
      {{"Meir 12", "2000 Antwerpen", "België"}, "nl", "",
       "; ; Meir 12; Antwerpen; ; 2000; BE"},
      {{"Unit 3, Sandyford Business Park", "Ballincollig, Co. Cork, P31 AB12"}, "en-IE", "IE",
       "; Unit 3; Sandyford Business Park; Ballincollig; Co. Cork; P31 AB12; IE"},
      {{"Rua Augusta, 12, 3º Esq.", "1100-053 Lisboa"}, "pt-PT", "PT",
       "; 3º Esq.; Rua Augusta, 12; Lisboa; ; 1100-053; PT"},
      {{"Drottninggatan 12", "Box 123", "SE-111 51 Stockholm"}, "sv", "SE",
       "Box 123; ; Drottninggatan 12; Stockholm; ; SE-111 51; SE"},
      {{"Karl Johans gate 12", "0154 Oslo"}, "nb", "NO", "; ; Karl Johans gate 12; Oslo; ; 0154; NO"},
      {{"Nørregade 12, 3. sal", "1165 København K"}, "da", "DK",
       "; 3. sal; Nørregade 12; København K; ; 1165; DK"},
      {{"Mannerheimintie 12", "PL 123", "00100 Helsinki"}, "fi", "FI",
       "PL 123; ; Mannerheimintie 12; Helsinki; ; 00100; FI"},
      {{"4-6-30 Umeda, Kita-ku", "Osaka 530-0001, Japan"}, "eng", "",
       "; ; 4-6-30 Umeda; Kita-ku; Osaka; 530-0001; JP"},
      {{"Hibiya Bldg. 5F, 1-2-3 Shibuya, Shibuya-ku", "Nagoya, Aichi 460-0008"}, "ja", "JP",
       "; Hibiya Bldg. 5F; 1-2-3 Shibuya; Shibuya-ku; Nagoya, Aichi; 460-0008; JP"},
      // Doors and units after the house number.
      {{"Bondgenotenlaan 152 bus 2", "3000 Leuven"}, "nl-BE", "BE",
       "; bus 2; Bondgenotenlaan 152; Leuven; ; 3000; BE"},
      {{"Esplanadi 87 A 1, FI-02078 Espoo"}, "fi", "FI",
       "; A 1; Esplanadi 87; Espoo; ; FI-02078; FI"},
      {{"Mariahilfer Straße 243/1", "1060 Wien"}, "de-AT", "AT",
       "; 1; Mariahilfer Straße 243; Wien; ; 1060; AT"},
      {{"Havnegade 34, st. tv.", "5000 Odense C"}, "da", "DK",
       "; st. tv.; Havnegade 34; Odense C; ; 5000; DK"},
      {{"Sveavägen 157", "5 tr", "401 23 Göteborg"}, "sv", "SE",
       "; 5 tr; Sveavägen 157; Göteborg; ; 401 23; SE"},
      {{"Laan van Meerdervoort 141, 3948 TR Eindhoven"}, "nl", "NL",
       "; ; Laan van Meerdervoort 141; Eindhoven; ; 3948 TR; NL"},
      {{"Rua de Santa Catarina, 132, 3000-471 Coimbra"}, "pt", "PT",
       "; ; Rua de Santa Catarina, 132; Coimbra; ; 3000-471; PT"},
      // Icons before a line, lines of other fields among the address lines,
      // a postcode of another country than a weak language choice's.
      {{"© Kerkstraat 87", "@ 9765 WG Utrecht", "® Nederland"}, "nl", "NL",
       "; ; Kerkstraat 87; Utrecht; ; 9765 WG; NL"},
      {{"Av. da Liberdade, 160", "O 4610-276 Porto"}, "pt-PT", "PT",
       "; ; Av. da Liberdade, 160; Porto; ; 4610-276; PT"},
      {{"in linkedin.com/in/chloe-obrien", "140 Collins Street", "Tfn: 08-630 739 33",
        "Brisbane QLD 4000", "Since 1955"},
       "en-AU", "AU", "; ; 140 Collins Street; Brisbane; QLD; 4000; AU"},
      {{"Vesterbrogade 181", "8000 Aarhus C"}, "en-US", "US",
       "; ; Vesterbrogade 181; Aarhus C; ; 8000; US"},
      {{"Drottninggatan 244, 179 75 Stockholm"}, "zh-HK", "HK",
       "; ; Drottninggatan 244; Stockholm; ; 179 75; HK"},
      {{"1-20-123 Umeda, Kita-ku", "4F"}, "en-US", "US", "; 4F; 1-20-123 Umeda; Kita-ku; ; ; US"},
      {{"209 Merrion Square", "Cork, T12 M2s2"}, "en-IE", "IE",
       "; ; 209 Merrion Square; Cork; ; T12 M2s2; IE"},
      // One line, a label on a line of its own, the country from the lines.
      {{"Friedrichstraße 123, 10117 Berlin"}, "de", "DE",
       "; ; Friedrichstraße 123; Berlin; ; 10117; DE"},
      {{"Head Office:", "350 Main Street", "Boston, MA 02108"}, "en-US", "US",
       "; ; 350 Main Street; Boston; MA; 02108; US"},
      {{"lioncityengineering.sg", "90 Anson Road", "Singapore 008700"}, "en-SG", "SG",
       "; ; 90 Anson Road; Singapore; ; 008700; SG"},
      {{"Kärntner Straße 5", "1010 Wien", "Austria"}, "de", "DE",
       "; ; Kärntner Straße 5; Wien; ; 1010; AT"},
  };
  for (const AddressCase& c : cases) {
    // The braces build the context from the language and the region, in that order.
    const cfhost::PostalAddress a = cfhost::splitAddress(c.lines, {c.language, c.region});
    // The first line names the failing row, since it is usually the street and tells the rows
    // apart.
    EXPECT_EQ(parts(a), c.parts) << c.lines.front() << " (" << c.language << ")";
    // The lines must come back exactly as given, so no row of this table may contain text that the
    // mending changes. Rows with such text belong in the noise table, whose loop leaves the lines
    // out.
    EXPECT_EQ(a.lines, c.lines);
  }
}

// What the recognizer makes of printed addresses: an O read for a zero in
// postcodes that never hold the letter, icons before a line, and lines of
// other fields (a founding year, a certificate, an e-mail address whose
// "@" it misread) among the address lines.
TEST(AddressParts, RecognizerNoise) {
  // A Canadian postcode alternates letter, digit, letter, then digit, letter, digit, and each
  // place decides how a look-alike is read. In "29} 9H7" the 2 stands in a letter's place and
  // becomes Z, the 9 stays, and the brace becomes J, giving "Z9J 9H7". In "4ES-" the S stands in a
  // digit's place and becomes 5, and the trailing hyphen is dropped. "PO1 2AB" keeps its O,
  // because there the letter is valid. Lines such as "ISO 9001 Certified" or "1975'ten beri" must
  // leave no trace in any component.
  const AddressCase cases[] = {
      {{"1055 West Georgia Street", "Vancouver, BC Z8P 6TO"}, "en-CA", "CA",
       "; ; 1055 West Georgia Street; Vancouver; BC; Z8P 6T0; CA"},
      {{"12 Harcourt Street", "Dublin 18, D18 COR6"}, "en-IE", "IE",
       "; ; 12 Harcourt Street; Dublin 18; ; D18 C0R6; IE"},
      // Look-alikes at the digits' and letters' places of a Canadian
      // postcode.
      {{"Toronto, ON ROZ 9C4"}, "en-CA", "CA", "; ; ; Toronto; ON; R0Z 9C4; CA"},
      {{"Ottawa, Ontario 29} 9H7"}, "en-CA", "CA", "; ; ; Ottawa; Ontario; Z9J 9H7; CA"},
      {{"Toronto, ON G9E 4ES-"}, "en-CA", "CA", "; ; ; Toronto; ON; G9E 4E5; CA"},
      {{"100 King Street West", "One Two"}, "en-CA", "CA", "; ; 100 King Street West; One Two; ; ; CA"},
      // A British postcode may hold an O.
      {{"1 Queen Street", "Portsmouth PO1 2AB"}, "en-GB", "GB",
       "; ; 1 Queen Street; Portsmouth; ; PO1 2AB; GB"},
      // A blank the recognizer read after a slash, a postcode label with
      // its full stop.
      {{"Barbaros Bulvarı No: 86/8", "69450 Cankaya/ Ankara"}, "tr", "TR",
       "; ; Barbaros Bulvarı No: 86/8; Cankaya; Ankara; 69450; TR"},
      {{"C/ Gran Vía 150", "28013 Madrid"}, "es", "ES", "; ; C/ Gran Vía 150; Madrid; ; 28013; ES"},
      {{"Av. Insurgentes Sur 164", "Col. del Valle, Monterrey, N.L., CP. 07463"}, "es-MX", "MX",
       "; Col. del Valle; Av. Insurgentes Sur 164; Monterrey; N.L.; 07463; MX"},
      // A number in brackets is no region.
      {{"99 Harcourt Street", "T (01)"}, "en-IE", "IE", "; ; 99 Harcourt Street, T, 01; ; ; ; IE"},
      {{"Friedrichstraße 159", "08490 Köln", "Qualität seit 1952"}, "de", "DE",
       "; ; Friedrichstraße 159; Köln; ; 08490; DE"},
      {{"Barbaros Bulvarı No: 139/18", "63118 Çankaya / Ankara", "1975'ten beri"}, "tr", "TR",
       "; ; Barbaros Bulvarı No: 139/18; Çankaya; Ankara; 63118; TR"},
      {{"24F., No. 128, Sec. 4, Nanjing E. Rd.", "Taipei 172, Taiwan (R.O.C.)",
        "ISO 9001 Certified"},
       "eng", "TW", "; 24F.; No. 128, Sec. 4, Nanjing E. Rd.; Taipei; ; 172; TW"},
      {{"© Calle de Alcalá, 99", "j.sanchezOcantabricosoluciones.es",
        "@ 17867 Málaga"},
       "es", "ES", "; ; Calle de Alcalá, 99; Málaga; ; 17867; ES"},
  };
  for (const AddressCase& c : cases) {
    const cfhost::PostalAddress a = cfhost::splitAddress(c.lines, {c.language, c.region});
    // Here the last line names the row, because that is where the noise mostly is. The lines are
    // not compared in this loop, since a mended postcode is also written back into them.
    EXPECT_EQ(parts(a), c.parts) << c.lines.back() << " (" << c.language << ")";
  }
  // Recognizer confusions the address's shape confirms are mended in the
  // line; words that only look alike are not.
  const std::pair<const char*, const char*> mended[] = {
      {"MariahilferstraBe 157/1", "Mariahilferstraße 157/1"},
      {"Hauptstrasse 12, StraBe", "Hauptstrasse 12, Straße"},
      {"Rua Augusta, 247, 22° esq.", "Rua Augusta, 247, 22º esq."},
      {"McBee Road 5", "McBee Road 5"},
      {"N° 12, rue Basse", "N° 12, rue Basse"},
  };
  // All these rows pass DE, even the Portuguese and French ones, so these repairs rest on the
  // words around them and not on a matching region. The sign in "22° esq." follows a number and
  // becomes the ordinal mark, while the one in "N° 12" follows a letter and stays. The B in
  // "StraBe" becomes ß, but the one in "McBee" does not.
  for (const auto& [printed, line] : mended) {
    EXPECT_EQ(cfhost::mendAddressLine(printed, "DE"), line) << printed;
  }
  // The mended postcode stands in its line.
  EXPECT_EQ(cfhost::splitAddress({"Toronto, ON ROZ 9C4"}, {"en-CA", "CA"}).lines,
            std::vector<std::string>{"Toronto, ON R0Z 9C4"});
  // Turkish has a dotted and a dotless i as separate letters, so the capital of "i" is "İ" and not
  // "I". The name after the slash gets its capital here although it is not the first word of the
  // line.
  EXPECT_EQ(cfhost::mendAddressLine("01072 Levent / istanbul", "TR"), "01072 Levent / İstanbul");
  // The same repair at the start of a line.
  EXPECT_EQ(cfhost::mendAddressLine("istiklal Cad. No: 92", "TR"), "İstiklal Cad. No: 92");
  // The repair depends on the region: with IT a line that starts with a small "i" or contains one
  // stays as it is.
  EXPECT_EQ(cfhost::mendAddressLine("via istria 4", "IT"), "via istria 4");
  // The country's printed spellings of its name and of street and building
  // words; not another country's, nor place names.
  const std::tuple<const char*, const char*, const char*> spelled[] = {
      {"Osterreich", "AT", "Österreich"},         {"Belgié", "BE", "België"},
      {"Batiment B", "FR", "Bâtiment B"},         {"Praca do Comércio, 214", "PT", "Praça do Comércio, 214"},
      {"Barbaros Bulvari No: 86/8", "TR", "Barbaros Bulvarı No: 86/8"},
      {"Mexico", "US", "Mexico"},                 {"Zurich", "CH", "Zurich"},
  };
  // The region chooses which spellings apply. "Osterreich" with AT gets its umlaut, and "Bulvari"
  // with TR gets its dotless ı, but "Mexico" with US keeps its English form. "Zurich" stays even
  // with CH, because it is a town and not a country, street or building word.
  for (const auto& [printed, region, line] : spelled) {
    EXPECT_EQ(cfhost::mendAddressLine(printed, region), line) << printed;
  }
  // An icon is read as a lone letter, digit or sign in front of the text. Only that first mark
  // goes: "0 Despacho 204" keeps its 204, and "e 00837 Helsinki" keeps the leading zeros of the
  // postcode. Signs may come in pairs ("®@ Meir 12") or touch the word ("‘Toronto"). A letter tied
  // to its word by a hyphen or an apostrophe belongs to the name, so "e-Business" and "O'Connell"
  // are unchanged.
  const std::pair<const char*, const char*> icons[] = {
      {"e Itaim Bibi - São Paulo - SP", "Itaim Bibi - São Paulo - SP"},
      {"0 Despacho 204", "Despacho 204"},
      {"& Strandkaien 226", "Strandkaien 226"},
      {"e 00837 Helsinki", "00837 Helsinki"},
      {"‘Toronto, ON", "Toronto, ON"},
      {"®@ Meir 12", "Meir 12"},
      {"e-Business Park 3", "e-Business Park 3"},
      {"O'Connell Street 5", "O'Connell Street 5"},
  };
  for (const auto& [printed, line] : icons) {
    EXPECT_EQ(cfhost::withoutIcons(printed), line) << printed;
  }
  // The whole line has to be the country's name, apart from an icon before it or a full stop after
  // it. Further words make it something else: "Nederland BV" is a company name, and "10115 Berlin"
  // and the empty line name no country.
  const std::pair<const char*, bool> countryLines[] = {
      {"Deutschland", true},     {"Hong Kong.", true},      {"© España", true},
      {"Nederland BV", false},   {"10115 Berlin", false},   {"", false},
  };
  for (const auto& [text, country] : countryLines) {
    EXPECT_EQ(cfhost::isCountryLine(text), country) << text;
  }
}

// The region is left empty in these calls, so the language is the only context given for
// recognizing the box's label.
TEST(AddressParts, PostOfficeBoxesOfEveryLanguage) {
  // The label is part of the expected value, in the spelling and with the stops it was printed
  // with. A label without a number counts too, as "Postfach" alone shows.
  const std::pair<const char*, const char*> boxes[] = {
      {"P.O. Box 1234", "en-US"},     {"PO Box 92", "en-AU"},        {"GPO Box 12", "en-AU"},
      {"G.P.O. Box 250", "zh-HK"},    {"Postfach 10 20 30", "de"},  {"Postfach", "de-CH"},
      {"BP 45", "fr"},                {"CS 41", "fr"},              {"Casella postale 123", "it"},
      {"Apartado de Correos 12", "es"}, {"Apartado Postal 598", "es-MX"}, {"Postbus 456", "nl"},
      {"P.K. 469", "tr"},             {"PK 12", "tr"},              {"skr. poczt. 7", "pl"},
      {"Skrytka pocztowa 325", "pl"}, {"Caixa Postal 385", "pt-BR"}, {"Apartado 45", "pt-PT"},
      {"Box 405", "sv"},              {"Postboks 40", "da"},        {"PL 517", "fi"},
  };
  for (const auto& [box, language] : boxes) {
    // The street is the same German line for every language, so a box line is told from a street
    // line even where the street is foreign to the language.
    const cfhost::PostalAddress a = cfhost::splitAddress({"Hauptstraße 1", box}, {language, ""});
    EXPECT_EQ(a.poBox, box) << language;
    // The box must not be added to the street, nor replace it.
    EXPECT_EQ(a.street, "Hauptstraße 1") << box;
  }
}

// The sources are tried from the strongest to the weakest: a country named in the lines, then the
// region of the context, then the language. Each step below takes one stronger source away.
TEST(AddressParts, TheCountryIsNamedInEnglishFromTheLinesTheRegionOrTheLanguage) {
  // The lines say Belgium while both language and region point to France, so this fails if the
  // context is allowed to win.
  const cfhost::PostalAddress named = cfhost::splitAddress({"Meir 12", "2000 Antwerpen", "Belgique"},
                                                           {"fr", "FR"});
  EXPECT_EQ(named.countryCode, "BE");
  // The name is given in English although the card prints it in French.
  EXPECT_EQ(named.country, "Belgium");
  // With neither a country line nor a region, the language "it" alone decides.
  EXPECT_EQ(cfhost::splitAddress({"Via Roma 1", "00100 Roma"}, {"it", ""}).country, "Italy");
  // The region inside the language tag counts when the separate region is empty, so "pt-BR" leads
  // to Brazil.
  EXPECT_EQ(cfhost::splitAddress({"Rua Augusta, 1"}, {"pt-BR", ""}).countryCode, "BR");
  // "auto" names no language, so nothing points to a country. Code and name are then empty
  // strings, and the split still has to find the street.
  const cfhost::PostalAddress none = cfhost::splitAddress({"Main Street 1"}, {"auto", ""});
  EXPECT_EQ(none.countryCode, "");
  EXPECT_EQ(none.country, "");
  EXPECT_EQ(none.street, "Main Street 1");
  // Without a country, the postcode by the first pattern that finds one.
  const cfhost::PostalAddress unknown =
      cfhost::splitAddress({"Via Roma 45", "20121 Milano (MI)"}, {"", ""});
  // The expected text ends with a separator and a blank because the country code after it is
  // empty. The region in brackets is found even without a country.
  EXPECT_EQ(parts(unknown), "; ; Via Roma 45; Milano; MI; 20121; ");
  // An address without lines is valid input and gives empty parts instead of an error.
  EXPECT_TRUE(cfhost::splitAddress({}, {"de", "DE"}).street.empty());
}

// This asks the table of postal formats directly, without splitAddress, so a failure here points
// to a country's pattern and not to the division of the lines.
TEST(AddressParts, EveryCountryOfTheTableFindsItsOwnPostcodes) {
  // The examples mix the printed forms: with a prefix ("B-9000", "FI-33100"), with a blank inside
  // ("110 001"), and without one where it is often printed ("3011AB", "60200"). HK has no row; its
  // format is checked at the end with a line that must give nothing. A country added to the table
  // needs a row here, since the loop runs over these examples and not over the table.
  const std::pair<const char*, const char*> examples[] = {
      {"US", "Austin, TX 78701"}, {"GB", "Leeds LS1 4AP"},   {"TW", "Hsinchu 30078"},
      {"DE", "80331 München"},    {"FR", "69002 Lyon"},      {"IT", "10121 Torino"},
      {"ES", "46001 Valencia"},   {"NL", "3011AB Rotterdam"}, {"TR", "06690 Ankara"},
      {"PL", "31-000 Kraków"},    {"CZ", "60200 Brno"},      {"BR", "01310-100 São Paulo"},
      {"MX", "44100 Guadalajara"}, {"CA", "Toronto ON M5H 2N2"}, {"AU", "Perth WA 6000"},
      {"IN", "New Delhi 110 001"}, {"SG", "Singapore 018956"}, {"CH", "3011 Bern"},
      {"AT", "5020 Salzburg"},    {"BE", "B-9000 Gent"},     {"IE", "Dublin 2, D02 X285"},
      {"PT", "4000-123 Porto"},   {"SE", "411 01 Göteborg"}, {"NO", "N-5003 Bergen"},
      {"DK", "DK-8000 Aarhus C"}, {"FI", "FI-33100 Tampere"}, {"JP", "Tokyo 100-0005"},
  };
  for (const auto& [code, line] : examples) {
    const cfhost::PostalFormat* f = cfhost::postalFormat(code);
    // An ASSERT, because the next statement dereferences the pointer.
    ASSERT_NE(f, nullptr) << code;
    // Only the presence of a postcode is checked, not its position or text; npos as the start
    // means that none was found.
    EXPECT_NE(cfhost::findPostcode(*f, line).start, std::string::npos) << code << ": " << line;
  }
  // A number of another shape, or inside a longer one, is no postcode.
  EXPECT_EQ(cfhost::findPostcode(*cfhost::postalFormat("DE"), "Tel. 0301234567").start,
            std::string::npos);
  // A Polish postcode is two digits, a hyphen and three digits, so four digits in a row do not
  // fit.
  EXPECT_EQ(cfhost::findPostcode(*cfhost::postalFormat("PL"), "Warszawa 1234").start,
            std::string::npos);
  // With the format for HK a house number such as 12 must not be taken for a postcode.
  EXPECT_EQ(cfhost::findPostcode(*cfhost::postalFormat("HK"), "12 Nathan Road").start,
            std::string::npos);
}

}  // namespace
