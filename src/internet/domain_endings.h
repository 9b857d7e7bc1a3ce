// The table of domain endings that both internet finders compare words
// with: 33 country endings written with their full stop, six generic
// endings ("corn" is "com" as recognisers often misread it) and the
// second-level label of an internet service provider. The e-mail finder
// knows it as EMAIL_TLDS, the web-address finder as URL_TLDS; both names
// denote the same entries in the same order.
//
// Text cleaning turns a full stop after a letter into a word break, so a
// word never carries the full stop: a word matches an entry when it equals
// the entry's comparison form (the entry without its leading full stop),
// ignoring the case of A to Z.
#ifndef CARDFIELDS_INTERNET_DOMAIN_ENDINGS_H_
#define CARDFIELDS_INTERNET_DOMAIN_ENDINGS_H_

#include "cardfields/cardfields.h"

namespace cardfields {

struct DomainEnding {
  const char* entry;  // as written: ".tw", "com"; "~" closes the table
  const char* form;   // the comparison form: "tw", "com"
};

// Entries, in table order, closed by "~". Entry 40 is the provider label.
inline constexpr DomainEnding kDomainEndings[] = {
    {".tw", "tw"}, {".hk", "hk"}, {".cn", "cn"},   {".de", "de"},
    {".se", "se"}, {".jp", "jp"}, {".sg", "sg"},   {".tr", "tr"},
    {".kr", "kr"}, {".nl", "nl"}, {".fr", "fr"},   {".it", "it"},
    {".br", "br"}, {".be", "be"}, {".no", "no"},   {".ae", "ae"},
    {".ch", "ch"}, {".sk", "sk"}, {".sa", "sa"},   {".uk", "uk"},
    {".my", "my"}, {".au", "au"}, {".ca", "ca"},   {".id", "id"},
    {".ml", "ml"}, {".es", "es"}, {".pl", "pl"},   {".dk", "dk"},
    {".hu", "hu"}, {".pt", "pt"}, {".fi", "fi"},   {".cz", "cz"},
    {".ru", "ru"}, {"com", "com"}, {"corn", "corn"}, {"net", "net"},
    {"edu", "edu"}, {"org", "org"}, {"gov", "gov"}, {"telco", "telco"},
    {"~", "~"},
};

inline constexpr const DomainEnding* EMAIL_TLDS = kDomainEndings;
inline constexpr const DomainEnding* URL_TLDS = kDomainEndings;

// Number of entries before the closing "~".
inline constexpr int kDomainEndingCount =
    static_cast<int>(sizeof kDomainEndings / sizeof kDomainEndings[0]) - 1;

// A country code: an entry exactly three characters long whose comparison
// form is two characters long (".tw" and the other country endings).
constexpr bool isCountryCode(const DomainEnding& e) {
  auto length = [](const char* s) {
    int n = 0;
    while (s[n] != '\0') ++n;
    return n;
  };
  return length(e.entry) == 3 && length(e.form) == 2;
}

// The index of the first entry whose comparison form equals `word`
// ignoring the case of A to Z, or -1 when none does.
int findDomainEnding(const char* word);

// True when `word` matches a country code.
inline bool isCountryWord(const char* word) {
  const int k = findDomainEnding(word);
  return k >= 0 && isCountryCode(kDomainEndings[k]);
}

// True when one of the first `n` tokens holds an at sign and a later one of
// them matches a domain ending: the words of an e-mail address.
bool atSignBeforeEnding(const LineTokens& tokens, int n);

}  // namespace cardfields

#endif  // CARDFIELDS_INTERNET_DOMAIN_ENDINGS_H_
