// One company line per card.
#include <algorithm>

#include "reader/rules/host_rules.h"

namespace cfhost {


void settleCompany(HostDocument& doc, CodePage& page, const PipelineRun& run,
                   const std::vector<bool>& given) {
  std::vector<LayoutNode*> lines = doc.lines();
  LayoutNode* marked = nullptr;
  LayoutNode* labelled = nullptr;
  for (LayoutNode* l : lines) {
    if (doc.code(l) != FIELD_COMPANY) continue;
    if (labelled == nullptr) labelled = l;
    if (marked == nullptr && run.keywordsOf(l->id) != nullptr) marked = l;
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
