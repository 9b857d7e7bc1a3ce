// The baseline's word lists and patterns. A list is written once as data and
// turned into one expression with the same boundaries on both sides: no
// letter, digit or byte of a non-ASCII letter may touch the entry.
#include "baseline_rules.h"

#include <regex>
#include <string_view>

namespace baseline {

namespace {

// Before an entry: the start of the line or a character that is not part of
// a word. After it: anything but such a character. ECMAScript's \b knows
// only ASCII letters, so it fails after "Rd." and "Uzmanı".
constexpr std::string_view kBefore = R"((?:^|[^A-Za-z0-9_\x80-\xff]))";
constexpr std::string_view kAfter = R"((?![A-Za-z0-9_\x80-\xff]))";

std::string escaped(std::string_view word) {
  std::string out;
  for (char c : word) {
    if (std::string_view(R"(\^$.|?*+()[]{}/)").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

template <size_t N>
std::regex wholeWords(const std::string_view (&words)[N], bool prefixFree = false,
                      std::regex::flag_type flags = std::regex::ECMAScript) {
  std::string alt;
  for (std::string_view w : words) alt += (alt.empty() ? "" : "|") + escaped(w);
  const std::string before = prefixFree ? "" : std::string(kBefore);
  return std::regex(before + "(?:" + alt + ")" + std::string(kAfter), flags);
}

constexpr std::string_view kTitleWords[] = {
    "Manager", "Director", "President", "Officer", "Engineer", "Executive", "Analyst",
    "Representative", "Consultant", "Specialist", "Controller", "Merchandiser",
    "Geschäftsführer", "Leiter", "Leiterin", "Berater", "Prokurist", "Ingenieur",
    "Directeur", "Directrice", "Chef", "Responsable", "Ingénieur", "Gérant", "Chargé",
    "Chargée", "Assistant", "Assistante", "Direttore", "Responsabile", "Amministratore",
    "Ingegnere", "Consulente", "Titolare", "Directora", "Gerente", "Jefe", "Jefa",
    "Ingeniero", "Consultora", "Técnico", "Adviseur", "Projectleider", "Accountmanager",
    "Inkoper", "Bedrijfsleider", "Müdür", "Müdürü", "Yöneticisi", "Temsilcisi",
    "Sorumlusu", "Mühendisi", "Uzmanı", "Başkanı", "Dyrektor", "Kierownik", "Prezes",
    "Specjalista", "Przedstawiciel", "Inżynier", "Księgowy", "Menedżer", "Członek"};

constexpr std::string_view kStreetWords[] = {
    "Street", "Avenue", "Road", "Rd.", "Blvd.", "Drive", "Suite", "Floor", "Sec.",
    "Building", "Centre", "Tower", "Plaza", "rue", "avenue", "boulevard", "place", "quai",
    "allée", "Via", "Viale", "Corso", "Piazza", "Calle", "C/", "Avda.", "Paseo", "Cad.",
    "Bulvarı", "Sok.", "Mah.", "ul.", "al.", "pl."};
// Endings of a street name written as one word ("Friedrichstraße").
constexpr std::string_view kStreetEndings[] = {"straße", "str.", "gracht", "straat",
                                               "plein", "weg", "laan", "allee", "ring"};

constexpr std::string_view kLegalForms[] = {
    "Inc.", "Inc", "LLC", "Ltd.", "Ltd", "Limited", "Corp.", "Corp", "Corporation", "Co.",
    "GmbH", "AG", "KG", "SARL", "SAS", "S.A.", "SA", "EURL", "S.r.l.", "Srl", "S.p.A.",
    "SpA", "S.n.c.", "S.L.", "S.L.U.", "SL", "B.V.", "BV", "N.V.", "A.Ş.", "Şti.",
    "Sp. z o.o.", "sp. z o.o.", "Sp.j."};

const std::regex kTitle = wholeWords(kTitleWords, false, std::regex::icase);
const std::regex kStreet = wholeWords(kStreetWords);
const std::regex kStreetEnding = wholeWords(kStreetEndings, true);
const std::regex kLegalForm = wholeWords(kLegalForms);
const std::regex kPostcode(
    std::string(kBefore) + R"((?:\d{5}|\d{4} [A-Z]{2}|\d{2}-\d{3}|[A-Z]{2} \d{5}))" +
    std::string(kAfter));

}  // namespace

bool hasTitleWord(const std::string& line) { return std::regex_search(line, kTitle); }
bool hasStreetWord(const std::string& line) {
  return std::regex_search(line, kStreet) || std::regex_search(line, kStreetEnding);
}
bool hasPostcode(const std::string& line) { return std::regex_search(line, kPostcode); }
bool hasLegalForm(const std::string& line) { return std::regex_search(line, kLegalForm); }

}  // namespace baseline
