// German legal forms: words of the Western-European list 16 (not after a
// number, as in a street address), "gmbh", and the forms read as several
// tokens: "m b h", "g mbh" and "e V".
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/char_class.h"
#include "text/line_text.h"
#include "wordlist/wordlist.h"

namespace cardfields {

namespace {

constexpr int32_t kGermanList = 16;

constexpr const char* kTwoTokenForms[] = {"gmbh", "ev", "~"};

// A word of list 16 after a first token counts unless it follows a number
// word longer than one character.
bool isListForm(const LineTokens& t, int k) {
  if (k < 1 || WordSearchEupID(keyToken(t, k), kGermanList) == 0) return false;
  return !isNumberWord(keyToken(t, k - 1)) || t.tokenLength[k - 1] == 1;
}

}  // namespace

void EuropeanCompanyKeyFinder::markGermanForms(LineTokens* tokens,
                                               int16_t* keywordCount,
                                               int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  char joined[kTextBufferSize] = {};
  for (int k = 0; k < n; ++k) {
    if (isListForm(t, k) || isWord(keyToken(t, k), "gmbh")) {
      markNewKeyword(t, keywordCount, keywordIndex, k);
    }
    if (k + 2 < n && joinTokens(t, k, 3, joined) && isWord(joined, "mbh")) {
      markUnmarked(t, keywordCount, keywordIndex, k + 2, 2);
      continue;
    }
    if (k + 1 < n && joinTokens(t, k, 2, joined) &&
        isAnyWord(joined, kTwoTokenForms)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 1, 1);
    }
  }
}

}  // namespace cardfields
