// One company line per card.
#include <algorithm>

#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"
#include "reader/rules/web_parts.h"

namespace cfhost {

namespace {

// The printed words of a UTF-8 line, cut at blanks.
std::vector<std::string> printedWords(std::string_view line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = line.size();
    if (end > start) out.emplace_back(line.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A word folded as the legal forms are written: full stops and commas out.
std::string formWord(const std::string& printed) {
  std::string out;
  for (char c : foldLatin(printed)) {
    if (c != '.' && c != ',') out += c;
  }
  return out;
}

}  // namespace

bool endsInLegalForm(std::string_view line) {
  const std::vector<std::string> printed = printedWords(line);
  std::vector<std::string> folded;
  for (const std::string& p : printed) folded.push_back(formWord(p));
  for (std::string_view form : words::kLegalForms) {
    const size_t n = static_cast<size_t>(std::count(form.begin(), form.end(), ' ')) + 1;
    // A word of the company's own before the form.
    if (folded.size() <= n) continue;
    std::string tail;
    for (size_t i = folded.size() - n; i < folded.size(); ++i) {
      tail += (tail.empty() ? "" : " ") + folded[i];
    }
    if (tail != form) continue;
    // Printed as a form: a capital first or a full stop in it ("Ky",
    // "e.U."), never a word of a sentence ("as", "da").
    const std::string& first = printed[printed.size() - n];
    if ((first[0] >= 'A' && first[0] <= 'Z') || first.find('.') != std::string::npos) return true;
  }
  return false;
}

void settleCompany(HostDocument& doc, CodePage& page, const PipelineRun& run,
                   const std::vector<bool>& given) {
  std::vector<LayoutNode*> lines = doc.lines();
  LayoutNode* marked = nullptr;
  LayoutNode* labelled = nullptr;
  // A profile's line, or a web value alone ("amager.com"), spells the
  // domain and may stand in large type or hold a company word, but is no
  // company ("IG © acme").
  auto profileLine = [&](LayoutNode* l) {
    const std::string text = page.toUtf8(HostDocument::text(l));
    const WebValues values = splitWeb(text, WebContext{});
    return !values.profiles.empty() ||
           (!values.empty() && text.find(' ') == std::string::npos);
  };
  for (LayoutNode* l : lines) {
    if (doc.code(l) != FIELD_COMPANY || profileLine(l)) continue;
    if (labelled == nullptr) labelled = l;
    if (marked == nullptr && run.keywordsOf(l->id) != nullptr) marked = l;
  }
  LayoutNode* chosen = marked != nullptr ? marked : labelled;
  // A line ending in a legal form of the host's list, even one taken for a
  // name or a title ("Lappi Kone Ky", "Tauern Technik e.U.").
  for (size_t i = 0; chosen == nullptr && i < lines.size(); ++i) {
    const uint16_t code = doc.code(lines[i]);
    if ((i < given.size() && given[i]) ||
        (code != FIELD_UNASSIGNED && code != FIELD_NAME && code != FIELD_TITLE)) {
      continue;
    }
    if (endsInLegalForm(page.toUtf8(HostDocument::text(lines[i])))) {
      chosen = lines[i];
      doc.setCode(chosen, FIELD_COMPANY);
    }
  }
  if (chosen == nullptr) {
    const std::string label = domainLabel(doc, page);
    size_t best = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      if ((i < given.size() && given[i]) || doc.code(lines[i]) != FIELD_UNASSIGNED) continue;
      const std::string f = foldLatin(page.toUtf8(HostDocument::text(lines[i])));
      if (f.find('@') != std::string::npos || f.find("www") != std::string::npos) continue;
      if (profileLine(lines[i])) continue;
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
