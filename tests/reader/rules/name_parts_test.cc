// The parts of printed names as the vCard N property takes them: family,
// given, additional, prefixes, suffixes. A particle stays with the family
// name as printed ("de Vries"), a double surname is two family names, and a
// compound given name one given name.
#include "reader/rules/name_parts.h"
#include "reader/rules/name_agreement.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Parts = std::vector<std::string>;

struct NameCase {
  const char* printed;
  const char* language;
  const char* region;
  Parts family, given, additional, prefixes, suffixes;
  bool familyFirst;
};

std::string joined(const Parts& p) {
  std::string out;
  for (const std::string& s : p) out += (out.empty() ? "" : ",") + s;
  return out;
}

// N as the vCard writer would put it, without escaping.
std::string n(const Parts& family, const Parts& given, const Parts& additional,
              const Parts& prefixes, const Parts& suffixes) {
  return joined(family) + ";" + joined(given) + ";" + joined(additional) + ";" +
         joined(prefixes) + ";" + joined(suffixes);
}

TEST(NameParts, ComponentsOfNamesOfEverySupportedLanguage) {
  const NameCase cases[] = {
      // Prefixes, alone, several, with tails.
      {"Ing. Petr Novák", "cs", "CZ", {"Novák"}, {"Petr"}, {}, {"Ing."}, {}, false},
      {"Dr. med. Anna Schmidt", "de", "DE", {"Schmidt"}, {"Anna"}, {}, {"Dr. med."}, {}, false},
      {"Prof. Dr. Thomas Weber", "de", "DE", {"Weber"}, {"Thomas"}, {}, {"Prof.", "Dr."}, {},
       false},
      {"Dipl.-Ing. Jürgen Koch", "de", "DE", {"Koch"}, {"Jürgen"}, {}, {"Dipl.-Ing."}, {}, false},
      {"mgr inż. Anna Nowak", "pl", "PL", {"Nowak"}, {"Anna"}, {}, {"mgr inż."}, {}, false},
      {"dr hab. inż. Jan Kowalski", "pl", "PL", {"Kowalski"}, {"Jan"}, {}, {"dr hab. inż."}, {},
       false},
      {"Dott.ssa Giulia Bianchi", "it", "IT", {"Bianchi"}, {"Giulia"}, {}, {"Dott.ssa"}, {}, false},
      {"Herr Stefan Wolf", "de", "DE", {"Wolf"}, {"Stefan"}, {}, {"Herr"}, {}, false},
      {"Mme Céline Girard", "fr", "FR", {"Girard"}, {"Céline"}, {}, {"Mme"}, {}, false},
      {"Sra. Lucía Ruiz", "es", "ES", {"Ruiz"}, {"Lucía"}, {}, {"Sra."}, {}, false},
      {"Mr John Smith", "en-GB", "GB", {"Smith"}, {"John"}, {}, {"Mr"}, {}, false},
      {"Mag. Dr. Lisa Gruber", "de-AT", "AT", {"Gruber"}, {"Lisa"}, {}, {"Mag.", "Dr."}, {},
       false},
      {"Dhr. Pieter Bakker", "nl", "NL", {"Bakker"}, {"Pieter"}, {}, {"Dhr."}, {}, false},
      // Suffixes and degrees, with a comma or without, and recognizer noise.
      {"Priya Raman, PhD", "en-US", "US", {"Raman"}, {"Priya"}, {}, {}, {"PhD"}, false},
      {"Holger Huber, M.A.", "de", "DE", {"Huber"}, {"Holger"}, {}, {}, {"M.A."}, false},
      {"Ashley Fortin, P.Eng.", "eng", "CA", {"Fortin"}, {"Ashley"}, {}, {}, {"P.Eng."}, false},
      {"Ashley Fortin, P.Eng", "eng", "CA", {"Fortin"}, {"Ashley"}, {}, {}, {"P.Eng"}, false},
      {"Robert Brown Jr.", "en-US", "US", {"Brown"}, {"Robert"}, {}, {}, {"Jr."}, false},
      {"William Harris III", "en-US", "US", {"Harris"}, {"William"}, {}, {}, {"III"}, false},
      {"Sarah Clark, MBA, CPA", "en-US", "US", {"Clark"}, {"Sarah"}, {}, {}, {"MBA", "CPA"},
       false},
      {"Reto Meier lic. iur.", "de-CH", "CH", {"Meier"}, {"Reto"}, {}, {}, {"lic. iur."}, false},
      {"Dr. Lukas Brunner, MSc", "de-CH", "CH", {"Brunner"}, {"Lukas"}, {}, {"Dr."}, {"MSc"},
       false},
      // A short name that is also a degree without its stops stays a name.
      {"Li Ma", "en-US", "US", {"Ma"}, {"Li"}, {}, {}, {}, false},
      // Particles stay with the family name.
      {"Jan de Vries", "nl", "NL", {"de Vries"}, {"Jan"}, {}, {}, {}, false},
      {"Sanne van den Berg", "nl", "NL", {"van den Berg"}, {"Sanne"}, {}, {}, {}, false},
      {"Andrea De Luca", "it", "IT", {"De Luca"}, {"Andrea"}, {}, {}, {}, false},
      {"Ludwig von Mises", "de", "DE", {"von Mises"}, {"Ludwig"}, {}, {}, {}, false},
      {"Juan de la Fuente", "es", "ES", {"de la Fuente"}, {"Juan"}, {}, {}, {}, false},
      // Double surnames, compound and hyphenated given names, initials.
      {"María José García López", "es", "ES", {"García", "López"}, {"María José"}, {}, {}, {},
       false},
      {"José García López", "es", "ES", {"García", "López"}, {"José"}, {}, {}, {}, false},
      {"João Silva Santos", "pt-BR", "BR", {"Silva", "Santos"}, {"João"}, {}, {}, {}, false},
      {"Mei-Ling Chen", "zh-TW", "TW", {"Chen"}, {"Mei-Ling"}, {}, {}, {}, false},
      {"Jean-Pierre Martin", "fr", "FR", {"Martin"}, {"Jean-Pierre"}, {}, {}, {}, false},
      {"John F. Kennedy", "en-US", "US", {"Kennedy"}, {"John"}, {"F."}, {}, {}, false},
      // Family-first order, from capitals and from the region's names.
      {"TANAKA Hiroshi", "ja", "JP", {"TANAKA"}, {"Hiroshi"}, {}, {}, {}, true},
      {"TANAKA Hiroshi", "eng", "", {"TANAKA"}, {"Hiroshi"}, {}, {}, {}, true},
      {"WANG Po-Hsun", "zh-TW", "TW", {"WANG"}, {"Po-Hsun"}, {}, {}, {}, true},
      {"Giovanni COLOMBO", "it", "IT", {"COLOMBO"}, {"Giovanni"}, {}, {}, {}, false},
      {"DUPONT Jean", "fr", "FR", {"DUPONT"}, {"Jean"}, {}, {}, {}, true},
      {"Jan de VRIES", "nl", "NL", {"de VRIES"}, {"Jan"}, {}, {}, {}, false},
      {"Tanaka Hiroshi", "ja", "JP", {"Tanaka"}, {"Hiroshi"}, {}, {}, {}, true},
      {"Hiroshi Tanaka", "ja", "JP", {"Tanaka"}, {"Hiroshi"}, {}, {}, {}, false},
      {"Wong Ka Ming", "zh-HK", "HK", {"Wong"}, {"Ka Ming"}, {}, {}, {}, true},
      {"Ka Ming Wong", "zh-HK", "HK", {"Wong"}, {"Ka Ming"}, {}, {}, {}, false},
      {"Kwok Wai Chan", "zh-HK", "HK", {"Chan"}, {"Kwok Wai"}, {}, {}, {}, false},
      {"Chen Mei-Ling", "zh-TW", "TW", {"Chen"}, {"Mei-Ling"}, {}, {}, {}, true},
      {"Tan Wei Ling", "eng", "SG", {"Tan"}, {"Wei Ling"}, {}, {}, {}, true},
      {"Pan Jun", "zh-TW", "TW", {"Pan"}, {"Jun"}, {}, {}, {}, true},
      {"CHUA MARCUS", "en-SG", "", {"CHUA"}, {"MARCUS"}, {}, {}, {}, true},
      {"Pan Jan Nowak", "pl", "PL", {"Nowak"}, {"Jan"}, {}, {"Pan"}, {}, false},
      // Letter-spaced capitals.
      {"J O H N   S M I T H", "en-US", "US", {"SMITH"}, {"JOHN"}, {}, {}, {}, false},
      {"S T E F A N   M Ü L L E R", "de", "DE", {"MÜLLER"}, {"STEFAN"}, {}, {}, {}, false},
      {"J. R. R. Tolkien", "en-GB", "GB", {"Tolkien"}, {"J."}, {"R.", "R."}, {}, {}, false},
      // A company from the next column on the name line.
      {"Giovanni COLOMBO Adriatica Srl", "it", "IT", {"COLOMBO"}, {"Giovanni"}, {}, {}, {},
       false},
      // "Family, Given".
      {"Müller, Stefan", "de", "DE", {"Müller"}, {"Stefan"}, {}, {}, {}, true},
  };
  for (const NameCase& c : cases) {
    const cfhost::PersonName got = cfhost::splitName(c.printed, {c.language, c.region});
    EXPECT_EQ(n(got.family, got.given, got.additional, got.prefixes, got.suffixes),
              n(c.family, c.given, c.additional, c.prefixes, c.suffixes))
        << c.printed << " (" << c.language << ")";
    EXPECT_EQ(got.familyFirst, c.familyFirst) << c.printed;
  }
}

