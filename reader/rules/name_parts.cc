// The parts of a printed name. First form: two or three words give the
// family name last, the given name first and a middle name between.
#include "reader/rules/name_parts.h"

#include <sstream>

namespace cfhost {

PersonName splitName(std::string_view printed, const NameContext& /*context*/) {
  PersonName name;
  std::istringstream in{std::string(printed)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  for (size_t i = 0; i < words.size(); ++i) {
    name.formatted += (i ? " " : "") + words[i];
  }
  if (words.size() == 2 || words.size() == 3) {
    name.given.push_back(words.front());
    name.family.push_back(words.back());
    if (words.size() == 3) name.additional.push_back(words[1]);
  }
  return name;
}

}  // namespace cfhost
