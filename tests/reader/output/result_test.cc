// The output writers: the summary, the text table, the vCard and the
// batch record.
#include "reader/output/result.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cardfields/cardfields.h"
#include "reader/card/json_text.h"
#include "reader/output/contact_json.h"
#include "reader/output/vcard.h"

namespace {

// Builds a card of ten lines, among them two address lines, two telephone lines and one unassigned
// line, and derives the contact from them. The fax number comes out without a normalised form, so
// the writers' handling of numbers known only as printed is covered too.
cfhost::CardResult sample() {
  cfhost::CardResult r;
  auto add = [&](const char* text, uint16_t code) {
    cfhost::OutLine l;
    l.text = text;
    l.code = code;
    r.lines.push_back(l);
  };
  add("ROSSI & FIGLI S.p.A.", FIELD_COMPANY);
  add("Marco Bianchi", FIELD_NAME);
  add("Direttore Commerciale", FIELD_TITLE);
  add("Via Roma 45", FIELD_ADDRESS);
  add("20121 Milano (MI)", FIELD_ADDRESS);
  add("Tel. +39 02 1234 5678", FIELD_TEL);
  add("Fax: 1555)123-4568", FIELD_TEL2);
  add("Mail: m.bianchi@rossiefigli.it", FIELD_EMAIL);
  add("www.rossiefigli.it", FIELD_URL);
  add("Since 1950; quality, always", FIELD_UNASSIGNED);
  // contactOf reads the lines, so it runs after the last add. A test that changes r.lines
  // afterwards leaves the contact as it was here.
  r.contact = cfhost::contactOf(r);
  return r;
}

TEST(Result, SummarisesTheFields) {
  const cfhost::Summary s = sample().summary();
  EXPECT_EQ(s.name, "Marco Bianchi");
  EXPECT_EQ(s.title, "Direttore Commerciale");
  EXPECT_EQ(s.company, "ROSSI & FIGLI S.p.A.");
  EXPECT_EQ(s.telephones, (std::vector<std::string>{"Tel. +39 02 1234 5678",
                                                    "Fax: 1555)123-4568"}));
  EXPECT_EQ(s.address, (std::vector<std::string>{"Via Roma 45", "20121 Milano (MI)"}));
  EXPECT_EQ(s.other.size(), 1u);
}

// Labels fill a column of nine characters ("Name" and five blanks), and further lines of the same
// part are indented by nine. A number with a normalised form is followed by the printed one in
// parentheses; one without shows the printed form alone.
TEST(Result, WritesAnAlignedTable) {
  EXPECT_EQ(cfhost::toText(sample()),
            "Name     Marco Bianchi\n"
            "         given Marco; family Bianchi\n"
            "Title    Direttore Commerciale\n"
            "Company  ROSSI & FIGLI S.p.A.\n"
            "Tel      voice +390212345678  (+39 02 1234 5678)\n"
            "         fax   1555)123-4568\n"
            "E-mail   m.bianchi@rossiefigli.it\n"
            "Web      www.rossiefigli.it\n"
            "Address  Via Roma 45\n"
            "         20121 Milano (MI)\n"
            "         street Via Roma 45; postcode 20121; locality Milano; region MI\n"
            "Other    Since 1950; quality, always\n");
}

TEST(Result, WritesAVCard4) {
  const cfhost::CardResult r = sample();
  // The ADR line breaks after the M of MI because that is its 75th octet; the blank that opens the
  // next line belongs to the fold, not to the region. Commas and semicolons in a text value are
  // escaped, while the bare semicolons of N and ADR separate components and stay even where one is
  // empty.
  EXPECT_EQ(cfhost::toVCard(r),
            "BEGIN:VCARD\r\n"
            "VERSION:4.0\r\n"
            "UID:" + r.contact.uid + "\r\n"
            "FN:Marco Bianchi\r\n"
            "N:Bianchi;Marco;;;\r\n"
            "ORG:ROSSI & FIGLI S.p.A.\r\n"
            "TITLE:Direttore Commerciale\r\n"
            "TEL;TYPE=work,voice;VALUE=uri:tel:+390212345678\r\n"
            "TEL;TYPE=work,fax;VALUE=text:1555)123-4568\r\n"
            "EMAIL;TYPE=work:m.bianchi@rossiefigli.it\r\n"
            "URL;TYPE=work:http://www.rossiefigli.it\r\n"
            "ADR;TYPE=work;LABEL=\"Via Roma 45^n20121 Milano (MI)\":;;Via Roma 45;Milano;M\r\n"
            " I;20121;\r\n"
            "NOTE:Since 1950\\; quality\\, always\r\n"
            "END:VCARD\r\n");
}

TEST(Result, VCardWritesEveryPartOfTheContact) {
  cfhost::Contact c;
  c.uid = "urn:uuid:00000000-0000-5000-8000-000000000000";
  c.name.formatted = "Ing. Petr Novák, Ph.D.";
  c.name.family = {"Novák"};
  c.name.given = {"Petr"};
  c.name.prefixes = {"Ing."};
  c.name.suffixes = {"Ph.D."};
  c.organisation.value = "Vltava Systems, s.r.o.";
  c.department.value = "Sales; East";
  c.title.value = "Head of Sales";
  c.role.value = "Key accounts";
  cfhost::Phone mobile;
  mobile.type = cfhost::PhoneType::kCell;
  mobile.e164 = "+420601234567";
  c.phones = {mobile};
  // Each profile is written twice, as SOCIALPROFILE and as X-SOCIALPROFILE. With a link, the value
  // is the link; without one, the user name is the value, marked VALUE=text in the first of the
  // two, and its colon stands unescaped.
  c.profiles = {{"linkedin", "petr-novak", "linkedin.com/in/petr-novak", {}},
                {"wechat", "petr:n", "", {}}};
  cfhost::PostalAddress a;
  // The accented letters set octets and characters apart: ř, í and ě take two octets each and the
  // street occurs twice, so the first ADR line has 69 characters but exactly 75 octets.
  a.street = "Na Příkopě 12";
  a.postcode = "110 00";
  a.locality = "Praha 1";
  a.country = "Czechia";
  a.lines = {"Na Příkopě 12", "110 00 Praha 1"};
  c.addresses = {a};
  EXPECT_EQ(cfhost::contactVCard(c),
            "BEGIN:VCARD\r\n"
            "VERSION:4.0\r\n"
            "UID:urn:uuid:00000000-0000-5000-8000-000000000000\r\n"
            "FN:Ing. Petr Novák\\, Ph.D.\r\n"
            "N:Novák;Petr;;Ing.;Ph.D.\r\n"
            "ORG:Vltava Systems\\, s.r.o.;Sales\\; East\r\n"
            "TITLE:Head of Sales\r\n"
            "ROLE:Key accounts\r\n"
            "TEL;TYPE=work,cell;VALUE=uri:tel:+420601234567\r\n"
            "SOCIALPROFILE;SERVICE-TYPE=LinkedIn;USERNAME=petr-novak:http://linkedin.com\r\n"
            " /in/petr-novak\r\n"
            "X-SOCIALPROFILE;TYPE=linkedin:http://linkedin.com/in/petr-novak\r\n"
            "SOCIALPROFILE;VALUE=text;SERVICE-TYPE=WeChat:petr:n\r\n"
            "X-SOCIALPROFILE;TYPE=wechat:petr:n\r\n"
            "ADR;TYPE=work;LABEL=\"Na Příkopě 12^n110 00 Praha 1\":;;Na Příkopě 12;P\r\n"
            " raha 1;;110 00;Czechia\r\n"
            "END:VCARD\r\n");
}

TEST(Result, VCardNeverPutsTheCompanyInPlaceOfTheName) {
  cfhost::CardResult r;
  cfhost::OutLine l;
  l.text = "Acme, Inc.; Widgets";
  l.code = FIELD_COMPANY;
  r.lines.push_back(l);
  r.contact = cfhost::contactOf(r);
  const std::string v = cfhost::toVCard(r);
  // FN is a required property of vCard 4.0, so it is written with an empty value rather than left
  // out; the company goes to ORG.
  EXPECT_NE(v.find("\r\nFN:\r\n"), std::string::npos) << v;
  EXPECT_NE(v.find("\r\nORG:Acme\\, Inc.\\; Widgets\r\n"), std::string::npos) << v;
  // The CRLF in the pattern matters: a bare "N:" would also be found in "VERSION:" and "FN:".
  EXPECT_EQ(v.find("\r\nN:"), std::string::npos) << v;  // no name to split
  cfhost::CardResult empty;
  EXPECT_NE(cfhost::toVCard(empty).find("FN:\r\n"), std::string::npos);
}

// vcardTel gives the part of the line after "TEL;". A number with an e164 form becomes a tel: URI,
// with ;ext= when there is an extension; an empty e164 falls back to the printed text, where
// commas and semicolons are escaped.
TEST(Result, VCardTelephoneValues) {
  auto phone = [](cfhost::PhoneType type, const char* printed, const char* e164,
                  const char* extension) {
    cfhost::Phone p;
    p.type = type;
    p.printed = printed;
    p.e164 = e164;
    p.extension = extension;
    return p;
  };
  using T = cfhost::PhoneType;
  struct Case {
    cfhost::Phone phone;
    const char* value;
  } cases[] = {
      {phone(T::kVoice, "+44 (0)20 7946 0958", "+442079460958", ""),
       "TYPE=work,voice;VALUE=uri:tel:+442079460958"},
      {phone(T::kCell, "06 12 34 56 78", "+33612345678", ""),
       "TYPE=work,cell;VALUE=uri:tel:+33612345678"},
      {phone(T::kVoice, "+1 555 123 4567 x 89", "+15551234567", "89"),
       "TYPE=work,voice;VALUE=uri:tel:+15551234567;ext=89"},
      {phone(T::kFax, "(212) 555 12 35", "", ""), "TYPE=work,fax;VALUE=text:(212) 555 12 35"},
      {phone(T::kPager, "852-2345-678O", "", ""), "TYPE=work,pager;VALUE=text:852-2345-678O"},
      {phone(T::kVoice, "12, 34; 56", "", ""), "TYPE=work,voice;VALUE=text:12\\, 34\\; 56"},
  };
  for (const auto& k : cases) EXPECT_EQ(cfhost::vcardTel(k.phone), k.value) << k.phone.printed;
}

TEST(Result, VCardFoldsAt75OctetsOutsideUtf8Sequences) {
  const std::string plain(160, 'a');
  const std::string folded = cfhost::vcardFold(plain);
  // The blank that opens a continuation counts towards its 75 octets, so 160 letters are cut into
  // 75, 74 and 11.
  EXPECT_EQ(folded, plain.substr(0, 75) + "\r\n " + plain.substr(75, 74) + "\r\n " +
                        plain.substr(149) + "\r\n");
  // "é" is two octets; a fold never cuts one in half.
  std::string accents = std::string(74, 'a') + "\xC3\xA9" + "b";
  // After 74 letters the é would take octets 75 and 76, so the fold comes one octet early and
  // moves it whole to the next line. The b is in a literal of its own because \xA9b would be read
  // as a single hex escape.
  EXPECT_EQ(cfhost::vcardFold(accents), std::string(74, 'a') + "\r\n \xC3\xA9" + "b\r\n");
  EXPECT_EQ(cfhost::vcardEscape("a\\b,c;d\ne"), "a\\\\b\\,c\\;d\\ne");
  // Parameter values are quoted only when they must be, with RFC 6868's
  // escapes inside the quotes.
  EXPECT_EQ(cfhost::vcardParam("plain-value"), "plain-value");
  EXPECT_EQ(cfhost::vcardParam("a:b"), "\"a:b\"");
  EXPECT_EQ(cfhost::vcardParam("x^\"y\"\nz"), "\"x^^^'y^'^nz\"");
}

// The batch record written directly against the JSON library's dump of
// the same record.
std::string libraryRecord(const cfhost::CardResult& r, uint64_t line) {
  // ordered_json keeps members in the order they are inserted, where the plain json type sorts
  // them by key; "line" therefore comes first and toJson's members follow in their own order.
  nlohmann::ordered_json record;
  record["line"] = line;
  const nlohmann::ordered_json j = cfhost::toJson(r);
  for (auto it = j.begin(); it != j.end(); ++it) record[it.key()] = *it;
  return record.dump();
}

TEST(JsonRecord, WritesTheBytesOfTheLibrarysDump) {
  cfhost::CardResult r = sample();
  r.region = "IT";
  r.lines[0].keywords = cfhost::LineKeywords{{"S.p.A."}, 1, 3};
  r.lines[3].text = "quote \" backslash \\ tab \t cr \r lf \n ff \f bs \b";
  // The NUL is added as a character, since a literal taken as const char* would end at it.
  r.lines[4].text = std::string("nul ") + '\0' + " \x01 \x1F \x7F end";
  r.lines[5].text = "Stra\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x93\x9E";
  r.lines[6].code = 4242;  // a code without a name
  r.lines[6].box = {-5, 0, 32767, -32768};
  r.steps = {{cfhost::Step::kEMail, 1, 1}, {cfhost::Step::kKeys, 2, 5}};
  r.warnings = {"blocks[0].lines[1].text: \"\xE2\x82\xAC\" is not in code page 1250"};
  // The contact's members: every kind of value, doubles of all shapes.
  r.languageChoice = {"auto", "it", "calling-code", "+39", false};
  r.contact.name.evidence.confidence = 1.0;
  r.contact.name.prefixes = {"Dott."};
  r.contact.emails[0].evidence.confidence = 0.0;
  r.contact.profiles = {{"x", "jane\"doe", "", {cfhost::Source::kRepair, 0.07}},
                        {"linkedin", "j", "linkedin.com/in/j", {cfhost::Source::kBoth, 0.95}}};
  r.contact.addresses[0].lines.push_back("Stra\xC3\x9F" "e");
  r.contact.department = {"Vendite", {cfhost::Source::kCard, 0.9}};
  for (const char* id : {"", "card-\xC3\xA9"}) {
    r.id = id;
    std::string out = "kept";
    // The line number is above 2^53 and has no exact double: passed through one, it would come out
    // as 18446744073709552.
    ASSERT_TRUE(cfhost::appendJsonRecord(r, 18446744073709551ull, out));
    EXPECT_EQ(out, "kept" + libraryRecord(r, 18446744073709551ull));
  }
  cfhost::CardResult empty;
  std::string out;
  ASSERT_TRUE(cfhost::appendJsonRecord(empty, 1, out));
  EXPECT_EQ(out, libraryRecord(empty, 1));
}

TEST(JsonRecord, RefusesWhatTheLibrarysDumpRefuses) {
  // Byte strings from pieces of valid and broken UTF-8; the library's dump
  // throws exactly where the direct writer says no, and otherwise they agree.
  const std::vector<std::string> pieces = {
      "a", " ", "\"", "\\", "\x01", "\x7F", "\xC2\xA9", "\xC0\x80", "\xC1\xBF",
      "\xDF\xBF", "\xE0\xA0\x80", "\xE0\x9F\xBF", "\xED\x9F\xBF", "\xED\xA0\x80",
      "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF0\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF",
      "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\x80", "\xBF", "\xC2", "\xE2\x82",
      "\xF0\x9F\x93", "\xFE", "\xFF"};
  // The fixed seed makes mt19937 yield the same strings in each run, so a failing round can be
  // found again by its number.
  std::mt19937 rng(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int n = 1 + static_cast<int>(rng() % 5);
    // Broken pieces can join into a valid character, such as "\xC2" followed by "\x80", so
    // validity belongs to the whole string and not to its pieces.
    for (int k = 0; k < n; ++k) text += pieces[rng() % pieces.size()];
    std::string direct;
    const bool ok = cfhost::appendJsonString(direct, text);
    std::string dumped;
    bool dumpOk = true;
    try {
      dumped = nlohmann::ordered_json(text).dump();
    } catch (const nlohmann::json::type_error&) {
      dumpOk = false;
    }
    ASSERT_EQ(ok, dumpOk) << round;
    if (ok) EXPECT_EQ(direct, dumped) << round;
  }
  cfhost::CardResult r = sample();
  r.lines[2].text = "bad \xC3";
  std::string out;
  EXPECT_FALSE(cfhost::appendJsonRecord(r, 1, out));
  EXPECT_THROW(libraryRecord(r, 1), nlohmann::json::type_error);
  // A text of the contact alone.
  cfhost::CardResult contactOnly = sample();
  contactOnly.contact.notes.push_back("bad \xC3");
  out.clear();
  EXPECT_FALSE(cfhost::appendJsonRecord(contactOnly, 1, out));
  EXPECT_THROW(libraryRecord(contactOnly, 1), nlohmann::json::type_error);
}

TEST(JsonRecord, DoublesAsTheLibraryWritesThem) {
  std::vector<double> values = {0.0,  -0.0, 1.0,   0.5,  0.07, 0.95,        0.85,
                                0.63, 0.333, 1e-7, 0.1 + 0.2, 1.0 + 1e-15, 2.0, -0.5};
  // Every confidence in hundredths, as the contact rounds them, and its
  // neighbouring doubles.
  for (int k = 0; k <= 100; ++k) {
    // 0.9 * (k / 90) is k / 100 but for rounding errors: k = 45 gives 0.9 * 0.5 = 0.45, and the
    // rounding to hundredths removes what error there is.
    const double d = std::round(0.9 * (k / 90.0) * 100.0) / 100.0;
    // The doubles next to a hundredth can need up to 17 digits to be told from it, which exposes a
    // writer that rounds too early. At k = 0 they are the smallest positive double and its
    // negative.
    for (double v : {k / 100.0, d, std::nextafter(k / 100.0, 2.0), std::nextafter(k / 100.0, -1.0)}) {
      values.push_back(v);
    }
  }
  for (double d : values) {
    std::string direct;
    cfhost::appendJsonDouble(direct, d);
    EXPECT_EQ(direct, nlohmann::ordered_json(d).dump()) << d;
  }
}

}  // namespace
