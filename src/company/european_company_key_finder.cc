// The European keyword finder: which lines are looked at, the order in
// which each language code runs the rule sets, the folding comparison and
// the general-list words shared by every European language.
#include <string.h>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/char_class.h"
#include "text/line_text.h"
#include "wordlist/wordlist.h"

namespace cardfields {

namespace {

constexpr int32_t kDesignatorList = 1;

// "tel" with an e acute, the same byte in code pages 1250 and 1252.
constexpr const char kTelWord[] = "t\xE9l";

constexpr const char* kAddressWords[] = {"address", "square", "department",
                                         "~"};

}  // namespace

int32_t EuropeanCompanyKeyFinder::findKeywords(LineTokens* tokens,
                                               int16_t* keywordCount,
                                               int16_t* keywordIndex,
                                               const char* lineText,
                                               int16_t language) {
  const LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  if (n == 0) return 1;
  // Lines that end in "industrial" or open with a contact word are never
  // company lines.
  if (isWord(keyToken(t, n - 1), "industrial")) return 1;
  if (isWord(keyToken(t, 0), "communication")) return 1;
  if (foldCompare(keyToken(t, 0), kTelWord) == 0) return 1;

  markListKeywords(tokens, keywordCount, keywordIndex);
  if (language == 2 || language == 3) {
    markGermanForms(tokens, keywordCount, keywordIndex);
    markFrenchForms(tokens, keywordCount, keywordIndex);
    markItalianForms(tokens, keywordCount, keywordIndex);
    markSpanishForms(tokens, keywordCount, keywordIndex);
    markASForms(tokens, keywordCount, keywordIndex);
    markDutchForms(tokens, keywordCount, keywordIndex);
    if (language == 3) {
      markTurkishForms(tokens, keywordCount, keywordIndex, lineText);
    }
    return 1;
  }
  markEastEuropeanForms(tokens, keywordCount, keywordIndex);
  clearWeakMarks(tokens, keywordCount, keywordIndex);
  return 1;
}

// The literal is one of this finder's own, shorter than 256 bytes. At most
// one byte more than the literal is read from the token.
int16_t EuropeanCompanyKeyFinder::foldCompare(const char* token,
                                              const char* literal) {
  const size_t want = strlen(literal);
  const size_t have = strnlen(token, want + 1);
  if (have > want) return 1;
  if (have < want) return -1;
  char folded[kTextBufferSize];
  memcpy(folded, token, have);
  folded[have] = '\0';
  lowerCase1250(folded);
  for (size_t i = 0; i < have; ++i) {
    const unsigned char a = static_cast<unsigned char>(folded[i]);
    const unsigned char b = static_cast<unsigned char>(literal[i]);
    if (a != b) return a > b ? 1 : -1;
  }
  return 0;
}

void EuropeanCompanyKeyFinder::markListKeywords(LineTokens* tokens,
                                                int16_t* keywordCount,
                                                int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  for (int k = 0; k < n; ++k) {
    const char* word = keyToken(t, k);
    if (WordSearchID(word, kDesignatorList) == 0) continue;
    if (k + 1 < n) {
      const char* next = keyToken(t, k + 1);
      if (isAnyWord(next, kAddressWords)) return;
      if (isWord(next, "park") && isWord(word, "industrial")) return;
    }
    markKeyword(t, keywordCount, keywordIndex, k);
  }
}

}  // namespace cardfields
