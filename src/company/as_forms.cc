// The designator AS: words of the AS forms list (not after a
// number) and the capitals "A" "S" read as two tokens.
#include <string.h>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/char_class.h"
#include "text/line_text.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

// joined(k, 2) is "AS" in capitals: it must first be "as" in any case.
bool isCapitalsAS(const LineTokens& t, const JoinedKeyWords& w, int k) {
  if (!w.joinedIs(k, 2, "as")) return false;
  char joined[kTextBufferSize];
  return joinTokens(t, k, 2, joined) && strcmp(joined, "AS") == 0;
}

}  // namespace

void EuropeanCompanyKeyFinder::markASForms(const JoinedKeyWords& words,
                                           LineTokens* tokens,
                                           int16_t* keywordCount,
                                           int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = words.count();
  for (int k = 0; k < n; ++k) {
    if (n > 1 &&
        WordSearchEupID(words.word(k), LEXORIN_WESTERN_AS_FORMS) != 0) {
      if (isMarked(t, k)) continue;
      if (k >= 1 && isNumberWord(words.word(k - 1))) return;
      // A form that opens or closes the line counts twice.
      const bool atEdge = k == 0 || k == n - 1;
      setMark(t, k);
      countKeyword(keywordCount, keywordIndex, k, atEdge ? 2 : 1);
    } else if (k + 1 < n && isCapitalsAS(t, words, k)) {
      setMark(t, k);
      setMark(t, k + 1);
      countKeyword(keywordCount, keywordIndex, k, 2);
      return;
    }
  }
}

}  // namespace cardfields
