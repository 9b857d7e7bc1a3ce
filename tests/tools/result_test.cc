// The output writers: the summary, the text table and the vCard.
#include "src/result.h"

#include <string>

#include <gtest/gtest.h>

#include "cardfields/cardfields.h"

namespace {

// Company comes before name here, while the table and the vCard put the name first, so the tests
// can tell a fixed field order from input order.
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

// FIELD_TEL and FIELD_TEL2 end up in one list, in input order, with their printed labels still in
// place.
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

// Labels fill a column of nine characters, and a further value of the same field gets nine blanks
// instead. The e-mail loses its printed "Mail:", while the telephones keep their labels.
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

// The ADR line reaches 75 octets at "20121 Mi" and so folds inside the word. LABEL joins the two
// address lines with ^n, the value with an unescaped comma that separates list items. The
// unassigned line does not appear at all.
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
  // The search includes the line break because a bare "N:" would also match inside "FN:".
  EXPECT_EQ(v.find("\r\nN:"), std::string::npos) << v;  // no name to split
  cfhost::CardResult empty;
  EXPECT_NE(cfhost::toVCard(empty).find("FN:\r\n"), std::string::npos);
}

// A number with a leading + becomes a tel: URI, its groups joined by dashes and a "(0)" left out,
// while "(555)" keeps its digits. Without the +, or with a letter O among the digits, the printed
// text stays. The label chooses voice, cell or fax and is then removed.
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

// The blank that opens a continuation line counts towards its 75 octets, so 160 letters split into
// 75, 74 and 11.
TEST(Result, VCardFoldsAt75OctetsOutsideUtf8Sequences) {
  const std::string plain(160, 'a');
  const std::string folded = cfhost::vcardFold(plain);
  EXPECT_EQ(folded, plain.substr(0, 75) + "\r\n " + plain.substr(75, 74) + "\r\n " +
                        plain.substr(149) + "\r\n");
  // "é" is two octets; a fold never cuts one in half.
  std::string accents = std::string(74, 'a') + "\xC3\xA9" + "b";
  // The two octets of the accent would be the 75th and 76th, so the fold moves back to 74. The "b"
  // is a separate literal because \xA9b would read as one hex escape.
  EXPECT_EQ(cfhost::vcardFold(accents), std::string(74, 'a') + "\r\n \xC3\xA9" + "b\r\n");
  EXPECT_EQ(cfhost::vcardEscape("a\\b,c;d\ne"), "a\\\\b\\,c\\;d\\ne");
}

}  // namespace
