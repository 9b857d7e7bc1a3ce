// The contact put together from a card's labelled lines: which line gives
// which value, labels carried to their numbers, address lines as one
// address (across lines of other fields until it has its place), FN never
// filled from the company, the evidence of each value, and a UID that only
// the lines' text decides.
#include "reader/host/contact_builder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cardfields/cardfields.h"
#include "reader/output/result.h"

namespace {

using cfhost::ContactLine;
using cfhost::Source;

ContactLine line(const char* text, uint16_t code, int block = 0,
                 Source source = Source::kLibrary) {
  return ContactLine{text, code, block, source};
}

cfhost::Contact build(const std::vector<ContactLine>& lines, const char* region = "") {
  return cfhost::buildContact(lines, cfhost::ContactContext{"", region});
}

TEST(ContactBuilder, EachLineGivesTheValueOfItsKind) {
  const cfhost::Contact c = build({
      line("VICTORIA HARBOUR TRADING LIMITED", FIELD_COMPANY),
      line("Kelvin Wong", FIELD_NAME),
      line("Regional Manager", FIELD_TITLE),
      line("Unit 1203, 12/F, Tower 2, Lippo Centre", FIELD_ADDRESS, 1),
      line("89 Queensway, Admiralty, Hong Kong", FIELD_UNASSIGNED, 1),
      line("Tel: 852-2345-6789", FIELD_TEL, 1),
      line("Fax", FIELD_UNASSIGNED, 1),
      line("852-2345-678O", FIELD_TEL, 1),
      line("kelvin.wong@vhtrading.com.hk | www.vhtrading.com.hk/en/", FIELD_EMAIL, 1),
      line("linkedin.com/in/kelvin-wong", FIELD_UNASSIGNED, 1),
      line("vhtrading.com.hk", FIELD_UNASSIGNED, 1),
      line("Since 1988", FIELD_UNASSIGNED, 2),
  });
  EXPECT_EQ(c.organisation.value, "VICTORIA HARBOUR TRADING LIMITED");
  EXPECT_EQ(c.name.formatted, "Kelvin Wong");
  EXPECT_EQ(c.title.value, "Regional Manager");
  // The unlabelled second line continues the address.
  ASSERT_EQ(c.addresses.size(), 1u);
  EXPECT_EQ(c.addresses[0].lines,
            (std::vector<std::string>{"Unit 1203, 12/F, Tower 2, Lippo Centre",
                                      "89 Queensway, Admiralty, Hong Kong"}));
  // The label the library split off carries to its number, unread as it is.
  ASSERT_EQ(c.phones.size(), 2u);
  EXPECT_EQ(c.phones[0].type, cfhost::PhoneType::kVoice);
  EXPECT_EQ(c.phones[1].type, cfhost::PhoneType::kFax);
  EXPECT_EQ(c.phones[1].printed, "852-2345-678O");
  ASSERT_EQ(c.emails.size(), 1u);
  EXPECT_EQ(c.emails[0].address, "kelvin.wong@vhtrading.com.hk");
  // The path stays.
  EXPECT_EQ(c.urls[0].url, "www.vhtrading.com.hk/en/");
  ASSERT_EQ(c.profiles.size(), 1u);
  EXPECT_EQ(c.profiles[0].service, "linkedin");
  // A bare domain line is a web address, the e-mail's domain or not.
  ASSERT_EQ(c.urls.size(), 2u);
  EXPECT_EQ(c.urls[1].url, "vhtrading.com.hk");
  // Only the lines no value took are notes; the label line is not one.
  EXPECT_EQ(c.notes, std::vector<std::string>{"Since 1988"});
}

TEST(ContactBuilder, ASchemeTheFindersSplitOffJoinsItsAddress) {
  const cfhost::Contact c = build({line("https://", FIELD_UNASSIGNED),
                                   line("www.alpen.de", FIELD_URL),
                                   line("© https://", FIELD_UNASSIGNED),
                                   line("www.bergmann.de/en", FIELD_URL),
                                   line("http://", FIELD_UNASSIGNED)});
  ASSERT_EQ(c.urls.size(), 2u);
  EXPECT_EQ(c.urls[0].url, "https://www.alpen.de");
  EXPECT_EQ(c.urls[1].url, "https://www.bergmann.de/en");
  // A scheme before no address is a note.
  EXPECT_EQ(c.notes, std::vector<std::string>{"http://"});
}

TEST(ContactBuilder, ALineThatIsOnlyAWebValueIsThatValue) {
  const cfhost::Contact c = build({line("github.com/georghuber", FIELD_COMPANY),
                                   line("Twitter: @jorg_kruger", FIELD_NAME),
                                   line("coralcoast.net.au", FIELD_ADDRESS),
                                   line("Georg Huber", FIELD_NAME),
                                   line("Acme.com Inc.", FIELD_COMPANY)});
  EXPECT_EQ(c.name.formatted, "Georg Huber");
  EXPECT_EQ(c.organisation.value, "Acme.com Inc.");
  EXPECT_TRUE(c.addresses.empty());
  ASSERT_EQ(c.urls.size(), 1u);
  EXPECT_EQ(c.urls[0].url, "coralcoast.net.au");
  ASSERT_EQ(c.profiles.size(), 2u);
  EXPECT_EQ(c.profiles[0].service, "github");
  EXPECT_EQ(c.profiles[1].service, "x");
}

TEST(ContactBuilder, AHandleAloneTakesTheServiceOfTheLineBesideIt) {
  const cfhost::Contact named = build({line("Georg Huber", FIELD_NAME),
                                       line("Instagram", FIELD_UNASSIGNED),
                                       line("@huber_design", FIELD_UNASSIGNED)});
  ASSERT_EQ(named.profiles.size(), 1u);
  EXPECT_EQ(named.profiles[0].service, "instagram");
  EXPECT_EQ(named.profiles[0].user, "huber_design");
  // Without a line that names the service the handle is no profile.
  const cfhost::Contact unnamed = build({line("Georg Huber", FIELD_NAME),
                                         line("@huber_design", FIELD_UNASSIGNED)});
  EXPECT_TRUE(unnamed.profiles.empty());
}

TEST(ContactBuilder, WebAddressesSettledAfterTheRepairs) {
  const cfhost::Contact c = build({
      line("Lukas Steiner", FIELD_NAME),
      line("I.steiner@wienerwald.corn", FIELD_EMAIL),
      line("pampa.net.br", FIELD_UNASSIGNED),
      line("https://pampa.net.br/", FIELD_URL),
      line("www.kookaburralogisti", FIELD_URL),
      line("wienerwald.com", FIELD_UNASSIGNED),
  });
  // The e-mail address repaired by the name and the web host.
  ASSERT_EQ(c.emails.size(), 1u);
  EXPECT_EQ(c.emails[0].address, "l.steiner@wienerwald.com");
  EXPECT_EQ(c.emails[0].evidence.source, Source::kRepair);
  // One address for one host and path, the fuller; none without a suffix.
  std::vector<std::string> urls;
  for (const cfhost::WebAddress& w : c.urls) urls.push_back(w.url);
  EXPECT_EQ(urls, (std::vector<std::string>{"https://pampa.net.br/", "wienerwald.com"}));
}

TEST(ContactBuilder, ABrokenEmailAddressIsNoAddressLine) {
  const cfhost::Contact c = build({line("Katarzyna Dąbrowska", FIELD_NAME),
                                   line("pl. Grunwaldzki 186", FIELD_ADDRESS),
                                   line("k.dabrowskaQodra.pl", FIELD_ADDRESS),
                                   line("19-573 Gdańsk", FIELD_ADDRESS),
                                   line("xyzQunknown.pl", FIELD_UNASSIGNED),
                                   line("aquarium-berlin.de", FIELD_UNASSIGNED),
                                   line("www.odra.pl", FIELD_URL)});
  // A word that only looks broken and is a web address stays one.
  ASSERT_EQ(c.urls.size(), 2u);
  EXPECT_EQ(c.urls[1].url, "aquarium-berlin.de");
  ASSERT_EQ(c.emails.size(), 1u);
  EXPECT_EQ(c.emails[0].address, "k.dabrowska@odra.pl");
  EXPECT_EQ(c.emails[0].evidence.source, Source::kRepair);
  // The address around it is one.
  ASSERT_EQ(c.addresses.size(), 1u);
  EXPECT_EQ(c.addresses[0].lines,
            (std::vector<std::string>{"pl. Grunwaldzki 186", "19-573 Gdańsk"}));
  EXPECT_EQ(c.notes, std::vector<std::string>{"xyzQunknown.pl"});
}

// The name rebuilds an address before the web host repairs its domain; a
// broken address the name rebuilt is not added again as mended.
TEST(ContactBuilder, AddressesTheNameRebuildsAreRepairedOnce) {
  const cfhost::Contact c = build({line("Luiza Costa", FIELD_NAME),
                                   line("| costaQcerrado.com.br", FIELD_UNASSIGNED),
                                   line("www.cerrado.com.br", FIELD_URL)});
  std::vector<std::string> emails;
  for (const cfhost::EmailAddress& e : c.emails) emails.push_back(e.address);
  EXPECT_EQ(emails, std::vector<std::string>{"l.costa@cerrado.com.br"});
  const cfhost::Contact peter = build({line("Peter Ng", FIELD_NAME),
                                       line("Pearl River Properties Ltd", FIELD_COMPANY),
                                       line("peter @peaririverproperties.com hk", FIELD_UNASSIGNED),
                                       line("www.pearlriverproperties.com.hk", FIELD_URL)});
  ASSERT_EQ(peter.emails.size(), 1u);
  EXPECT_EQ(peter.emails[0].address, "peter@pearlriverproperties.com.hk");
}

// A web line that reads like a broken e-mail address ("atlantique" holds a
// "q") waits for the repairs, and is settled with the others: one address.
TEST(ContactBuilder, AWebLineWaitingForTheRepairsIsSettledWithTheOthers) {
  const cfhost::Contact c = build({line("sales@atlantique.fr", FIELD_EMAIL),
                                   line("http://", FIELD_UNASSIGNED),
                                   line("www.atlantique.fr", FIELD_URL)});
  std::vector<std::string> urls;
  for (const cfhost::WebAddress& w : c.urls) urls.push_back(w.url);
  EXPECT_EQ(urls, std::vector<std::string>{"http://www.atlantique.fr"});
}

TEST(ContactBuilder, AddressesEndAtAnotherFieldOrBlock) {
  const cfhost::Contact c = build({
      line("Via Roma 45", FIELD_ADDRESS),
      line("20121 Milano (MI)", FIELD_ADDRESS),
      line("Tel. +39 02 1234 5678", FIELD_TEL),
      line("Corso Italia 2", FIELD_ADDRESS, 1),
      line("Quality since 1950, always", FIELD_UNASSIGNED, 2),
  });
  ASSERT_EQ(c.addresses.size(), 2u);
  EXPECT_EQ(c.addresses[0].lines.size(), 2u);
  EXPECT_EQ(c.addresses[1].lines, std::vector<std::string>{"Corso Italia 2"});
  // A line of another block does not continue an address.
  EXPECT_EQ(c.notes, std::vector<std::string>{"Quality since 1950, always"});
}

// Lines of other fields between the lines of one address: a second column
// the recognizer read beside it, a misread e-mail address, a founding year.
TEST(ContactBuilder, AnAddressGoesOnAcrossOtherFieldsUntilItHasItsPlace) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::vector<ContactLine> lines;
    const char* region;
    std::vector<Lines> addresses;
    Lines notes;
  };
  const Case cases[] = {
      // A second column: the street, a number, the place, a web address.
      {{line("Gewerbering 62", FIELD_ADDRESS), line("T +49 40 6621 6237", FIELD_TEL),
        line("57121 Hamburg", FIELD_ADDRESS), line("http://www.nordlicht.com", FIELD_URL)},
       "DE",
       {{"Gewerbering 62", "57121 Hamburg"}},
       {}},
      // The country after the place, and a founding year that is no part.
      {{line("Friedrichstraße 159", FIELD_ADDRESS),
        line("lars.becker@nordlicht.de", FIELD_EMAIL), line("08490 Köln", FIELD_ADDRESS),
        line("www.nordlicht.de", FIELD_URL), line("Deutschland", FIELD_ADDRESS),
        line("Qualität seit 1952", FIELD_UNASSIGNED)},
       "DE",
       {{"Friedrichstraße 159", "08490 Köln", "Deutschland"}},
       {"Qualität seit 1952"}},
      // A house number that another country's pattern reads as a postcode.
      {{line("Damrak 125", FIELD_ADDRESS), line("bram@noordzee.nl", FIELD_EMAIL),
        line("4996 AN Den Haag", FIELD_ADDRESS)},
       "NL",
       {{"Damrak 125", "4996 AN Den Haag"}},
       {}},
      // An address with its place is whole: the next street is another.
      {{line("Hauptstraße 1", FIELD_ADDRESS), line("10115 Berlin", FIELD_ADDRESS),
        line("jan@example.de", FIELD_EMAIL), line("Marktplatz 2", FIELD_ADDRESS),
        line("80331 München", FIELD_ADDRESS)},
       "DE",
       {{"Hauptstraße 1", "10115 Berlin"}, {"Marktplatz 2", "80331 München"}},
       {}},
      // A title in the second column; a name or company line ends an
      // address, place or none.
      {{line("236, allée des Tilleuls", FIELD_ADDRESS),
        line("Ingénieur Commercial", FIELD_TITLE), line("55558 Bordeaux", FIELD_ADDRESS)},
       "FR",
       {{"236, allée des Tilleuls", "55558 Bordeaux"}},
       {}},
      {{line("Via Roma 1", FIELD_ADDRESS), line("Mario Rossi", FIELD_NAME),
        line("20121 Milano", FIELD_ADDRESS), line("Corso Italia 2", FIELD_ADDRESS),
        line("Rossi Srl", FIELD_COMPANY), line("10121 Torino", FIELD_ADDRESS)},
       "IT",
       {{"Via Roma 1"}, {"20121 Milano", "Corso Italia 2"}, {"10121 Torino"}},
       {}},
      // Icons the recognizer read before the lines are no part of them.
      {{line("© 132 rue du Faubourg Saint-Honoré", FIELD_ADDRESS),
        line("@ 52070 Lyon", FIELD_ADDRESS)},
       "FR",
       {{"132 rue du Faubourg Saint-Honoré", "52070 Lyon"}},
       {}},
      // Icons read as letters, a line the recognizer cut at a comma, the
      // recognizer's "°" for "º" and "B" for "ß", and a postcode's O for a
      // zero where the format has none: the lines as printed.
      {{line("e Itaim Bibi - São Paulo - SP", FIELD_ADDRESS),
        line("0 CEP 01310-100", FIELD_ADDRESS)},
       "BR",
       {{"Itaim Bibi - São Paulo - SP", "CEP 01310-100"}},
       {}},
      {{line("Kärntner Straße 45", FIELD_ADDRESS), line(", 1200 Wien", FIELD_ADDRESS)},
       "AT",
       {{"Kärntner Straße 45, 1200 Wien"}},
       {}},
      {{line("MariahilferstraBe 157/1", FIELD_ADDRESS), line("A-1010 Wien", FIELD_ADDRESS)},
       "AT",
       {{"Mariahilferstraße 157/1", "A-1010 Wien"}},
       {}},
      {{line("C/ Gran Vía 51, 7°", FIELD_ADDRESS), line("28013 Madrid", FIELD_ADDRESS)},
       "ES",
       {{"C/ Gran Vía 51, 7º", "28013 Madrid"}},
       {}},
      {{line("18 Avenue SW", FIELD_ADDRESS), line("‘Toronto, ON R4T 6HO", FIELD_ADDRESS)},
       "CA",
       {{"18 Avenue SW", "Toronto, ON R4T 6H0"}},
       {}},
      // A scrap the recognizer cut from a line is no address line; a floor
      // and a region in capitals are.
      {{line("Storgatan 51", FIELD_ADDRESS), line("Str", FIELD_ADDRESS),
        line("Box 206", FIELD_ADDRESS), line("296 78 Malmö", FIELD_ADDRESS)},
       "SE",
       {{"Storgatan 51", "Box 206", "296 78 Malmö"}},
       {"Str"}},
      {{line("4-4-20 Umeda, Kita-ku", FIELD_ADDRESS), line("2F", FIELD_ADDRESS),
        line("Osaka 530-0001", FIELD_ADDRESS)},
       "JP",
       {{"4-4-20 Umeda, Kita-ku", "2F", "Osaka 530-0001"}},
       {}},
      {{line("350 Fifth Avenue", FIELD_ADDRESS), line("New York", FIELD_ADDRESS),
        line("NY", FIELD_ADDRESS), line("10118", FIELD_ADDRESS)},
       "US",
       {{"350 Fifth Avenue", "New York", "NY", "10118"}},
       {}},
      // A telephone label and its number, whole or cut, is no address
      // line; a box, an office and a postcode with a label's letters are.
      {{line("Unit 359, 28/F, Grand Plaza", FIELD_ADDRESS), line("M 4852 9618 7333", FIELD_ADDRESS),
        line("89 Hung To Road, Kwun Tong", FIELD_ADDRESS), line("Mobile +81 80-1", FIELD_ADDRESS)},
       "HK",
       {{"Unit 359, 28/F, Grand Plaza", "89 Hung To Road, Kwun Tong"}},
       {"M 4852 9618 7333", "Mobile +81 80-1"}},
      {{line("Rua Augusta, 12", FIELD_ADDRESS), line("Escritório 474", FIELD_ADDRESS),
        line("P.O. Box 12", FIELD_ADDRESS), line("CEP 01310-100", FIELD_ADDRESS)},
       "BR",
       {{"Rua Augusta, 12", "Escritório 474", "P.O. Box 12", "CEP 01310-100"}},
       {}},
      // Lines of other fields labelled as address lines are left out.
      {{line("Calle de Alcalá, 99", FIELD_ADDRESS),
        line("j.sanchezOcantabrico.es", FIELD_ADDRESS), line("17867 Málaga", FIELD_ADDRESS),
        line("1975'ten beri", FIELD_ADDRESS), line("ISO 9001 Certified", FIELD_ADDRESS)},
       "ES",
       {{"Calle de Alcalá, 99", "17867 Málaga"}},
       {"j.sanchezOcantabrico.es", "1975'ten beri", "ISO 9001 Certified"}},
  };
  for (const Case& k : cases) {
    const cfhost::Contact c = build(k.lines, k.region);
    std::vector<Lines> addresses;
    for (const cfhost::PostalAddress& a : c.addresses) addresses.push_back(a.lines);
    EXPECT_EQ(addresses, k.addresses) << k.lines.front().text;
    EXPECT_EQ(c.notes, k.notes) << k.lines.front().text;
  }
  // The address that went on has its parts from all its lines.
  const cfhost::Contact c = build(cases[0].lines, "DE");
  ASSERT_EQ(c.addresses.size(), 1u);
  EXPECT_EQ(c.addresses[0].street, "Gewerbering 62");
  EXPECT_EQ(c.addresses[0].postcode, "57121");
  EXPECT_EQ(c.addresses[0].locality, "Hamburg");
}

