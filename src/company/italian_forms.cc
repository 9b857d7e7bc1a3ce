// Italian legal forms: words of the Italian forms list and "sri" (a
// misread "srl"), the letters "s c r l", and forms split over two or three
// tokens such as "s r l", "s p a" and "snc".
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

constexpr JoinedForm kThreeTokenForms[] = {"srl", "sri", "spa",
                                           "snc", "sas", "~"};
// Forms that count as two tokens only where the pair ends the line.
constexpr JoinedForm kLineEndForms[] = {"spa", "ss", "rl", "~"};

bool isLettersSCRL(const KeyWords& w, int n, int k) {
  return k + 3 < n && w.is(k, "s") && w.is(k + 1, "c") && w.is(k + 2, "r") &&
         w.is(k + 3, "l");
}

}  // namespace

void EuropeanCompanyKeyFinder::markItalianForms(const JoinedKeyWords& words,
                                                LineTokens* tokens,
                                                int16_t* keywordCount,
                                                int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = words.count();
  for (int k = 0; k < n; ++k) {
    if (WordSearchEupID(words.word(k), LEXORIN_WESTERN_ITALIAN_FORMS) != 0 ||
        words.is(k, "sri")) {
      markNewKeyword(t, keywordCount, keywordIndex, k);
    } else if (isLettersSCRL(words, n, k)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 3, 1);
    } else if (k + 2 < n && words.joinedIsAny<kThreeTokenForms>(k, 3)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 2, 1);
    } else if (k + 1 < n &&
               (words.joinedIs(k, 2, "snc") ||
                (k + 1 == n - 1 && words.joinedIsAny<kLineEndForms>(k, 2)))) {
      markUnmarked(t, keywordCount, keywordIndex, k + 1, 2);
    }
  }
}

}  // namespace cardfields
