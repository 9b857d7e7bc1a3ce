// French and Belgian legal forms: words of the Western-European list 1
// (not on a line that reads as a street number, a chef's title or a "td"
// heading), the letters "s a" and "s n c", and a line that opens with
// "banque de".
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/char_class.h"
#include "wordlist/wordlist.h"

namespace cardfields {

namespace {

constexpr int32_t kFrenchList = 1;

// A line on which a word of list 1 ends the French rules.
bool endsFrenchRules(const LineTokens& t, int n, int k) {
  const char* first = keyToken(t, 0);
  if (isWord(keyToken(t, k), "sa") && isNumberWord(first)) return true;
  if (isWord(first, "chef")) return true;
  return isWord(first, "td") &&
         (n == 2 || (n > 2 && isNumberWord(keyToken(t, 1))));
}

// "s a" after a token other than "u" (which would make it "u s a").
bool isLettersSA(const LineTokens& t, int n, int k) {
  return k >= 1 && k + 1 < n && isWord(keyToken(t, k), "s") &&
         isWord(keyToken(t, k + 1), "a") && !isWord(keyToken(t, k - 1), "u");
}

bool isLettersSNC(const LineTokens& t, int n, int k) {
  return k + 2 < n && isWord(keyToken(t, k), "s") &&
         isWord(keyToken(t, k + 1), "n") && isWord(keyToken(t, k + 2), "c");
}

bool opensWithBanqueDe(const LineTokens& t, int n) {
  return n > 2 && isWord(keyToken(t, 0), "banque") &&
         isWord(keyToken(t, 1), "de");
}

}  // namespace

void EuropeanCompanyKeyFinder::markFrenchForms(LineTokens* tokens,
                                               int16_t* keywordCount,
                                               int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  for (int k = 0; k < n; ++k) {
    if (WordSearchEupID(keyToken(t, k), kFrenchList) != 0) {
      if (endsFrenchRules(t, n, k)) return;
      markNewKeyword(t, keywordCount, keywordIndex, k);
    } else if (isLettersSA(t, n, k)) {
      if (!isMarked(t, k)) countKeyword(keywordCount, keywordIndex, k, 1);
      setMark(t, k);
      setMark(t, k + 1);
    } else if (isLettersSNC(t, n, k)) {
      if (!isMarked(t, k + 2)) {
        countKeyword(keywordCount, keywordIndex, k, 2);
        setMark(t, k);
      }
      setMark(t, k + 1);
      setMark(t, k + 2);
    } else if (opensWithBanqueDe(t, n)) {
      // Counted again for every token that reaches this test.
      setMark(t, 0);
      setMark(t, 1);
      countKeyword(keywordCount, keywordIndex, 1, 2);
    }
  }
}

}  // namespace cardfields
