// JSON text written directly into a string, byte for byte as the JSON
// library's compact dump writes the same values (no blanks; strings with
// \" \\ \b \f \n \r \t, other control bytes as \u00xx in small hex digits,
// everything else as its UTF-8 bytes), for output records that are
// written once per card and would otherwise be built as a document first.
#ifndef CARDFIELDS_READER_CARD_JSON_TEXT_H_
#define CARDFIELDS_READER_CARD_JSON_TEXT_H_

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

namespace cfhost {

// Appends `text` as a JSON string. False (and `out` in an unspecified
// state) when `text` is not well-formed UTF-8, which the library's dump
// refuses with an error.
bool appendJsonString(std::string& out, std::string_view text);
bool appendJsonStrings(std::string& out, const std::vector<std::string>& texts);
void appendJsonInt(std::string& out, int64_t value);

// The length of the well-formed UTF-8 sequence that starts at text[i], a
// byte of 0x80 or more, or 0 when there is none: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
size_t utf8SequenceLength(std::string_view text, size_t i);

// `text` fit for a message: well-formed UTF-8 as it is, every control
// character (NUL included, so that no reader of the message stops early)
// as \u00xx and every byte that is not part of a UTF-8 sequence as \xNN.
// Always well-formed UTF-8 without control characters.
std::string printableText(std::string_view text);

// `text` as well-formed UTF-8: every byte that is not part of a UTF-8
// sequence becomes U+FFFD, the replacement character.
std::string utf8Replaced(std::string_view text);

// Appends `"key":` (a key of plain ASCII letters).
inline void appendJsonKey(std::string& out, std::string_view key) {
  out += '"';
  out += key;
  out += "\":";
}

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_JSON_TEXT_H_
