// The e-mail addresses the name confirms, rebuilt from the lines that print
// them.
#include "reader/rules/field_agreement.h"

#include <gtest/gtest.h>

namespace {

// Every rule call below is handed kRepaired, and every value set up beforehand carries kRead.
// Because their sources differ, a test can tell a rewritten value from an untouched one. Only the
// source is ever compared, not the number beside it.
const cfhost::Evidence kRepaired{cfhost::Source::kRepair, 0.6};
const cfhost::Evidence kRead{cfhost::Source::kLibrary, 0.85};

// The given name goes in as one string even when it is two words or hyphenated, so "Chi Keung" has
// to match a printed "chikeung" through the rule, not through this helper.
cfhost::Contact contactOf(const char* given, const char* family, const char* email) {
  cfhost::Contact c;
  c.name.given = {given};
  c.name.family = {family};
  // An empty address leaves the list empty instead of holding a blank entry. A rebuilt address is
  // then the only one, and the size checks of 1 and 0 can tell "added" from "nothing found".
  if (*email != '\0') c.emails = {{email, kRead}};
  return c;
}

TEST(FieldAgreement, AddressesRebuiltWhereTheNameConfirmsThem) {
  struct Case {
    const char* given;
    const char* family;
    const char* line;
    const char* read;  // the address the line gave, "" for none
    // Equal to the read address where nothing may change, and then capitals stay too, as in
    // "Jackson.Sarah". Rebuilt addresses are expected in small letters: "Zoe. obrien" gives
    // "zoe.obrien".
    const char* after;
  } cases[] = {
      // Name words cut off by a blank, with or without a printed full stop.
      {"Sarah", "Jackson", "sarah jackson@blueridge.us", "jackson@blueridge.us",
       "sarah.jackson@blueridge.us"},
      {"Zoe", "O'Brien", "Zoe. obrien@outback.com", "obrien@outback.com",
       "zoe.obrien@outback.com"},
      {"Yu-Ting", "Wang", "Taipei yuting .wang@keelung.com.tw", ".wang@keelung.com.tw",
       "yuting.wang@keelung.com.tw"},
      {"Chi Keung", "Wong", "chikeung wong@pearlriver.com.hk", "wong@pearlriver.com.hk",
       "chikeung.wong@pearlriver.com.hk"},
      {"Maria", "Nilsson", "SE-754 39 Uppsala m nilsson@vanern.se", "nilsson@vanern.se",
       "m.nilsson@vanern.se"},
      // A blank before the at sign stands for nothing.
      {"Johanna", "Steiner", "johannasteiner @alpen.co.at", "", "johannasteiner@alpen.co.at"},
      // The full stop read as a comma; marks read for the name's letter.
      {"Gabriel", "Ribeiro", "= g,ribeiro@cerrado.com", "ribeiro@cerrado.com",
       "g.ribeiro@cerrado.com"},
      {"Linda", "Miller", "|.miller@redwood.com", ".miller@redwood.com", "l.miller@redwood.com"},
      {"Lucas", "Nascimento", "\\ucas.nascimento@cerrado.net.br",
       "\\ucas.nascimento@cerrado.net.br", "lucas.nascimento@cerrado.net.br"},
      {"Siti", "Lee", "siti. |ee@raffles.com.sg", "siti.ee@raffles.com.sg",
       "siti.lee@raffles.com.sg"},
      {"Luiza", "Costa", "| costaQcerrado.com.br", "costa@cerrado.com.br",
       "l.costa@cerrado.com.br"},
      // Letters misread or lost.
      {"Ryan", "Smith", "fyan.smith@greatlakes.ca", "fyan.smith@greatlakes.ca",
       "ryan.smith@greatlakes.ca"},
      {"Ruby", "Walker", "Tuby@coralcoast.net.au", "Tuby@coralcoast.net.au",
       "ruby@coralcoast.net.au"},
      {"Cristina", "Fernández", "cistinafermandez@atlantica.es", "cistinafermandez@atlantica.es",
       "cristinafernandez@atlantica.es"},
      // What the name does not confirm stays as read.
      {"Sarah", "Jackson", "sales@blueridge.us", "sales@blueridge.us", "sales@blueridge.us"},
      {"Sarah", "Jackson", "Sarah Jackson jackson@blueridge.us", "jackson@blueridge.us",
       "jackson@blueridge.us"},
      {"Sarah", "Jackson", "Lukas jackson@blueridge.us", "jackson@blueridge.us",
       "jackson@blueridge.us"},
      {"Sarah", "Jackson", "Jackson.Sarah@blueridge.us", "Jackson.Sarah@blueridge.us",
       "Jackson.Sarah@blueridge.us"},
      {"Ana", "Lima", "ane.lima@acme.com.br", "ane.lima@acme.com.br", "ane.lima@acme.com.br"},
      {"Anna", "Kozłowska", "anna.kozlowska@acme.pl", "anna.kozlowska@acme.pl",
       "anna.kozlowska@acme.pl"},
  };
  for (const auto& k : cases) {
    cfhost::Contact c = contactOf(k.given, k.family, k.read);
    cfhost::agreeEmailsWithName(c, {k.line}, kRepaired);
    // A rebuilt address must replace the damaged one, not stand beside it. The check is an ASSERT
    // because the next lines read element 0, so a failure ends the whole test and the later cases
    // do not run.
    ASSERT_EQ(c.emails.size(), 1u) << k.line;
    EXPECT_EQ(c.emails[0].address, k.after) << k.line;
    // One side has to be a std::string: comparing two const char* would compare pointers, not
    // text.
    const bool changed = std::string(k.read) != k.after;
    // An untouched address must keep its old evidence. One added where none was read, as for
    // "johannasteiner @alpen.co.at", counts as changed and must carry the repair's.
    EXPECT_EQ(c.emails[0].evidence.source,
              changed ? cfhost::Source::kRepair : cfhost::Source::kLibrary)
        << k.line;
  }
}

TEST(FieldAgreement, AtSignLostBeforeADomainAnotherLinePrints) {
  // The first line has the name and a host but no at sign; the second prints the same host in a
  // web address. Both are needed: the cases further down take one condition away at a time.
  const std::vector<std::string> lines = {"pedro almeida pampaengenharia.net.br",
                                          "Av. Brigadeiro Faria Lima, 76 https://pampaengenharia.net.br"};
  cfhost::Contact c = contactOf("Pedro", "Almeida", "");
  cfhost::agreeEmailsWithName(c, lines, kRepaired);
  ASSERT_EQ(c.emails.size(), 1u);
  EXPECT_EQ(c.emails[0].address, "pedro.almeida@pampaengenharia.net.br");

  // The domain printed once, a name in capitals before a host, or half the
  // name: no address.
  for (const std::vector<std::string>& other :
       {std::vector<std::string>{"pedro almeida pampaengenharia.net.br"},
        std::vector<std::string>{"Pedro Almeida pampaengenharia.net.br", lines[1]},
        std::vector<std::string>{"pedro pampaengenharia.net.br", lines[1]}}) {
    // Name and empty address list are the same as above, so only the lines can make the
    // difference.
    cfhost::Contact none = contactOf("Pedro", "Almeida", "");
    cfhost::agreeEmailsWithName(none, other, kRepaired);
    EXPECT_TRUE(none.emails.empty()) << other[0];
  }
  // Without a name nothing is rebuilt.
  cfhost::Contact nameless;
  nameless.emails = {{"jackson@blueridge.us", kRead}};
  cfhost::agreeEmailsWithName(nameless, {"sarah jackson@blueridge.us"}, kRepaired);
  EXPECT_EQ(nameless.emails[0].address, "jackson@blueridge.us");
}

}  // namespace

