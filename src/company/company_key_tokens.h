// How the keyword finders read and mark the host's token record: the token
// count and the tokens read safely (the host fills the record), word
// equality, joined tokens and the marking of a token. The rule sets compare
// words through company_key_words.h, which reads each token once; isWord,
// isAnyWord and joinTokens here are the byte-wise comparisons it matches.
#ifndef CARDFIELDS_COMPANY_COMPANY_KEY_TOKENS_H_
#define CARDFIELDS_COMPANY_COMPANY_KEY_TOKENS_H_

#include <stdint.h>

#include "cardfields/cardfields.h"
#include "text/ascii.h"

namespace cardfields {

// The number of tokens to look at: the record's tokenCount, read as 30
// when it is above 30 and as 0 when it is negative.
inline int keyTokenCount(const LineTokens& tokens) {
  if (tokens.tokenCount < 0) return 0;
  return tokens.tokenCount > 30 ? 30 : tokens.tokenCount;
}

// Token k (k below keyTokenCount); an empty word when the slot is null.
inline const char* keyToken(const LineTokens& tokens, int k) {
  const char* word = tokens.token[k];
  return word != nullptr ? word : "";
}

// True when `word` equals `literal`, ignoring the case of A to Z only;
// bytes above 127 must match exactly.
inline bool isWord(const char* word, const char* literal) {
  return equalsIgnoringAsciiCase(word, literal);
}

// True when `word` is one of `words`, a list closed by "~".
inline bool isAnyWord(const char* word, const char* const* words) {
  for (; !(words[0][0] == '~' && words[0][1] == '\0'); ++words) {
    if (isWord(word, *words)) return true;
  }
  return false;
}

// The longest form any rule compares a joined text with ("cokg", "gmbh").
inline constexpr int kLongestJoinedForm = 4;

// Writes tokens k to k+m-1 one after the other, without separator, into
// the 256-byte `buffer`. The caller checks that the tokens exist. False,
// with an empty buffer, when the joined text is longer than
// kLongestJoinedForm: it can equal no form, and so a joined text that
// would not fit the buffer is never a match either. Reads at most one byte
// past that length from each token.
inline bool joinTokens(const LineTokens& tokens, int k, int m, char* buffer) {
  int used = 0;
  for (int i = k; i < k + m; ++i) {
    for (const char* p = keyToken(tokens, i); *p != '\0'; ++p) {
      if (used == kLongestJoinedForm) {
        buffer[0] = '\0';
        return false;
      }
      buffer[used++] = *p;
    }
  }
  buffer[used] = '\0';
  return true;
}

inline bool isMarked(const LineTokens& tokens, int j) {
  return tokens.marks[j] != 0;
}
inline void setMark(LineTokens& tokens, int j) { tokens.marks[j] = 1; }

// Records a found keyword: *index becomes j, *count grows by `add`.
inline void countKeyword(int16_t* count, int16_t* index, int j, int add) {
  *index = static_cast<int16_t>(j);
  *count = static_cast<int16_t>(*count + add);
}

// Marks token j, makes it the last keyword and counts one.
inline void markKeyword(LineTokens& tokens, int16_t* count, int16_t* index,
                        int j) {
  setMark(tokens, j);
  countKeyword(count, index, j, 1);
}

// Marks token j; counts it and makes it the last keyword only when it was
// not marked before.
inline void markNewKeyword(LineTokens& tokens, int16_t* count,
                           int16_t* index, int j) {
  if (!isMarked(tokens, j)) countKeyword(count, index, j, 1);
  setMark(tokens, j);
}

// When token j is not marked: marks it, makes it the last keyword and
// counts `add`. A marked token is left as it is.
inline void markUnmarked(LineTokens& tokens, int16_t* count, int16_t* index,
                         int j, int add) {
  if (isMarked(tokens, j)) return;
  setMark(tokens, j);
  countKeyword(count, index, j, add);
}

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_COMPANY_KEY_TOKENS_H_
