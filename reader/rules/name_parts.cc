// The parts of a printed name, in this order:
//  1. the words, split at blanks and commas (a word after a comma is marked:
//     "Raman, PhD"), noise without letters or digits dropped;
//  2. honorific prefixes from the start ("Prof. Dr.", "Dr. med.", "mgr
//     inż.": a tail word joins the prefix before it), suffixes and degrees
//     from the end ("Jr.", "PhD", "M.A", "lic. iur."), each keeping one
//     name word at least;
//  3. the order: a family name in capitals stands where it is printed
//     ("TANAKA Hiroshi", "Giovanni COLOMBO"); on cards of East-Asian regions
//     a hyphenated word is the given name ("Chen Mei-Ling") and a name that
//     starts with a frequent family name and does not end with one is
//     family first ("Wong Ka Ming"); "Family, Given" with a comma; else
//     given name first;
//  4. the family name: its last word with the particles printed before it
//     ("de Vries", "van den Berg"); on Spanish- and Portuguese-speaking
//     cards of three words or more, the last two such units (a double
//     surname: "García López");
//  5. the given name: the other words as one name ("María José", "Ka
//     Ming"), initials between given and family name as additional names
//     ("John F. Kennedy").
#include "reader/rules/name_parts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"
#include "reader/rules/address_countries.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"

namespace cfhost {

namespace {

using words::holds;

struct Word {
  std::string text;    // as printed, without edge noise
  std::string folded;  // lower case, accents dropped
  bool afterComma = false;
};

bool isNoise(char c) {
  return c == '|' || c == '*' || c == ':' || c == '"' || c == '(' || c == ')' || c == '[' ||
         c == ']' || c == '_' || c == '/';
}

// A letter or digit: ASCII, or a character led by a byte of letters
// (Latin-1 letters on, Greek, Cyrillic, the scripts of three bytes past
// U+2FFF); the signs of Latin-1 ("§", "©", "»", lead byte 0xC2) and the
// punctuation and arrows of U+2000 to U+2FFF (lead byte 0xE2) are none.
bool hasLetterOrDigit(const std::string& w) {
  return std::any_of(w.begin(), w.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (u >= 0xC3 && u != 0xE2);
  });
}

std::vector<Word> readWords(std::string_view printed) {
  std::vector<Word> out;
  std::string w;
  bool comma = false;
  auto flush = [&] {
    size_t b = 0, e = w.size();
    while (b < e && isNoise(w[b])) ++b;
    while (e > b && isNoise(w[e - 1])) --e;
    w = w.substr(b, e - b);
    if (hasLetterOrDigit(w)) {
      out.push_back({w, foldLatin(w), comma});
      comma = false;
    }
    w.clear();
  };
  for (char c : printed) {
    if (c == ' ' || c == '\t') {
      flush();
    } else if (c == ',' || c == ';') {
      flush();
      comma = true;
    } else {
      w += c;
    }
  }
  flush();
  return out;
}

// The name as printed: blanks collapsed, noise and commas at the ends cut,
// and icons read as words without a letter or digit ("§ Harrison
// Williams", "© Anna Weber").
std::string formattedName(std::string_view printed) {
  std::string out;
  for (char c : printed) {
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  auto edge = [](char c) { return c == ' ' || c == ',' || c == ';' || isNoise(c); };
  for (bool cut = true; cut;) {
    while (!out.empty() && edge(out.back())) out.pop_back();
    size_t b = 0;
    while (b < out.size() && edge(out[b])) ++b;
    out.erase(0, b);
    cut = false;
    const size_t first = out.find(' '), last = out.rfind(' ');
    if (first != std::string::npos && !hasLetterOrDigit(out.substr(0, first))) {
      out.erase(0, first);
      cut = true;
    } else if (last != std::string::npos && !hasLetterOrDigit(out.substr(last))) {
      out.erase(last);
      cut = true;
    }
  }
  return out;
}

std::string withoutStops(std::string_view s) {
  std::string out(s);
  out.erase(std::remove(out.begin(), out.end(), '.'), out.end());
  return out;
}

// A suffix or degree: as listed, or, for a word with a full stop or after a
// comma, as listed without the full stops.
bool isSuffix(const Word& w) {
  if (holds(words::kNameSuffixes, w.folded)) return true;
  if (w.folded.find('.') == std::string::npos && !w.afterComma) return false;
  const std::string bare = withoutStops(w.folded);
  return std::any_of(words::kNameSuffixes.begin(), words::kNameSuffixes.end(),
                     [&](std::string_view s) { return withoutStops(s) == bare; });
}

bool isRomanNumeral(const std::string& folded) {
  return folded == "ii" || folded == "iii" || folded == "iv";
}

// Whether UTF-8 text holds a small letter (ASCII, Latin-1 and Latin
// Extended-A).
bool hasSmallLetter(const std::string& w) {
  for (size_t i = 0; i < w.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(w[i]);
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 0xC0 && c < 0xE0 && i + 1 < w.size()) {
      const unsigned cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(w[i + 1]) & 0x3F);
      ++i;
      if (cp >= 0xDF && cp <= 0xFF && cp != 0xF7) return true;
      if (cp >= 0x100 && cp < 0x138 && cp % 2 == 1) return true;
      if (cp >= 0x139 && cp < 0x149 && cp % 2 == 0) return true;
      if (cp >= 0x14A && cp < 0x178 && cp % 2 == 1) return true;
      if (cp >= 0x179 && cp <= 0x17F && cp % 2 == 0) return true;
    }
  }
  return false;
}

