// A printed name repaired where the e-mail's local part confirms it: a word
// the recognizer misread ("Koztowska" beside a.kozlowska@..., "ROHAN LYER"
// beside rohan.iyer@...) becomes the reading of it that the local part
// spells, and a last word cut at the line's end ("Yamad" beside
// shota.yamada@...) gets the letters the local part goes on with. A word the
// local part does not confirm stays as printed; nothing is made up that
// neither the line nor the address holds.
#ifndef CARDFIELDS_READER_RULES_NAME_AGREEMENT_H_
#define CARDFIELDS_READER_RULES_NAME_AGREEMENT_H_

#include <string>
#include <string_view>

namespace cfhost {

// `printed` (UTF-8, the name as formatted) with its words repaired by
// `localPart` (the part of an e-mail address before its at sign); the same
// text when nothing is confirmed.
std::string nameAgreeingWith(std::string_view printed, std::string_view localPart);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_NAME_AGREEMENT_H_
