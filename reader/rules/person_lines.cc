// The person's name and title lines from the layout and the e-mail address,
// and lines that continue an address.
#include <algorithm>

#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"
#include "reader/card/plain_text.h"
#include "reader/rules/address_countries.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"
#include "reader/rules/line_words.h"
#include "reader/rules/title_parts.h"

namespace cfhost {

namespace {

struct Line {
  LayoutNode* node;
  std::string_view utf8;  // the document's text of the line, kept by it
  std::vector<std::string_view> words;  // split at blanks, commas and bars
  std::string kept;  // the words' text when the document keeps none for the line
  int height;
  bool open;  // the card gave no field and the line is still unassigned
};

bool isWordBreak(char c) { return c == ' ' || c == '\t' || c == ',' || c == '|'; }

std::vector<Line> readLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  std::vector<Line> out;
  std::vector<LayoutNode*> nodes = doc.lines();
  out.reserve(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    Line& l =
        out.emplace_back(Line{nodes[i], doc.utf8Text(nodes[i], page), {}, {}, 0, false});
    // Lines beyond the document's table share one text, overwritten by the next.
    const bool unindexed = nodes[i]->id < 0 || nodes[i]->id >= HostDocument::kTableSize;
    if (unindexed) l.kept = std::string(l.utf8);
    l.words = splitWords(unindexed ? std::string_view(l.kept) : l.utf8,
                         byteSeparators(isWordBreak));
    l.height = nodes[i]->bottom - nodes[i]->top + 1;
    l.open = !(i < given.size() && given[i]) && doc.code(nodes[i]) == FIELD_UNASSIGNED;
  }
  return out;
}

// First code point of a UTF-8 word.
unsigned firstCodePoint(std::string_view w) {
  const unsigned char c = static_cast<unsigned char>(w[0]);
  if (c < 0x80 || w.size() < 2) return c;
  return ((c & 0x1F) << 6) | (static_cast<unsigned char>(w[1]) & 0x3F);
}

bool isCapital(unsigned cp) {
  if (cp >= 'A' && cp <= 'Z') return true;
  if (cp >= 0xC0 && cp <= 0xDE) return cp != 0xD7;
  if (cp >= 0x100 && cp < 0x138) return cp % 2 == 0;
  if (cp >= 0x139 && cp < 0x149) return cp % 2 == 1;
  if (cp >= 0x14A && cp < 0x178) return cp % 2 == 0;
  if (cp == 0x178) return true;
  if (cp >= 0x179 && cp < 0x17F) return cp % 2 == 1;
  return false;
}

bool isLetterWord(const std::string& folded) {
  return !folded.empty() && std::all_of(folded.begin(), folded.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || c == '-' || c == '\'' ||
           static_cast<unsigned char>(c) >= 0x80;
  });
}

using words::holds;

// A company-form word of the word lists, as printed or without its full
// stops ("S.n.c." as "Snc").
bool isCompanyWord(CodePage& page, std::string_view utf8) {
  std::string bytes = page.fromUtf8(utf8, nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    if (WordSearchID(bytes.c_str(), LEXORIN_GENERAL_COMPANY_DESIGNATORS) != 0 ||
        WordSearchID(bytes.c_str(), LEXORIN_GENERAL_COMPANY_KEYWORDS) != 0) {
      return true;
    }
    const size_t before = bytes.size();
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '.'), bytes.end());
    if (bytes.size() == before || bytes.size() < 2) break;
  }
  return false;
}

// A prefix word, or a tail word after a prefix ("lic. oec.").
bool isPrefixWord(const std::string& folded, bool afterPrefix) {
  return holds(words::kNamePrefixWords, folded) ||
         (afterPrefix && holds(words::kNamePrefixTails, folded));
}

// A degree or suffix ("LL.M.", "P.Eng.", "MSc"), as listed or without its
// full stops.
bool isDegreeWord(const std::string& folded) {
  if (holds(words::kNameSuffixes, folded)) return true;
  std::string bare = folded;
  bare.erase(std::remove(bare.begin(), bare.end(), '.'), bare.end());
  return bare.size() >= 2 && bare != folded && holds(words::kNameSuffixes, bare);
}

// How a line is shaped like a person's name: two to four name words
// (capitalised letters, particles between them) between optional prefixes
// ("Prof. Dr.") and degrees ("LL.M.", "P.Eng."), nothing else.
struct NameShape {
  int names = 0;
  bool allCapitals = true;
  bool marked = false;  // a prefix or a degree
  bool shaped = false;
};

