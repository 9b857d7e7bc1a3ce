// The baseline's rules: the word lists and regular expressions of a plain
// parser written without the library, one line at a time. A word list entry
// counts only as a whole word, whether it ends in a letter, a full stop or a
// non-ASCII letter ("Rd.", "C/", "Uzmanı").
#ifndef CARDFIELDS_EVAL_BASELINE_RULES_H_
#define CARDFIELDS_EVAL_BASELINE_RULES_H_

#include <string>
#include <vector>

namespace baseline {

// Whether `line` holds a job-title word.
bool hasTitleWord(const std::string& line);
// Whether `line` holds a street or building word ("Rd.", "ul.", "Bulvarı").
bool hasStreetWord(const std::string& line);
// Whether `line` holds a postcode of the region's form ("" for the general
// forms: five digits, "1234 AB", "12-345", "NY 10001").
bool hasPostcode(const std::string& line, const std::string& region = "");
// Whether `line` holds a legal form ("GmbH", "Sp. z o.o.", "A.Ş.").
bool hasLegalForm(const std::string& line);
// Whether `line` holds a department word ("Department", "Abteilung").
bool hasDepartmentWord(const std::string& line);
// Whether `line` holds a suite, floor or unit word ("Suite", "Level", "andar").
bool hasSuiteWord(const std::string& line);

// A postcode in `line`: its text and where it stands; empty when none.
struct Match {
  std::string text;
  size_t begin = 0, end = 0;
};
Match findPostcode(const std::string& line, const std::string& region = "");
// A post-office box ("P.O. Box 12", "Postfach 12", "Caixa Postal 12").
Match findPoBox(const std::string& line);

// The type a telephone label gives ("fax", "cell"), or "" for none:
// `text` is what stands before the number on its line.
std::string labelType(const std::string& text);

// A country name as printed on cards, in English or the country's own
// language, for `line` as a whole; "" when the line is none.
std::string countryName(const std::string& line);
// The English name of a region code ("DE" -> "Germany"); "" when unknown.
std::string countryOfRegion(const std::string& region);

// Name words: honorific prefixes, degrees and particles.
bool isNamePrefix(const std::string& word);
bool isNameSuffix(const std::string& word);
bool isParticle(const std::string& word);

// All matches of the e-mail, web and social-profile expressions in `line`.
std::vector<std::string> findEmails(const std::string& line);
std::vector<std::string> findWebAddresses(const std::string& line);
// Social profiles: (service, value) where value is a URL or "@name".
std::vector<std::pair<std::string, std::string>> findProfiles(const std::string& line);

}  // namespace baseline

#endif  // CARDFIELDS_EVAL_BASELINE_RULES_H_
