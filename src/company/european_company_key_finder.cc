// The European keyword finder: which lines are looked at, the order in
// which each language code runs the rule sets, the folding comparison and
// the general-list words shared by every European language.
#include <string.h>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/char_class.h"
#include "text/line_text.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

// "tel" with an e acute, the same byte in code pages 1250 and 1252.
constexpr const char kTelWord[] = "t\xE9l";

// The code-page 1250 lower-casing gives t, e acute and l only from t or
// T, e acute or E acute, l or L, so only a token spelt so can fold to "tel"
// with an e acute; foldCompare is asked about no other.
bool mayFoldToTel(const KeyWords& words) {
  return words.is(0, "t\xE9l") || words.is(0, "t\xC9l");
}

constexpr KeyForm kAddressWords[] = {"address", "square", "department", "~"};

}  // namespace

int32_t EuropeanCompanyKeyFinder::findKeywords(LineTokens* tokens,
                                               int16_t* keywordCount,
                                               int16_t* keywordIndex,
                                               const char* lineText,
                                               int16_t language) {
  const JoinedKeyWords words(*tokens);
  const int n = words.count();
  if (n == 0) return 1;
  // Lines that end in "industrial" or open with a contact word are never
  // company lines.
  if (words.is(n - 1, "industrial")) return 1;
  if (words.is(0, "communication")) return 1;
  if (mayFoldToTel(words) && foldCompare(words.word(0), kTelWord) == 0) {
    return 1;
  }

  markListKeywords(words, tokens, keywordCount, keywordIndex);
  if (language == 2 || language == 3) {
    markGermanForms(words, tokens, keywordCount, keywordIndex);
    markFrenchForms(words, tokens, keywordCount, keywordIndex);
    markItalianForms(words, tokens, keywordCount, keywordIndex);
    markSpanishForms(words, tokens, keywordCount, keywordIndex);
    markASForms(words, tokens, keywordCount, keywordIndex);
    markDutchForms(words, tokens, keywordCount, keywordIndex);
    if (language == 3) {
      markTurkishForms(words, tokens, keywordCount, keywordIndex, lineText);
    }
    return 1;
  }
  markEastEuropeanForms(words, tokens, keywordCount, keywordIndex);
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

void EuropeanCompanyKeyFinder::markListKeywords(const JoinedKeyWords& words,
                                                LineTokens* tokens,
                                                int16_t* keywordCount,
                                                int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = words.count();
  for (int k = 0; k < n; ++k) {
    if (WordSearchID(words.word(k), LEXORIN_GENERAL_COMPANY_DESIGNATORS) == 0)
      continue;
    if (k + 1 < n) {
      if (words.isAny<kAddressWords>(k + 1)) return;
      if (words.is(k + 1, "park") && words.is(k, "industrial")) return;
    }
    markKeyword(t, keywordCount, keywordIndex, k);
  }
}

}  // namespace cardfields
