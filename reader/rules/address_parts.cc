// The parts of a printed address, in this order:
//  1. icons the recognizer read before a line ("©", "@") and a label before
//     a colon at its start ("Head Office:") are cut; a line of another
//     field (an e-mail or web address, a telephone number, a founding
//     year) gives no component;
//  2. every line is cut into segments at commas, " - ", " / ", a slash
//     between letters ("Belo Horizonte/MG"), a slash with a blank after a
//     word, not an abbreviation ("Cankaya/ Ankara", not "C/ Gran Vía"),
//     and around parentheses;
//  3. the country: a segment that names one, else the context's region,
//     else the country of the card's language;
//  4. post-office boxes and extended parts (suite, floor, flat, unit, a
//     building named beside a numbered street) by their first words and
//     floor marks ("12/F", "5F.", "#05-01", "3º");
//  5. the postcode by the country's pattern, the last one of the lines
//     (without a country, or when its pattern finds none, the longest that
//     any country's pattern finds beside a place name); the words beside it in its segment are the locality, or the region when
//     they are one of the country's regions ("NY", "NSW") or the country
//     prints the region there (Japan); a ward ("Kita-ku") is a Japanese
//     locality;
//  6. the region: a segment in parentheses ("(MI)"), one of the country's
//     regions, or the segment after the locality ("Şişli / İstanbul");
//  7. the locality, when the postcode's segment gave none: the segment
//     beside the postcode, else the one before the region, else the last
//     segment of the place line without a house number;
//  8. what is left is the street, in printed order, except the segments
//     of the place line (the locality's, else the postcode's) before its
//     locality (a neighbourhood: "Itaim Bibi", "Col. Juárez"), which go to
//     the extended address: the address has no component of its own for
//     it, and an address book that imports the parts keeps it there.
#include "reader/rules/address_parts.h"

#include <algorithm>
#include <string>
#include <vector>

#include <re2/re2.h>

#include "reader/card/plain_text.h"
#include "reader/rules/address_countries.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"
#include "reader/rules/line_words.h"

