// Dutch and Belgian legal forms: words of the Western-European list 31 and
// "bv" or "nv" read as two tokens.
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/line_text.h"
#include "wordlist/wordlist.h"

namespace cardfields {

namespace {

constexpr int32_t kDutchList = 31;

constexpr const char* kTwoTokenForms[] = {"bv", "nv", "~"};

}  // namespace

void EuropeanCompanyKeyFinder::markDutchForms(LineTokens* tokens,
                                              int16_t* keywordCount,
                                              int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  char joined[kTextBufferSize] = {};
  for (int k = 0; k < n; ++k) {
    if (WordSearchEupID(keyToken(t, k), kDutchList) != 0) {
      markUnmarked(t, keywordCount, keywordIndex, k, 1);
    } else if (k + 1 < n && joinTokens(t, k, 2, joined) &&
               isAnyWord(joined, kTwoTokenForms)) {
      if (!isMarked(t, k)) {
        setMark(t, k);
        setMark(t, k + 1);
        countKeyword(keywordCount, keywordIndex, k, 1);
      }
    }
  }
}

}  // namespace cardfields
