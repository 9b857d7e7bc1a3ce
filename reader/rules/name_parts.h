// The parts of a printed person's name, as the vCard N property has them:
// family names, given names, additional names, honorific prefixes and
// suffixes. Knows the prefixes ("Dr.", "Prof.", "Ing.", "Dipl.-Ing.",
// "mgr inż.", "Herr", "Sig."), suffixes and degrees ("PhD", "M.A.", "MBA",
// "Jr.", "III"), particles kept with the family name ("de", "van der",
// "von", "da", "di", "de la"), double surnames, hyphenated given names, and
// family-first order (East-Asian cards, a family name in capitals:
// "TANAKA Hiroshi"). Its word tables are data files of the lists
// (lexorin/lists/host/name-*.txt, east-asian-family-names.txt).
//
// The vCard convention followed: a particle is kept with the family name
// as printed ("Jan de Vries" gives N:de Vries;Jan;;;), as the Dutch,
// Spanish and Italian address books sort it; a double surname is two
// family names ("García López" gives García,López); a compound or
// hyphenated given name is one given name ("María José", "Mei-Ling", "Ka
// Ming"), and only initials become additional names ("John F. Kennedy"); a
// prefix is one component with its tail words ("Dr. med.", "mgr inż."),
// several prefixes several components ("Prof.", "Dr."); family names in
// capitals keep their capitals.
#ifndef CARDFIELDS_READER_RULES_NAME_PARTS_H_
#define CARDFIELDS_READER_RULES_NAME_PARTS_H_

#include <string_view>

#include "reader/card/contact.h"

namespace cfhost {

struct NameContext {
  std::string_view language;  // the card's language as chosen ("de", "zh-TW")
  std::string_view region;    // its country ("DE"), or ""
};

// The parts of `printed` (UTF-8, one line as the card has it). The result's
// `formatted` is the name as printed, without a trailing comma or noise;
// its evidence is left for the caller to set.
PersonName splitName(std::string_view printed, const NameContext& context);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_NAME_PARTS_H_
