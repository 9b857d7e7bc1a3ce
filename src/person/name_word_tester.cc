// The name-word test: the twelve name lists, asked in order until one knows
// the word.
#include "person/name_word_tester.h"

namespace cardfields {

int32_t NameWordTester::isNameWord(const char* word, int32_t nameWordsOn) {
  if (nameWordsOn == 0) return 0;
  for (const NameWordList& entry : NAME_WORD_LISTS) {
    if (entry.search(word, entry.list) != 0) return 1;
  }
  return 0;
}

}  // namespace cardfields