namespace {

TEST(FieldAgreement, WebAddressesRebuiltWhereAnEmailDomainOrTheCompanyConfirmsThem) {
  struct Case {
    const char* line;
    const char* read;  // the address the line gave, "" for none
    const char* after;  // "" for none
  } cases[] = {
      {"www. galaica com/team/antonio", "", "www.galaica.com/team/antonio"},
      {"http:/www.provence fr/en", "", "http://www.provence.fr/en"},
      {"https:/www.minho,pt", "", "https://www.minho.pt"},
      {"> http:/Awww..loire.com", "", "http://www.loire.com"},
      {"httpsy//www zuiderzee.n}", "", "https://www.zuiderzee.nl"},
      {"© www.nortena.m/en", "", "www.nortena.mx/en"},
      {"hitps://malardalen.com", "", "https://malardalen.com"},
      {"WWw.padana.cor", "", "www.padana.com"},
      {"www-.sentosa.com", "", "www.sentosa.com"},
      // "www" run into the host, its full stop lost or read as an "i".
      {"wwwjade.com", "", "www.jade.com"},
      {"wwwiliffey.com", "", "www.liffey.com"},
      {"wwwother.com", "", ""},
      // The company confirms a host no e-mail address gives.
      {"2 > www:tatryhandel pl", "", "www.tatryhandel.pl"},
      // The damaged reading of the line goes.
      {"avww.rideau.ca/en", "avww.rideau.ca/en", "www.rideau.ca/en"},
      // Unconfirmed hosts and words that are no web address stay as read.
      {"www.other.com", "www.other.com", "www.other.com"},
      {"www.tatry.pl", "www.tatry.pl", "www.tatry.pl"},
      {"Avenida 12", "", ""},
      {"wave.com", "", ""},
  };
  for (const auto& k : cases) {
    cfhost::Contact c;
    c.organisation.value = "Tatry Handel Sp. z o.o.";
    // One address for each host a case expects to be confirmed. Adding one at other.com or
    // wave.com would undermine the cases that expect no repair there.
    c.emails = {{"a@galaica.com", kRead}, {"b@provence.fr", kRead}, {"c@minho.pt", kRead},
                {"d@loire.com", kRead}, {"e@zuiderzee.nl", kRead}, {"f@nortena.mx", kRead},
                {"g@malardalen.com", kRead}, {"h@padana.com", kRead}, {"i@sentosa.com", kRead},
                {"j@rideau.ca", kRead}, {"k@jade.com", kRead}, {"l@liffey.com", kRead}};
    // Set only where the line already gave a web address, so the other cases show the rule adding
    // one, and "avww.rideau.ca/en" shows it replacing one.
    if (*k.read != '\0') c.urls = {{k.read, kRead}};
    cfhost::agreeUrlsWithDomains(c, {k.line}, kRepaired);
    if (*k.after == '\0') {
      EXPECT_TRUE(c.urls.empty()) << k.line;
      continue;
    }
    ASSERT_EQ(c.urls.size(), 1u) << k.line;
    EXPECT_EQ(c.urls[0].url, k.after) << k.line;
  }
}

}  // namespace

