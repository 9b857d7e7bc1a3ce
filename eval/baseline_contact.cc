// The baseline's reading of a card, line by line (baseline_contact.h).
#include "baseline_contact.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <cctype>
#include <regex>

#include "baseline_rules.h"

namespace baseline {

namespace {

using i18n::phonenumbers::PhoneNumberMatch;
using i18n::phonenumbers::PhoneNumberMatcher;
using i18n::phonenumbers::PhoneNumberUtil;

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    const size_t b = s.find_first_not_of(' ', i);
    if (b == std::string::npos) break;
    const size_t e = std::min(s.find(' ', b), s.size());
    out.push_back(s.substr(b, e - b));
    i = e;
  }
  return out;
}

// The range is half-open. An empty one gives "", which splitName relies on when no middle name is
// left.
std::string joined(const std::vector<std::string>& w, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += (out.empty() ? "" : " ") + w[i];
  return out;
}

// A closing parenthesis is cut at the front but kept at the end, so "MBA (Hons)" stays whole. The
// end set lies within the front set, so e cannot fall before b.
std::string trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" ,;:-|/()");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" ,;:-|/(");
  return s.substr(b, e - b + 1);
}

bool hasDigit(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Latin letters of names as the ASCII an e-mail address spells them with.
std::string asciiLower(const std::string& s) {
  static const std::pair<const char*, char> kFold[] = {
      {"à", 'a'}, {"á", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"ä", 'a'}, {"å", 'a'}, {"ą", 'a'},
      {"ç", 'c'}, {"ć", 'c'}, {"è", 'e'}, {"é", 'e'}, {"ê", 'e'}, {"ë", 'e'}, {"ę", 'e'},
      {"ì", 'i'}, {"í", 'i'}, {"î", 'i'}, {"ï", 'i'}, {"ı", 'i'}, {"İ", 'i'}, {"ł", 'l'},
      {"Ł", 'l'}, {"ñ", 'n'}, {"ń", 'n'}, {"ò", 'o'}, {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'},
      {"ö", 'o'}, {"ø", 'o'}, {"Ö", 'o'}, {"ś", 's'}, {"ş", 's'}, {"Ş", 's'}, {"ù", 'u'},
      {"ú", 'u'}, {"û", 'u'}, {"ü", 'u'}, {"Ü", 'u'}, {"ý", 'y'}, {"ź", 'z'}, {"ż", 'z'},
      {"ğ", 'g'}, {"Ç", 'c'}, {"É", 'e'}, {"Á", 'a'}, {"Å", 'a'}, {"Ä", 'a'}, {"Ś", 's'}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
      ++i;
      continue;
    }
    bool folded = false;
    for (const auto& [from, to] : kFold) {
      const size_t n = std::char_traits<char>::length(from);
      if (s.compare(i, n, from) == 0) {
        out += to;
        i += n;
        folded = true;
        break;
      }
    }
    // A letter outside the table is skipped byte by byte: "Weiß" gives "wei".
    if (!folded) ++i;
  }
  return out;
}

bool isAllCaps(const std::string& w) {
  bool letter = false;
  for (char c : w) {
    if (c >= 'a' && c <= 'z') return false;
    if (c >= 'A' && c <= 'Z') letter = true;
  }
  return letter && w.size() > 1;
}

// Whether the line spells the e-mail's local part ("anna.berg", "aberg").
bool spellsLocalPart(const std::string& line, const std::string& email) {
  const std::string local = email.substr(0, email.find('@'));
  std::vector<std::string> parts;
  std::string cur;
  for (char c : local + ".") {
    if (c == '.' || c == '_' || c == '-') {
      if (!cur.empty()) parts.push_back(asciiLower(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  std::vector<std::string> names;
  for (const std::string& w : words(line)) {
    // Prefixes are left out, so "Dr. Anna Berg" still fits anna.berg.
    if (!isNamePrefix(w)) names.push_back(asciiLower(w));
  }
  if (names.size() < 2 || parts.empty()) return false;
  const std::string first = names.front(), last = names.back();
  // With three or more parts the middle ones are ignored: anna.m.berg gives "annaberg", which fits
  // Anna Berg below.
  const std::string whole = parts.size() == 1 ? parts[0] : parts[0] + parts.back();
  if (parts.size() == 2) {
    const bool f = parts[0] == first || (parts[0].size() == 1 && parts[0][0] == first[0]);
    return f && parts[1] == last;
  }
  return whole == first + last || whole == std::string(1, first[0]) + last;
}

// Pieces of a place line around its postcode, split at commas, slashes and
// dashes between blanks.
std::vector<std::string> pieces(const std::string& s) {
  // A dash splits only with blanks on both sides, so "Stratford-upon-Avon" stays one piece;
  // parentheses split too. The -1 below asks for the text between the matches.
  static const std::regex kSplit(R"(\s*,\s*|\s*/\s*|\s+-\s+|\s*\(|\)\s*)");
  std::vector<std::string> out;
  for (auto it = std::sregex_token_iterator(s.begin(), s.end(), kSplit, -1);
       it != std::sregex_token_iterator(); ++it) {
    const std::string p = trim(*it);
    if (!p.empty()) out.push_back(p);
  }
  return out;
}

// Sorts the pieces before and after the postcode. In "Austin, TX 78701" the short piece in
// capitals, TX, becomes the region, and Austin, the first piece left over, the locality.
void placeParts(const std::string& line, const Match& pc, Address& a) {
  a.postcode = pc.text;
  std::vector<std::string> all = pieces(line.substr(0, pc.begin));
  for (const std::string& p : pieces(line.substr(pc.end))) all.push_back(p);
  std::vector<std::string> rest;
  for (const std::string& p : all) {
    // Tested before the region, since "USA" or "UK" would pass for a short region in capitals.
    if (!countryName(p).empty()) {
      a.country = p;
    } else if (a.region.empty() && isAllCaps(p) && p.size() <= 3) {
      a.region = p;
    } else {
      rest.push_back(p);
    }
  }
  if (!rest.empty()) a.locality = rest[0];
  // Without an abbreviation the second leftover is the region: "80331 München, Bayern" gives
  // Bayern.
  if (rest.size() > 1 && a.region.empty()) a.region = rest[1];
}

std::vector<Phone> phonesOf(const std::string& line, const std::string& region) {
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  PhoneNumberMatcher matcher(util, line, region, PhoneNumberMatcher::VALID, 10);
  std::vector<Phone> out;
  size_t labelFrom = 0;
  while (matcher.HasNext()) {
    PhoneNumberMatch m;
    matcher.Next(&m);
    Phone p;
    p.text = m.raw_string();
    util.Format(m.number(), PhoneNumberUtil::E164, &p.e164);
    p.ext = m.number().extension();
    // Only the text since the previous number is searched, so a second number on the line is not
    // typed by the first one's label.
    p.type = labelType(line.substr(labelFrom, m.start() - labelFrom));
    // labelType answers "" both for a voice label and for none, so the library's number type
    // decides then. What it cannot tell from a fixed line, as with US numbers, becomes "voice".
    if (p.type.empty()) {
      p.type = util.GetNumberType(m.number()) == PhoneNumberUtil::MOBILE ? "cell" : "voice";
    }
    labelFrom = m.end();
    out.push_back(p);
  }
  return out;
}

}  // namespace

// Peels the name from both ends. For "Dr. Jan de Vries, MBA" the comma gives the suffix MBA and
// the front the prefix Dr.; the family name then starts at Vries and moves back over the particle
// to "de Vries", which leaves Jan as the given name.
Name splitName(const std::string& printed) {
  Name n;
  std::string main = printed;
  const size_t comma = printed.find(',');
  if (comma != std::string::npos) {
    main = printed.substr(0, comma);
    n.suffix = trim(printed.substr(comma + 1));
  }
  std::vector<std::string> w = words(main);
  size_t b = 0, e = w.size();
  while (b < e && isNamePrefix(w[b])) n.prefix += (n.prefix.empty() ? "" : " ") + w[b++];
  // Stops while one word is left for the name. Suffixes are read from the back and put in front,
  // so "MBA CPA" keeps its order.
  while (e > b + 1 && isNameSuffix(w[e - 1])) {
    n.suffix = w[e - 1] + (n.suffix.empty() ? "" : " " + n.suffix);
    --e;
  }
  if (b == e) return n;
  // When the last word is in capitals too, capitals tell nothing and the usual order holds.
  if (e - b >= 2 && isAllCaps(w[b]) && !isAllCaps(w[e - 1])) {
    // Family name first, in capitals ("TANAKA Hiroshi").
    n.family = w[b];
    n.given = joined(w, b + 1, e);
    return n;
  }
  size_t family = e - 1;
  while (family > b + 1 && isParticle(w[family - 1])) --family;
  n.family = joined(w, family, e);
  n.given = w[b];
  n.additional = joined(w, b + 1, family);
  return n;
}

// Works in passes. The first collects numbers and internet addresses and marks their lines; the
// next ones give the unmarked lines their roles in the order company, title, department, name; the
// last builds the address from what remains. A role taken early is barred to most later tests, so
// the order of the passes decides unclear lines.
Contact readCard(const std::vector<std::string>& lines, const std::string& region) {
  Contact c;
  const size_t none = lines.size();
  std::vector<bool> phone(lines.size()), internet(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::vector<Phone> found = phonesOf(line, region);
    c.phones.insert(c.phones.end(), found.begin(), found.end());
    phone[i] = !found.empty();
    for (const std::string& e : findEmails(line)) c.emails.push_back(e);
    for (const auto& p : findProfiles(line)) c.profiles.push_back(p);
    for (const std::string& u : findWebAddresses(line)) c.urls.push_back(u);
    // An "@" marks the line even when no address could be read from it, which keeps it from being
    // taken for a name or title.
    internet[i] = line.find('@') != std::string::npos || !findWebAddresses(line).empty() ||
                  !findProfiles(line).empty();
  }
  auto plain = [&](size_t i) { return !phone[i] && !internet[i]; };
  // The value none is one past the last index, so an unset role equals no line in the comparisons
  // below.
  size_t org = none, title = none, dept = none, name = none;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (org == none && plain(i) && hasLegalForm(lines[i])) org = i;
  }
  // The title comes before the department because "Finance Director" holds words of both lists.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (title == none && i != org && plain(i) && hasTitleWord(lines[i])) title = i;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    // The digit test keeps out "12 Center Street", as "Center" is a department word.
    if (dept == none && i != org && i != title && plain(i) && !hasDigit(lines[i]) &&
        hasDepartmentWord(lines[i])) {
      dept = i;
    }
  }
  // Testing title > 0 keeps the unsigned title - 1 from wrapping round.
  if (title != none && title > 0) {
    const size_t above = title - 1;
    if (above != org && above != dept && plain(above) && !hasDigit(lines[above])) name = above;
  }
  if (name == none && !c.emails.empty()) {
    for (size_t i = 0; i < lines.size() && name == none; ++i) {
      if (i != org && plain(i) && !hasDigit(lines[i]) && spellsLocalPart(lines[i], c.emails[0])) {
        name = i;
      }
    }
  }
  if (org != none) c.org = lines[org];
  if (title != none) c.title = lines[title];
  if (dept != none) c.dept = lines[dept];
  if (name != none) {
    c.fn = lines[name];
    c.n = splitName(c.fn);
  }
  Address& a = c.address;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!plain(i) || i == org || i == title || i == dept || i == name) continue;
    const Match box = findPoBox(line);
    const Match pc = findPostcode(line, region);
    const std::string country = countryName(line);
    const bool street = hasStreetWord(line);
    // A line without a box, postcode, country or street word is left out of the address
    // altogether.
    if (box.text.empty() && pc.text.empty() && country.empty() && !street) continue;
    a.lines.push_back(line);
    // A line fills the fields of one case only, the first that fits. A second line with a postcode
    // goes on to the street and suite cases.
    if (!box.text.empty()) {
      a.pobox = box.text;
    } else if (!country.empty()) {
      a.country = country;
    } else if (!pc.text.empty() && a.postcode.empty()) {
      placeParts(line, pc, a);
    } else if (hasSuiteWord(line) && street && line.find(", ") != std::string::npos) {
      // "Level 3, 10 Fleet Street": the suite and the street.
      const size_t comma = line.find(", ");
      const std::string head = line.substr(0, comma), tail = line.substr(comma + 2);
      // The reverse order works too: "10 Fleet Street, Level 3" has no suite word in its head, so
      // the tail becomes the extended part.
      const bool suiteFirst = hasSuiteWord(head);
      if (a.extended.empty()) a.extended = suiteFirst ? head : tail;
      if (a.street.empty()) a.street = suiteFirst ? tail : head;
    } else if (a.street.empty() && !hasSuiteWord(line)) {
      a.street = line;
    } else if (a.extended.empty()) {
      a.extended = line;
    }
  }
  // The card's region stands in for a country that is not printed, but only when there is an
  // address at all.
  if (!a.lines.empty() && a.country.empty()) a.country = countryOfRegion(region);
  return c;
}

}  // namespace baseline
