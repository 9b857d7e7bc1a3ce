// The designator AS: words of the Western-European list 70 (not after a
// number) and the capitals "A" "S" read as two tokens.
#include <string.h>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/char_class.h"
#include "text/line_text.h"
#include "wordlist/wordlist.h"

namespace cardfields {

namespace {

constexpr int32_t kASList = 70;

}  // namespace

void EuropeanCompanyKeyFinder::markASForms(LineTokens* tokens,
                                           int16_t* keywordCount,
                                           int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  char joined[kTextBufferSize] = {};
  for (int k = 0; k < n; ++k) {
    if (n > 1 && WordSearchEupID(keyToken(t, k), kASList) != 0) {
      if (isMarked(t, k)) continue;
      if (k >= 1 && isNumberWord(keyToken(t, k - 1))) return;
      // A form that opens or closes the line counts twice.
      const bool atEdge = k == 0 || k == n - 1;
      setMark(t, k);
      countKeyword(keywordCount, keywordIndex, k, atEdge ? 2 : 1);
    } else if (k + 1 < n && joinTokens(t, k, 2, joined) &&
               strcmp(joined, "AS") == 0) {
      setMark(t, k);
      setMark(t, k + 1);
      countKeyword(keywordCount, keywordIndex, k, 2);
      return;
    }
  }
}

}  // namespace cardfields
