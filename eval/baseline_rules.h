// The baseline's rules: what a plain parser written without the library
// finds on a card's lines. Each pattern is a regular expression over one
// line; a word list entry counts only as a whole word, whether it ends in a
// letter, a full stop or a non-ASCII letter ("Rd.", "C/", "Uzmanı").
#ifndef CARDFIELDS_EVAL_BASELINE_RULES_H_
#define CARDFIELDS_EVAL_BASELINE_RULES_H_

#include <string>

namespace baseline {

// Whether `line` holds a job-title word.
bool hasTitleWord(const std::string& line);
// Whether `line` holds a street or building word ("Rd.", "ul.", "Bulvarı").
bool hasStreetWord(const std::string& line);
// Whether `line` holds a postcode of one of the supported forms.
bool hasPostcode(const std::string& line);
// Whether `line` holds a legal form ("GmbH", "Sp. z o.o.", "A.Ş.").
bool hasLegalForm(const std::string& line);

}  // namespace baseline

#endif  // CARDFIELDS_EVAL_BASELINE_RULES_H_
