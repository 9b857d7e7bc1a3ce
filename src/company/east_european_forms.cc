// Central- and East-European legal forms: words of the Central- and then
// the East-European forms list (not "sc" after "m"), and forms split over two
// or three tokens after the first token, such as "s c", "z o o", "m b h" and "s
// r l". The digit zero stands in for a misread o in "z00", "zo0" and "z0o".
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

constexpr JoinedForm kTwoTokenForms[] = {"sc",  "sa",   "z00", "zoo",
                                         "zo0", "cokg", "~"};
constexpr JoinedForm kThreeTokenForms[] = {"z00", "zoo", "zo0", "z0o",
                                           "mbh", "srl", "sri", "~"};

bool isListForm(const char* word) {
  return WordSearchEstEupID(word, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS) !=
             0 ||
         WordSearchEstEupID(word, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS) != 0;
}

}  // namespace

void EuropeanCompanyKeyFinder::markEastEuropeanForms(
    const JoinedKeyWords& words, LineTokens* tokens, int16_t* keywordCount,
    int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = words.count();
  for (int k = 0; k < n; ++k) {
    if (isListForm(words.word(k))) {
      if (!isMarked(t, k)) {
        // "m sc" is a master of science, not a company.
        if (words.is(k, "sc") && k >= 1 && words.is(k - 1, "m")) return;
        countKeyword(keywordCount, keywordIndex, k, 1);
      }
      setMark(t, k);
    } else if (k >= 1 && k + 1 < n && words.joinedIsAny<kTwoTokenForms>(k, 2)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 1, 1);
    } else if (k >= 1 && k + 2 < n &&
               words.joinedIsAny<kThreeTokenForms>(k, 3) &&
               !isMarked(t, k + 1) && !isMarked(t, k + 2)) {
      setMark(t, k + 1);
      setMark(t, k + 2);
      countKeyword(keywordCount, keywordIndex, k + 2, 2);
    }
  }
}

}  // namespace cardfields
