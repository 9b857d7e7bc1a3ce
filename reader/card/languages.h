// The host's language table: for each language a card may name, the code
// page its text is converted to and the language code passed to each kind
// of library call. The library gives a code no meaning beyond its own
// comparisons, so these choices are the host's; docs/card-format.md lists
// them.
#ifndef CARDFIELDS_READER_CARD_LANGUAGES_H_
#define CARDFIELDS_READER_CARD_LANGUAGES_H_

#include <optional>
#include <string>
#include <string_view>

#include "reader/card/card_model.h"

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

// A language as a card or an option names it: a name of the table, with
// its code page and codes, or a decimal code -32768 to 32767, passed to
// every call, with code page 1252.
struct CardLanguage {
  std::string language;  // the name, or the code in decimal
  LanguageCodes codes;
  int codePage = 1252;
  bool isCode = false;   // given as a number
};

// Nothing for an unknown name or a number out of range.
std::optional<CardLanguage> resolveLanguage(std::string_view nameOrCode);

// "en-US, en-GB, ...": the names of the table, for messages.
std::string languageNames();

// True for the code pages the library's text can be in: 1250, 1252, 1254.
bool isSupportedCodePage(int codePage);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_LANGUAGES_H_
