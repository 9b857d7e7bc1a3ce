// The name-word test: whether a word is a first name, surname or other
// person-name word, by asking the name lists of the word-list service in a
// fixed order.
#ifndef CARDFIELDS_PERSON_NAME_WORD_TESTER_H_
#define CARDFIELDS_PERSON_NAME_WORD_TESTER_H_

#include <stdint.h>

#include "text/wordlist.h"

namespace cardfields {

// One list of the word-list service that holds person-name words.
struct NameWordList {
  int32_t (*search)(const char* word, int32_t list);
  int32_t list;
};

// The lists in the order they are asked: the general name lists, then the
// Western-European ones.
inline constexpr NameWordList NAME_WORD_LISTS[] = {
    {WordSearchID, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES},
    {WordSearchID, LEXORIN_GENERAL_EAST_ASIAN_NAMES},
    {WordSearchID, LEXORIN_GENERAL_SOUTH_ASIAN_NAMES},
    {WordSearchID, LEXORIN_GENERAL_INDONESIAN_NAMES},
    {WordSearchID, LEXORIN_GENERAL_ENGLISH_SURNAMES},
    {WordSearchID, LEXORIN_GENERAL_AFRICAN_NAMES},
    {WordSearchID, LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES},
    {WordSearchID, LEXORIN_GENERAL_TURKIC_NAMES},
    {WordSearchEupID, LEXORIN_WESTERN_FRENCH_NAMES},
    {WordSearchEupID, LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES},
    {WordSearchEupID, LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES},
    {WordSearchEupID, LEXORIN_WESTERN_GERMAN_NAMES},
};

class NameWordTester {
 public:
  virtual ~NameWordTester() = default;

  // 0 when `nameWordsOn` is 0, without asking any list. Otherwise asks the
  // lists of NAME_WORD_LISTS in order and returns 1 at the first non-zero
  // answer, 0 when every list answers 0. `word` is passed on as it stands.
  int32_t isNameWord(const char* word, int32_t nameWordsOn);
};

}  // namespace cardfields

#endif  // CARDFIELDS_PERSON_NAME_WORD_TESTER_H_
