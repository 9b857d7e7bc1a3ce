// French and Belgian legal forms: words of the French forms list
// (not on a line that reads as a street number, a chef's title or a "td"
// heading), the letters "s a" and "s n c", and a line that opens with
// "banque de".
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/char_class.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

// A line on which a word of the list ends the French rules.
bool endsFrenchRules(const KeyWords& w, int n, int k) {
  if (w.is(k, "sa") && isNumberWord(w.word(0))) return true;
  if (w.is(0, "chef")) return true;
  return w.is(0, "td") && (n == 2 || (n > 2 && isNumberWord(w.word(1))));
}

// "s a" after a token other than "u" (which would make it "u s a").
bool isLettersSA(const KeyWords& w, int n, int k) {
  return k >= 1 && k + 1 < n && w.is(k, "s") && w.is(k + 1, "a") &&
         !w.is(k - 1, "u");
}

bool isLettersSNC(const KeyWords& w, int n, int k) {
  return k + 2 < n && w.is(k, "s") && w.is(k + 1, "n") && w.is(k + 2, "c");
}

bool opensWithBanqueDe(const KeyWords& w, int n) {
  return n > 2 && w.is(0, "banque") && w.is(1, "de");
}

}  // namespace

void EuropeanCompanyKeyFinder::markFrenchForms(const JoinedKeyWords& words,
                                               LineTokens* tokens,
                                               int16_t* keywordCount,
                                               int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = words.count();
  for (int k = 0; k < n; ++k) {
    if (WordSearchEupID(words.word(k), LEXORIN_WESTERN_FRENCH_FORMS) != 0) {
      if (endsFrenchRules(words, n, k)) return;
      markNewKeyword(t, keywordCount, keywordIndex, k);
    } else if (isLettersSA(words, n, k)) {
      if (!isMarked(t, k)) countKeyword(keywordCount, keywordIndex, k, 1);
      setMark(t, k);
      setMark(t, k + 1);
    } else if (isLettersSNC(words, n, k)) {
      if (!isMarked(t, k + 2)) {
        countKeyword(keywordCount, keywordIndex, k, 2);
        setMark(t, k);
      }
      setMark(t, k + 1);
      setMark(t, k + 2);
    } else if (opensWithBanqueDe(words, n)) {
      // Counted again for every token that reaches this test.
      setMark(t, 0);
      setMark(t, 1);
      countKeyword(keywordCount, keywordIndex, 1, 2);
    }
  }
}

}  // namespace cardfields
