// Spanish legal forms: words of the Western-European list 51 (not the "com"
// of an e-mail address, nor "sa" on a line that opens with a number), forms
// split over three tokens ("s a u", "s l u", ...) and the pairs "s a" and
// "s l" unless they follow a "u" (as in "u s a").
#include <string.h>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/char_class.h"
#include "text/line_text.h"
#include "wordlist/wordlist.h"

namespace cardfields {

namespace {

constexpr int32_t kSpanishList = 51;

constexpr const char* kThreeTokenForms[] = {"sau", "sae", "slu", "src", "~"};
constexpr const char* kTwoTokenForms[] = {"sa", "sl", "~"};

bool followsAtSign(const LineTokens& t, int k) {
  for (int i = k - 1; i >= 0; --i) {
    if (strchr(keyToken(t, i), '@') != nullptr) return true;
  }
  return false;
}

// A word of list 51 on a line where it ends the Spanish rules.
bool endsSpanishRules(const LineTokens& t, int k) {
  const char* word = keyToken(t, k);
  if (isWord(word, "com") && followsAtSign(t, k)) return true;
  return isWord(word, "sa") && isNumberWord(keyToken(t, 0));
}

}  // namespace

void EuropeanCompanyKeyFinder::markSpanishForms(LineTokens* tokens,
                                                int16_t* keywordCount,
                                                int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  char joined[kTextBufferSize] = {};
  for (int k = 0; k < n; ++k) {
    if (WordSearchEupID(keyToken(t, k), kSpanishList) != 0) {
      if (endsSpanishRules(t, k)) return;
      markNewKeyword(t, keywordCount, keywordIndex, k);
    } else if (k + 2 < n && joinTokens(t, k, 3, joined) &&
               isAnyWord(joined, kThreeTokenForms)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 2, 1);
    } else if (k + 1 < n && joinTokens(t, k, 2, joined) &&
               isAnyWord(joined, kTwoTokenForms) &&
               (k == 0 || !isWord(keyToken(t, k - 1), "u"))) {
      if (!isMarked(t, k + 1)) {
        setMark(t, k);
        setMark(t, k + 1);
        countKeyword(keywordCount, keywordIndex, k + 1, 2);
      }
    }
  }
}

}  // namespace cardfields
