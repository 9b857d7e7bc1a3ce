// Word lists that a test controls. Test executables link fake_wordlists.cc
// and are built with -rdynamic, so the four word-list operations defined
// there answer the library's lookups in place of liblexorin. Words match
// exactly, byte for byte; every call is recorded.
//
//   cftest::ScopedWordLists lists;          // empty lists, empty call log
//   lists.add(cftest::WordOp::General, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS,
//             "Group");
//   ... run an entry point ...
//   EXPECT_TRUE(lists.asked(cftest::WordOp::General,
//                           LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Group"));
#ifndef CARDFIELDS_TESTS_SUPPORT_FAKE_WORDLISTS_H_
#define CARDFIELDS_TESTS_SUPPORT_FAKE_WORDLISTS_H_

#include <stdint.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cardfields/lexorin_lists.h"

namespace cftest {

enum class WordOp { General, Eup, EstEup, Turky };

struct WordCall {
  WordOp op;
  int32_t list;
  std::string word;
  bool operator==(const WordCall&) const = default;
};

// Resets the lists and the call log when made and when destroyed.
class ScopedWordLists {
 public:
  ScopedWordLists();
  ~ScopedWordLists();
  ScopedWordLists(const ScopedWordLists&) = delete;
  ScopedWordLists& operator=(const ScopedWordLists&) = delete;

  void add(WordOp op, int32_t list, const std::string& word);
  void add(WordOp op, int32_t list, std::initializer_list<std::string> words);
  // Every lookup of any operation answers `result` (for example 2, to see
  // callers that accept only 1); 0 restores list matching.
  void answerAll(int32_t result);

  const std::vector<WordCall>& calls() const;
  void clearCalls();
  bool asked(WordOp op, int32_t list, const std::string& word) const;
};

}  // namespace cftest

#endif  // CARDFIELDS_TESTS_SUPPORT_FAKE_WORDLISTS_H_
