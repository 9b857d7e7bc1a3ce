// Dutch and Belgian legal forms: words of the Dutch forms list and
// "bv" or "nv" read as two tokens.
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

constexpr JoinedForm kTwoTokenForms[] = {"bv", "nv", "~"};

}  // namespace

void EuropeanCompanyKeyFinder::markDutchForms(const JoinedKeyWords& words,
                                              LineTokens* tokens,
                                              int16_t* keywordCount,
                                              int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = words.count();
  for (int k = 0; k < n; ++k) {
    if (WordSearchEupID(words.word(k), LEXORIN_WESTERN_DUTCH_FORMS) != 0) {
      markUnmarked(t, keywordCount, keywordIndex, k, 1);
    } else if (k + 1 < n && words.joinedIsAny<kTwoTokenForms>(k, 2)) {
      if (!isMarked(t, k)) {
        setMark(t, k);
        setMark(t, k + 1);
        countKeyword(keywordCount, keywordIndex, k, 1);
      }
    }
  }
}

}  // namespace cardfields