NameShape nameShape(const Line& l, CodePage& page) {
  NameShape s;
  size_t first = 0, end = l.words.size();
  while (first < end && isPrefixWord(foldLatin(l.words[first]), first > 0)) ++first;
  // Degrees from the end, a prefix with its tail too ("lic. iur.").
  while (end > first + 1) {
    const std::string last = foldLatin(l.words[end - 1]);
    if (isDegreeWord(last)) {
      --end;
    } else if (end > first + 2 && holds(words::kNamePrefixTails, last) &&
               isPrefixWord(foldLatin(l.words[end - 2]), false)) {
      end -= 2;
    } else {
      break;
    }
  }
  s.marked = first > 0 || end < l.words.size();
  for (size_t i = first; i < end; ++i) {
    std::string_view w = l.words[i];
    const std::string f = foldLatin(w);
    if (i > first && holds(words::kNameParticles, f)) continue;
    if (!isCapital(firstCodePoint(w)) || !isLetterWord(f) || isCompanyWord(page, w)) return s;
    s.allCapitals = s.allCapitals && std::none_of(w.begin() + 1, w.end(), [](char c) {
      return c >= 'a' && c <= 'z';
    });
    ++s.names;
  }
  s.shaped = s.names >= 2 && s.names <= 4;
  return s;
}

// A name line: capitals-only pairs are logos unless a prefix or degree
// marks them as a person's ("DR. MARKUS KOCH").
bool nameShaped(const Line& l, CodePage& page) {
  const NameShape s = nameShape(l, page);
  return s.shaped && !(s.allCapitals && s.names <= 2 && !s.marked);
}

// The local part of the first e-mail address, folded; without an address,
// the first word shaped like one whose at sign the recognizer lost
// ("pawelwisniewskiqodra.com.pl"), whole and marked loose; "" when there
// is none.
struct LocalPart {
  std::string text;
  bool loose = false;
};

LocalPart localPart(const std::vector<Line>& lines) {
  for (const Line& l : lines) {
    for (std::string_view w : l.words) {
      // An icon read as an at sign ("‘@") has no letters before it.
      const size_t at = w.find('@');
      if (at == std::string::npos) continue;
      const std::string f = foldLatin(w.substr(0, at));
      if (std::count_if(f.begin(), f.end(), [](char c) { return c >= 'a' && c <= 'z'; }) >= 2) {
        return {f, false};
      }
    }
  }
  for (const Line& l : lines) {
    for (std::string_view w : l.words) {
      const std::string f = foldLatin(w);
      const size_t dot = f.find('.');
      if (f.size() >= 10 && dot != std::string::npos && dot > 0 && f.find('/') == std::string::npos &&
          f.compare(0, 4, "www.") != 0 && f.find('@') == std::string::npos) {
        return {f, true};
      }
    }
  }
  return {};
}

// Name words of three or more letters that the local part holds: one is
// enough for an address's local part; a word shaped like an address whose
// at sign was lost must begin with one or hold two, since its domain may
// spell the company's words.
bool matchesLocalPart(const Line& l, const LocalPart& local) {
  if (local.text.size() < 3) return false;
  int found = 0;
  for (std::string_view w : l.words) {
    std::string f = foldLatin(w);
    f.erase(std::remove_if(f.begin(), f.end(), [](char c) { return c == '-' || c == '\''; }),
            f.end());
    if (f.size() < 3) continue;
    const size_t at = local.text.find(f);
    if (at == std::string::npos) continue;
    if (!local.loose || at == 0) return true;
    ++found;
  }
  return found >= 2;
}

bool isTitleCode(uint16_t code) { return code == FIELD_TITLE || code == FIELD_TITLE2; }

int medianHeight(const std::vector<Line>& lines) {
  std::vector<int> h;
  for (const Line& l : lines) h.push_back(l.height);
  if (h.empty()) return 0;
  std::nth_element(h.begin(), h.begin() + h.size() / 2, h.end());
  return h[h.size() / 2];
}

// A title line that is a scrap of another line: without a capital or of
// fewer than four letters ("e/RS", "marte").
bool isScrap(const Line& l) {
  const std::string f = foldLatin(l.utf8);
  const bool capital = std::any_of(l.words.begin(), l.words.end(), [](std::string_view w) {
    return isCapital(firstCodePoint(w));
  });
  return !capital || std::count_if(f.begin(), f.end(), [](char c) { return c >= 'a' && c <= 'z'; }) < 4;
}

// A title line of the card other than a department alone ("Abteilung
// Einkauf").
bool isPostLine(HostDocument& doc, const Line& l) {
  return isTitleCode(doc.code(l.node)) && departmentLine(l.utf8) == DepartmentLine::kNone;
}

// Whether the card has a title line already, a scrap being none.
bool hasTitleLine(HostDocument& doc, const std::vector<Line>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const Line& l) { return isPostLine(doc, l) && !isScrap(l); });
}

