// Title lines cut into phrases at commas, bars, slashes and dashes between
// blanks; each phrase is an address label (dropped), a department, or part
// of the title, whose phrases keep their printed separators. The company
// line gives up a department after a bar or a dash.
#include "reader/rules/title_parts.h"

#include <algorithm>

#include "reader/card/plain_text.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"
#include "reader/rules/line_words.h"

namespace cfhost {

namespace {

struct Phrase {
  std::string text;       // trimmed
  std::string separator;  // what stood before it (", ", " | "), "" first
};

// The phrases of a line. With `commas` false only bars and dashes cut
// (company names hold commas: "Acme Co., Ltd.").
std::vector<Phrase> phrasesOf(std::string_view line, bool commas) {
  static constexpr std::string_view kSeparators[] = {
      " | ", "|", " \xE2\x80\x93 ", " \xE2\x80\x94 ", " - ", " / ", ", ", ",", ";"};
  std::vector<Phrase> out;
  std::string cur, separator;
  for (size_t i = 0; i < line.size();) {
    std::string_view found;
    for (std::string_view s : kSeparators) {
      if ((!commas && (s[0] == ',' || s[1] == ',' || s[0] == ';' || s == " / ")) ||
          line.substr(i, s.size()) != s) {
        continue;
      }
      found = s;
      break;
    }
    if (found.empty()) {
      cur += line[i++];
      continue;
    }
    if (!trimBlanks(cur).empty()) out.push_back({trimBlanks(cur), separator});
    separator = found[0] == ',' ? ", " : std::string(found);
    if (separator == "|") separator = " | ";
    cur.clear();
    i += found.size();
  }
  if (!trimBlanks(cur).empty()) out.push_back({trimBlanks(cur), separator});
  return out;
}

std::vector<std::string> foldedWords(std::string_view text) {
  const std::string folded = foldLatin(text);
  return copiedWords(splitWords(folded, byteSeparators([](char c) {
    return c == ' ' || c == '\t' || c == '/' || c == '(' || c == ')';
  })));
}

// A word of the title list, folded as the list's entries are not
// ("geschaftsfuhrer" for "geschäftsführer").
bool isTitleWord(const std::string& folded) {
  static const std::vector<std::string> titles = [] {
    std::vector<std::string> out;
    for (std::string_view e : words::kTitleWords) out.push_back(foldLatin(e));
    return out;
  }();
  return std::find(titles.begin(), titles.end(), folded) != titles.end();
}

// A title word that names a post, not a function ("Manager", not "Sales").
bool hasPostWord(const std::vector<std::string>& w) {
  return std::any_of(w.begin(), w.end(), [](const std::string& x) {
    return isTitleWord(x) && !words::holds(words::kTitleFunctionWords, x);
  });
}

bool holdsAny(const std::vector<std::string>& w, words::WordList list) {
  return std::any_of(w.begin(), w.end(),
                     [&](const std::string& x) { return words::holds(list, x); });
}

// Where a phrase stands: the first of a line before any title, the first
// of a further line, or after a separator.
enum class Place { kFirst, kOwnLine, kInline };

// A department: a unit word (or a compound ending in one) anywhere; not
// the first phrase of the title otherwise; without a post word, a region
// served, a lead word first, any further line, and a phrase after a
// separator that names a unit or a function: of two words or more, or of
// one that is not also a function a title names ("Prokurist |
// Rechnungswesen", "Toimitusjohtaja, Hankinnat", but "Vice President,
// Operations"). `w` is the phrase's folded words.
bool isDepartmentWords(const std::vector<std::string>& w, Place place) {
  if (w.empty()) return false;
  for (const std::string& x : w) {
    for (std::string_view e : words::kDepartmentWords) {
      if (x == e || (e.size() >= 8 && x.size() > e.size() && x.ends_with(e))) return true;
    }
  }
  if (place == Place::kFirst || hasPostWord(w)) return false;
  if (holdsAny(w, words::kDepartmentRegions)) return true;
  if (w.size() >= 2 && words::holds(words::kDepartmentLeadWords, w.front())) return true;
  if (place == Place::kOwnLine) return true;
  const bool names =
      holdsAny(w, words::kDepartmentNames) || holdsAny(w, words::kDepartmentUnitWords);
  if (w.size() == 1) return names && !words::holds(words::kTitleFunctionWords, w.front());
  return names || holdsAny(w, words::kTitleFunctionWords);
}

bool isDepartment(std::string_view text, Place place) {
  return isDepartmentWords(foldedWords(text), place);
}

}  // namespace

DepartmentLine departmentLine(std::string_view line) {
  const std::vector<std::string> w = foldedWords(line);
  if (w.empty() || w.size() > 6) return DepartmentLine::kNone;
  const bool first = isDepartmentWords(w, Place::kFirst);
  if (!first && isDepartmentWords(w, Place::kInline)) {
    if (w.size() >= 2 && words::holds(words::kDepartmentLeadWords, w.front())) {
      return DepartmentLine::kUnit;
    }
    return hasPostWord(w) ? DepartmentLine::kNone : DepartmentLine::kFunction;
  }
  return first ? DepartmentLine::kUnit : DepartmentLine::kNone;
}

namespace {

bool isAddressLabel(std::string_view text) {
  if (!text.empty() && text.back() == ':') return true;
  return words::holds(words::kAddressLabels, foldLatin(text));
}

void append(std::string& to, const std::string& text) {
  if (!text.empty()) to += (to.empty() ? "" : ", ") + text;
}

// Whether `line` begins with a mark that no title or company begins with:
// ASCII punctuation but an opening bracket, a quote or an ampersand, a sign
// of Latin-1 ("©", "»"), general punctuation ("‚", "•"); its length, or 0.
size_t leadingMark(std::string_view line) {
  if (line.empty()) return 0;
  const unsigned char c = static_cast<unsigned char>(line[0]);
  if (c < 0x80) {
    const bool mark = (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || c == '[' ||
                      c == '\\' || c == ']' || c == '^' || c == '_' || c == '`' || c >= '{';
    return mark && c != '(' && c != '"' && c != '&' ? 1 : 0;
  }
  if (c == 0xC2 && line.size() >= 2) return 2;
  if (c == 0xE2 && line.size() >= 3 && static_cast<unsigned char>(line[1]) == 0x80) return 3;
  return 0;
}

}  // namespace

std::string withoutEdgeMarks(std::string_view line, bool title) {
  std::string out = trimBlanks(line);
  for (size_t n; (n = leadingMark(out)) != 0;) out = trimBlanks(out.substr(n));
  while (!out.empty() && (out.back() == ':' || out.back() == ';' || out.back() == '|')) {
    out = trimBlanks(out.substr(0, out.size() - 1));
  }
  // A full stop after a word of five letters or more without another
  // ("Sprzedaży."), not an abbreviation's ("Dipl.-Ing.", "Sr.").
  if (title && !out.empty() && out.back() == '.') {
    const size_t blank = out.rfind(' ');
    const std::string_view last =
        std::string_view(out).substr(blank == std::string::npos ? 0 : blank + 1);
    if (last.size() >= 6 && last.find('.') == last.size() - 1) out.pop_back();
  }
  return out;
}

TitleParts splitTitle(const std::vector<std::string>& titleLines, std::string_view companyLine,
                      const TitleContext& /*context*/) {
  TitleParts parts;
  for (const std::string& printed : titleLines) {
    const std::string line = withoutEdgeMarks(printed, true);
    std::string title;
    bool first = true;
    for (const Phrase& p : phrasesOf(line, true)) {
      if (isAddressLabel(p.text)) continue;
      const Place place =
          !first ? Place::kInline : (parts.title.empty() ? Place::kFirst : Place::kOwnLine);
      first = false;
      if (isDepartment(p.text, place)) {
        append(parts.department, p.text);
      } else {
        title += (title.empty() ? "" : p.separator) + p.text;
      }
    }
    if (title.empty()) continue;
    if (parts.title.empty()) {
      parts.title = title;
    } else {
      append(parts.role, title);
    }
  }
  // "Acme GmbH | Abteilung Vertrieb".
  std::vector<Phrase> company = phrasesOf(withoutEdgeMarks(companyLine, false), false);
  if (company.size() >= 2 &&
      isDepartment(company.back().text, Place::kInline)) {
    append(parts.department, company.back().text);
    company.pop_back();
  }
  for (const Phrase& p : company)
    parts.organisation += (parts.organisation.empty() ? "" : p.separator) + p.text;
  return parts;
}

}  // namespace cfhost
