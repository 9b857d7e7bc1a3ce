// How the keyword finders read and mark the host's token record: the token
// count and the tokens read safely, word equality, joined tokens and the
// marking of a token.
#ifndef CARDFIELDS_COMPANY_COMPANY_KEY_TOKENS_H_
#define CARDFIELDS_COMPANY_COMPANY_KEY_TOKENS_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

// The number of tokens to look at: the record's tokenCount, read as 30
// when it is above 30 and as 0 when it is negative.
int keyTokenCount(const LineTokens& tokens);

// Token k (k below keyTokenCount); an empty word when the slot is null.
const char* keyToken(const LineTokens& tokens, int k);

// True when `word` equals `literal`, ignoring the case of A to Z only;
// bytes above 127 must match exactly.
bool isWord(const char* word, const char* literal);

// True when `word` is one of `words`, a list closed by "~".
bool isAnyWord(const char* word, const char* const* words);

// Writes tokens k to k+m-1 one after the other, without separator, into
// the 256-byte `buffer`. The caller checks that the tokens exist. False,
// with nothing to match, when the joined text would not fit the buffer.
bool joinTokens(const LineTokens& tokens, int k, int m, char* buffer);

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
