// The person's name and title lines from the layout and the e-mail address,
// and lines that continue an address.
#include <algorithm>

#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"
#include "reader/card/plain_text.h"
#include "reader/rules/address_countries.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"

namespace cfhost {

namespace {

struct Line {
  LayoutNode* node;
  std::string_view utf8;  // the document's text of the line, kept by it
  std::vector<std::string> words;  // split at blanks, commas and bars
  int height;
  bool open;  // the card gave no field and the line is still unassigned
};

bool isWordBreak(char c) { return c == ' ' || c == '\t' || c == ',' || c == '|'; }

std::vector<std::string> splitWords(std::string_view s) {
  std::vector<std::string> out;
  size_t words = 0;
  for (size_t k = 0; k < s.size(); ++k) {
    words += !isWordBreak(s[k]) && (k == 0 || isWordBreak(s[k - 1]));
  }
  out.reserve(words);
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isWordBreak(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !isWordBreak(s[i])) ++i;
    if (i > start) out.emplace_back(s.substr(start, i - start));
  }
  return out;
}

std::vector<Line> readLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  std::vector<Line> out;
  std::vector<LayoutNode*> nodes = doc.lines();
  out.reserve(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    Line& l =
        out.emplace_back(Line{nodes[i], doc.utf8Text(nodes[i], page), {}, 0, false});
    l.words = splitWords(l.utf8);
    l.height = nodes[i]->bottom - nodes[i]->top + 1;
    l.open = !(i < given.size() && given[i]) && doc.code(nodes[i]) == FIELD_UNASSIGNED;
  }
  return out;
}

// First code point of a UTF-8 word.
unsigned firstCodePoint(const std::string& w) {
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
bool isCompanyWord(CodePage& page, const std::string& utf8) {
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

// A line shaped like a person's name: two to four name words (capitalised
// letters, particles between them), an optional prefix, nothing else.
bool nameShaped(const Line& l, CodePage& page) {
  int names = 0;
  bool allCapitals = true;
  for (size_t i = 0; i < l.words.size(); ++i) {
    const std::string& w = l.words[i];
    const std::string f = foldLatin(w);
    if (i == 0 && holds(words::kNamePrefixWords, f)) continue;
    if (i > 0 && holds(words::kNameParticles, f)) continue;
    if (i == 1 && holds(words::kNamePrefixWords, f)) continue;
    if (!isCapital(firstCodePoint(w)) || !isLetterWord(f) || isCompanyWord(page, w)) return false;
    allCapitals = allCapitals && std::none_of(w.begin() + 1, w.end(), [](char c) {
      return c >= 'a' && c <= 'z';
    });
    ++names;
  }
  return names >= 2 && names <= 4 && !(allCapitals && names <= 2);
}

// The local part of the first e-mail address, folded; "" when there is none.
std::string localPart(const std::vector<Line>& lines) {
  for (const Line& l : lines) {
    for (const std::string& w : l.words) {
      const size_t at = w.find('@');
      if (at != std::string::npos && at > 0) return foldLatin(w.substr(0, at));
    }
  }
  return "";
}

// A name word of three or more letters that the local part holds.
bool matchesLocalPart(const Line& l, const std::string& local) {
  if (local.size() < 3) return false;
  for (const std::string& w : l.words) {
    std::string f = foldLatin(w);
    f.erase(std::remove_if(f.begin(), f.end(), [](char c) { return c == '-' || c == '\''; }),
            f.end());
    if (f.size() >= 3 && local.find(f) != std::string::npos) return true;
  }
  return false;
}

bool isTitleCode(uint16_t code) { return code == FIELD_TITLE || code == FIELD_TITLE2; }

int medianHeight(const std::vector<Line>& lines) {
  std::vector<int> h;
  for (const Line& l : lines) h.push_back(l.height);
  if (h.empty()) return 0;
  std::nth_element(h.begin(), h.begin() + h.size() / 2, h.end());
  return h[h.size() / 2];
}

}  // namespace

void labelPersonLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  std::vector<Line> lines = readLines(doc, page, given);
  const std::string local = localPart(lines);
  const int median = medianHeight(lines);
  int name = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (doc.code(lines[i].node) == FIELD_NAME) name = static_cast<int>(i);
  }
  if (name < 0) {
    int best = 1;  // the layout alone (beside the title) is not enough
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      if (!l.open || !nameShaped(l, page)) continue;
      int score = 0;
      if (matchesLocalPart(l, local)) score += 3;
      if ((i > 0 && isTitleCode(doc.code(lines[i - 1].node))) ||
          (i + 1 < lines.size() && isTitleCode(doc.code(lines[i + 1].node)))) {
        score += 2;
      }
      if (median > 0 && l.height * 100 >= median * 115) score += 1;
      if (score > best) {
        best = score;
        name = static_cast<int>(i);
      }
    }
    if (name >= 0) doc.setCode(lines[name].node, FIELD_NAME);
  }
  if (name < 0) return;
  // The line below the name is its title when no line has a title yet.
  for (const Line& l : lines) {
    if (isTitleCode(doc.code(l.node))) return;
  }
  const size_t below = static_cast<size_t>(name) + 1;
  if (below >= lines.size() || !lines[below].open) return;
  const Line& t = lines[below];
  const std::string f = foldLatin(t.utf8);
  if (t.words.empty() || t.words.size() > 6 || hasAsciiDigit(t.utf8) ||
      f.find('@') != std::string::npos || f.find("www") != std::string::npos ||
      t.height > lines[name].height) {
    return;
  }
  for (const std::string& w : t.words) {
    if (isCompanyWord(page, w)) return;
  }
  // A company below the name spells the domain; a title does not.
  if (domainCover(f, domainLabel(doc, page)) > 0) return;
  doc.setCode(t.node, FIELD_TITLE);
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
    const bool companyWord = std::any_of(l.words.begin(), l.words.end(), [&](const std::string& w) {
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
