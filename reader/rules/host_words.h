// The host's word lists, one per file of lexorin/lists/host/ (its sources in
// lexorin/lists/SOURCES.md), compiled in at build time by
// cmake/embed_word_lists.cmake, so the reader reads no file at run time.
// Each table holds its file's entries in file order, UTF-8, without blank
// lines and "#" comments; each file's header says what its entries are and
// in which form (lower case, folded).
#ifndef CARDFIELDS_READER_RULES_HOST_WORDS_H_
#define CARDFIELDS_READER_RULES_HOST_WORDS_H_

#include <algorithm>
#include <span>
#include <string_view>

namespace cfhost::words {

using WordList = std::span<const std::string_view>;

extern const WordList kTitleWords;            // title-words.txt
extern const WordList kStreetWords;           // street-words.txt
extern const WordList kStreetEndings;         // street-endings.txt
extern const WordList kNameParticles;         // name-particles.txt
extern const WordList kNamePrefixWords;       // name-prefix-words.txt
extern const WordList kWebEndings;            // web-endings.txt
extern const WordList kNamePrefixTails;       // name-prefix-tails.txt
extern const WordList kNameSuffixes;          // name-suffixes.txt
extern const WordList kEastAsianFamilyNames;  // east-asian-family-names.txt
extern const WordList kCountryNamesCoded;     // country-names-coded.txt ("DE germany")
extern const WordList kAddressRegions;        // address-regions.txt ("US ny")
extern const WordList kPoBoxWords;            // po-box-words.txt
extern const WordList kExtendedWords;         // extended-words.txt
extern const WordList kDepartmentWords;       // department-words.txt
extern const WordList kDepartmentUnitWords;   // department-unit-words.txt
extern const WordList kDepartmentLeadWords;   // department-lead-words.txt
extern const WordList kDepartmentNames;       // department-names.txt
extern const WordList kDepartmentRegions;     // department-regions.txt
extern const WordList kTitleFunctionWords;    // title-function-words.txt
extern const WordList kSinceWords;           // since-words.txt
extern const WordList kAddressLabels;         // address-labels.txt
extern const WordList kPhoneLabels;           // phone-labels.txt ("fax telefax")
extern const WordList kLegalForms;            // legal-forms.txt ("gesmbh", "s de rl de cv")
extern const WordList kAddressSpellings;      // address-spellings.txt ("AT Österreich")

// Whether `list` holds `word` exactly.
inline bool holds(WordList list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace cfhost::words

#endif  // CARDFIELDS_READER_RULES_HOST_WORDS_H_
