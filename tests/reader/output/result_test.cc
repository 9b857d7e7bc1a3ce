// The output writers: the summary, the text table and the vCard.
#include "reader/output/result.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "cardfields/cardfields.h"
#include "reader/card/json_text.h"

namespace {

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

TEST(Result, WritesAnAlignedTable) {
  EXPECT_EQ(cfhost::toText(sample()),
            "Name     Marco Bianchi\n"
            "Title    Direttore Commerciale\n"
            "Company  ROSSI & FIGLI S.p.A.\n"
            "Tel      Tel. +39 02 1234 5678\n"
            "         Fax: 1555)123-4568\n"
            "E-mail   m.bianchi@rossiefigli.it\n"
            "Web      www.rossiefigli.it\n"
            "Address  Via Roma 45\n"
            "         20121 Milano (MI)\n"
            "Other    Since 1950; quality, always\n");
}

TEST(Result, WritesAVCard4) {
  EXPECT_EQ(cfhost::toVCard(sample()),
            "BEGIN:VCARD\r\n"
            "VERSION:4.0\r\n"
            "FN:Marco Bianchi\r\n"
            "N:Bianchi;Marco;;;\r\n"
            "ORG:ROSSI & FIGLI S.p.A.\r\n"
            "TITLE:Direttore Commerciale\r\n"
            "TEL;TYPE=work,voice;VALUE=uri:tel:+39-02-1234-5678\r\n"
            "TEL;TYPE=work,fax;VALUE=text:1555)123-4568\r\n"
            "EMAIL;TYPE=work:m.bianchi@rossiefigli.it\r\n"
            "URL;TYPE=work:http://www.rossiefigli.it\r\n"
            "ADR;TYPE=work;LABEL=\"Via Roma 45^n20121 Milano (MI)\":;;Via Roma 45,20121 Mi\r\n"
            " lano (MI);;;;\r\n"
            "END:VCARD\r\n");
}

TEST(Result, VCardFallsBackForTheFormattedName) {
  cfhost::CardResult r;
  cfhost::OutLine l;
  l.text = "Acme, Inc.; Widgets";
  l.code = FIELD_COMPANY;
  r.lines.push_back(l);
  const std::string v = cfhost::toVCard(r);
  EXPECT_NE(v.find("FN:Acme\\, Inc.\\; Widgets\r\n"), std::string::npos) << v;
  EXPECT_EQ(v.find("\r\nN:"), std::string::npos) << v;  // no name to split
  cfhost::CardResult empty;
  EXPECT_NE(cfhost::toVCard(empty).find("FN:\r\n"), std::string::npos);
}

TEST(Result, VCardTelephoneValues) {
  struct Case {
    const char* line;
    const char* value;
  } cases[] = {
      {"Tel +44 (0)20 7946 0958", "TYPE=work,voice;VALUE=uri:tel:+44-20-7946-0958"},
      {"Mob +44 (0)7700 900123", "TYPE=work,cell;VALUE=uri:tel:+44-7700-900123"},
      {"+1 (555) 123-4567", "TYPE=work,voice;VALUE=uri:tel:+1-555-123-4567"},
      {"Faks: (212) 555 12 35", "TYPE=work,fax;VALUE=text:(212) 555 12 35"},
      {"Port. : 06 12 34 56 78", "TYPE=work,cell;VALUE=text:06 12 34 56 78"},
      {"Tel. +49 (O)711 123456-0", "TYPE=work,voice;VALUE=text:+49 (O)711 123456-0"},
      {"Tel, please", "TYPE=work,voice;VALUE=text:Tel\\, please"},
  };
  for (const auto& k : cases) EXPECT_EQ(cfhost::vcardTel(k.line), k.value) << k.line;
}

TEST(Result, VCardFoldsAt75OctetsOutsideUtf8Sequences) {
  const std::string plain(160, 'a');
  const std::string folded = cfhost::vcardFold(plain);
  EXPECT_EQ(folded, plain.substr(0, 75) + "\r\n " + plain.substr(75, 74) + "\r\n " +
                        plain.substr(149) + "\r\n");
  // "é" is two octets; a fold never cuts one in half.
  std::string accents = std::string(74, 'a') + "\xC3\xA9" + "b";
  EXPECT_EQ(cfhost::vcardFold(accents), std::string(74, 'a') + "\r\n \xC3\xA9" + "b\r\n");
  EXPECT_EQ(cfhost::vcardEscape("a\\b,c;d\ne"), "a\\\\b\\,c\\;d\\ne");
}

// The batch record written directly against the JSON library's dump of
// the same record.
std::string libraryRecord(const cfhost::CardResult& r, uint64_t line) {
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
  r.lines[4].text = std::string("nul ") + '\0' + " \x01 \x1F \x7F end";
  r.lines[5].text = "Stra\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x93\x9E";
  r.lines[6].code = 4242;  // a code without a name
  r.lines[6].box = {-5, 0, 32767, -32768};
  r.steps = {{cfhost::Step::kEMail, 1, 1}, {cfhost::Step::kKeys, 2, 5}};
  r.warnings = {"blocks[0].lines[1].text: \"\xE2\x82\xAC\" is not in code page 1250"};
  for (const char* id : {"", "card-\xC3\xA9"}) {
    r.id = id;
    std::string out = "kept";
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
  std::mt19937 rng(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int n = 1 + static_cast<int>(rng() % 5);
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
}

}  // namespace
