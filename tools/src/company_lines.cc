// One company line per card.
#include <algorithm>

#include "host_rules.h"

namespace cfhost {

namespace {

// Letters and digits of folded text.
std::string letters(const std::string& folded) {
  std::string out;
  for (char c : folded) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
  }
  return out;
}

// The first label of the first e-mail or web domain, without "www":
// "jane@acme-widgets.com" gives "acmewidgets".
std::string domainLabel(HostDocument& doc, CodePage& page) {
  for (LayoutNode* line : doc.lines()) {
    const std::string f = foldLatin(page.toUtf8(HostDocument::text(line)));
    size_t start = f.find('@');
    if (start != std::string::npos) {
      ++start;
    } else if ((start = f.find("www.")) != std::string::npos) {
      start += 4;
    } else {
      continue;
    }
    const size_t dot = f.find('.', start);
    if (dot == std::string::npos) continue;
    const std::string label = letters(f.substr(start, dot - start));
    if (label.size() >= 3) return label;
  }
  return "";
}

// How much of a line spells the domain label: the letters of the line's
// words that the label holds in order from its start, counted when they
// cover the label or four letters at least.
size_t domainCover(const std::string& line, const std::string& label) {
  if (label.empty()) return 0;
  const std::string l = letters(line);
  if (l.empty()) return 0;
  size_t n = 0;
  while (n < l.size() && n < label.size() && l[n] == label[n]) ++n;
  if (n == label.size() || n >= 4) return n;
  return l.find(label) != std::string::npos ? label.size() : 0;
}

}  // namespace

void settleCompany(HostDocument& doc, CodePage& page, const PipelineRun& run,
                   const std::vector<bool>& given) {
  std::vector<LayoutNode*> lines = doc.lines();
  LayoutNode* marked = nullptr;
  LayoutNode* labelled = nullptr;
  for (LayoutNode* l : lines) {
    if (doc.code(l) != FIELD_COMPANY) continue;
    if (labelled == nullptr) labelled = l;
    if (marked == nullptr && run.keywords.count(l->id) != 0) marked = l;
  }
  LayoutNode* chosen = marked != nullptr ? marked : labelled;
  if (chosen == nullptr) {
    const std::string label = domainLabel(doc, page);
    size_t best = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      if ((i < given.size() && given[i]) || doc.code(lines[i]) != FIELD_UNASSIGNED) continue;
      const std::string f = foldLatin(page.toUtf8(HostDocument::text(lines[i])));
      if (f.find('@') != std::string::npos || f.find("www") != std::string::npos) continue;
      const size_t cover = domainCover(f, label);
      if (cover > best) {
        best = cover;
        chosen = lines[i];
      }
    }
    if (chosen != nullptr) doc.setCode(chosen, FIELD_COMPANY);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != chosen && doc.code(lines[i]) == FIELD_COMPANY &&
        !(i < given.size() && given[i])) {
      doc.setCode(lines[i], FIELD_UNASSIGNED);
    }
  }
}

}  // namespace cfhost
