// The contact and the language choice as JSON members of the result, in
// two forms that write the same bytes: a document of the JSON library, and
// text appended directly for the batch record. One walk over the values
// (contact_json.cc) feeds both, so their members and order are one
// definition; docs/result.schema.json describes them.
#ifndef CARDFIELDS_READER_OUTPUT_CONTACT_JSON_H_
#define CARDFIELDS_READER_OUTPUT_CONTACT_JSON_H_

#include <string>

#include <nlohmann/json.hpp>

#include "reader/card/contact.h"
#include "reader/rules/language_choice.h"

namespace cfhost {

nlohmann::ordered_json contactJson(const Contact& contact);
nlohmann::ordered_json languageChoiceJson(const LanguageChoice& choice);

// The same as compact JSON appended to `out`; false when a text is not
// UTF-8.
bool appendContactJson(std::string& out, const Contact& contact);
bool appendLanguageChoiceJson(std::string& out, const LanguageChoice& choice);

// A confidence as the JSON library's dump writes a double ("0.85", "1.0").
void appendJsonDouble(std::string& out, double value);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_OUTPUT_CONTACT_JSON_H_
