// The host's choice of a card's language when the recognizer cannot tell
// the country: "eng" (English text, the country still open: United States,
// United Kingdom, Canada, Australia, India, Singapore, Ireland, Taiwan,
// Hong Kong, Japan in Latin letters) and "auto" (nothing known). The
// evidence, in this order: the country of the first number written in
// international form ("+49 ...", "0049 ...", the number library telling
// countries that share a calling code apart), then the one country whose
// numbering plan holds the most of the card's numbers as written, then the
// country ending of the first e-mail or web domain that names one the
// choice may take ("...com.tw", "....de").
// "eng" picks among the English-text countries only, "auto" among all;
// without evidence both stay with en-US, and that choice, or one made on a
// domain alone, is weak: the card gets a warning. Any other language the
// card names is taken as it stands: the recognizer read the card in it.
// docs/host.md gives the table.
#ifndef CARDFIELDS_READER_RULES_LANGUAGE_CHOICE_H_
#define CARDFIELDS_READER_RULES_LANGUAGE_CHOICE_H_

#include <string>
#include <string_view>
#include <vector>

#include "reader/card/card_model.h"

namespace cfhost {

struct Country {
  std::string_view language;  // a name of the host's language table
  std::string_view region;    // two-letter region of the telephone numbers
  std::string_view callingCode;
  std::string_view domain;    // country ending of its domains
  bool englishText;           // cards read with the English recognizer
};

// The choice and what it rests on.
struct LanguageChoice {
  std::string given;     // the language the card named ("auto")
  std::string language;  // the one chosen ("pt-BR")
  std::string evidence;  // "given", "calling-code", "numbering-plan",
                         // "domain" or "none"
  std::string detail;    // the number or domain it rests on, or ""
  bool weak = false;     // "domain" or "none"
};

// True for the names that ask the host to choose: "eng" and "auto".
bool isOpenLanguage(std::string_view language);

// The language for a card whose lines read `lines` (UTF-8).
LanguageChoice chooseLanguageOn(std::string_view given, const std::vector<std::string>& lines);
// Its name alone.
std::string chooseLanguage(std::string_view given, const std::vector<std::string>& lines);

// The country of a language name, or null (a bare code has none).
const Country* countryOf(std::string_view language);

// Settles an open language on a read card: the chosen language, its codes
// and its code page. The lines stay in UTF-8 and the card's warnings as
// they are: the card is converted once its language is settled
// (toCodePage). Cards with a language of their own are left as they are.
// Returns the choice.
LanguageChoice settleLanguage(Card& card);

// The warning of a weak choice (choice.weak): which language was taken on
// what, and that the card's language should be given.
std::string weakChoiceWarning(const LanguageChoice& choice);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_LANGUAGE_CHOICE_H_
