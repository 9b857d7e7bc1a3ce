// The baseline's word lists and patterns. A list is written once as data and
// turned into one expression with the same boundaries on both sides: no
// letter, digit or byte of a non-ASCII letter may touch the entry.
#include "baseline_rules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <string_view>

namespace baseline {

namespace {

// Before an entry: the start of the line or a character that is not part of
// a word. After it: anything but such a character. ECMAScript's \b knows
// only ASCII letters, so it fails after "Rd." and "Uzmanı".
constexpr std::string_view kBefore = R"((?:^|[^A-Za-z0-9_\x80-\xff]))";
// The lookahead consumes nothing, while kBefore takes in the character before the entry. A pattern
// built from both must therefore capture the entry in a group when its text or position is used,
// as findPostcode does.
constexpr std::string_view kAfter = R"((?![A-Za-z0-9_\x80-\xff]))";

// Puts a backslash before each character with a meaning in a regular expression. Without it the
// dot in "Av." would stand for any character, and "Ave" would match too.
std::string escaped(std::string_view word) {
  std::string out;
  for (char c : word) {
    if (std::string_view(R"(\^$.|?*+()[]{}/)").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// Joins the list into one alternation between the boundaries. With `endings` set the boundary
// before the entry is dropped, so "leiter" is found at the end of "Vertriebsleiter"; the one after
// it stays, so "Leiterplatte" is not. The (?:...) group keeps the boundaries applied to every
// entry and adds no capture.
template <size_t N>
std::regex wholeWords(const std::string_view (&words)[N], bool endings = false,
                      std::regex::flag_type flags = std::regex::ECMAScript) {
  std::string alt;
  for (std::string_view w : words) alt += (alt.empty() ? "" : "|") + escaped(w);
  const std::string before = endings ? "" : std::string(kBefore);
  return std::regex(before + "(?:" + alt + ")" + std::string(kAfter), flags);
}

// Matched as whole words anywhere in the line and without regard to case: "SALES MANAGER" counts,
// "Managers" does not. An inflected form needs an entry of its own.
constexpr std::string_view kTitleWords[] = {
    "Manager", "Director", "President", "Officer", "Engineer", "Executive", "Analyst",
    "Representative", "Consultant", "Specialist", "Controller", "Merchandiser", "Head",
    "Coordinator", "Associate", "Partner", "Architect", "Solicitor", "Researcher",
    "Accountant", "Founder", "CEO", "CTO", "CFO", "COO", "VP", "Geschäftsführer",
    "Geschäftsführerin", "Leiter", "Leiterin", "Berater", "Beraterin", "Prokurist",
    "Ingenieur", "Steuerberater", "Directeur",
    "Directrice", "Chef", "Responsable", "Ingénieur", "Gérant", "Chargé", "Chargée",
    "Assistant", "Assistante", "Direttore", "Responsabile", "Amministratore", "Ingegnere",
    "Consulente", "Titolare", "Directora", "Gerente", "Jefe", "Jefa", "Ingeniero",
    "Consultora", "Consultor", "Técnico", "Coordinador", "Ejecutivo", "Subdirector",
    "Diretor", "Diretora", "Analista", "Coordenador", "Coordenadora", "Engenheiro",
    "Engenheira", "Executivo", "Gestor", "Gestora", "Administrador",
    "Responsável", "Adviseur", "Projectleider", "Accountmanager", "Inkoper",
    "Bedrijfsleider", "Zaakvoerder", "Afdelingshoofd", "Boekhouder", "Hoofd", "Müdür",
    "Müdürü", "Yöneticisi", "Temsilcisi", "Sorumlusu", "Mühendisi", "Uzmanı", "Başkanı",
    "Dyrektor", "Kierownik", "Prezes", "Specjalista", "Przedstawiciel", "Inżynier",
    "Księgowy", "Menedżer", "Członek", "VD", "Inköpare", "Konsult", "Direktør", "Konsulent",
    "Indkøber", "Rådgiver", "Innkjøper", "Asiantuntija"};
// Endings of titles written as one word ("Vertriebsleiter", "Myyntipäällikkö").
constexpr std::string_view kTitleEndings[] = {
    "leiter", "leiterin", "berater", "beraterin", "ingenieur", "manager", "managerin",
    "leider", "chef", "sjef", "ledare", "leder", "utvecklare", "konsulent", "päällikkö",
    "johtaja"};

// Case matters here, which is why "Avenue" and "avenue" both appear. "Suite", "Floor", "Level" and
// "Unit" are also suite words; having them here lets readCard keep a line such as "Level 3", which
// has no other sign of an address.
constexpr std::string_view kStreetWords[] = {
    "Street", "St", "Avenue", "Road", "Rd.", "Blvd.", "Drive", "Lane", "Terrace", "Square",
    "Green", "Way", "Place", "Suite", "Floor", "Level", "Unit", "Sec.", "Building", "Bldg.",
    "Centre", "Tower", "Plaza", "Business Park", "Plot No.", "Sector", "rue", "avenue",
    "boulevard", "place", "quai", "allée", "Via", "Viale", "Corso", "Piazza", "Calle", "C/",
    "Avda.", "Av.", "Avenida", "Paseo", "Rua", "Praça", "Col.", "Cad.", "Bulvarı", "Sok.",
    "Mah.", "ul.", "al.", "pl.", "Markt", "Salai", "Marg", "Nagar"};
// Endings of a street name written as one word ("Friedrichstraße").
constexpr std::string_view kStreetEndings[] = {
    "straße", "strasse", "str.", "gasse", "gracht", "straat", "plein", "weg", "laan",
    "allee", "ring", "gatan", "gata", "gate", "vägen", "gade", "vej", "katu", "tie",
    "steenweg", "vorstadt", "torget", "kaien", "boulevarden"};
// Tells the suite from the street once readCard has taken a line for the address. A word that is
// only in this list, such as "Room", does not bring a line into the address by itself.
constexpr std::string_view kSuiteWords[] = {
    "Suite", "Floor", "Level", "Unit", "Room", "Flat", "bus", "Top", "Stock", "piso", "Piso",
    "andar", "sala", "Sala", "Conjunto", "cj.", "Despacho", "Int.", "tr", "etasje", "krs",
    "sal", "verdieping", "Office No.", "Bâtiment", "lok."};

// Case matters, since short forms such as "AS", "DA" or "SAS" would otherwise match ordinary words
// like "as" and "da".
constexpr std::string_view kLegalForms[] = {
    "Inc.", "Inc", "LLC", "LLP", "Ltd.", "Ltd", "Limited", "Corp.", "Corp", "Corporation",
    "Co.", "ULC", "plc", "DAC", "Teoranta", "Pty", "Pvt.", "Pte.", "Pte", "GmbH", "GesmbH",
    "AG", "KG", "OG", "e.U.", "SARL", "Sàrl", "SAS", "S.A.", "SA", "S/A", "EURL", "S.r.l.",
    "Srl", "S.p.A.", "SpA", "S.n.c.", "S.L.", "S.L.U.", "SL", "S.C.", "S. de R.L.",
    "Ltda.", "Ltda", "Eireli", "Lda.", "Lda", "B.V.", "BV", "bv", "N.V.", "NV", "bvba",
    "CommV", "SA/NV", "A.Ş.", "Şti.", "Sp. z o.o.", "sp. z o.o.", "Sp.j.", "AB", "HB",
    "A/S", "ApS", "I/S", "AS", "ASA", "DA", "Oy", "Oyj", "Ab", "Ky", "K.K."};

// Some of these words also turn up in company names and titles ("Services", "Finance"), so
// readCard tries this list only after those two roles are settled.
constexpr std::string_view kDepartmentWords[] = {
    "Department", "Dept.", "Division", "Services", "Affairs", "Finance", "Human Resources",
    "Abteilung", "Personalabteilung", "Einkauf", "Vertrieb", "Geschäftsleitung",
    "Rechnungswesen", "Departamento", "Dpto.", "Dirección", "Área", "Diretoria", "Direção",
    "Recursos Humanos", "Service", "Direction", "Ufficio", "Amministrazione", "Afdeling",
    "Dienst", "Administratie", "Dział", "Departmanı", "Bölümü", "Kaynakları", "Center"};
// Endings of department words written as one word ("Salgsafdelingen").
constexpr std::string_view kDepartmentEndings[] = {
    "abteilung", "afdeling", "afdelingen", "avdeling", "avdelingen", "avdelningen",
    "osasto", "hallinto"};

// The expressions are compiled once, before main runs, because building a std::regex is slow
// compared with searching. The functions that use them must not be called from another source
// file's static initializers, whose order relative to these is not fixed.
const std::regex kTitle = wholeWords(kTitleWords, false, std::regex::icase);
const std::regex kTitleEnding = wholeWords(kTitleEndings, true, std::regex::icase);
// Streets, suites and legal forms are compared with their case, unlike titles and departments:
// words such as "way", "green" or "level" are too common in lower case.
const std::regex kStreet = wholeWords(kStreetWords);
const std::regex kStreetEnding = wholeWords(kStreetEndings, true);
const std::regex kSuite = wholeWords(kSuiteWords);
const std::regex kLegalForm = wholeWords(kLegalForms);
const std::regex kDepartment = wholeWords(kDepartmentWords, false, std::regex::icase);
const std::regex kDepartmentEnding = wholeWords(kDepartmentEndings, true, std::regex::icase);

// Postcode forms: the general ones, and those of each country.
const std::map<std::string, std::string, std::less<>> kPostcodes = {
    {"", R"(\d{5}|\d{4} [A-Z]{2}|\d{2}-\d{3}|[A-Z]{2} \d{5})"},
    {"US", R"(\d{5}(?:-\d{4})?)"}, {"TW", R"(\d{3}(?:\d{2})?)"},
    {"GB", R"([A-Z]{1,2}\d[A-Z\d]? \d[A-Z]{2})"},
    {"DE", R"((?:D-)?\d{5})"}, {"FR", R"((?:F-)?\d{5})"}, {"IT", R"((?:I-)?\d{5})"},
    {"ES", R"(\d{5})"}, {"TR", R"(\d{5})"}, {"MX", R"(\d{5})"}, {"FI", R"((?:FI-)?\d{5})"},
    {"NL", R"(\d{4} ?[A-Z]{2})"}, {"PL", R"(\d{2}-\d{3})"}, {"BR", R"(\d{5}-?\d{3})"},
    {"CA", R"([A-Z]\d[A-Z] ?\d[A-Z]\d)"}, {"AU", R"(\d{4})"}, {"AT", R"((?:A-)?\d{4})"},
    {"CH", R"((?:CH-)?\d{4})"}, {"BE", R"((?:B-)?\d{4})"}, {"DK", R"((?:DK-)?\d{4})"},
    {"NO", R"((?:N-)?\d{4})"}, {"IN", R"(\d{6}|\d{3} \d{3})"}, {"SG", R"(\d{6})"},
    {"IE", R"([A-Z]\d[0-9W] ?[A-Z0-9]{4})"}, {"PT", R"(\d{4}-\d{3})"},
    {"SE", R"((?:SE-)?\d{3} ?\d{2})"}, {"JP", R"(\d{3}-\d{4})"}};

// Group 1 is the box as printed, word and number together: "P.O. Box 1234" is kept whole. The
// number is optional. The character before the box is matched outside the group and so stays out
// of the result.
const std::regex kPoBox(
    R"((?:^|[^A-Za-z])((?:P\.? ?O\.? ?Box|G\.?P\.?O\.? Box|Postfach|Postbus|Postboks|Caixa Postal|Apartado(?: Postal| de Correos)?|Casella Postale|Skrytka pocztowa|BP|CS|P\.K\.|PL|Box)(?: \d+)?)(?![A-Za-z]))");

// At least one dot is required after the "@", so neither a handle such as "@annaberg" nor
// "anna@berg" counts as an e-mail address.
const std::regex kEmail(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+)");
// Groups 2 to 7 each hold the name of one service, and findProfiles takes the service from the one
// that matched. A new service needs a capturing group around its name; other added parentheses
// must be non-capturing.
const std::regex kProfileUrl(
    R"((?:https?://)?(?:www\.)?((linkedin)\.com/in/[A-Za-z0-9_.-]+|(x|twitter)\.com/[A-Za-z0-9_]+|(instagram)\.com/[A-Za-z0-9_.]+|(github)\.com/[A-Za-z0-9-]+|(facebook)\.com/[A-Za-z0-9.]+|(xing)\.com/profile/[A-Za-z0-9_]+))",
    std::regex::icase);
// Group 1 is the optional service label, group 2 the handle without its "@". The start, blank or
// colon required in front keeps the "@" inside an e-mail address from matching.
const std::regex kHandle(R"((?:^|[\s:])(?:(X|Twitter|Instagram|IG)\s*:?\s*)?@([A-Za-z0-9_.]+))");
const std::regex kWeb(
    R"((https?://[^\s|,]+|www\.[A-Za-z0-9.-]+[A-Za-z](?:/[^\s|,]*)?|(?:^|\s)(?:[A-Za-z0-9-]+\.)+(?:com|net|org|info|biz|eu|de|fr|it|es|nl|pl|tr|tw|hk|us|br|mx|ca|au|in|sg|ch|at|be|ie|pt|se|dk|no|fi|jp|io|ai)(?:/[^\s|,]*)?(?=\s|$)))",
    std::regex::icase);

// The region code is the key countryOfRegion looks up, the English name is its answer, and the
// names are the spellings countryName accepts on a card.
struct Country {
  const char* region;
  const char* english;
  std::vector<std::string_view> names;
};
const Country kCountries[] = {
    {"US", "United States", {"USA", "United States", "U.S.A."}},
    {"GB", "United Kingdom", {"United Kingdom", "UK"}},
    {"TW", "Taiwan", {"Taiwan", "Taiwan (R.O.C.)"}}, {"HK", "Hong Kong", {"Hong Kong"}},
    {"DE", "Germany", {"Deutschland", "Germany"}}, {"FR", "France", {"France"}},
    {"IT", "Italy", {"Italia", "Italy"}}, {"ES", "Spain", {"España", "Spain"}},
    {"NL", "Netherlands", {"Nederland", "The Netherlands", "Netherlands"}},
    {"TR", "Turkey", {"Türkiye", "Turkey"}}, {"PL", "Poland", {"Polska", "Poland"}},
    {"BR", "Brazil", {"Brasil", "Brazil"}}, {"MX", "Mexico", {"México", "Mexico"}},
    {"CA", "Canada", {"Canada"}}, {"AU", "Australia", {"Australia"}},
    {"IN", "India", {"India"}}, {"SG", "Singapore", {"Singapore"}},
    {"CH", "Switzerland", {"Schweiz", "Suisse", "Switzerland"}},
    {"AT", "Austria", {"Österreich", "Austria"}}, {"BE", "Belgium", {"België", "Belgique", "Belgium"}},
    {"IE", "Ireland", {"Ireland", "Éire"}}, {"PT", "Portugal", {"Portugal"}},
    {"SE", "Sweden", {"Sverige", "Sweden"}}, {"DK", "Denmark", {"Danmark", "Denmark"}},
    {"NO", "Norway", {"Norge", "Norway"}}, {"FI", "Finland", {"Suomi", "Finland"}},
    {"JP", "Japan", {"Japan"}}};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// the bytes of UTF-8 letters can be. In the default locale those bytes stay as they are.
std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The full stop is cut at the front but kept at the end, so that "U.S.A." still equals its entry
// in kCountries.
std::string trimmed(std::string_view s) {
  const size_t b = s.find_first_not_of(" ,.;:-|");
  if (b == std::string_view::npos) return "";
  const size_t e = s.find_last_not_of(" ,;:-|");
  return std::string(s.substr(b, e - b + 1));
}

// Positions are byte offsets of the group, not of the whole match. Callers recognize a line
// without a match by the empty text.
Match first(const std::string& line, const std::regex& re, int group) {
  std::smatch m;
  if (!std::regex_search(line, m, re)) return {};
  return {m[group].str(), static_cast<size_t>(m.position(group)),
          static_cast<size_t>(m.position(group) + m.length(group))};
}

// Compares the whole word exactly, case and dots included. Labels are lowered before they get
// here; name parts are not, so their spellings are listed one by one.
template <size_t N>
bool inList(const std::string_view (&list)[N], const std::string& word) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// Case separates the prefix "DI" from the particle "di", so these entries must not be lowered.
constexpr std::string_view kPrefixes[] = {
    "Dr.", "Dr", "Prof.", "Ing.", "Dipl.-Ing.", "Mag.", "MMag.", "DI", "Dott.", "Dott.ssa",
    "Avv.", "Ir.", "Drs.", "Mr.", "Mr", "Mrs.", "Mrs", "Ms.", "Ms", "Lic.", "Mtro.", "Eng.",
    "Dra.", "lic.", "oec.", "mgr", "inż.", "dr", "Herr", "Frau", "Sig.", "Sig.ra"};
// "lic." is in both lists: splitName reads it as a prefix at the front of a name and as a suffix
// at the end.
constexpr std::string_view kSuffixes[] = {
    "PhD", "Ph.D.", "MBA", "M.A.", "MA", "MSc", "BSc", "P.Eng.", "CPA", "CFA", "Jr.", "Sr.",
    "II", "III", "LL.M.", "iur.", "lic.", "M.Sc."};
// Lower case only: in "Jan de Vries" the "de" joins the family name, whereas a capitalized "De"
// would count as a middle name.
constexpr std::string_view kParticles[] = {"de", "van", "von", "der", "den", "da", "di", "del",
                                           "la", "le", "ten", "zu", "dos", "das", "do", "du"};

// Entries of the three label lists must be in lower case and without dots, since labelType lowers
// each word and ends it at a dot. A hyphen stays within a word, hence "fax-dw".
constexpr std::string_view kFaxWords[] = {"fax", "faks", "telefax", "faksi", "f", "fax-dw"};
constexpr std::string_view kCellWords[] = {
    "mobile", "mob", "mobil", "mobiel", "cell", "cel", "celular", "cellulare", "handy",
    "gsm", "cep", "móvil", "movil", "portable", "port", "kom", "m", "telm", "tlm", "móvel",
    "matkapuhelin", "hp", "c", "natel", "whatsapp"};
constexpr std::string_view kVoiceWords[] = {
    "tel", "phone", "t", "office", "direct", "telefon", "telefone", "fone", "telefoon",
    "teléfono", "tél", "tlf", "tfn", "puh", "p", "ph", "off", "oficina", "did", "växel",
    "sentralbord", "fon"};

}  // namespace

bool hasTitleWord(const std::string& line) {
  return std::regex_search(line, kTitle) || std::regex_search(line, kTitleEnding);
}
bool hasStreetWord(const std::string& line) {
  return std::regex_search(line, kStreet) || std::regex_search(line, kStreetEnding);
}
bool hasSuiteWord(const std::string& line) { return std::regex_search(line, kSuite); }
bool hasLegalForm(const std::string& line) { return std::regex_search(line, kLegalForm); }
bool hasDepartmentWord(const std::string& line) {
  return std::regex_search(line, kDepartment) || std::regex_search(line, kDepartmentEnding);
}

// Each expression is compiled on first use and kept in a static map. The map is filled without a
// lock, so calls must come from one thread at a time.
Match findPostcode(const std::string& line, const std::string& region) {
  auto it = kPostcodes.find(region);
  // A region without forms of its own uses the general ones. The "" entry must therefore stay in
  // kPostcodes, as the iterator is used without a further check. Such regions share one compiled
  // expression, because the cache key is the entry found.
  if (it == kPostcodes.end()) it = kPostcodes.find("");
  static std::map<std::string, std::regex> compiled;
  auto c = compiled.find(it->first);
  if (c == compiled.end()) {
    // The parentheses hold the alternatives together. Without them the "|" in "\d{6}|\d{3} \d{3}"
    // would leave each alternative with only one of the two boundaries.
    c = compiled.emplace(it->first, std::regex(std::string(kBefore) + "(" + it->second + ")" +
                                               std::string(kAfter))).first;
  }
  // In "Austin, TX 78701" the whole match starts at the blank, offset 10, but group 1 covers 11 to
  // 16, so placeParts can cut the line exactly around the postcode.
  return first(line, c->second, 1);
}
bool hasPostcode(const std::string& line, const std::string& region) {
  return !findPostcode(line, region).text.empty();
}
Match findPoBox(const std::string& line) { return first(line, kPoBox, 1); }

std::string labelType(const std::string& text) {
  std::vector<std::string> words;
  std::string cur;
  // The blank added at the end closes the last word, which would otherwise never be stored.
  for (char ch : text + " ") {
    const unsigned char u = static_cast<unsigned char>(ch);
    // Bytes from 0x80 up belong to UTF-8 letters, so "móvil" stays one word. Digits, dots and
    // slashes end a word.
    if (std::isalpha(u) || u >= 0x80 || ch == '-') {
      cur += ch;
    } else if (!cur.empty()) {
      words.push_back(lowerAscii(cur));
      cur.clear();
    }
  }
  // Goes backwards, so the known word nearest the number wins: "Tel./Fax" gives "fax". A voice
  // word also ends the search, with "", so that a fax word further left has no effect.
  for (auto w = words.rbegin(); w != words.rend(); ++w) {
    if (inList(kFaxWords, *w)) return "fax";
    if (inList(kCellWords, *w)) return "cell";
    if (inList(kVoiceWords, *w)) return "";
  }
  return "";
}

// The whole text must be a country's name, apart from the punctuation around it: "Germany" is
// found, "Berlin, Germany" is not. The answer is the name as printed, not the English one.
std::string countryName(const std::string& line) {
  const std::string t = trimmed(line);
  for (const Country& c : kCountries) {
    for (std::string_view n : c.names) {
      if (lowerAscii(t) == lowerAscii(n)) return t;
    }
  }
  return "";
}

std::string countryOfRegion(const std::string& region) {
  for (const Country& c : kCountries) {
    if (region == c.region) return c.english;
  }
  return "";
}

bool isNamePrefix(const std::string& word) { return inList(kPrefixes, word); }
bool isNameSuffix(const std::string& word) { return inList(kSuffixes, word); }
bool isParticle(const std::string& word) { return inList(kParticles, word); }

std::vector<std::string> findEmails(const std::string& line) {
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), kEmail);
       it != std::sregex_iterator(); ++it) {
    out.push_back(it->str());
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> findProfiles(const std::string& line) {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), kProfileUrl);
       it != std::sregex_iterator(); ++it) {
    std::string service;
    for (size_t g = 2; g < it->size(); ++g) {
      if ((*it)[g].matched) service = lowerAscii((*it)[g].str());
    }
    // Both names of the service are reported as "x", which is also what a bare handle gets below.
    out.emplace_back(service == "twitter" ? "x" : service, it->str());
  }
  // A line with an e-mail address yields no handles.
  if (!out.empty() || line.find('@') == std::string::npos || !findEmails(line).empty()) {
    return out;
  }
  for (auto it = std::sregex_iterator(line.begin(), line.end(), kHandle);
       it != std::sregex_iterator(); ++it) {
    const std::string label = lowerAscii((*it)[1].str());
    // "IG: @annaberg" becomes instagram with "@annaberg"; a handle without a label counts as x.
    const std::string service = label == "instagram" || label == "ig" ? "instagram" : "x";
    out.emplace_back(service, "@" + (*it)[2].str());
  }
  return out;
}

std::vector<std::string> findWebAddresses(const std::string& line) {
  std::string rest = line;
  // A blank replaces the address rather than nothing, so the words on either side do not run
  // together and kWeb still sees a boundary.
  for (const std::string& e : findEmails(line)) rest.replace(rest.find(e), e.size(), " ");
  for (const auto& p : findProfiles(line)) {
    const size_t at = rest.find(p.second);
    if (at != std::string::npos) rest.replace(at, p.second.size(), " ");
  }
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), kWeb);
       it != std::sregex_iterator(); ++it) {
    std::string w = it->str();
    while (!w.empty() && w.front() == ' ') w.erase(0, 1);
    while (!w.empty() && (w.back() == '.' || w.back() == ')')) w.pop_back();
    if (!w.empty()) out.push_back(w);
  }
  return out;
}

}  // namespace baseline
