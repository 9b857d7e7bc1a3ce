// The host's language table: for each language a card may name, the code
// page its text is converted to and the language code passed to each kind
// of library call. The library gives a code no meaning beyond its own
// comparisons, so these choices are the host's; docs/card-format.md lists
// them.
#ifndef CARDFIELDS_TOOLS_LANGUAGES_H_
#define CARDFIELDS_TOOLS_LANGUAGES_H_

#include <string_view>

#include "card_model.h"

namespace cfhost {

struct LanguageProfile {
  std::string_view name;
  std::string_view description;
  int codePage;
  LanguageCodes codes;
};

// The profile of a language name ("en-US", "de", ...), or null.
const LanguageProfile* findLanguage(std::string_view name);

// Every profile, in table order.
const LanguageProfile* languagesBegin();
const LanguageProfile* languagesEnd();

// True for the code pages the library's text can be in: 1250, 1252, 1254.
bool isSupportedCodePage(int codePage);

}  // namespace cfhost

#endif  // CARDFIELDS_TOOLS_LANGUAGES_H_
