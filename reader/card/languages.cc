// The host's language table. Codes per call:
//  - telephones: the templates of the country's number formats (composite
//    codes run several template lists in turn);
//  - bracket correction: a code whose attempts reach a correction list;
//  - company name: 62 selects the Turkish phrase lists, any other code the
//    general ones;
//  - company keywords: 1 the English rules, 2 the Western-European, 3 those
//    plus the Turkish, 4 the Central- and East-European;
//  - name confirmation: it runs only for the codes of its group, so every
//    profile passes one of them.
#include "reader/card/languages.h"

#include <charconv>

namespace cfhost {

namespace {

constexpr LanguageProfile kLanguages[] = {
    {"en-US", "English, United States", 1252, {252, 252, 252, 1, 252}},
    {"en-GB", "English, United Kingdom", 1252, {1, 1, 1, 1, 1}},
    {"zh-TW", "Chinese, Taiwan (Latin text)", 1252, {3, 254, 3, 1, 3}},
    {"zh-HK", "Chinese, Hong Kong (Latin text)", 1252, {251, 254, 251, 1, 251}},
    {"de", "German", 1252, {253, 253, 253, 2, 2}},
    {"fr", "French", 1252, {45, 45, 45, 2, 2}},
    {"it", "Italian", 1252, {253, 253, 253, 2, 2}},
    {"es", "Spanish", 1252, {253, 253, 253, 2, 2}},
    {"nl", "Dutch", 1252, {253, 253, 253, 2, 2}},
    {"tr", "Turkish", 1254, {238, 238, 62, 3, 2}},
    {"pl", "Polish", 1250, {253, 253, 253, 4, 2}},
    {"cs", "Czech", 1250, {253, 253, 253, 4, 2}},
    // Countries without codes of their own in the library: the codes and
    // code page of the nearest language the library knows (the numbers are
    // read for the country itself by the host's number rules).
    {"pt-BR", "Portuguese, Brazil", 1252, {253, 253, 253, 2, 2}},
    {"pt-PT", "Portuguese, Portugal", 1252, {253, 253, 253, 2, 2}},
    {"es-MX", "Spanish, Mexico", 1252, {253, 253, 253, 2, 2}},
    {"en-CA", "English, Canada", 1252, {252, 252, 252, 1, 252}},
    {"fr-CA", "French, Canada", 1252, {252, 252, 252, 2, 2}},
    {"en-AU", "English, Australia", 1252, {1, 1, 1, 1, 1}},
    {"en-IN", "English, India", 1252, {1, 1, 1, 1, 1}},
    {"en-SG", "English, Singapore", 1252, {1, 1, 1, 1, 1}},
    {"en-IE", "English, Ireland", 1252, {1, 1, 1, 1, 1}},
    {"de-CH", "German, Switzerland", 1252, {253, 253, 253, 2, 2}},
    {"fr-CH", "French, Switzerland", 1252, {45, 45, 45, 2, 2}},
    {"de-AT", "German, Austria", 1252, {253, 253, 253, 2, 2}},
    {"nl-BE", "Dutch, Belgium", 1252, {253, 253, 253, 2, 2}},
    {"fr-BE", "French, Belgium", 1252, {45, 45, 45, 2, 2}},
    {"sv", "Swedish", 1252, {253, 253, 253, 2, 2}},
    {"da", "Danish", 1252, {253, 253, 253, 2, 2}},
    {"nb", "Norwegian", 1252, {253, 253, 253, 2, 2}},
    {"fi", "Finnish", 1252, {253, 253, 253, 2, 2}},
    {"is", "Icelandic", 1252, {253, 253, 253, 2, 2}},
    {"ja-Latn", "Japanese, Japan (Latin text)", 1252, {1, 1, 1, 1, 1}},
    // Open choices, settled by the host from the card's numbers and domains
    // (language_choice.h); the codes are those of en-US until then.
    {"eng", "English text, country from numbers and domains", 1252, {252, 252, 252, 1, 252}},
    {"auto", "Country from numbers and domains", 1252, {252, 252, 252, 1, 252}},
};

}  // namespace

const LanguageProfile* findLanguage(std::string_view name) {
  for (const LanguageProfile& p : kLanguages) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const LanguageProfile* languagesBegin() { return kLanguages; }
const LanguageProfile* languagesEnd() {
  return kLanguages + sizeof kLanguages / sizeof kLanguages[0];
}

std::optional<CardLanguage> resolveLanguage(std::string_view nameOrCode) {
  if (const LanguageProfile* p = findLanguage(nameOrCode)) {
    return CardLanguage{std::string(p->name), p->codes, p->codePage, false};
  }
  int code = 0;
  const char* end = nameOrCode.data() + nameOrCode.size();
  const auto [at, error] = std::from_chars(nameOrCode.data(), end, code);
  if (nameOrCode.empty() || error != std::errc() || at != end || code < -32768 ||
      code > 32767) {
    return std::nullopt;
  }
  return CardLanguage{std::to_string(code), {code, code, code, code, code}, 1252, true};
}

std::string languageNames() {
  std::string names;
  for (const LanguageProfile& p : kLanguages) {
    names += (names.empty() ? "" : ", ") + std::string(p.name);
  }
  return names;
}

bool isSupportedCodePage(int codePage) {
  return codePage == 1250 || codePage == 1252 || codePage == 1254;
}

}  // namespace cfhost