// The open line `t` becomes a title line when it is short, without digits
// or internet marks, and neither holds a company word nor spells the domain
// (a company beside the name does).
// The scraps taken for titles go back to unassigned.
void labelTitleLine(HostDocument& doc, CodePage& page, const Line& t,
                    const std::vector<Line>& lines) {
  const std::string f = foldLatin(t.utf8);
  if (!t.open || t.words.empty() || t.words.size() > 6 || hasAsciiDigit(t.utf8) ||
      f.find('@') != std::string::npos || f.find("www") != std::string::npos) {
    return;
  }
  for (std::string_view w : t.words) {
    if (isCompanyWord(page, w)) return;
  }
  if (domainCover(f, domainLabel(doc, page)) > 0) return;
  doc.setCode(t.node, FIELD_TITLE);
  for (const Line& l : lines) {
    if (l.node != t.node && isPostLine(doc, l) && isScrap(l)) doc.setCode(l.node, FIELD_UNASSIGNED);
  }
}

// Whether two lines share part of their width: one column.
bool sameColumn(const Line& a, const Line& b) {
  return a.node->left <= b.node->right && b.node->left <= a.node->right;
}

// The line below the name is its title when the card has none and it is
// no taller than the name (a fifth more at most, as recognized boxes go);
// a line of another column between them in reading order (a logo beside
// the name) is passed over.
void labelTitleBelow(HostDocument& doc, CodePage& page, const std::vector<Line>& lines,
                     size_t name) {
  if (hasTitleLine(doc, lines)) return;
  size_t below = name + 1;
  if (below + 1 < lines.size() && !sameColumn(lines[below], lines[name])) ++below;
  if (below >= lines.size() || !sameColumn(lines[below], lines[name]) ||
      lines[below].height * 5 > lines[name].height * 6) {
    return;
  }
  labelTitleLine(doc, page, lines[below], lines);
}

// A scrap of an icon or a letter the recognizer read on a line of its own
// ("Q"): fewer than two letters.
bool isSpeck(const Line& l) {
  const std::string f = foldLatin(l.utf8);
  return std::count_if(f.begin(), f.end(), [](char c) { return c >= 'a' && c <= 'z'; }) < 2;
}

// A title line directly above or below line `i`, specks between them
// passed over.
bool titleBeside(HostDocument& doc, const std::vector<Line>& lines, size_t i) {
  for (int step : {-1, 1}) {
    for (size_t k = i + step; k < lines.size(); k += step) {
      if (isTitleCode(doc.code(lines[k].node))) return true;
      if (!isSpeck(lines[k])) break;
    }
  }
  return false;
}

}  // namespace

void labelPersonLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  std::vector<Line> lines = readLines(doc, page, given);
  const LocalPart local = localPart(lines);
  const int median = medianHeight(lines);
  int name = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (doc.code(lines[i].node) == FIELD_NAME) name = static_cast<int>(i);
  }
  if (name < 0) {
    int best = 1;  // the layout alone (beside the title) is not enough
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      if (!l.open) continue;
      const NameShape shape = nameShape(l, page);
      const bool mailed = matchesLocalPart(l, local);
      const bool besideTitle = titleBeside(doc, lines, i);
      const bool large = median > 0 && l.height * 100 >= median * 115;
      // Capitals-only pairs are logos unless the e-mail, a prefix or
      // degree, or large type beside a title names a person.
      if (!shape.shaped || (shape.allCapitals && shape.names <= 2 && !shape.marked && !mailed &&
                            !(besideTitle && large))) {
        continue;
      }
      int score = 0;
      if (mailed) score += 3;
      if (shape.marked) score += 2;
      if (besideTitle) score += 2;
      if (large) score += 1;
      if (score > best) {
        best = score;
        name = static_cast<int>(i);
      }
    }
    if (name >= 0) doc.setCode(lines[name].node, FIELD_NAME);
  }
  if (name >= 0) labelTitleBelow(doc, page, lines, static_cast<size_t>(name));
}

