// The title, role, department and organisation of a card, from its title
// line(s) and its company line, as the vCard TITLE, ROLE and ORG
// (organisation;department) properties take them. A title line may carry a
// department after a comma, a bar or a dash ("Sales Manager | Sales
// Department", "Head of Sales, EMEA") and an address label ("Managing
// Director, Head Office:"), which is no part of it; a phrase of its own
// that names a unit ("Abteilung Vertrieb", "Human Resources") is the
// department. Its word tables are data files of the lists
// (lexorin/lists/host/department-*.txt, address-labels.txt, title-words.txt).
#ifndef CARDFIELDS_READER_RULES_TITLE_PARTS_H_
#define CARDFIELDS_READER_RULES_TITLE_PARTS_H_

#include <string>
#include <string_view>
#include <vector>

namespace cfhost {

struct TitleContext {
  std::string_view language;  // the card's language as chosen ("de")
  std::string_view region;    // its country ("DE"), or ""
};

struct TitleParts {
  std::string title;         // "Head of Sales", "Vice President, Sales"
  std::string role;          // a further title line ("Partner"), or ""
  std::string department;    // "EMEA", "Sales Department", or ""
  std::string organisation;  // the company line without a department
};

// The parts of `titleLines` (UTF-8, in card order; the lines labelled as
// title) and `companyLine` (UTF-8, "" when the card has none). The first
// line that is no department gives the title, the next one the role; the
// departments found are joined with ", ".
TitleParts splitTitle(const std::vector<std::string>& titleLines, std::string_view companyLine,
                      const TitleContext& context);

// `line` without the marks the recognizer read at its edges: icons and
// quotes before it ("‚Projektleiter", "=Technologies Pte. Ltd."), colons,
// semicolons and bars after it; for a title, also a full stop after a word
// of five letters or more ("Specjalista ds. Sprzedaży.").
std::string withoutEdgeMarks(std::string_view line, bool title);

// How a line of its own names a department: by a unit word ("Abteilung
// Einkauf", "Indkøbsafdelingen") or a unit word first ("Service Achats"):
// kUnit; by a function's name or a region served, without a post word
// ("Human Resources", "Økonomi & HR"): kFunction; else kNone.
enum class DepartmentLine { kNone, kFunction, kUnit };
DepartmentLine departmentLine(std::string_view line);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_TITLE_PARTS_H_