TEST(ContactBuilder, NoNameGivesNoFormattedName) {
  const cfhost::Contact c = build({line("Acme, Inc.", FIELD_COMPANY),
                                   line("info@acme.com", FIELD_EMAIL)});
  EXPECT_TRUE(c.name.empty());
  EXPECT_TRUE(c.name.formatted.empty());
  EXPECT_EQ(c.organisation.value, "Acme, Inc.");
}

TEST(ContactBuilder, EvidenceFollowsTheSourceAndTheValue) {
  for (Source s : {Source::kCard, Source::kLibrary, Source::kHostRule, Source::kBoth,
                   Source::kRepair}) {
    const cfhost::Contact c = build({line("Jane Doe", FIELD_NAME, 0, s),
                                     line("Phone: call us", FIELD_TEL, 0, s),
                                     line("jane@acme.com", FIELD_EMAIL, 0, s)});
    EXPECT_EQ(c.name.evidence.source, s);
    EXPECT_DOUBLE_EQ(c.emails[0].evidence.confidence, cfhost::sourceConfidence(s));
    // A number the library could not read is less sure than its line.
    EXPECT_TRUE(c.phones.empty() || c.phones[0].evidence.confidence <
                                        cfhost::sourceConfidence(s));
  }
  EXPECT_GT(cfhost::sourceConfidence(Source::kBoth), cfhost::sourceConfidence(Source::kLibrary));
  EXPECT_GT(cfhost::sourceConfidence(Source::kLibrary),
            cfhost::sourceConfidence(Source::kHostRule));
  EXPECT_GT(cfhost::sourceConfidence(Source::kHostRule),
            cfhost::sourceConfidence(Source::kRepair));
}

