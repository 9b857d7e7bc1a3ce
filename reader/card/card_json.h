// The JSON document of a card's text, built from the JSON library's parse
// events by a builder of our own, which also follows the member the parser
// is in: so that an error can name it, a member given twice is refused and
// nesting beyond a limit stops the parse. Every step takes constant time
// whatever the size of the container it is in (the library's own callback
// parser scans the container after each element that is an object or an
// array, which makes a card of many of them quadratic).
#ifndef CARDFIELDS_READER_CARD_CARD_JSON_H_
#define CARDFIELDS_READER_CARD_CARD_JSON_H_

#include <string_view>

#include <nlohmann/json.hpp>

namespace cfhost {

// Parses `text`. Throws CardError for malformed JSON ("malformed JSON at
// line 2, column 14: ..."), invalid UTF-8 (with the member), a NUL byte
// anywhere, a number beyond a double's range, a member twice in its object
// arrays and objects nested deeper than `maxDepth`,
// and more than `maxValues` values in all.
nlohmann::json parseCardJson(std::string_view text, int maxDepth, size_t maxValues);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CARD_JSON_H_
