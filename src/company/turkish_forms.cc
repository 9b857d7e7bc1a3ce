// Turkish legal forms, in code page 1254: the markers of a joint-stock or
// trading company anywhere in the line text, words of the Turkish forms list, a
// last token "sti" or "stl" (with or without the cedilla), and the letters
// "a s" and "t a s".
#include <string.h>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

// Searched in the line text as exact bytes, in this order. The blank in
// front of the last two keeps them from matching at the start of the text.
constexpr const char* kTextMarkers[] = {"A.\xDE.", "A.\xFE.", " TIC.", " \xDEt",
                                        "~"};

constexpr KeyForm kLastWords[] = {"stl", "sti", "~"};
// s with and without its cedilla.
constexpr KeyForm kLetterS[] = {"\xFE", "\xDE", "s", "~"};

bool hasTextMarker(const char* lineText) {
  for (const char* const* m = kTextMarkers; strcmp(*m, "~") != 0; ++m) {
    if (strstr(lineText, *m) != nullptr) return true;
  }
  return false;
}

bool isLettersAS(const KeyWords& w, int n, int k) {
  return k + 1 < n && w.is(k, "a") && w.isAny<kLetterS>(k + 1);
}

bool isLettersTAS(const KeyWords& w, int n, int k) {
  return k + 2 < n && w.is(k, "t") && w.is(k + 1, "a") &&
         w.isAny<kLetterS>(k + 2);
}

}  // namespace

void EuropeanCompanyKeyFinder::markTurkishForms(const JoinedKeyWords& words,
                                                LineTokens* tokens,
                                                int16_t* keywordCount,
                                                int16_t* keywordIndex,
                                                const char* lineText) {
  LineTokens& t = *tokens;
  const int n = words.count();
  if (n == 0) return;
  if (hasTextMarker(lineText)) {
    markKeyword(t, keywordCount, keywordIndex, n - 1);
    return;
  }
  for (int k = 0; k < n; ++k) {
    if (WordSearchTurkyID(words.word(k), LEXORIN_TURKISH_FORMS) != 0) {
      markUnmarked(t, keywordCount, keywordIndex, k, 1);
    } else if (k == n - 1 &&
               (words.isAny<kLastWords>(k) ||
                // foldCompare is 0 only for a token of three bytes.
                (words.shortLength(k) == 3 &&
                 (foldCompare(words.word(k), "\xFEti") == 0 ||
                  foldCompare(words.word(k), "\xFEtl") == 0)))) {
      markKeyword(t, keywordCount, keywordIndex, k);
      return;
    } else if (isLettersAS(words, n, k)) {
      if (isMarked(t, k)) continue;
      setMark(t, k);
      setMark(t, k + 1);
      countKeyword(keywordCount, keywordIndex, k, 2);
      return;
    } else if (isLettersTAS(words, n, k) && !isMarked(t, k)) {
      setMark(t, k);
      setMark(t, k + 1);
      setMark(t, k + 2);
      countKeyword(keywordCount, keywordIndex, k, 2);
      return;
    }
  }
}

}  // namespace cardfields