namespace {

// A host that lost its start is completed from a longer one with the same tail and ending. The
// three sources are covered in turn: "istics.net.au" from an e-mail domain, "adgivning.dk" from
// the company with "å" written as "a", and "ntiansolutions.ca" from the other web address.
TEST(FieldAgreement, HostsCutAtTheirStartTakeTheHostTheCardNames) {
  struct Case {
    const char* url;
    // "s.ca" is also a tail of laurentiansolutions.ca, yet it must be dropped and not completed.
    const char* after;  // "" when it goes
  } cases[] = {
      {"istics.net.au", "kookaburralogistics.net.au"},
      {"adgivning.dk/en", "skagenradgivning.dk/en"},
      {"ntiansolutions.ca", "laurentiansolutions.ca"},
      // Another ending, a whole host, a scheme or "www": as read.
      {"istics.com", "istics.com"},
      {"kookaburralogistics.net.au", "kookaburralogistics.net.au"},
      {"www.istics.net.au", "www.istics.net.au"},
      {"https://istics.net.au", "https://istics.net.au"},
      // Two characters that nothing names go; named ones stay.
      {"s.ca", ""},
      {"ab.dk", "ab.dk"},
  };
  for (const auto& k : cases) {
    cfhost::Contact c;
    c.organisation.value = "Skagen Rådgivning A/S";
    // The second address is what names ab.dk, so that short host stays while "s.ca" goes.
    c.emails = {{"o.kelly@kookaburralogistics.net.au", kRead}, {"ab@ab.dk", kRead}};
    // The second entry is both a source for mending and a bystander: the list keeps 2 entries
    // after a mend and 1 after a removal. The address under test comes first, so it is read at
    // index 0.
    c.urls = {{k.url, kRead}, {"https://www.laurentiansolutions.ca", kRead}};
    cfhost::mendCutHosts(c, kRepaired);
    if (*k.after == '\0') {
      EXPECT_EQ(c.urls.size(), 1u) << k.url;
      continue;
    }
    ASSERT_EQ(c.urls.size(), 2u) << k.url;
    EXPECT_EQ(c.urls[0].url, k.after) << k.url;
    EXPECT_EQ(c.urls[0].evidence.source,
              std::string(k.url) != k.after ? cfhost::Source::kRepair : cfhost::Source::kLibrary)
        << k.url;
  }
}

}  // namespace

