// The seeded card generator: fields by country, a layout of one or two
// columns, and recognition noise.
#include "support/card_generator.h"

#include <string_view>

namespace cftest {

// The state advances by a fixed odd step and only the copy in z is mixed, so the state runs
// through all 2^64 values before it repeats. The arithmetic is unsigned and wraps by design.
uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

namespace {

// One country's vocabulary. Phone shapes use D for a digit; everything else
// stands as written.
struct Country {
  // Copied unchanged into GeneratedCard::language.
  int16_t language;
  const char* tld;          // domain ending, without the full stop
  // digits() replaces every capital D, so a shape can't contain a literal one; fixed digits such
  // as the "02" in "(02) DDDD-DDDD" stay.
  const char* phoneShapes[4];
  const char* legalForms[3];
  const char* streets[3];
  const char* cities[3];
  const char* titles[3];
  const char* telLabel;
  const char* faxLabel;
};

// The row order is tied to kCountryNames, which is read by the same index. Adding or moving a row
// also changes which country a seed draws. Literals are split after some hex escapes because an
// escape swallows every hex digit that follows: "\xDF" "e" written as one would be a single
// escape.
constexpr Country kCountries[] = {
    {252, "com", {"(DDD) DDD-DDDD", "1-800-DDD-DDDD", "+1 DDD-DDD-DDDD", "DDD.DDD.DDDD"},
     {"Inc.", "LLC", "Corp."}, {"Main Street", "Market St.", "Oak Avenue"},
     {"Springfield, IL 62701", "Austin, TX 78701", "Boston, MA 02110"},
     {"Sales Manager", "Senior Engineer", "Vice President"}, "Tel", "Fax"},
    {0, "uk", {"+44 (0)DD DDDD DDDD", "0DD DDDD DDDD", "+44 DDDD DDDDDD", "0DDDD DDDDDD"},
     {"Ltd", "PLC", "LLP"}, {"High Street", "Station Road", "Church Lane"},
     {"London EC1A 1BB", "Leeds LS1 4AP", "Bristol BS1 5TR"},
     {"Managing Director", "Account Manager", "Consultant"}, "Tel", "Fax"},
    {3, "tw", {"886-2-DDDD-DDDD", "(02) DDDD-DDDD", "886-D-DDD-DDDD", "(0D) DDD-DDDD"},
     {"Co., Ltd.", "Corp.", "Inc."}, {"Sec. 2, Zhongshan N. Rd.", "No. 12, Lane 5", "Xinyi Rd."},
     {"Taipei 10491", "Taichung 40341", "Hsinchu 30078"},
     {"Project Manager", "Sales Director", "Engineer"}, "TEL", "FAX"},
    {45, "hk", {"(852) DDDD DDDD", "+852 DDDD-DDDD", "(852) DDDD-DDDD", "DDDD DDDD"},
     {"Limited", "Ltd.", "Holdings Ltd"}, {"Queen's Road Central", "Nathan Road", "Des Voeux Road"},
     {"Central, Hong Kong", "Kowloon, Hong Kong", "Wan Chai, Hong Kong"},
     {"General Manager", "Director", "Assistant Manager"}, "Tel", "Fax"},
    {2, "de", {"+49 (0)DD DDDD-DDD", "0DD / DDDDDDD", "+49 DDD DDDDDDD", "(0DD) DDDDDD-DD"},
     {"GmbH", "AG", "GmbH & Co. KG"}, {"Hauptstra\xDF" "e", "Bahnhofstr.", "Goethestra\xDF" "e"},
     {"10115 Berlin", "80331 M\xFC" "nchen", "20095 Hamburg"},
     {"Gesch\xE4" "ftsf\xFC" "hrer", "Vertriebsleiter", "Projektleiter"}, "Tel.", "Fax"},
    {27, "fr", {"+33 (0)D DD DD DD DD", "0D DD DD DD DD", "+33 D DD DD DD DD", "0D.DD.DD.DD.DD"},
     {"SA", "SARL", "SAS"}, {"rue de la Paix", "avenue Victor Hugo", "boulevard Haussmann"},
     {"75002 Paris", "69001 Lyon", "13001 Marseille"},
     {"Directeur commercial", "Ing\xE9" "nieur", "Chef de projet"}, "T\xE9l.", "Fax"},
    {84, "it", {"+39 DD DDDDDDDD", "(DD) DDDD-DDDD", "+39 DDD DDDDDDD", "0DD-DDDDDDD"},
     {"S.p.A.", "S.r.l.", "S.n.c."}, {"Via Roma", "Corso Italia", "Piazza Garibaldi"},
     {"20121 Milano", "00184 Roma", "10121 Torino"},
     {"Direttore Generale", "Responsabile Vendite", "Ingegnere"}, "Tel.", "Fax"},
    {26, "es", {"+34 DDD DDD DDD", "(DDD) DDD-DD-DD", "DDD DD DD DD", "+34 DD DDD DD DD"},
     {"S.A.", "S.L.", "S.L.U."}, {"Calle Mayor", "Avenida de la Constituci\xF3" "n", "Paseo de Gracia"},
     {"28013 Madrid", "08007 Barcelona", "41001 Sevilla"},
     {"Director Comercial", "Jefe de Proyecto", "Gerente"}, "Tel.", "Fax"},
    {57, "nl", {"+31 (0)DD DDD DDDD", "0DD-DDDDDDD", "(0DD) DDDDDDD", "+31 DD DDDDDDD"},
     {"B.V.", "N.V.", "V.O.F."}, {"Keizersgracht", "Damrak", "Stationsplein"},
     {"1015 CJ Amsterdam", "3011 AD Rotterdam", "2511 BT Den Haag"},
     {"Directeur", "Accountmanager", "Projectleider"}, "Tel.", "Fax"},
    {86, "tr", {"+90 (DDD) DDD DD DD", "0DDD DDD DD DD", "(DDD) DDD-DDDD", "+90 DDD DDD DDDD"},
     {"A.\xDE.", "Ltd. \xDE" "ti.", "San. ve Tic. A.\xDE."}, {"Atat\xFC" "rk Cad.", "Cumhuriyet Mah.", "Bar\xFD\xFE Sok."},
     {"34394 \xDD" "stanbul", "06420 Ankara", "35210 \xDD" "zmir"},
     {"Genel M\xFC" "d\xFC" "r", "Sat\xFD\xFE M\xFC" "d\xFC" "r\xFC", "M\xFChendis"}, "Tel", "Faks"},
    {152, "pl", {"+48 DD DDD DD DD", "(DD) DDD-DD-DD", "+48 DDD DDD DDD", "DD DDD DD DD"},
     {"Sp. z o.o.", "S.A.", "Sp.k."}, {"ul. Marsza\xB3kowska", "ul. Pi\xEAkna", "al. Jerozolimskie"},
     {"00-001 Warszawa", "30-001 Krak\xF3w", "80-001 Gda\xF1sk"},
     {"Dyrektor", "Kierownik projektu", "In\xBFynier"}, "Tel.", "Fax"},
    {5, "cz", {"+420 DDD DDD DDD", "(DDD) DDD-DDDD", "DDD DDD DDD", "+420 DD DDDD DDDD"},
     {"s.r.o.", "a.s.", "spol. s r.o."}, {"V\xE1" "clavsk\xE9 n\xE1m.", "N\xE1rodn\xED", "Karlova"},
     {"110 00 Praha 1", "602 00 Brno", "301 00 Plze\xF2"},
     {"\xAA" "editel", "Obchodn\xED \xF8" "editel", "Technik"}, "Tel.", "Fax"},
};

// The host's names of the countries above, in the same order.
struct CountryName {
  const char* region;  // two-letter country code
  const char* locale;  // language name a host passes
  // Decides what the high bytes in kCountries mean: \xB3 in "Marsza\xB3kowska" is a Polish letter
  // in 1250 but a superscript three in 1252.
  int codePage;        // code page of the country's texts
};

constexpr CountryName kCountryNames[] = {
    {"US", "en-US", 1252}, {"GB", "en-GB", 1252}, {"TW", "zh-TW", 1252},
    {"HK", "zh-HK", 1252}, {"DE", "de", 1252},    {"FR", "fr", 1252},
    {"IT", "it", 1252},    {"ES", "es", 1252},    {"NL", "nl", 1252},
    {"TR", "tr", 1254},    {"PL", "pl", 1250},    {"CZ", "cs", 1250},
};
// Catches a row added to one table alone; two swapped rows still compile and would pair a country
// with the wrong names.
static_assert(sizeof kCountryNames / sizeof kCountryNames[0] ==
              sizeof kCountries / sizeof kCountries[0]);

constexpr const char* kGivenNames[] = {"John", "Mary", "David", "Anna", "Peter", "Laura",
                                       "Michael", "Sofia", "Thomas", "Elena", "Wei", "Mei"};
constexpr const char* kSurnames[] = {"Smith", "Miller", "Chen", "Wang", "Schmidt", "Martin",
                                     "Rossi", "Garcia", "de Vries", "Yilmaz", "Nowak", "Novak"};
constexpr const char* kCompanyWords[] = {"Acme", "Nordwind", "Bluepeak", "Solaris", "Vertex",
                                         "Orion", "Delta", "Quantum", "Harbor", "Summit"};
constexpr const char* kTrades[] = {"Technology", "Trading", "Industries", "Consulting", "Logistics",
                                   "Engineering", "Electronics", "Holdings", "Systems", "Group"};
constexpr const char* kFillers[] = {"Quality you can trust", "Since 1987", "Head Office",
                                    "Sales Department", "Member of the Board", "ISO 9001 certified",
                                    "Branch Office", "R&D Center"};

// Changes ASCII letters only and turns spaces into hyphens, so the surname "de Vries" gives
// "de-vries" in a mail address.
std::string lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ') c = '-';
  }
  return s;
}

