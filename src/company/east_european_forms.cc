// Central- and East-European legal forms: words of the East-European lists
// 22 and 7 (not "sc" after "m"), and forms split over two or three tokens
// after the first token, such as "s c", "z o o", "m b h" and "s r l". The
// digit zero stands in for a misread o in "z00", "zo0" and "z0o".
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/line_text.h"
#include "wordlist/wordlist.h"

namespace cardfields {

namespace {

constexpr int32_t kFormList = 22;
constexpr int32_t kSecondFormList = 7;

constexpr const char* kTwoTokenForms[] = {"sc",  "sa",  "z00", "zoo",
                                          "zo0", "cokg", "~"};
constexpr const char* kThreeTokenForms[] = {"z00", "zoo", "zo0", "z0o",
                                            "mbh", "srl", "sri", "~"};

bool isListForm(const char* word) {
  return WordSearchEstEupID(word, kFormList) != 0 ||
         WordSearchEstEupID(word, kSecondFormList) != 0;
}

}  // namespace

void EuropeanCompanyKeyFinder::markEastEuropeanForms(LineTokens* tokens,
                                                     int16_t* keywordCount,
                                                     int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  char joined[kTextBufferSize] = {};
  for (int k = 0; k < n; ++k) {
    const char* word = keyToken(t, k);
    if (isListForm(word)) {
      if (!isMarked(t, k)) {
        // "m sc" is a master of science, not a company.
        if (isWord(word, "sc") && k >= 1 && isWord(keyToken(t, k - 1), "m")) {
          return;
        }
        countKeyword(keywordCount, keywordIndex, k, 1);
      }
      setMark(t, k);
    } else if (k >= 1 && k + 1 < n && joinTokens(t, k, 2, joined) &&
               isAnyWord(joined, kTwoTokenForms)) {
      markUnmarked(t, keywordCount, keywordIndex, k + 1, 1);
    } else if (k >= 1 && k + 2 < n && joinTokens(t, k, 3, joined) &&
               isAnyWord(joined, kThreeTokenForms) && !isMarked(t, k + 1) &&
               !isMarked(t, k + 2)) {
      setMark(t, k + 1);
      setMark(t, k + 2);
      countKeyword(keywordCount, keywordIndex, k + 2, 2);
    }
  }
}

}  // namespace cardfields
