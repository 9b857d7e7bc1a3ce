// Italian legal forms: words of the Western-European list 63 and "sri" (a
// misread "srl"), the letters "s c r l", and forms split over two or three
// tokens such as "s r l", "s p a" and "snc".
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/line_text.h"
#include "wordlist/wordlist.h"

namespace cardfields {

namespace {

constexpr int32_t kItalianList = 63;

constexpr const char* kThreeTokenForms[] = {"srl", "sri", "spa", "snc", "sas",
                                            "~"};
// Forms that count as two tokens only where the pair ends the line.
constexpr const char* kLineEndForms[] = {"spa", "ss", "rl", "~"};

bool isLettersSCRL(const LineTokens& t, int n, int k) {
  return k + 3 < n && isWord(keyToken(t, k), "s") &&
         isWord(keyToken(t, k + 1), "c") && isWord(keyToken(t, k + 2), "r") &&
         isWord(keyToken(t, k + 3), "l");
}

}  // namespace

void EuropeanCompanyKeyFinder::markItalianForms(LineTokens* tokens,
                                                int16_t* keywordCount,
                                                int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  char joined[kTextBufferSize] = {};
  for (int k = 0; k < n; ++k) {
    const char* word = keyToken(t, k);
    if (WordSearchEupID(word, kItalianList) != 0 || isWord(word, "sri")) {
      markNewKeyword(t, keywordCount, keywordIndex, k);
    } else if (isLettersSCRL(t, n, k)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 3, 1);
    } else if (k + 2 < n && joinTokens(t, k, 3, joined) &&
               isAnyWord(joined, kThreeTokenForms)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 2, 1);
    } else if (k + 1 < n && joinTokens(t, k, 2, joined) &&
               (isWord(joined, "snc") ||
                (k + 1 == n - 1 && isAnyWord(joined, kLineEndForms)))) {
      markUnmarked(t, keywordCount, keywordIndex, k + 1, 2);
    }
  }
}

}  // namespace cardfields