// A word in capitals: two letters or more and no small letter ("TANAKA").
bool inCapitals(const Word& w) {
  int letters = 0;
  for (char c : w.folded) letters += (c >= 'a' && c <= 'z');
  return letters >= 2 && !hasSmallLetter(w.text);
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// The card's country: the context's region, else the language's ("en-SG").
std::string_view regionOf(const NameContext& c) {
  return c.region.empty() ? countryOfLanguage(c.language) : c.region;
}

bool eastAsian(const NameContext& c) {
  for (std::string_view l : {"zh", "ja", "ko"}) {
    if (startsWith(c.language, l)) return true;
  }
  for (std::string_view r : {"TW", "HK", "MO", "CN", "JP", "KR", "SG", "MY"}) {
    if (regionOf(c) == r) return true;
  }
  return false;
}

bool iberian(const NameContext& c) {
  for (std::string_view l : {"es", "pt", "ca", "gl"}) {
    if (startsWith(c.language, l)) return true;
  }
  for (std::string_view r : {"ES", "PT", "BR", "MX", "AR", "CL", "CO", "PE", "VE", "UY", "EC", "BO",
                             "PY", "CR", "GT", "DO", "CU"}) {
    if (regionOf(c) == r) return true;
  }
  return false;
}

std::string join(const std::vector<Word>& words, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += (i > from ? " " : "") + words[i].text;
  return out;
}

bool isParticle(const Word& w) { return holds(words::kNameParticles, w.folded); }

bool isFamilyName(const Word& w) { return holds(words::kEastAsianFamilyNames, w.folded); }

// Where the family unit that ends at `to` starts: its last word and the
// particles before it, never before `from`.
size_t unitStart(const std::vector<Word>& core, size_t from, size_t to) {
  size_t s = to - 1;
  while (s > from && isParticle(core[s - 1])) --s;
  return s;
}

// Family name `core[from, to)` as its units ("García López" is two, "van
// den Berg" one).
void addFamily(PersonName& name, const std::vector<Word>& core, size_t from, size_t to) {
  std::vector<std::string> units;
  while (to > from) {
    const size_t s = unitStart(core, from, to);
    units.insert(units.begin(), join(core, s, to));
    to = s;
  }
  name.family.insert(name.family.end(), units.begin(), units.end());
}

bool isInitial(const Word& w) {
  const std::string bare = withoutStops(w.folded);
  return bare.size() == 1 && w.text.size() <= 2;
}

// Given names `core[from, to)`: one name, initials after the first word
// apart as additional names.
void addGiven(PersonName& name, const std::vector<Word>& core, size_t from, size_t to) {
  size_t end = to;
  while (end > from + 1 && isInitial(core[end - 1])) --end;
  if (end > from) name.given.push_back(join(core, from, end));
  for (size_t i = end; i < to; ++i) name.additional.push_back(core[i].text);
}

// Where the family name starts on a given-first card.
size_t familyStart(const std::vector<Word>& core, const NameContext& context) {
  const size_t n = core.size();
  const size_t last = unitStart(core, 1, n);
  if (iberian(context) && last > 1) return unitStart(core, 1, last);
  return last;
}

void orderParts(PersonName& name, const std::vector<Word>& core, const NameContext& context) {
  const size_t n = core.size();
  if (n == 1) {
    name.family.push_back(core[0].text);
    return;
  }
  // "Family, Given", of a word or two each.
  for (size_t i = 1; i < n; ++i) {
    if (core[i].afterComma && i <= 2 && n - i <= 2) {
      addFamily(name, core, 0, i);
      addGiven(name, core, i, n);
      name.familyFirst = true;
      return;
    }
  }
  // A family name in capitals among words that are not.
  size_t lead = 0, trail = n;
  while (lead < n && inCapitals(core[lead])) ++lead;
  while (trail > 0 && inCapitals(core[trail - 1])) --trail;
  if (lead > 0 && lead < n && trail == n) {
    addFamily(name, core, 0, lead);
    addGiven(name, core, lead, n);
    name.familyFirst = true;
    return;
  }
  if (trail < n && trail > 0 && lead == 0) {
    size_t start = trail;  // with the particles before it: "Jan de VRIES"
    while (start > 1 && isParticle(core[start - 1])) --start;
    addGiven(name, core, 0, start);
    addFamily(name, core, start, n);
    return;
  }
  if (eastAsian(context)) {
    auto hyphen = [](const Word& w) { return w.text.find('-') != std::string::npos; };
    const bool familyFirst =
        n == 2 ? (hyphen(core[1]) && !hyphen(core[0])) ||
                     (!hyphen(core[0]) && isFamilyName(core[0]) && !isFamilyName(core[1]))
               : isFamilyName(core[0]) && !isFamilyName(core[n - 1]);
    if (familyFirst) {
      name.family.push_back(core[0].text);
      name.given.push_back(join(core, 1, n));
      name.familyFirst = true;
      return;
    }
  }
  const size_t start = familyStart(core, context);
  addGiven(name, core, 0, start);
  addFamily(name, core, start, n);
}

// Letter-spaced capitals ("J O H N   S M I T H") as words: letters apart
// by one blank joined, the wider gaps kept. Other text is returned as is.
std::string withoutLetterSpacing(std::string_view printed) {
  size_t letters = 0, others = 0, run = 0;
  for (size_t i = 0; i <= printed.size(); ++i) {
    if (i < printed.size() && printed[i] != ' ') {
      ++run;
      continue;
    }
    // One letter, in ASCII or as a two-byte UTF-8 sequence.
    const bool one = run == 1 || (run == 2 && static_cast<unsigned char>(printed[i - 2]) >= 0xC0);
    if (run > 0) (one ? letters : others) += 1;
    run = 0;
  }
  if (letters < 4 || others > 0 || printed.find("  ") == std::string_view::npos) {
    return std::string(printed);
  }
  std::string out;
  for (size_t i = 0; i < printed.size(); ++i) {
    if (printed[i] != ' ') {
      out += printed[i];
    } else if (i + 1 < printed.size() && printed[i + 1] == ' ') {
      while (i + 1 < printed.size() && printed[i + 1] == ' ') ++i;
      out += ' ';
    }
  }
  return out;
}

// A company from the next column read onto the name line ("Giovanni
// COLOMBO Adriatica Srl"): the words after a family name in capitals, when
// the last of them is a legal form. Where they start, or `words.size()`.
size_t companyAfterName(const std::vector<Word>& words) {
  if (words.size() < 4) return words.size();
  const std::string last = words.back().text;
  std::string bare = last;
  bare.erase(std::remove(bare.begin(), bare.end(), '.'), bare.end());
  const bool ascii = std::all_of(last.begin(), last.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii || (WordSearchID(last.c_str(), LEXORIN_GENERAL_COMPANY_DESIGNATORS) == 0 &&
                 WordSearchID(bare.c_str(), LEXORIN_GENERAL_COMPANY_DESIGNATORS) == 0)) {
    return words.size();
  }
  for (size_t i = words.size() - 2; i >= 1; --i) {
    if (inCapitals(words[i]) && !inCapitals(words[i + 1])) return i + 1;
  }
  return words.size();
}

std::string wordsText(const std::vector<Word>& words) {
  std::string out;
  for (const Word& w : words) out += (out.empty() ? "" : " ") + w.text;
  return out;
}

}  // namespace

