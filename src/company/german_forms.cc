// German legal forms: words of the German forms list (not after a
// number, as in a street address), "gmbh", and the forms read as several
// tokens: "m b h", "g mbh" and "e V".
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/char_class.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

constexpr JoinedForm kTwoTokenForms[] = {"gmbh", "ev", "~"};

// A word of the list after a first token counts unless it follows a number
// word longer than one character.
bool isListForm(const LineTokens& t, const KeyWords& w, int k) {
  if (k < 1 || WordSearchEupID(w.word(k), LEXORIN_WESTERN_GERMAN_FORMS) == 0)
    return false;
  return !isNumberWord(w.word(k - 1)) || t.tokenLength[k - 1] == 1;
}

}  // namespace

void EuropeanCompanyKeyFinder::markGermanForms(const JoinedKeyWords& words,
                                               LineTokens* tokens,
                                               int16_t* keywordCount,
                                               int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = words.count();
  for (int k = 0; k < n; ++k) {
    if (isListForm(t, words, k) || words.is(k, "gmbh")) {
      markNewKeyword(t, keywordCount, keywordIndex, k);
    }
    if (k + 2 < n && words.joinedIs(k, 3, "mbh")) {
      markUnmarked(t, keywordCount, keywordIndex, k + 2, 2);
      continue;
    }
    if (k + 1 < n && words.joinedIsAny<kTwoTokenForms>(k, 2)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 1, 1);
    }
  }
}

}  // namespace cardfields