void settleNames(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  std::vector<Line> lines = readLines(doc, page, given);
  const LocalPart local = localPart(lines);
  const std::string label = domainLabel(doc, page);
  // How much a line agrees with being the person's name: the e-mail's local
  // part for it, the domain's words, a legal form or a company word against.
  auto agreement = [&](const Line& l) {
    const NameShape shape = nameShape(l, page);
    int score = matchesLocalPart(l, local) ? 3 : 0;
    if (shape.shaped) score += shape.marked ? 3 : 1;
    const std::string f = foldLatin(l.utf8);
    if (domainCover(f, label) > 0 && !matchesLocalPart(l, local)) score -= 3;
    if (endsInLegalForm(l.utf8)) score -= 3;
    return score;
  };
  int name = -1, best = 0, names = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    const bool mine = !(i < given.size() && given[i]);
    const uint16_t code = doc.code(l.node);
    // The finders may take the person's name for the company's when it
    // stands in large type; the e-mail tells them apart.
    const bool other = l.open || code == FIELD_COMPANY;
    const bool named = matchesLocalPart(l, local) || (l.open && nameShape(l, page).marked);
    if (!mine || (code != FIELD_NAME && !(other && named))) continue;
    names += code == FIELD_NAME;
    // A line not taken for a name must agree with the e-mail and be shaped
    // like a name, and outdo every line taken for one.
    const int score = agreement(l) - (code == FIELD_NAME ? 0 : 1);
    // A company line that spells the domain stays the company's
    // ("acme@acme.com" beside "Acme Solutions").
    if (code != FIELD_NAME &&
        (!nameShape(l, page).shaped ||
         (code == FIELD_COMPANY && domainCover(foldLatin(l.utf8), label) > 0))) {
      continue;
    }
    if (name < 0 || score > best) {
      best = score;
      name = static_cast<int>(i);
    }
  }
  if (name < 0 || (names <= 1 && doc.code(lines[name].node) == FIELD_NAME)) return;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool mine = !(i < given.size() && given[i]);
    if (mine && static_cast<int>(i) != name && doc.code(lines[i].node) == FIELD_NAME) {
      doc.setCode(lines[i].node, FIELD_UNASSIGNED);
      lines[i].open = true;
    }
  }
  doc.setCode(lines[name].node, FIELD_NAME);
}

void labelTitleBelowName(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  const std::vector<Line> lines = readLines(doc, page, given);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (doc.code(lines[i].node) == FIELD_NAME) {
      labelTitleBelow(doc, page, lines, i);
      return;
    }
  }
  // Without a name line, the line above a unit's line, taken for a title
  // or still open (the department rules take it later), is the title
  // ("Salgschef" above "Indkøbsafdelingen").
  if (hasTitleLine(doc, lines)) return;
  for (size_t i = 1; i < lines.size(); ++i) {
    if ((lines[i].open || isTitleCode(doc.code(lines[i].node))) &&
        departmentLine(lines[i].utf8) == DepartmentLine::kUnit) {
      labelTitleLine(doc, page, lines[i - 1], lines);
      return;
    }
  }
}

void labelAddressLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  std::vector<Line> lines = readLines(doc, page, given);
  auto isAddress = [&](size_t i) {
    return i < lines.size() && doc.code(lines[i].node) == FIELD_ADDRESS;
  };
  // Large type without a digit is a logo or a name, not an address (a
  // company named after its town is printed that way); nor is a line
  // without a digit that holds a company-form word or is shaped like a
  // name after a prefix or beside a title.
  const int median = medianHeight(lines);
  for (size_t i = 0; i < lines.size(); ++i) {
    Line& l = lines[i];
    const bool mine = !(i < given.size() && given[i]);
    if (!mine || doc.code(l.node) != FIELD_ADDRESS || hasAsciiDigit(l.utf8)) continue;
    const bool companyWord = std::any_of(l.words.begin(), l.words.end(), [&](std::string_view w) {
      return isCompanyWord(page, w);
    });
    // "Dr." is a street word too, and "Po", "Han" and "Wu" are place words:
    // "Dr. Anna Weber" and "Po-Han Wu" above "Sales Manager" are names.
    const bool besideTitle = (i > 0 && isTitleCode(doc.code(lines[i - 1].node))) ||
                             (i + 1 < lines.size() && isTitleCode(doc.code(lines[i + 1].node)));
    const bool prefixedName =
        !l.words.empty() &&
        (besideTitle || holds(words::kNamePrefixWords, foldLatin(l.words[0]))) &&
        nameShaped(l, page);
    if (companyWord || prefixedName || (median > 0 && l.height * 100 >= median * 160)) {
      doc.setCode(l.node, FIELD_UNASSIGNED);
      l.open = true;
    }
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    if (!l.open || l.words.empty() || l.words.size() > 6) continue;
    const std::string f = foldLatin(l.utf8);
    if (f.find('@') != std::string::npos || f.find("www") != std::string::npos) continue;
    const bool after = i > 0 && isAddress(i - 1);
    const bool before = isAddress(i + 1);
    const std::string last = foldLatin(l.words.back());
    // A country name below an address; a line between two address lines;
    // a street and house number above the postcode line.
    if ((after && (!countryNamed(f).empty() || !countryNamed(last).empty())) ||
        (after && before) ||
        (before && !after && hasAsciiDigit(l.utf8) && !hasAsciiDigit(lines[i].words[0]) &&
         i + 1 < lines.size() && hasAsciiDigit(lines[i + 1].utf8))) {
      doc.setCode(l.node, FIELD_ADDRESS);
    }
  }
}

}  // namespace cfhost