TEST(ContactBuilder, LineSourcesFromTheLabelHistory) {
  // first labelling, after the finders, final; given, repaired.
  cfhost::LabelHistory h;
  h.first = {FIELD_TEL, FIELD_UNASSIGNED, FIELD_UNASSIGNED, FIELD_UNASSIGNED, FIELD_NAME,
             FIELD_NAME};
  h.library = {FIELD_TEL, FIELD_EMAIL, FIELD_UNASSIGNED, FIELD_UNASSIGNED, FIELD_NAME,
               FIELD_NAME};
  h.given = {false, false, false, false, true, false};
  h.repaired = {false, false, false, false, false, true};
  const uint16_t final[] = {FIELD_TEL, FIELD_EMAIL, FIELD_URL, FIELD_UNASSIGNED, FIELD_NAME,
                            FIELD_NAME};
  const Source expected[] = {Source::kBoth,     Source::kLibrary, Source::kHostRule,
                             Source::kHostRule, Source::kCard,    Source::kRepair};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(cfhost::labelSource(h, i, final[i]), expected[i]) << i;
  }
}

TEST(ContactBuilder, TheUidIsTheLinesText) {
  const std::vector<ContactLine> a = {line("Jane Doe", FIELD_NAME),
                                      line("jane@acme.com", FIELD_EMAIL)};
  std::vector<ContactLine> relabelled = a;
  relabelled[0].code = FIELD_TITLE;
  relabelled[1].block = 3;
  std::vector<ContactLine> other = a;
  other[0].text = "Jane Dое";  // Cyrillic letters
  const std::string uid = cfhost::contactUid(a);
  EXPECT_EQ(uid.substr(0, 9), "urn:uuid:");
  EXPECT_EQ(uid.size(), 9u + 36u);
  EXPECT_EQ(uid[9 + 14], '5');  // name-based, SHA-1
  EXPECT_EQ(cfhost::contactUid(relabelled), uid);
  EXPECT_NE(cfhost::contactUid(other), uid);
  EXPECT_EQ(build(a).uid, uid);
  // The lines' order and their breaks are content too.
  EXPECT_NE(cfhost::contactUid({a[1], a[0]}), uid);
  EXPECT_NE(cfhost::contactUid({line("Jane Doe jane@acme.com", FIELD_NAME)}),
            cfhost::contactUid({line("Jane Doe", FIELD_NAME), line("jane@acme.com", 0)}));
}

}  // namespace
