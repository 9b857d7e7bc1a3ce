// The parts of a printed postal address, as the vCard ADR property has
// them: post-office box, extended address (suite, floor, building), street
// and number, locality, region, postcode and country. Found from the
// postcode patterns of each supported country, the place words of the
// lists and the order of the lines; the country from the card's language
// or its numbers' calling code when the lines do not name it.
#ifndef CARDFIELDS_READER_RULES_ADDRESS_PARTS_H_
#define CARDFIELDS_READER_RULES_ADDRESS_PARTS_H_

#include <string>
#include <string_view>
#include <vector>

#include "reader/card/contact.h"

namespace cfhost {

struct AddressContext {
  std::string_view language;  // the card's language as chosen ("de")
  std::string_view region;    // the country the card's numbers and language
                              // point to ("DE"), or ""
};

// The parts of one address printed on `lines` (UTF-8, in card order). The
// result keeps `lines` as printed; its evidence is left for the caller.
PostalAddress splitAddress(const std::vector<std::string>& lines,
                           const AddressContext& context);

// Whether a line printed among address lines belongs to another field: an
// e-mail or web address or a profile on it, a telephone number (a number of
// ten digits, or of eight after a label's colon), a founding year ("Since
// 1955", "Qualität seit 1952", "1975'ten beri"), a certificate ("ISO
// 9001 Certified"). Such a line stays in `lines` but gives no component.
bool isOtherFieldLine(std::string_view line);

// `line` without the icons the recognizer read before it ("© ", "@ ",
// "• "): the address line as printed.
std::string withoutIcons(std::string_view line);

// An address line with the recognizer's confusions mended where the
// address's own shape confirms them: a degree sign after a number read for
// the ordinal mark ("5°" as "5º"), a "B" read for "ß" where the word then
// ends in a street word of the lists ("MariahilferstraBe"). Other text is
// kept as printed.
std::string mendAddressLine(std::string_view line);

// Whether a line only names a country ("Deutschland", "Hong Kong."), an
// icon the recognizer read before it aside.
bool isCountryLine(std::string_view line);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_ADDRESS_PARTS_H_