namespace {

// An ending is replaced only if it is no public suffix and something confirms another. "pampa.con"
// follows the web host pampa.com, but "pampa.com.br" stays although that host differs, since its
// ending is valid.
TEST(FieldAgreement, EmailEndingsThatAreNoSuffixTakeTheWebHostsOrTheCountrys) {
  struct Case {
    const char* email;
    const char* after;
  } cases[] = {
      {"thiago@pampa.con", "thiago@pampa.com"},
      {"a.williams@outbackwines.c\xC2\xA2", "a.williams@outbackwines.com"},
      {"siuling.ho@kowloonpacific.h", "siuling.ho@kowloonpacific.hk"},
      // A public suffix, or nothing that confirms another ending: as read.
      {"thiago@pampa.com.br", "thiago@pampa.com.br"},
      {"siuling.ho@kowloon.tr", "siuling.ho@kowloon.tr"},
      {"siuling.ho@kowloon.zq", "siuling.ho@kowloon.zq"},
  };
  for (const auto& k : cases) {
    cfhost::Contact c;
    c.emails = {{k.email, kRead}};
    // Neither host matches the kowloon addresses, so those cases can rest only on the country
    // passed below: "h" becomes "hk", while "zq" is left alone.
    c.urls = {{"www.pampa.com", kRead}, {"https://outbackwines.com/", kRead}};
    cfhost::mendEmailEndings(c, "hk", kRepaired);
    EXPECT_EQ(c.emails[0].address, k.after) << k.email;
  }
}

}  // namespace

namespace {

// The company's spelling corrects a host that differs by misread or lost letters. "taverntechnik"
// has "v" for "u", and "granitcengincering" has "c" for "e" in two places, so more than one slip
// of the same kind is accepted. The direction matters: "lotusexpors" regains its "t" from "Lotus
// Exports", but "lotusexports" loses nothing to "Lotus Export".
TEST(FieldAgreement, HostsOneMisreadLetterFromTheCompanyTakeItsLetters) {
  struct Case {
    const char* company;
    const char* email;
    const char* url;
    const char* emailAfter;
    // The e-mail and web hosts are judged separately, so one may change while the other stays.
    // Scheme, "www", path and the part before the at sign must come through unchanged.
    const char* urlAfter;
  } cases[] = {
      {"Tauern Technik GmbH", "sales@taverntechnik.com", "www.tauerntechnik.com",
       "sales@tauerntechnik.com", "www.tauerntechnik.com"},
      {"Lombarda Costruzioni S.p.A.", "d.colombo@lombardacostruzioni.it",
       "https://jombardacostruzioni.it/en", "d.colombo@lombardacostruzioni.it",
       "https://lombardacostruzioni.it/en"},
      {"Lotus Exports Pvt Ltd", "neha@lotusexpors.in", "lotusexports.in", "neha@lotusexports.in",
       "lotusexports.in"},
      {"Granite Engineering LLC", "s@granitcengincering.net", "www.other.net",
       "s@graniteengineering.net", "www.other.net"},
      {"Acme Foods Inc.", "emily@acmetoods.net", "yreatbarrier.com", "emily@acmefoods.net",
       "yreatbarrier.com"},
      // The company misread, the host right: "rn" is no misreading of "m".
      {"Tauem Technik GmbH", "sales@tauerntechnik.com", "www.tauerntechnik.com",
       "sales@tauerntechnik.com", "www.tauerntechnik.com"},
      // A letter more, or other words: as read.
      {"Lotus Export", "neha@lotusexports.in", "www.lotus.in", "neha@lotusexports.in",
       "www.lotus.in"},
      {"Tauern Technik AG", "sales@tauerntechnik.com", "tauerntechnik.at", "sales@tauerntechnik.com",
       "tauerntechnik.at"},
      {"Sierra Madre Soluciones S. de R.L.", "office@sierramadresoluciones.com.mx",
       "www.sierramadresoluciones.com.mx", "office@sierramadresoluciones.com.mx",
       "www.sierramadresoluciones.com.mx"},
      {"Müller GmbH", "anna@mueller.de", "mueller.de", "anna@mueller.de", "mueller.de"},
      {"Øresund Konsult", "anne@resund.dk", "www.resund.dk", "anne@resund.dk", "www.resund.dk"},
  };
  for (const auto& k : cases) {
    cfhost::Contact c;
    // Given with its legal form, as a card prints it; the hosts never contain that form, so the
    // rule has to match without it.
    c.organisation.value = k.company;
    c.emails = {{k.email, kRead}};
    c.urls = {{k.url, kRead}};
    cfhost::agreeHostsWithCompany(c, kRepaired);
    EXPECT_EQ(c.emails[0].address, k.emailAfter) << k.email;
    EXPECT_EQ(c.urls[0].url, k.urlAfter) << k.url;
  }
}

}  // namespace