TEST(NameParts, TheFormattedNameIsAsPrintedWithoutNoise) {
  const std::pair<const char*, const char*> cases[] = {
      {"Priya Raman, PhD", "Priya Raman, PhD"},
      {"  Jan   de Vries , ", "Jan de Vries"},
      {"| Anna Schmidt |", "Anna Schmidt"},
      {"Ing. Petr Novák", "Ing. Petr Novák"},
      {"Giovanni COLOMBO Adriatica Srl", "Giovanni COLOMBO"},
      {"A N N A   S C H M I D T", "ANNA SCHMIDT"},
      // Icons read as words of signs; letters of other alphabets stay.
      {"\xC2\xA7 Harrison Williams", "Harrison Williams"},
      {"\xC2\xA9 \xE2\x80\x98 Anna Weber \xC2\xBB", "Anna Weber"},
      {"\xC3\x89lodie Moreau", "\xC3\x89lodie Moreau"},
  };
  for (const auto& [printed, formatted] : cases) {
    EXPECT_EQ(cfhost::splitName(printed, {"de", "DE"}).formatted, formatted) << printed;
  }
  EXPECT_EQ(cfhost::splitName("\xC2\xA7 Harrison Williams", {"en-AU", "AU"}).given,
            std::vector<std::string>{"Harrison"});
}

