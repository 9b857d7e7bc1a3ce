// Telephone lines labelled from the numbers in their text.
#include "reader/rules/host_rules.h"
#include "reader/rules/phone_numbers.h"

namespace cfhost {

void labelPhoneLines(HostDocument& doc, CodePage& page, std::string_view region,
                     const std::vector<bool>& given) {
  std::vector<LayoutNode*> lines = doc.lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if ((i < given.size() && given[i]) || doc.code(lines[i]) != FIELD_UNASSIGNED) continue;
    const std::string text = page.toUtf8(HostDocument::text(lines[i]));
    const std::string folded = foldLatin(text);
    if (folded.find("www") != std::string::npos || folded.find("http") != std::string::npos) {
      continue;
    }
    if (!findNumbers(text, region).empty()) doc.setCode(lines[i], FIELD_TEL);
  }
}

}  // namespace cfhost
