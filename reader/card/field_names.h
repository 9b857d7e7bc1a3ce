// Names of the field codes, as cards and results spell them.
#ifndef CARDFIELDS_READER_CARD_FIELD_NAMES_H_
#define CARDFIELDS_READER_CARD_FIELD_NAMES_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>

#include "cardfields/cardfields.h"

namespace cfhost {

// The code of a field name ("email", "tel", ...), or none.
std::optional<uint16_t> fieldCodeOf(std::string_view name);

// The name of a code; codes the table does not know read "code-N".
std::string fieldNameOf(uint16_t code);

// True for FIELD_TEL to FIELD_TEL4.
inline bool isPhoneField(uint16_t code) { return code >= FIELD_TEL && code <= FIELD_TEL4; }

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_FIELD_NAMES_H_
