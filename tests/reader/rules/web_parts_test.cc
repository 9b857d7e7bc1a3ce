// The internet values of a line: web addresses whole and as printed, bare
// domains under a public suffix, e-mail addresses, social profiles.
#include "reader/rules/web_parts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> urls(const cfhost::WebValues& v) {
  std::vector<std::string> out;
  for (const cfhost::WebAddress& w : v.urls) out.push_back(w.url);
  return out;
}

std::vector<std::string> emails(const cfhost::WebValues& v) {
  std::vector<std::string> out;
  for (const cfhost::EmailAddress& e : v.emails) out.push_back(e.address);
  return out;
}

// "service user url" of each profile.
std::vector<std::string> profiles(const cfhost::WebValues& v) {
  std::vector<std::string> out;
  for (const cfhost::SocialProfile& p : v.profiles) {
    out.push_back(p.service + " " + p.user + " " + p.url);
  }
  return out;
}

TEST(WebParts, AddressesAsPrintedWithOnlyTheNoiseRemoved) {
  struct Case {
    const char* line;
    std::vector<std::string> urls;
  } cases[] = {
      {"https://www.acme-labs.de/team/jane", {"https://www.acme-labs.de/team/jane"}},
      {"www.acme-labs.de/team/jane?lang=en", {"www.acme-labs.de/team/jane?lang=en"}},
      {"URL:https://shop.acme.com/", {"https://shop.acme.com/"}},
      {"Web: www.acme.de.", {"www.acme.de"}},
      {"(www.acme.de)", {"www.acme.de"}},
      // A scheme the recognizer cut off the address by a blank.
      {"https: //www.acme.de/kontakt", {"https://www.acme.de/kontakt"}},
      {"http:// www.acme.de", {"http://www.acme.de"}},
      // A scheme's colon misread or lost.
      {"http!//www.wienerwald.at", {"http://www.wienerwald.at"}},
      {"https;//acme.de/team", {"https://acme.de/team"}},
      {"http//acme.de", {"http://acme.de"}},
      {"butp://www.lotus.in", {"http://www.lotus.in"}},
      // A slash lost after the colon, a scheme lost before "://".
      {"Handy: +43 699 52979702 https:/donauhandels.at/sebastian",
       {"https://donauhandels.at/sebastian"}},
      {"://marmara.com.tr", {"marmara.com.tr"}},
      {"hftps://www.lotus.in", {"https://www.lotus.in"}},
      // A scheme or "www" alone is noise.
      {"URL:https:", {}},
      {"http://www", {}},
      {"www", {}},
      // Bare domains count under a public suffix, in lower case.
      {"brightline.ai", {"brightline.ai"}},
      {"alhambra.es | oranjewoud-bv.nl", {"alhambra.es", "oranjewoud-bv.nl"}},
      {"acme.co.uk/about", {"acme.co.uk/about"}},
      {"co.uk", {}},
      {"acme.notasuffix", {}},
      // A middle dot or a bullet between two addresses parts them, glued
      // to them or not.
      {"acme.de \xC2\xB7 brightline.ai", {"acme.de", "brightline.ai"}},
      {"www.acme.de\xE2\x80\xA2" "brightline.ai", {"www.acme.de", "brightline.ai"}},
      // Words of names and company forms are no domains.
      {"Holger Huber, M.A.", {}},
      {"Dipl.-Ing. Stefan Schneider", {}},
      {"Adriatica S.p.A.", {}},
      {"Sp. z o.o.", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(urls(cfhost::splitWeb(c.line, {})), c.urls) << c.line;
  }
}

TEST(WebParts, BareDomainsOnlyWhereTheLineMayHoldThem) {
  cfhost::WebContext nameLine;
  nameLine.bareDomains = false;
  EXPECT_TRUE(cfhost::splitWeb("brightline.ai", nameLine).urls.empty());
  // With "www" or a scheme it is an address on any line.
  EXPECT_EQ(urls(cfhost::splitWeb("www.brightline.ai", nameLine)),
            std::vector<std::string>{"www.brightline.ai"});
  // Capitals only on a web line, or a capital first on a line of its own.
  EXPECT_TRUE(cfhost::splitWeb("BrightLine.ai", {}).urls.empty());
  EXPECT_TRUE(cfhost::splitWeb("See Brightline.ai", {}).urls.empty());
  EXPECT_EQ(urls(cfhost::splitWeb("Nortenalogistica.com.mx", {})),
            std::vector<std::string>{"Nortenalogistica.com.mx"});
  cfhost::WebContext web;
  web.webLine = true;
  EXPECT_EQ(urls(cfhost::splitWeb("BrightLine.ai", web)),
            std::vector<std::string>{"BrightLine.ai"});
}

TEST(WebParts, EmailAddresses) {
  struct Case {
    const char* line;
    std::vector<std::string> emails;
  } cases[] = {
      {"Mail: m.bianchi@rossiefigli.it", {"m.bianchi@rossiefigli.it"}},
      {"E:anna@acme.pl, www.acme.pl", {"anna@acme.pl"}},
      {"<jane@acme.com>.", {"jane@acme.com"}},
      {"mailto:jane@acme.com", {"jane@acme.com"}},
      {"@", {}},
      {"jane@acme", {}},
      {"a@b@c.de", {}},
      // Cut at a blank by the recognizer, joined again; its domain part is
      // no web address.
      {"jane@ acme.com", {"jane@acme.com"}},
      {"patricia. gomes@atlantico.pt", {"patricia.gomes@atlantico.pt"}},
      {"mail. gomes@atlantico.pt", {"gomes@atlantico.pt"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(emails(cfhost::splitWeb(c.line, {})), c.emails) << c.line;
  }
  EXPECT_EQ(cfhost::emailOf("Mail:anna@acme.pl,"), "anna@acme.pl");
}

TEST(WebParts, SocialProfiles) {
  struct Case {
    const char* line;
    std::vector<std::string> profiles;
  } cases[] = {
      {"linkedin.com/in/jane-doe", {"linkedin jane-doe linkedin.com/in/jane-doe"}},
      {"https://www.linkedin.com/company/acme-labs/",
       {"linkedin acme-labs https://www.linkedin.com/company/acme-labs/"}},
      {"x.com/janedoe", {"x janedoe x.com/janedoe"}},
      {"twitter.com/janedoe", {"x janedoe twitter.com/janedoe"}},
      {"instagram.com/acme.labs", {"instagram acme.labs instagram.com/acme.labs"}},
      {"github.com/janedoe", {"github janedoe github.com/janedoe"}},
      {"www.xing.com/profile/Jane_Doe", {"xing Jane_Doe www.xing.com/profile/Jane_Doe"}},
      {"youtube.com/@acmelabs", {"youtube @acmelabs youtube.com/@acmelabs"}},
      {"facebook.com/acmelabs", {"facebook acmelabs facebook.com/acmelabs"}},
      // IDs printed with their service's label.
      {"WeChat: lin_mei88", {"wechat lin_mei88 "}},
      {"WeChat ID: lin_mei88", {}},
      {"LINE: @acme.tw", {"line acme.tw "}},
      {"WhatsApp: +852 9123 4567", {"whatsapp +852 9123 4567 "}},
      {"Instagram @acme.labs", {"instagram acme.labs "}},
      {"Twitter: @janedoe", {"x janedoe "}},
      // The recognizer's noise: an icon or quote before the label, an
      // underscore read as a blank, an at sign read as "©".
      {"\xE2\x80\x98Twitter: @ashley_lee", {"x ashley_lee "}},
      {"Twitter: @michael schneider", {"x michael_schneider "}},
      {"X: @jane doe Tel", {"x jane "}},
      {"IG \xC2\xA9 pomorskie", {"instagram pomorskie "}},
      // A handle without a service is none.
      {"@janedoe", {}},
      {"\xC2\xA9 @janedoe", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(profiles(cfhost::splitWeb(c.line, {})), c.profiles) << c.line;
  }
}

TEST(WebParts, AHandleAloneIsAProfileOfTheServiceASiblingNames) {
  EXPECT_EQ(cfhost::serviceNamedBy("Twitter"), "x");
  EXPECT_EQ(cfhost::serviceNamedBy("\xC2\xA9 Instagram"), "instagram");
  // Services whose handles are not printed with an at sign, and lines
  // that say more than a service's name, name none.
  EXPECT_EQ(cfhost::serviceNamedBy("LinkedIn"), "");
  EXPECT_EQ(cfhost::serviceNamedBy("Follow us on Twitter"), "");
  cfhost::WebContext sibling;
  sibling.handleService = "x";
  EXPECT_EQ(profiles(cfhost::splitWeb("@jane_doe", sibling)),
            std::vector<std::string>{"x jane_doe "});
  EXPECT_EQ(profiles(cfhost::splitWeb("\xC2\xA9 @jane_doe", sibling)),
            std::vector<std::string>{"x jane_doe "});
  // Not within a sentence or beside an address.
  EXPECT_TRUE(cfhost::splitWeb("Visit @jane_doe", sibling).profiles.empty());
  EXPECT_TRUE(cfhost::splitWeb("@jane_doe jane@acme.de", sibling).profiles.empty());
}

TEST(WebParts, PublicSuffixesAndLinks) {
  EXPECT_TRUE(cfhost::hasPublicSuffix("acme.de"));
  EXPECT_TRUE(cfhost::hasPublicSuffix("acme.com.tw"));
  EXPECT_FALSE(cfhost::hasPublicSuffix("com.tw"));
  EXPECT_FALSE(cfhost::hasPublicSuffix("acme.lip"));
  EXPECT_EQ(cfhost::webUri("www.acme.de/a"), "http://www.acme.de/a");
  EXPECT_EQ(cfhost::webUri("https://acme.de"), "https://acme.de");
}

}  // namespace

namespace {

TEST(WebParts, HostsRepairedWhereAnotherValueConfirmsThem) {
  const cfhost::Evidence repaired{cfhost::Source::kRepair, 0.6};
  struct Case {
    const char* email;
    const char* url;
    const char* country;
    const char* emailAfter;
    const char* urlAfter;
  } cases[] = {
      {"jane.doe@acmewidgets.corn", "www.acmewidgets.com", "us", "jane.doe@acmewidgets.com",
       "www.acmewidgets.com"},
      {"j.devries@deltalogistiek.nl", "www.deltalogistiek.nI", "nl",
       "j.devries@deltalogistiek.nl", "www.deltalogistiek.nl"},
      {"k.nowak@wislatech.pl", "https://wislatech.pi/kontakt", "pl", "k.nowak@wislatech.pl",
       "https://wislatech.pl/kontakt"},
      {"o.bennett@harbourpike.co.uk", "wwvv.harbourpike.co.uk", "uk",
       "o.bennett@harbourpike.co.uk", "www.harbourpike.co.uk"},
      // Hosts that differ otherwise are two hosts; an even case stays.
      {"anna@acme.de", "www.acme-shop.de", "de", "anna@acme.de", "www.acme-shop.de"},
      {"anna@acme1.de", "www.acmel.de", "de", "anna@acme1.de", "www.acmel.de"},
      // A domain cut after a label, continued by the web host.
      {"kenji@kansai.co", "www.kansai.co.jp", "jp", "kenji@kansai.co.jp", "www.kansai.co.jp"},
      // The company's words confirm the first label.
      {"d.colombo@iombardacostruzioni.it", "www.lombardacostruzioni.it", "it",
       "d.colombo@lombardacostruzioni.it", "www.lombardacostruzioni.it"},
      {"d.colombo@lombarda.it", "http://www.iombarda.it/", "it", "d.colombo@lombarda.it",
       "http://www.lombarda.it/"},
  };
  for (const auto& k : cases) {
    cfhost::Contact c;
    c.organisation.value = "Lombarda Costruzioni S.p.A.";
    c.emails = {{k.email, {cfhost::Source::kLibrary, 0.85}}};
    c.urls = {{k.url, {cfhost::Source::kLibrary, 0.85}}};
    cfhost::repairHosts(c, k.country, repaired);
    EXPECT_EQ(c.emails[0].address, k.emailAfter) << k.email;
    EXPECT_EQ(c.urls[0].url, k.urlAfter) << k.url;
    const bool emailChanged = std::string(k.email) != k.emailAfter;
    EXPECT_EQ(c.emails[0].evidence.source,
              emailChanged ? cfhost::Source::kRepair : cfhost::Source::kLibrary);
  }
  EXPECT_EQ(cfhost::foldConfusions("WwVv.Corn-1O"), "www.com-lo");
}

TEST(WebParts, BrokenEmailAddressesMendedWhereAnotherValueConfirmsThem) {
  cfhost::Contact c;
  c.name.given = {"Manuel"};
  c.name.family = {"Sánchez", "Pérez"};
  c.organisation.value = "Ibérica Soluciones S.A.";
  c.urls = {{"www.odra.pl", {}}, {"https://www.goldenbauhinia.com.hk/", {}}};
  struct Case {
    const char* line;
    const char* mended;
  } cases[] = {
      // The at sign read as "Q": the web host, the company or the name
      // confirms the domain.
      {"k.dabrowskaQodra.pl", "k.dabrowska@odra.pl"},
      {"infoQiberica.com", "info@iberica.com"},
      {"antonio.gonzalezqiberica.es", "antonio.gonzalez@iberica.es"},
      {"m.sanchezQmadrid-ventas.es", "m.sanchez@madrid-ventas.es"},
      {"infoQmadrid-ventas.es", ""},
      {"infoQodra.notasuffix", ""},
      // Other signs read for the at sign, with a blank beside them or none.
      {"heidi.lehtonenGodra.pl", "heidi.lehtonen@odra.pl"},
      {"jukka.nieminen&odra.pl", "jukka.nieminen@odra.pl"},
      {"msanchez Codra.pl", "msanchez@odra.pl"},
      {"lucia.rodriguezG odra.pl", "lucia.rodriguez@odra.pl"},
      // The last label cut off at a blank.
      {"m.sanchez@iberica es", "m.sanchez@iberica.es"},
      // A cut domain that a web host continues.
      {"Tel: +852 2856 0464 karen.tsang@goldenbauh", "karen.tsang@goldenbauhinia.com.hk"},
      {"karen.tsang@gold", "karen.tsang@goldenbauhinia.com.hk"},
      {"karen.tsang@acme", ""},
  };
  for (const auto& k : cases) {
    const std::vector<cfhost::BrokenEmail> broken = cfhost::brokenEmails(k.line);
    ASSERT_EQ(broken.size(), 1u) << k.line;
    EXPECT_EQ(cfhost::mendEmail(broken[0], c), k.mended) << k.line;
  }
  // Whole addresses, and words that are none, are not broken ones.
  for (const char* line : {"anna@acme.de", "QUALITY", "Qatar Airways", "AQ.", "@", "ABC odra.pl",
                           "McDonald.pl", "GmbH acme.de"}) {
    EXPECT_TRUE(cfhost::brokenEmails(line).empty()) << line;
  }
}

TEST(WebParts, LocalPartsRepairedWhereTheNameConfirmsThem) {
  struct Case {
    const char* email;
    const char* after;
  } cases[] = {
      {"I.steiner@wienerwald.at", "l.steiner@wienerwald.at"},
      {"Isteiner@wienerwald.at", "lsteiner@wienerwald.at"},
      {"lukas.stelner@wienerwald.at", "lukas.steiner@wienerwald.at"},
      {"1ukas_steiner@wienerwald.at", "lukas_steiner@wienerwald.at"},
      // What the name does not confirm stays, and so does a right address.
      {"info@wienerwald.at", "info@wienerwald.at"},
      {"l.steiner@wienerwald.at", "l.steiner@wienerwald.at"},
      {"Lukas.Steiner@wienerwald.at", "Lukas.Steiner@wienerwald.at"},
  };
  for (const auto& k : cases) {
    cfhost::Contact c;
    c.name.given = {"Lukas"};
    c.name.family = {"Steiner"};
    c.emails = {{k.email, {cfhost::Source::kLibrary, 0.85}}};
    cfhost::repairLocalParts(c, {cfhost::Source::kRepair, 0.6});
    EXPECT_EQ(c.emails[0].address, k.after) << k.email;
  }
}

}  // namespace