// Takes one draw per D, so the length of the shape decides how far the generator advances: "(02)
// DDDD-DDDD" uses eight draws.
std::string digits(Rng& rng, std::string_view shape) {
  std::string out;
  for (char c : shape) out.push_back(c == 'D' ? static_cast<char>('0' + rng.below(10)) : c);
  return out;
}

// Typical misreadings, at most one per line.
void addNoise(Rng& rng, LineDraft& line) {
  std::string& t = line.text;
  // Case 4 needs a non-empty text, since below(0) would divide by zero.
  if (t.empty()) return;
  // A case whose pattern is missing leaves the line as it is, so fewer lines are altered than the
  // noise percentage suggests.
  switch (rng.below(7)) {
    case 0: {  // "m" read as "rn"
      size_t p = t.find('m');
      if (p != std::string::npos) t.replace(p, 1, "rn");
      break;
    }
    case 1: {  // a zero or one read as a letter
      // Each 0 or 1 gets its own even chance and the first one changed ends the loop, so a number
      // may also come through untouched.
      for (char& c : t) {
        if (c == '0' && rng.chance(50)) { c = 'O'; break; }
        if (c == '1' && rng.chance(50)) { c = 'l'; break; }
      }
      break;
    }
    case 2: {  // "com" read as "corn"
      // Searches from the end, so the last match is changed. Any "com" counts, not just a domain
      // ending: "Directeur commercial" becomes "Directeur cornmercial".
      size_t p = t.rfind("com");
      if (p != std::string::npos) t.replace(p, 3, "corn");
      break;
    }
    case 3: {  // a bracket read as a one
      // Only the opening bracket is replaced, so "(02)" becomes "102)" or "l02)" and the closing
      // one is left unpaired.
      size_t p = t.find('(');
      if (p != std::string::npos) t[p] = rng.chance(50) ? '1' : 'l';
      break;
    }
    case 4:  // a character that was not recognised
      // The text stays as it is; only the index of one character, from 0 to size - 1, is recorded.
      line.unrecognised.push_back(static_cast<int>(rng.below(static_cast<uint32_t>(t.size()))));
      break;
    case 5: {  // a lost full stop
      // Removes the first full stop wherever it stands: "E-mail: john.smith@" becomes "E-mail:
      // johnsmith@", while "Tel.:" loses the one in its label.
      size_t p = t.find('.');
      if (p != std::string::npos) t.erase(p, 1);
      break;
    }
    default:  // "l" read as "I"
      // Only the first "l" changes, so a line starting "Tel:" has its label hit and its number
      // left alone.
      for (char& c : t) {
        if (c == 'l') { c = 'I'; break; }
      }
      break;
  }
}