namespace cfhost {

namespace {

enum class Role { kNone, kCountry, kPoBox, kExtended, kPostcode, kLocality, kRegion };

struct Segment {
  std::string text;    // as printed, trimmed
  std::string folded;  // lower case, accents dropped
  size_t line = 0;
  bool parenthesised = false;
  Role role = Role::kNone;
};

std::string trim(std::string_view s) {
  auto edge = [](char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '-' || c == '/' || c == '|';
  };
  size_t b = 0, e = s.size();
  while (b < e && edge(s[b])) ++b;
  while (e > b && edge(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

std::vector<std::string> wordsOf(std::string_view s) { return copiedWords(blankWords(s)); }

// A word list sorted once, to try only its words with a text's first byte.
std::vector<std::string_view> sortedList(words::WordList list) {
  std::vector<std::string_view> out(list.begin(), list.end());
  std::sort(out.begin(), out.end());
  return out;
}

// Whether a capital starts at `i`: "A" to "Z", or "À" to "Þ".
bool isCapitalAt(std::string_view s, size_t i) {
  if (i < s.size() && s[i] >= 'A' && s[i] <= 'Z') return true;
  return i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0xC3 &&
         static_cast<unsigned char>(s[i + 1]) < 0x9F;
}

// A label before a colon at the start of a line: a word or three without a
// digit ("Head Office:", "Adresse:"), not the number mark of a Turkish
// street ("No:").
std::string withoutLabel(const std::string& line) {
  const size_t colon = line.find(':');
  if (colon == std::string::npos || colon == 0) return line;
  const std::string label = line.substr(0, colon);
  const std::vector<std::string> w = wordsOf(foldLatin(label));
  if (hasAsciiDigit(label) || w.empty() || w.size() > 3 || w.back() == "no" || w.back() == "kat" ||
      w.back() == "nr" || w.back() == "daire") {
    return line;
  }
  return trim(line.substr(colon + 1));
}

// An e-mail address, a web address or a profile ("x.com/jane").
bool isInternetWord(std::string_view w) {
  while (!w.empty() && (w.back() == ',' || w.back() == ';')) w.remove_suffix(1);
  const size_t at = w.find('@');
  if ((at != std::string_view::npos && at > 0 && at + 1 < w.size()) || w.starts_with("www.") ||
      w.starts_with("http")) {
    return true;
  }
  // A path after the domain: the rest of the word, without a line break.
  static const RE2 kDomain(R"([a-z0-9&_.-]*[a-z0-9]\.[a-z]{2,}(?:/[^\n\r]*)?)", RE2::Latin1);
  // Asked only of a word that starts as a domain does and has a full stop
  // before two small letters.
  auto domainByte = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '&' || c == '_' || c == '.' ||
           c == '-';
  };
  auto lowerAt = [&](size_t i) { return i < w.size() && w[i] >= 'a' && w[i] <= 'z'; };
  bool ending = false;
  for (size_t dot = w.find('.'); dot != std::string_view::npos && !ending; dot = w.find('.', dot + 1)) {
    ending = lowerAt(dot + 1) && lowerAt(dot + 2);
  }
  return ending && domainByte(w[0]) && RE2::FullMatch(w, kDomain);
}

}  // namespace

// Icons the recognizer reads before a line: "©", "®", "@", "•", "»", "|",
// a round one read as "O", "0", "o", "e" or "&" before a number or a
// capital, and a quote mark before the first letter.
std::string withoutIcons(std::string_view line) {
  size_t b = 0;
  while (b < line.size()) {
    const char c = line[b];
    if (c == ' ' || c == '@' || c == '*' || c == '|' || c == '>' || c == '~') {
      ++b;
    } else if (line.compare(b, 2, "\xC2\xA9") == 0 || line.compare(b, 2, "\xC2\xAE") == 0 ||
               line.compare(b, 2, "\xC2\xBB") == 0 || line.compare(b, 2, "\xC2\xB7") == 0) {
      b += 2;
    } else if (line.compare(b, 3, "\xE2\x80\xA2") == 0) {
      b += 3;
    } else if ((c == 'O' || c == 'o' || c == '0' || c == 'e' || c == '&') && b + 2 < line.size() &&
               line[b + 1] == ' ' && (isAsciiDigit(line[b + 2]) || isCapitalAt(line, b + 2))) {
      // A round icon read as a letter before a number or a capital: "O
      // 4610-276 Porto", "e Itaim Bibi - São Paulo - SP", "0 Despacho 204".
      b += 2;
    } else if (line.compare(b, 3, "\xE2\x80\x98") == 0 && b + 3 < line.size() &&
               line[b + 3] != ' ') {
      b += 3;  // a quote before the first letter: "‘Toronto, ON"
    } else {
      break;
    }
  }
  return std::string(line.substr(b));
}

bool isOtherFieldLine(std::string_view line) {
  const std::string f = foldLatin(line);
  const std::vector<std::string> w = wordsOf(f);
  if (std::any_of(w.begin(), w.end(), isInternetWord)) return true;
  // A founding year: a since-word first ("Since 1955"), or beside a year
  // ("Qualität seit 1952", "1975'ten beri"); a certificate ("ISO 9001").
  auto year = [&](size_t i) {
    return i < w.size() && w[i].size() >= 4 &&
           std::all_of(w[i].begin(), w[i].begin() + 4, isAsciiDigit) &&
           (w[i].size() == 4 || w[i][4] == '\'');
  };
  for (size_t i = 0; i < w.size(); ++i) {
    if (!words::holds(words::kSinceWords, w[i])) continue;
    if (i == 0 || year(i + 1) || year(i - 1)) return true;
  }
  if (w.size() >= 2 && w[0] == "iso" && isAsciiDigit(w[1][0])) return true;
  // The digits of the longest number, its groups apart by blanks, hyphens,
  // full stops, slashes and brackets.
  int digits = 0, run = 0;
  for (char c : f) {
    if (isAsciiDigit(c)) {
      digits = std::max(digits, ++run);
    } else if (!(c == ' ' || c == '-' || c == '.' || c == '/' || c == '(' || c == ')' ||
                 c == '+')) {
      run = 0;
    }
  }
  return digits >= 10 || (digits >= 8 && f.find(':') != std::string::npos);
}

std::string mendAddressLine(std::string_view line, std::string_view region) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    const bool wordStart = i == 0 || line[i - 1] == ' ' || line[i - 1] == '/';
    if (line.compare(i, 2, "\xC2\xB0") == 0 && i > 0 && isAsciiDigit(line[i - 1])) {
      out += "\xC2\xBA";  // "5°" as "5º"
      ++i;
    } else if (region == "TR" && wordStart && line[i] == 'i' && i + 1 < line.size() &&
               line[i + 1] >= 'a' && line[i + 1] <= 'z') {
      out += "\xC4\xB0";  // "istanbul" as "İstanbul"
    } else {
      out += line[i];
    }
  }
  // A word that the country's printed spellings fold to ("Osterreich",
  // "Batiment"), printed so.
  for (size_t b = 0; b < out.size() && region.size() == 2;) {
    size_t e = out.find_first_of(" ,/", b);
    if (e == std::string::npos) e = out.size();
    size_t end = e;
    while (end > b && (out[end - 1] == '.' || out[end - 1] == ':')) --end;
    const std::string word = out.substr(b, end - b);
    const std::string folded = word.size() >= 4 ? foldLatin(word) : std::string();
    for (std::string_view entry : words::kAddressSpellings) {
      if (folded.empty() || entry.substr(0, 2) != region) continue;
      std::string spelling(entry.substr(3));
      if (spelling == word || foldLatin(spelling) != folded) continue;
      if (word[0] >= 'a' && word[0] <= 'z' && spelling[0] >= 'A' && spelling[0] <= 'Z') {
        spelling[0] = static_cast<char>(spelling[0] + 32);
      }
      out.replace(b, end - b, spelling);
      e += spelling.size() - (end - b);
      break;
    }
    b = e + 1;
  }
  // "B" for "ß" between lower-case letters, where the word then ends in a
  // street ending that holds one ("straße").
  for (size_t b = 0; b < out.size();) {
    size_t e = out.find_first_of(" ,", b);
    if (e == std::string::npos) e = out.size();
    const size_t at = out.find('B', b);
    if (at != std::string::npos && at > b && at + 1 < e && out[at - 1] >= 'a' &&
        out[at - 1] <= 'z' && out[at + 1] >= 'a' && out[at + 1] <= 'z') {
      std::string word = out.substr(b, e - b);
      word.replace(at - b, 1, "\xC3\x9F");
      std::string letters = word.substr(0, word.find_first_of("0123456789."));
      std::transform(letters.begin(), letters.end(), letters.begin(),
                     [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
      const bool street = std::any_of(
          words::kStreetEndings.begin(), words::kStreetEndings.end(), [&](std::string_view end) {
            return end.find("\xC3\x9F") != std::string_view::npos && letters.ends_with(end);
          });
      if (street) {
        out.replace(b, e - b, word);
        e = b + word.size();
      }
    }
    b = e + 1;
  }
  return out;
}

bool isCountryLine(std::string_view line) {
  std::string text = trim(withoutIcons(line));
  while (!text.empty() && text.back() == '.') text.pop_back();
  return !text.empty() && !countryNamed(foldLatin(text)).empty();
}

namespace {

void addSegment(std::vector<Segment>& out, std::string_view text, size_t line, bool paren) {
  std::string t = trim(text);
  if (t.empty()) return;
  out.push_back({t, foldLatin(t), line, paren, Role::kNone});
}

// The word that ends at `end` ("Cankaya" of "Cankaya/ Ankara").
std::string_view wordBefore(std::string_view line, size_t end) {
  size_t b = end;
  while (b > 0 && line[b - 1] != ' ') --b;
  return line.substr(b, end - b);
}

// The segments of one line.
void cutLine(std::vector<Segment>& out, const std::string& line, size_t index) {
  std::string cur;
  auto flush = [&](bool paren) {
    addSegment(out, cur, index, paren);
    cur.clear();
  };
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const bool spacedDash = (c == '-' || c == '/') && i > 0 && line[i - 1] == ' ' &&
                            i + 1 < line.size() && line[i + 1] == ' ';
    const bool letterSlash = c == '/' && i > 0 && i + 1 < line.size() && !isAsciiDigit(line[i - 1]) &&
                             !isAsciiDigit(line[i + 1]) && line[i - 1] != ' ' &&
                             (line[i + 1] != ' ' || wordBefore(line, i).size() >= 3);
    if (c == ',' || c == ';' || c == '|' || spacedDash || letterSlash) {
      flush(false);
    } else if (c == '(') {
      flush(false);
      const size_t close = line.find(')', i);
      if (close == std::string::npos) continue;
      cur = line.substr(i + 1, close - i - 1);
      flush(true);
      i = close;
    } else if (line.compare(i, 3, "\xE2\x80\x93") == 0 && i > 0 && line[i - 1] == ' ') {
      flush(false);  // an en dash between blanks
      i += 2;
    } else {
      cur += c;
    }
  }
  flush(false);
}

bool startsWithWord(std::string_view folded, std::string_view word) {
  if (!word.empty() && (folded.empty() || folded[0] != word[0])) return false;
  if (folded.substr(0, word.size()) != word) return false;
  return folded.size() == word.size() || folded[word.size()] == ' ' || isAsciiDigit(folded[word.size()]);
}

// Whether `folded` starts with a word of `sorted` (a list from sortedList).
bool startsWithListed(std::string_view folded, const std::vector<std::string_view>& sorted) {
  // An empty word sorts first and has no first byte.
  if (!sorted.empty() && sorted.front().empty() && startsWithWord(folded, "")) return true;
  if (folded.empty()) return false;
  for (auto it = std::lower_bound(sorted.begin(), sorted.end(), folded.substr(0, 1));
       it != sorted.end() && !it->empty() && (*it)[0] == folded[0]; ++it) {
    if (startsWithWord(folded, *it)) return true;
  }
  return false;
}

// An ordinal or number with a floor mark: "12/F", "5F", "5F.", "B1F",
// "#05-01", "3º", "3ª", "5th", "3.", "3e".
bool isFloorMark(std::string_view w) {
  if (w.empty()) return false;
  if (w[0] == '#') return w.size() > 1 && isAsciiDigit(w[1]);
  size_t i = (w[0] == 'b' || w[0] == 'B') ? 1 : 0;
  const size_t digits = i;
  while (i < w.size() && isAsciiDigit(w[i])) ++i;
  if (i == digits || i > digits + 3) return false;
  const std::string_view rest = w.substr(i);
  return rest == "/f" || rest == "/F" || rest == "f" || rest == "F" || rest == "F." ||
         rest == "f." || rest == "\xC2\xBA" || rest == "\xC2\xAA" || rest == "\xC2\xB0" ||
         rest == "th" || rest == "st" || rest == "nd" || rest == "rd" || rest == "." || rest == "e";
}

// A floor of East-Asian addresses: "12/F", "5F", "B1F", or a unit "#05-01".
bool isFloorWord(const std::string& w) {
  return isFloorMark(w) && (w[0] == '#' || w.back() == 'F' || w.ends_with("F."));
}

bool isExtended(const Segment& s, bool floorInStreet) {
  static const std::vector<std::string_view> kExtended = sortedList(words::kExtendedWords);
  if (startsWithListed(s.folded, kExtended)) return true;
  const std::vector<std::string> w = wordsOf(s.text);
  if (std::any_of(w.begin(), w.end(), isFloorWord)) return true;
  if (w.size() >= 2) {
    // Danish sides of a floor: "st. tv.", "2. th."; Swedish stairs: "5 tr".
    const std::string second = foldLatin(w[1]);
    if ((second == "tv." || second == "th." || second == "mf.") &&
        (foldLatin(w[0]) == "st." || isFloorMark(w[0]))) {
      return true;
    }
    if (w.size() == 2 && std::all_of(w[0].begin(), w[0].end(), isAsciiDigit) &&
        (second == "tr" || second == "tr." || second == "trappor")) {
      return true;
    }
  }
  if (w.empty() || !isFloorMark(w[0])) return false;
  const bool ordinal =
      w[0].find("\xC2\xBA") != std::string::npos || w[0].find("\xC2\xAA") != std::string::npos;
  if (ordinal && floorInStreet) return false;
  // "12/F", "5F." alone; an ordinal with a floor word ("5th Floor", "3.
  // Stock", "10º andar"); "#05-01".
  if (w.size() == 1) return w[0].back() != '.' || w[0].size() > 2;
  const std::string second = foldLatin(w[1]);
  return std::any_of(words::kExtendedWords.begin(), words::kExtendedWords.end(),
                     [&](std::string_view e) { return second == e; }) ||
         second == "tr" || second == "tr." || second == "planta" || second == "esq." ||
         second == "dto." || second == "kat" || w[0][0] == '#' ||
         (w[0].find('F') != std::string::npos && w[0].find('/') != std::string::npos);
}

bool isPoBox(const Segment& s) {
  static const std::vector<std::string_view> kPoBox = sortedList(words::kPoBoxWords);
  return startsWithListed(s.folded, kPoBox);
}

// A building's name: its last word names a building, and it has no digit.
bool isBuilding(const Segment& s) {
  static constexpr std::string_view kBuildingWords[] = {"tower",    "centre", "center",  "building",
                                                        "plaza",    "house",  "mansion", "court",
                                                        "chambers", "bldg.",  "bldg",    "towers"};
  const std::vector<std::string> w = wordsOf(s.folded);
  return w.size() >= 2 && !hasAsciiDigit(s.text) &&
         std::find(std::begin(kBuildingWords), std::end(kBuildingWords), w.back()) !=
             std::end(kBuildingWords);
}

// A street word of the lists in the segment ("Straße", "Road", "gade").
bool hasStreetWord(const Segment& s) {
  for (std::string bare : wordsOf(s.folded)) {
    while (!bare.empty() && (bare.back() == '.' || bare.back() == ',')) bare.pop_back();
    if (bare.size() >= 2 && words::holds(words::kStreetWords, bare)) return true;
    for (std::string_view e : words::kStreetEndings) {
      if (bare.size() >= e.size() + 3 && bare.ends_with(e)) return true;
    }
  }
  return false;  // one letter ("C" of "Aarhus C") is no street word
}

// A segment that starts or ends with a house number, or holds a street
// word of the lists: a street, not a place.
bool isStreetLike(const Segment& s) {
  const std::vector<std::string> w = wordsOf(s.folded);
  if (w.empty()) return false;
  auto houseNumber = [](const std::string& x) { return !x.empty() && isAsciiDigit(x[0]); };
  // "Dublin 2", "Praha 1": a district number after a place name.
  const bool district =
      w.size() >= 2 && w.back().size() <= 2 && houseNumber(w.back()) && !houseNumber(w.front());
  if (houseNumber(w.front()) || (houseNumber(w.back()) && !district)) return true;
  return hasStreetWord(s);
}

// A Japanese ward, city or district name ("Kita-ku", "Chiyoda-ku").
bool isJapaneseWard(const Segment& s) {
  for (std::string_view end : {"-ku", "-shi", "-cho", "-machi", "-gun"}) {
    if (s.folded.size() > end.size() &&
        s.folded.compare(s.folded.size() - end.size(), end.size(), end) == 0) {
      return !hasAsciiDigit(s.text);
    }
  }
  return false;
}

// Words that label a postcode ("CEP 01310-100", "C.P. 64000", "PLZ").
bool isPostcodeLabel(const std::string& folded) {
  return folded == "cep" || folded == "cep:" || folded == "c.p." || folded == "cp" ||
         folded == "cp." || folded == "cp:" ||
         folded == "plz" || folded == "\xE3\x80\x92";
}

std::string joinWords(const std::vector<std::string>& w, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += (i > from ? " " : "") + w[i];
  return out;
}

struct Parse {
  std::vector<Segment> segments;
  const PostalFormat* format = nullptr;
  std::string code;  // the country's ISO code, or ""
  PostalAddress address;
  int place = -1;  // the segment of the postcode or the locality
};

bool isOpen(const Segment& s) { return s.role == Role::kNone; }

void findCountry(Parse& p, const AddressContext& context) {
  for (size_t i = p.segments.size(); i-- > 0;) {
    Segment& s = p.segments[i];
    std::string_view code = countryNamed(s.folded);
    if (code.empty() || (p.segments.size() == 1)) continue;
    s.role = Role::kCountry;
    if (p.code.empty()) p.code = std::string(code);
  }
  if (p.code.empty() && postalFormat(context.region) != nullptr) {
    p.code = std::string(context.region);
  }
  if (p.code.empty()) p.code = std::string(countryOfLanguage(context.language));
  p.format = postalFormat(p.code);
}

// The postcode in the segment `s` and the words beside it.
void takePostcode(Parse& p, size_t index, const PostcodeMatch& m) {
  Segment& s = p.segments[index];
  p.address.postcode = m.text;
  // The line as printed, with the postcode as the format mended it ("R4T
  // 6HO" as "R4T 6H0").
  const std::string printed = s.text.substr(m.start, m.length);
  std::string& line = p.address.lines[s.line];
  const size_t at = line.find(printed);
  if (printed != m.text && at != std::string::npos) line.replace(at, printed.size(), m.text);
  s.role = Role::kPostcode;
  p.place = static_cast<int>(index);
  std::vector<std::string> rest;
  for (const std::string& w :
       wordsOf(s.text.substr(0, m.start) + " " + s.text.substr(m.start + m.length))) {
    if (!isPostcodeLabel(foldLatin(w))) rest.push_back(w);
  }
  if (rest.empty()) return;
  const std::string all = joinWords(rest, 0, rest.size());
  // Regions stand before the postcode ("NY 10001", "Qro. 76000"); a place
  // after it is the locality ("06600 Ciudad de México").
  const bool before = m.start > 0 && trim(s.text.substr(m.start + m.length)).empty();
  if (!before) {
    p.address.locality = all;
    return;
  }
  if (isRegionOf(p.code, foldLatin(all)) || (p.format && p.format->regionBeforePostcode)) {
    p.address.region = all;
    return;
  }
  // "Sydney NSW", "NY", "Qro.": a region at the end or the start.
  if (rest.size() >= 2 && isRegionOf(p.code, foldLatin(rest.back()))) {
    p.address.region = rest.back();
    p.address.locality = joinWords(rest, 0, rest.size() - 1);
    return;
  }
  if (rest.size() >= 2 && isRegionOf(p.code, foldLatin(rest.front()))) {
    p.address.region = rest.front();
    p.address.locality = joinWords(rest, 1, rest.size());
    return;
  }
  p.address.locality = all;
}

// The postcode of segment `s` by `format`, or none; with `placeOnly`, only
// beside a place name in a segment without a street word.
PostcodeMatch postcodeIn(const Segment& s, const PostalFormat& format, bool placeOnly) {
  PostcodeMatch m = findPostcode(format, s.text);
  if (m.start == std::string::npos) return m;
  const std::string before = foldLatin(s.text.substr(0, m.start));
  // Not a house number ("No. 12", "#05"), nor the end of a Japanese block
  // number ("1-20-123").
  const bool houseNumber = before.ends_with("no. ") || before.ends_with("no.") ||
                           before.ends_with("#") || before.ends_with("-") ||
                           before.ends_with("/") ||
                           (before.find("no.") != std::string::npos && isStreetLike(s));
  const std::string rest = before + s.text.substr(m.start + m.length);
  const bool place = std::any_of(rest.begin(), rest.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0xC0;
  });
  if (houseNumber || (placeOnly && (!place || hasStreetWord(s)))) return PostcodeMatch{};
  return m;
}

// Postcodes of one fixed shape of letters ("A") and digits ("9"), by
// country: where the recognizer read a letter for a digit or a digit for a
// letter in one ("ROZ 9C4", "B7) 8VO"), the shape says which was printed.
constexpr std::pair<std::string_view, std::string_view> kPostcodeShapes[] = {
    {"CA", "A9A 9A9"},
};

// `c` read at a digit's place, or at a letter's: the look-alikes the
// recognizer confuses, else `c`.
char asDigit(char c) {
  switch (c) {
    case 'O': case 'o': case 'D': case 'Q': return '0';
    case 'I': case 'l': case '|': case 'i': return '1';
    case 'Z': case 'z': return '2';
    case 'S': case 's': return '5';
    case 'G': return '6';
    case 'B': return '8';
    default: return c;
  }
}
char asLetter(char c) {
  switch (c) {
    case '2': return 'Z';
    case '5': return 'S';
    case '6': return 'G';
    case '8': return 'B';
    case ')': case ']': case '}': return 'J';
    default: return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  }
}

// The open segments' words that the country's postcode shape reads as a
// postcode with a look-alike or two mended, in the segment and in its line
// ("Toronto, ON ROZ 9C4" as "Toronto, ON R0Z 9C4"); a word that is one as
// printed stays.
void mendPostcodeShapes(Parse& p) {
  std::string_view shape;
  for (const auto& [code, s] : kPostcodeShapes) {
    if (code == p.code) shape = s;
  }
  if (shape.empty() || p.format == nullptr) return;
  for (Segment& s : p.segments) {
    if (!isOpen(s) || findPostcode(*p.format, s.text).start != std::string::npos) continue;
    for (size_t b = 0; b + shape.size() <= s.text.size(); ++b) {
      if (b > 0 && s.text[b - 1] != ' ') continue;
      std::string code = s.text.substr(b, shape.size());
      const size_t end = b + shape.size();
      if (end < s.text.size() && std::string_view(" -.,;").find(s.text[end]) == std::string::npos) {
        continue;
      }
      bool fits = true;
      int mended = 0;
      for (size_t i = 0; i < shape.size() && fits; ++i) {
        const char c = shape[i] == '9' ? asDigit(code[i]) : shape[i] == 'A' ? asLetter(code[i]) : code[i];
        fits = shape[i] == '9' ? isAsciiDigit(c) : shape[i] == 'A' ? (c >= 'A' && c <= 'Z') : c == shape[i];
        mended += c != code[i];
        code[i] = c;
      }
      if (!fits || mended > 2) continue;  // two look-alikes at most: not "Box 001"
      // The junk the recognizer read after it ("4ES-") goes with it.
      size_t cut = end;
      while (cut < s.text.size() && (s.text[cut] == '-' || s.text[cut] == '.')) ++cut;
      const std::string printed = s.text.substr(b, cut - b);
      std::string& line = p.address.lines[s.line];
      const size_t at = line.rfind(printed);
      if (at != std::string::npos) line.replace(at, printed.size(), code);
      s.text.replace(b, cut - b, code);
      s.folded = foldLatin(s.text);
      break;
    }
  }
}

// The last postcode of the lines by the country's pattern. Without a
// country, or when its pattern finds none (a country chosen on weak
// evidence, or one without postcodes), by the first pattern of the table
// that finds one beside a place name; the country stays as it was.
void findPostcodeSegment(Parse& p) {
  for (int pass = 0; pass < 2; ++pass) {
    const bool any = pass == 1 || p.format == nullptr;
    if (pass == 1 && p.format == nullptr) return;
    for (size_t i = p.segments.size(); i-- > 0;) {
      if (!isOpen(p.segments[i]) || (any && !holdsPostcode(p.segments[i].text))) continue;
      // The longest postcode any pattern finds ("179 75", not "179"), each
      // pattern asked once.
      PostcodeMatch best;
      for (const PostalFormat* f = any ? postalFormatsBegin() : p.format;
           f != (any ? postalFormatsEnd() : p.format + 1); ++f) {
        if (any && repeatsEarlierPostcode(*f)) continue;
        const PostcodeMatch m = postcodeIn(p.segments[i], *f, any);
        if (m.start != std::string::npos && m.length > best.length) best = m;
      }
      if (best.start == std::string::npos) continue;
      takePostcode(p, i, best);
      return;
    }
    if (p.format == nullptr) return;
  }
}

// Gives segment `index` the role and its text to `part`; returns `index`.
int setRole(Parse& p, int index, Role role, std::string& part) {
  Segment& s = p.segments[index];
  s.role = role;
  part = s.text;
  return index;
}

bool placeCandidate(const Segment& s) { return isOpen(s) && !isStreetLike(s) && !isBuilding(s); }

void findRegionAndLocality(Parse& p) {
  auto& seg = p.segments;
  const int n = static_cast<int>(seg.size());
  // Japanese wards are localities, whatever country the context gives: a
  // romanised ward name is Japanese.
  const bool ward = std::any_of(seg.begin(), seg.end(), isJapaneseWard);
  if ((p.code == "JP" || ward) && p.address.locality.empty()) {
    for (int i = 0; i < n; ++i) {
      if (isOpen(seg[i]) && isJapaneseWard(seg[i])) {
        setRole(p, i, Role::kLocality, p.address.locality);
        break;
      }
    }
    // "Nagoya, Aichi 460-0008": the segments before the postcode's on its
    // line belong to the region.
    if (p.place >= 0 && p.format && p.format->regionBeforePostcode) {
      for (int i = p.place - 1;
           i >= 0 && seg[i].line == seg[p.place].line && isOpen(seg[i]) && !isStreetLike(seg[i]);
           --i) {
        seg[i].role = Role::kRegion;
        p.address.region = seg[i].text + (p.address.region.empty() ? "" : ", ") + p.address.region;
      }
    }
  }
  // A segment in parentheses, else the last of the country's regions.
  if (p.address.region.empty()) {
    for (int i = n - 1; i >= 0; --i) {
      // Not a number in brackets ("T (01)" of a telephone line).
      const bool bracketed = seg[i].parenthesised && !std::all_of(seg[i].text.begin(),
                                                                  seg[i].text.end(), isAsciiDigit);
      if (isOpen(seg[i]) && (bracketed || isRegionOf(p.code, seg[i].folded))) {
        setRole(p, i, Role::kRegion, p.address.region);
        if (p.place < 0) p.place = i;
        break;
      }
    }
  }
  // The locality beside the postcode, or before the region.
  if (p.address.locality.empty()) {
    int region = -1;
    for (int i = 0; i < n; ++i) {
      if (seg[i].role == Role::kRegion) region = i;
    }
    const int anchor = p.place >= 0 ? p.place : region;
    int chosen = -1;
    if (anchor >= 0) {
      for (int i = anchor - 1; i >= 0 && chosen < 0; --i) {
        if (seg[i].role == Role::kRegion || seg[i].role == Role::kCountry) continue;
        if (placeCandidate(seg[i]) && seg[i].line + 1 >= seg[anchor].line) chosen = i;
        break;
      }
      for (int i = anchor + 1; i < n && chosen < 0 && p.place >= 0; ++i) {
        if (seg[i].role == Role::kRegion || seg[i].role == Role::kCountry) continue;
        if (placeCandidate(seg[i]) && seg[i].line == seg[anchor].line) chosen = i;
        break;
      }
    } else {
      // No postcode nor region: the last place-like segment after a street.
      for (int i = n - 1; i > 0; --i) {
        if (seg[i].role == Role::kCountry) continue;
        if (placeCandidate(seg[i])) chosen = i;
        break;
      }
    }
    if (chosen >= 0) {
      setRole(p, chosen, Role::kLocality, p.address.locality);
      if (p.place < 0) p.place = chosen;
    }
  }
  // The region after the locality on its line ("Şişli / İstanbul").
  if (p.address.region.empty()) {
    for (int i = 0; i + 1 < n; ++i) {
      const bool placed = seg[i].role == Role::kLocality ||
                          (seg[i].role == Role::kPostcode && !p.address.locality.empty());
      if (placed && seg[i + 1].line == seg[i].line && placeCandidate(seg[i + 1])) {
        setRole(p, i + 1, Role::kRegion, p.address.region);
        break;
      }
    }
  }
}

void append(std::string& part, const std::string& text) {
  part += (part.empty() ? "" : ", ") + text;
}

// A street segment with its door or unit after the house number: "bus 2",
// "Top 3", "A 1" (staircase and flat), and, where the country writes it
// so, "12/3". The street part stays in `street`; the rest goes to
// `extended`.
void cutDoor(const std::string& text, bool doorAfterSlash, std::string& street,
             std::string& extended) {
  const std::vector<std::string> w = wordsOf(text);
  size_t h = 1;  // the house number: the first number after a word
  while (h < w.size() && !isAsciiDigit(w[h][0])) ++h;
  if (h < w.size() && h + 1 < w.size()) {
    const std::string next = foldLatin(w[h + 1]);
    const bool letterAndNumber = w[h + 1].size() == 1 && w[h + 1][0] >= 'A' && w[h + 1][0] <= 'Z' &&
                                 h + 2 < w.size() && isAsciiDigit(w[h + 2][0]);
    if (words::holds(words::kExtendedWords, next) || letterAndNumber) {
      append(street, joinWords(w, 0, h + 1));
      append(extended, joinWords(w, h + 1, w.size()));
      return;
    }
  }
  if (doorAfterSlash && h + 1 == w.size()) {
    const size_t slash = w[h].find('/');
    if (slash != std::string::npos && slash + 1 < w[h].size()) {
      append(street, joinWords(w, 0, h) + " " + w[h].substr(0, slash));
      append(extended, w[h].substr(slash + 1));
      return;
    }
  }
  append(street, text);
}

}  // namespace

PostalAddress splitAddress(const std::vector<std::string>& lines, const AddressContext& context) {
  Parse p;
  p.address.lines = lines;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = withoutIcons(lines[i]);
    if (!isOtherFieldLine(line)) cutLine(p.segments, withoutLabel(line), i);
  }
  findCountry(p, context);
  const bool floorInStreet = p.format != nullptr && p.format->floorInStreet;
  for (Segment& s : p.segments) {
    if (!isOpen(s)) continue;
    if (isPoBox(s)) {
      s.role = Role::kPoBox;
      append(p.address.poBox, s.text);
    } else if (isExtended(s, floorInStreet)) {
      s.role = Role::kExtended;
    }
  }
  mendPostcodeShapes(p);
  findPostcodeSegment(p);
  findRegionAndLocality(p);
  // A building named beside a numbered street is extended ("Room 1203,
  // 12/F, Harbour Tower" above "88 Harbour Road").
  const bool numberedStreet = std::any_of(
      p.segments.begin(), p.segments.end(),
      [](const Segment& s) { return isOpen(s) && isStreetLike(s) && hasAsciiDigit(s.text); });
  // The place line: the locality's, else the postcode's.
  int placeIndex = p.place;
  for (size_t i = 0; i < p.segments.size(); ++i) {
    if (p.segments[i].role == Role::kLocality) placeIndex = static_cast<int>(i);
  }
  const size_t placeLine = placeIndex >= 0 ? p.segments[placeIndex].line : lines.size();
  for (size_t i = 0; i < p.segments.size(); ++i) {
    Segment& s = p.segments[i];
    if (!isOpen(s)) {
      if (s.role == Role::kExtended) append(p.address.extended, s.text);
      continue;
    }
    const bool neighbourhood = placeIndex >= 0 && s.line == placeLine &&
                               static_cast<int>(i) < placeIndex && !hasAsciiDigit(s.text) &&
                               !isStreetLike(s);
    if ((numberedStreet && isBuilding(s)) || neighbourhood) {
      append(p.address.extended, s.text);
    } else {
      cutDoor(s.text, p.format != nullptr && p.format->doorAfterSlash, p.address.street,
              p.address.extended);
    }
  }
  p.address.countryCode = p.code;
  if (p.format != nullptr) p.address.country = std::string(p.format->name);
  return p.address;
}

}  // namespace cfhost
