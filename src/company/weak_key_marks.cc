// Withdrawing the East-European marks of a line when they look accidental:
// a lone mark on a two-letter first token, or, on a line of seven tokens or
// more, an unmarked number word after the last mark (an address or a phone
// line that happens to hold a form word).
#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/char_class.h"

namespace cardfields {

namespace {

// Withdraws every mark of the line; the last keyword index stays.
void clearMarks(LineTokens& t, int n, int16_t* count) {
  *count = 0;
  for (int j = 0; j < n; ++j) t.marks[j] = 0;
}

bool hasNumberAfter(const LineTokens& t, int n, int from) {
  for (int j = from; j < n; ++j) {
    if (!isMarked(t, j) && t.tokenLength[j] > 1 &&
        isNumberWord(keyToken(t, j))) {
      return true;
    }
  }
  return false;
}

}  // namespace

void EuropeanCompanyKeyFinder::clearWeakMarks(LineTokens* tokens,
                                              int16_t* keywordCount,
                                              int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  if (*keywordCount == 1 && isMarked(t, 0) && t.tokenLength[0] == 2) {
    clearMarks(t, n, keywordCount);
    return;
  }
  if (*keywordCount == 0 || n <= 6) return;
  // A negative index, read unsigned, lies past every token.
  const uint16_t last = static_cast<uint16_t>(*keywordIndex);
  if (hasNumberAfter(t, n, last)) clearMarks(t, n, keywordCount);
}

}  // namespace cardfields
