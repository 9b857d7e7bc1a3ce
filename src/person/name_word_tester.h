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

// The lists in the order they are asked: general lists 14, 12, 60, 83, 33,
// 84, 13, 32, then Western-European lists 14, 48, 74, 33.
inline constexpr NameWordList NAME_WORD_LISTS[] = {
    {WordSearchID, 14},    {WordSearchID, 12},    {WordSearchID, 60},
    {WordSearchID, 83},    {WordSearchID, 33},    {WordSearchID, 84},
    {WordSearchID, 13},    {WordSearchID, 32},    {WordSearchEupID, 14},
    {WordSearchEupID, 48}, {WordSearchEupID, 74}, {WordSearchEupID, 33},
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
