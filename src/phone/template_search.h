// The search the phone finder makes for every template of a list: the
// first occurrence of the template in a line's find pattern and, when it
// does not occur, the first occurrence of the template with its first
// character made '-'. A pattern of at most 64 positions is searched with one
// bit per position for each of the five pattern characters, so a template
// costs a few word operations per character instead of two substring
// searches; a longer pattern is searched with strstr. Both give the same
// position.
#ifndef CARDFIELDS_PHONE_TEMPLATE_SEARCH_H_
#define CARDFIELDS_PHONE_TEMPLATE_SEARCH_H_

#include <stdint.h>

#include "phone/phone_pattern.h"

namespace cardfields {

class TemplateSearch {
 public:
  // `pattern` must outlive the search and keep its text.
  explicit TemplateSearch(const FindPattern& pattern);

  // The position of the first occurrence of `templ` in the pattern, else of
  // `templ` with its first character made '-'; -1 when neither occurs.
  int find(const char* templ) const;

  // The same answer from two substring searches, for any pattern length.
  static int findBySubstrings(const char* pattern, const char* templ);

 private:
  const FindPattern& pattern_;
  bool bitwise_;
  uint64_t at_[5];  // bit p: pattern position p holds d, x, -, ( or )
};

}  // namespace cardfields

#endif  // CARDFIELDS_PHONE_TEMPLATE_SEARCH_H_