// A line before noise and layout. The height also sets the character width and the distance to the
// next line.
struct Draft {
  std::string text;
  uint16_t code;
  int height;
};

}  // namespace

GeneratedCard generateCard(uint64_t seed, const GeneratorOptions& options) {
  // The multiplier is odd, so different seeds always give different starting states, and
  // neighbouring seeds start far apart.
  Rng rng(seed * 0x100000001B3ULL + 17);
  const Country& c = rng.pick(kCountries);
  GeneratedCard card;
  card.language = c.language;
  // The subtraction yields the row index only because c is a reference into kCountries; a copy of
  // the country would break it.
  const CountryName& names = kCountryNames[&c - kCountries];
  card.region = names.region;
  card.locale = names.locale;
  card.codePage = names.codePage;

  // All draws share one generator, so adding, removing or moving a draw changes everything drawn
  // after it for the same seed.
  const std::string given = rng.pick(kGivenNames);
  const std::string surname = rng.pick(kSurnames);
  const std::string brand = rng.pick(kCompanyWords);
  const std::string trade = rng.pick(kTrades);
  const std::string domain = lower(brand) + "." + c.tld;
  const std::string mail = lower(given) + "." + lower(surname) + "@" + domain;
  const uint16_t addressCode = options.hostCodes ? FIELD_ADDRESS : FIELD_UNASSIGNED;
  const uint16_t titleCode = options.hostCodes ? FIELD_TITLE : FIELD_UNASSIGNED;

  std::vector<Draft> drafts;
  // The order matters: the first three drafts form the heading above the column split, and a small
  // line limit keeps the front of the list.
  drafts.push_back({brand + " " + trade + " " + rng.pick(c.legalForms), FIELD_UNASSIGNED, 40});
  drafts.push_back({given + " " + surname, FIELD_UNASSIGNED, 30});
  drafts.push_back({rng.pick(c.titles), titleCode, 20});
  drafts.push_back({std::to_string(1 + rng.below(200)) + " " + rng.pick(c.streets), addressCode, 18});
  drafts.push_back({rng.pick(c.cities), addressCode, 18});
  const std::string tel = std::string(c.telLabel) + ": " + digits(rng, rng.pick(c.phoneShapes));
  // The joined form adds one line and the separate form two, so the fixed part of a card has 9 or
  // 10 lines.
  if (rng.chance(30)) {
    // Telephone and e-mail on one line, labelled a phone line by the host.
    drafts.push_back({tel + " " + mail, options.hostCodes ? uint16_t{FIELD_TEL} : uint16_t{FIELD_UNASSIGNED}, 18});
  } else {
    drafts.push_back({tel, FIELD_UNASSIGNED, 18});
    drafts.push_back({"E-mail: " + mail, FIELD_UNASSIGNED, 18});
  }
  drafts.push_back({std::string(c.faxLabel) + ": " + digits(rng, rng.pick(c.phoneShapes)), FIELD_UNASSIGNED, 18});
  drafts.push_back({"Mobile " + digits(rng, rng.pick(c.phoneShapes)), FIELD_UNASSIGNED, 18});
  drafts.push_back({(rng.chance(50) ? "www." : "http://www.") + domain, FIELD_UNASSIGNED, 18});
  // Each pass adds exactly one line. With the default of 20, that makes 10 or 11 extra lines.
  while (static_cast<int>(drafts.size()) < options.lines) {
    switch (rng.below(4)) {
      case 0:
        drafts.push_back({rng.pick(kFillers), FIELD_UNASSIGNED, 16});
        break;
      case 1:
        drafts.push_back({std::string(c.telLabel) + " " + digits(rng, rng.pick(c.phoneShapes)),
                          FIELD_UNASSIGNED, 18});
        break;
      case 2:
        drafts.push_back({std::to_string(1 + rng.below(200)) + " " + rng.pick(c.streets) + ", " +
                              rng.pick(c.cities), addressCode, 18});
        break;
      default:
        drafts.push_back({std::string(rng.pick(kGivenNames)) + "." + rng.pick(kSurnames) + "@" + domain,
                          FIELD_UNASSIGNED, 18});
        break;
    }
  }
  // Cuts from the end: a limit of 5 leaves company, name, title, street and city.
  if (static_cast<int>(drafts.size()) > options.lines) drafts.resize(options.lines);

  // Layout: one column, or two from the fourth line on; the page grows with
  // the number of lines so every line fits.
  const bool twoColumns = options.lines > 8 && rng.chance(40);
  // An estimate of the taller column at 32 units a row, where an ordinary line takes 18 + 12 = 30.
  // For 20 lines, one column gives 20 * 32 + 80 = 720; two give 13 rows, or 496, which is raised
  // to 600.
  const int rows = twoColumns ? (options.lines + 3) / 2 + 2 : options.lines;
  int y[2] = {20, 20};
  card.pageHeight = static_cast<uint16_t>(rows * 32 + 80 > 600 ? rows * 32 + 80 : 600);
  card.blockStarts.push_back(0);
  for (size_t i = 0; i < drafts.size(); ++i) {
    // From index 3 on, odd lines go right and even lines left. The right column starts at the top
    // of the page, beside the heading.
    const int column = (twoColumns && i >= 3) ? static_cast<int>(i % 2) : 0;
    // Both columns share this second block, so its lines alternate between right and left in
    // document order.
    if (twoColumns && i == 3) card.blockStarts.push_back(3);
    LineDraft line;
    line.text = drafts[i].text;
    line.code = drafts[i].code;
    // Must run before the box is computed, because noise can lengthen or shorten the text and the
    // width follows its size.
    if (rng.chance(options.noise)) addNoise(rng, line);
    const int h = drafts[i].height;
    const int charWidth = h / 2 + 1;
    const int left = 40 + column * 480;
    const int width = static_cast<int>(line.text.size()) * charWidth;
    // Right and bottom edges are inclusive: 20 characters at height 18 are 10 wide each, so a line
    // at left 40 ends at 40 + 200 - 1 = 239. An empty text still gets a box one unit wide.
    line.box = Box{static_cast<int16_t>(left), static_cast<int16_t>(y[column]),
                   static_cast<int16_t>(left + (width > 0 ? width : 1) - 1),
                   static_cast<int16_t>(y[column] + h - 1)};
    y[column] += h + 12;
    card.lines.push_back(std::move(line));
  }
  return card;
}

// Walks the lines once and opens a block just before the line that starts it. Only the next entry
// of blockStarts is compared, so the entries must be strictly ascending; a repeated or
// out-of-order one would keep all later blocks from opening. Without lines, no block is opened.
void buildCard(const GeneratedCard& generated, Card& card) {
  card.setPage(generated.pageWidth, generated.pageHeight);
  size_t nextBlock = 0;
  for (size_t i = 0; i < generated.lines.size(); ++i) {
    if (nextBlock < generated.blockStarts.size() &&
        generated.blockStarts[nextBlock] == static_cast<int>(i)) {
      card.block(0);
      ++nextBlock;
    }
    card.line(generated.lines[i]);
  }
}

}  // namespace cftest
