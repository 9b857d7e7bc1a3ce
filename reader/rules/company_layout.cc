// The company line from the layout, for a card where no line has a form, a
// mark, the finders' label or the domain's words (the e-mail and web lines
// lost to the recognizer): a short line that ends in a word closing
// company names ("Outback Consulting"), or that begins with the word of the
// logo line above it ("Vänern Konsult" below "VÄNERN").
#include <algorithm>

#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"
#include "reader/card/plain_text.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/line_words.h"
#include "reader/rules/title_parts.h"

namespace cfhost {

LayoutNode* companyFromLayout(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  const std::vector<LayoutNode*> lines = doc.lines();
  LayoutNode* chosen = nullptr;
  for (size_t i = 0; i < lines.size() && chosen == nullptr; ++i) {
    if ((i < given.size() && given[i]) || doc.code(lines[i]) != FIELD_UNASSIGNED) continue;
    const std::string text = doc.utf8Text(lines[i], page);
    const std::vector<std::string_view> words = spacedWords(text);
    const std::string f = foldLatin(text);
    if (words.size() < 2 || words.size() > 5 || hasAsciiDigit(text) ||
        f.find_first_of("@/:") != std::string::npos || f.find("www") != std::string::npos ||
        departmentLine(text) != DepartmentLine::kNone) {
      continue;
    }
    // Each word capitalised, as a company's name is printed.
    if (std::any_of(words.begin(), words.end(), [](std::string_view w) {
          return !(w[0] >= 'A' && w[0] <= 'Z') && static_cast<unsigned char>(w[0]) < 0xC0;
        })) {
      continue;
    }
    std::string last = page.fromUtf8(words.back(), nullptr);
    while (!last.empty() && (last.back() == '.' || last.back() == ',')) last.pop_back();
    const bool ending = WordSearchID(last.c_str(), LEXORIN_GENERAL_COMPANY_NAME_ENDINGS) != 0;
    const bool logo = i > 0 && extendsLogo(doc.utf8Text(lines[i - 1], page), text);
    if (ending || logo) chosen = lines[i];
  }
  return chosen;
}

bool extendsLogo(const std::string& above, const std::string& line) {
  const std::vector<std::string_view> words = spacedWords(line);
  return words.size() >= 2 && spacedWords(above).size() == 1 && !hasSmallAsciiLetter(above) &&
         foldLatin(above) == foldLatin(words.front()) && foldLatin(above).size() >= 3;
}

}  // namespace cfhost
