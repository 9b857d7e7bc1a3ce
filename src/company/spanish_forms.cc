// Spanish legal forms: words of the Spanish forms list (not the "com"
// of an e-mail address, nor "sa" on a line that opens with a number), forms
// split over three tokens ("s a u", "s l u", ...) and the pairs "s a" and
// "s l" unless they follow a "u" (as in "u s a").
#include <string.h>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/char_class.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

constexpr JoinedForm kThreeTokenForms[] = {"sau", "sae", "slu", "src", "~"};
constexpr JoinedForm kTwoTokenForms[] = {"sa", "sl", "~"};

bool followsAtSign(const KeyWords& w, int k) {
  for (int i = k - 1; i >= 0; --i) {
    if (strchr(w.word(i), '@') != nullptr) return true;
  }
  return false;
}

// A word of the list on a line where it ends the Spanish rules.
bool endsSpanishRules(const KeyWords& w, int k) {
  if (w.is(k, "com") && followsAtSign(w, k)) return true;
  return w.is(k, "sa") && isNumberWord(w.word(0));
}

}  // namespace

void EuropeanCompanyKeyFinder::markSpanishForms(const JoinedKeyWords& words,
                                                LineTokens* tokens,
                                                int16_t* keywordCount,
                                                int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = words.count();
  for (int k = 0; k < n; ++k) {
    if (WordSearchEupID(words.word(k), LEXORIN_WESTERN_SPANISH_FORMS) != 0) {
      if (endsSpanishRules(words, k)) return;
      markNewKeyword(t, keywordCount, keywordIndex, k);
    } else if (k + 2 < n && words.joinedIsAny<kThreeTokenForms>(k, 3)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 2, 1);
    } else if (k + 1 < n && words.joinedIsAny<kTwoTokenForms>(k, 2) &&
               (k == 0 || !words.is(k - 1, "u"))) {
      if (!isMarked(t, k + 1)) {
        setMark(t, k);
        setMark(t, k + 1);
        countKeyword(keywordCount, keywordIndex, k + 1, 2);
      }
    }
  }
}

}  // namespace cardfields
