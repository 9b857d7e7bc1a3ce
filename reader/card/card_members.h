// The members of a card's objects (docs/card-format.md), in one table that
// both card readings follow: which members each object may hold, and the
// range of each integer member with the words the full reading's messages
// give it ("blocks[0].lines[1].direction: 7 is outside 1 to 4"). The quick
// reading takes a card only inside these ranges; the full reading names the
// member and the range when a card is not.
#ifndef CARDFIELDS_READER_CARD_CARD_MEMBERS_H_
#define CARDFIELDS_READER_CARD_CARD_MEMBERS_H_

#include <stdint.h>

#include <string_view>

namespace cfhost {

enum class CardObject { kCard, kPage, kCodes, kBlock, kLine, kChar };

struct IntegerRange {
  int64_t lo = 0;
  int64_t hi = 0;
  std::string_view words;  // the range as messages say it
  bool holds(int64_t v) const { return v >= lo && v <= hi; }
};

inline constexpr IntegerRange kCoordinateRange{-32768, 32767,
                                               "the 16-bit range -32768 to 32767"};
inline constexpr IntegerRange kPageSizeRange{1, 65535, "1 to 65535"};
inline constexpr IntegerRange kOrientationRange{0, 3, "0 to 3"};
inline constexpr IntegerRange kFieldCodeRange{0, 65535, "the field codes 0 to 65535"};
inline constexpr IntegerRange kDirectionRange{1, 4, "1 to 4"};
inline constexpr IntegerRange kBlockTypeRange{INT32_MIN, INT32_MAX, "the 32-bit range"};

struct CardMember {
  CardObject object;
  std::string_view name;
  const IntegerRange* range;  // an integer member's range, else null
};

inline constexpr CardMember kCardMembers[] = {
    {CardObject::kCard, "$schema", nullptr},
    {CardObject::kCard, "comment", nullptr},
    {CardObject::kCard, "id", nullptr},
    {CardObject::kCard, "page", nullptr},
    {CardObject::kCard, "orientation", &kOrientationRange},
    {CardObject::kCard, "language", &kCoordinateRange},  // a code, or a name
    {CardObject::kCard, "codes", nullptr},
    {CardObject::kCard, "codePage", nullptr},
    {CardObject::kCard, "blocks", nullptr},
    {CardObject::kPage, "width", &kPageSizeRange},
    {CardObject::kPage, "height", &kPageSizeRange},
    {CardObject::kCodes, "tel", &kCoordinateRange},
    {CardObject::kCodes, "cortel", &kCoordinateRange},
    {CardObject::kCodes, "company", &kCoordinateRange},
    {CardObject::kCodes, "key", &kCoordinateRange},
    {CardObject::kCodes, "name", &kCoordinateRange},
    {CardObject::kBlock, "type", &kBlockTypeRange},
    {CardObject::kBlock, "lines", nullptr},
    {CardObject::kLine, "text", nullptr},
    {CardObject::kLine, "box", &kCoordinateRange},  // each of its four edges
    {CardObject::kLine, "chars", nullptr},
    {CardObject::kLine, "field", &kFieldCodeRange},  // a code, or a name
    {CardObject::kLine, "active", &kCoordinateRange},
    {CardObject::kLine, "direction", &kDirectionRange},
    {CardObject::kChar, "box", &kCoordinateRange},
    {CardObject::kChar, "recognised", nullptr},
};

// The entry of member `name` of `object`, or null when it has none.
constexpr const CardMember* findCardMember(CardObject object, std::string_view name) {
  for (const CardMember& m : kCardMembers) {
    if (m.object == object && m.name == name) return &m;
  }
  return nullptr;
}

// The range of integer member `name` of `object` (which must be one).
constexpr const IntegerRange& rangeOf(CardObject object, std::string_view name) {
  return *findCardMember(object, name)->range;
}

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CARD_MEMBERS_H_