PersonName splitName(std::string_view printed, const NameContext& context) {
  PersonName name;
  const std::string text = withoutLetterSpacing(printed);
  name.formatted = formattedName(text);
  std::vector<Word> all = readWords(text);
  const size_t company = companyAfterName(all);
  if (company < all.size()) {
    all.resize(company);
    name.formatted = formattedName(wordsText(all));
  }
  const bool asian = eastAsian(context);
  size_t begin = 0, end = all.size();
  // Prefixes, a tail word joining the prefix before it ("Dr. med.").
  while (end - begin > 1) {
    const Word& w = all[begin];
    if (begin > 0 && holds(words::kNamePrefixTails, w.folded)) {
      name.prefixes.back() += " " + w.text;
    } else if (holds(words::kNamePrefixWords, w.folded) && !(asian && isFamilyName(w))) {
      name.prefixes.push_back(w.text);
    } else {
      break;
    }
    ++begin;
  }
  // Suffixes and degrees, read from the end.
  std::vector<std::string> suffixes;
  while (end - begin > 1) {
    const Word& w = all[end - 1];
    if (end - begin > 2 && holds(words::kNamePrefixTails, w.folded) &&
        (holds(words::kNamePrefixWords, all[end - 2].folded) || isSuffix(all[end - 2]))) {
      suffixes.push_back(all[end - 2].text + " " + w.text);  // "lic. iur."
      end -= 2;
    } else if (isSuffix(w) && (!isRomanNumeral(w.folded) || end - begin > 2)) {
      suffixes.push_back(w.text);
      --end;
    } else if (w.afterComma && holds(words::kNamePrefixWords, w.folded)) {
      suffixes.push_back(w.text);  // "Petr Novák, Ing."
      --end;
    } else {
      break;
    }
  }
  name.suffixes.assign(suffixes.rbegin(), suffixes.rend());
  std::vector<Word> core(all.begin() + begin, all.begin() + end);
  if (!core.empty()) {
    core[0].afterComma = false;
    orderParts(name, core, context);
  }
  return name;
}

}  // namespace cfhost
