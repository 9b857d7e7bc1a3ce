// The pieces of the card reader that its two readings share: the full
// reading (the JSON library's document, checked member by member, with a
// message for every fault) and the quick reading of well-formed cards.
#ifndef CARDFIELDS_READER_CARD_CARD_READER_PARTS_H_
#define CARDFIELDS_READER_CARD_CARD_READER_PARTS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "reader/card/card_reader.h"

namespace cfhost {

// The members of a card object other than its blocks (id, page,
// orientation, language, codes, codePage) with the overrides, into
// `card`. Throws CardError.
void readCardHeader(const nlohmann::json& j, const CardOverrides& overrides, Card& card);

// Even boxes for `n` characters inside `box`, left to right.
std::vector<CardChar> evenChars(const Box& box, size_t n);
// The box around the characters' boxes; none when no character has one.
std::optional<Box> enclosingBox(const std::vector<CardChar>& chars);

// The warning for a character of the text at `textPath` that the code page
// lacks.
std::string unmappableWarning(const std::string& textPath, const std::string& character,
                              int codePage);

// Reads a card that is well-formed JSON and a valid card of plain form into
// `card`, without building a JSON document: the same card the full reading
// gives. False, with `card` unspecified, for anything else (any fault, and
// forms it leaves to the full reading: a byte-order mark, numbers with a
// fraction or exponent or of more than 18 digits, escaped surrogates), which
// the full reading then reads or explains.
bool readWellFormedCard(std::string_view text, CodePages& pages,
                        const CardOverrides& overrides, Card& card,
                        const CardLimits& limits = {});

// The full reading alone (readCard tries the quick one first, and checks
// the size).
Card readCardInFull(std::string_view text, CodePages& pages, const CardOverrides& overrides,
                    const CardLimits& limits = {});

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CARD_READER_PARTS_H_
