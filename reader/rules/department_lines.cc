// Department lines the labelling took for a name or left: after the
// finders, a line that names a unit ("Abteilung Einkauf") becomes a title
// line, and so does an unassigned line beside a name or title line that
// names a function ("Human Resources"), so that the title parts make it the
// contact's department.
#include <algorithm>

#include "reader/rules/host_rules.h"
#include "reader/rules/title_parts.h"

namespace cfhost {

namespace {

bool isPersonCode(uint16_t code) {
  return code == FIELD_NAME || code == FIELD_TITLE || code == FIELD_TITLE2;
}

bool isTitleCode(uint16_t code) { return code == FIELD_TITLE || code == FIELD_TITLE2; }

bool hasDigitOrAt(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '@'; });
}

}  // namespace

void labelDepartmentLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  const std::vector<LayoutNode*> lines = doc.lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    const uint16_t code = doc.code(lines[i]);
    // A unit's word may be a street word ("R&D Center").
    const bool place = code == FIELD_ADDRESS;
    if ((i < given.size() && given[i]) ||
        (code != FIELD_NAME && code != FIELD_UNASSIGNED && !place)) {
      continue;
    }
    const std::string& text = doc.utf8Text(lines[i], page);
    if (hasDigitOrAt(text)) continue;
    const DepartmentLine d = departmentLine(text);
    const bool beside = (i > 0 && isPersonCode(doc.code(lines[i - 1]))) ||
                        (i + 1 < lines.size() && isPersonCode(doc.code(lines[i + 1])));
    const bool belowTitle = i > 0 && isTitleCode(doc.code(lines[i - 1]));
    if (place ? d != DepartmentLine::kNone && belowTitle
              : d == DepartmentLine::kUnit ||
                    (d == DepartmentLine::kFunction && code == FIELD_UNASSIGNED && beside)) {
      doc.setCode(lines[i], FIELD_TITLE);
    }
  }
}

}  // namespace cfhost