TEST(NameParts, PrefixesAndSuffixesLeaveOneNameWord) {
  // A name that is all prefix or suffix words keeps its last one as a name.
  const cfhost::PersonName dr = cfhost::splitName("Dr. Schmidt", {"de", "DE"});
  EXPECT_EQ(n(dr.family, dr.given, dr.additional, dr.prefixes, dr.suffixes), "Schmidt;;;Dr.;");
  const cfhost::PersonName ma = cfhost::splitName("Prof. Ma", {"en-US", "US"});
  EXPECT_EQ(n(ma.family, ma.given, ma.additional, ma.prefixes, ma.suffixes), "Ma;;;Prof.;");
  EXPECT_TRUE(cfhost::splitName("", {"de", "DE"}).family.empty());
  EXPECT_TRUE(cfhost::splitName(" , | ", {"de", "DE"}).empty());
}

}  // namespace

namespace {

TEST(NameAgreement, TheLocalPartConfirmsAReadingOrTheCutEnd) {
  struct Case {
    const char* printed;
    const char* local;
    const char* repaired;
  } cases[] = {
      // A misread letter the local part spells otherwise.
      {"Anna Koztowska", "a.kozlowska", "Anna Kozłowska"},
      {"Christoph Ziircher", "christoph.zurcher", "Christoph Zürcher"},
      {"SIT! LIM", "siti.lim", "SITI LIM"},
      // A last word cut at the line's end.
      {"SHOTA YAMAD", "shota.yamada", "SHOTA YAMADA"},
      // Nothing confirmed: as printed. Degrees, prefixes and words the
      // local part holds are left alone, and no digit comes in.
      {"Christoph Miller", "info", "Christoph Miller"},
      {"Nicole Gerber lic. iur.", "nicolegerber", "Nicole Gerber lic. iur."},
      {"Rohan lyer", "rohan", "Rohan lyer"},
      {"Anna Weber", "", "Anna Weber"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cfhost::nameAgreeingWith(c.printed, c.local), c.repaired) << c.printed;
  }
}

}  // namespace
