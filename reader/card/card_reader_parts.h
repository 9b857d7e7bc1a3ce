// The pieces of the card reader that its two readings share: the full
// reading (card_reader.cc: the JSON library's document, checked member by
// member, with a message for every fault) and the quick reading of
// well-formed cards (well_formed_card.cc). Both use the member checks of
// card_members.cc, which calls neither.
#ifndef CARDFIELDS_READER_CARD_CARD_READER_PARTS_H_
#define CARDFIELDS_READER_CARD_CARD_READER_PARTS_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "reader/card/card_members.h"
#include "reader/card/card_reader.h"

namespace cfhost {

// The members of a card object other than its blocks (id, page,
// orientation, language, codes, codePage) with the overrides, into
// `card`. Throws CardError.
void readCardHeader(const nlohmann::json& j, const CardOverrides& overrides, Card& card);

// The checks of one member at `path` ("blocks[0].lines[2].box"), each
// throwing CardError with the path and what is wrong (card_members.cc).
[[noreturn]] void failAt(const std::string& path, const std::string& what);
std::string jsonTypeName(const nlohmann::json& j);  // "an integer", "a string", ...
std::string memberPath(const std::string& path, const std::string& key);
std::string elementPath(const std::string& path, size_t i);
// An object with no members but those card_members.h gives `object`.
void checkMembers(const nlohmann::json& j, const std::string& path, CardObject object);
// An integer inside `range`.
int64_t integerIn(const nlohmann::json& j, const std::string& path, const IntegerRange& range);
int16_t readCoordinate(const nlohmann::json& j, const std::string& path);
Box readBox(const nlohmann::json& j, const std::string& path);
std::string readString(const nlohmann::json& j, const std::string& path);
bool readBool(const nlohmann::json& j, const std::string& path);
// A field name or code.
uint16_t readField(const nlohmann::json& j, const std::string& path);

// Even boxes for `n` characters inside `box`, left to right.
std::vector<CardChar> evenChars(const Box& box, size_t n);
// The box around the characters' boxes; none when no character has one.
std::optional<Box> enclosingBox(const std::vector<CardChar>& chars);

// Reads a card that is well-formed JSON and a valid card of plain form into
// `card`, without building a JSON document: the same card the full reading
// gives. False, with `card` unspecified, for anything else (any fault, and
// forms it leaves to the full reading: a byte-order mark, numbers with a
// fraction or exponent or of more than 18 digits, escaped surrogates), which
// the full reading then reads or explains.
bool readWellFormedCard(std::string_view text, const CardOverrides& overrides, Card& card,
                        const CardLimits& limits = {});

// The full reading alone (readCard tries the quick one first, and checks
// the size).
Card readCardInFull(std::string_view text, const CardOverrides& overrides,
                    const CardLimits& limits = {});

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CARD_READER_PARTS_H_
