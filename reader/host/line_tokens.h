// The host's reading of one line into the library's LineTokens record, the
// record FindCompKey takes: the raw text, the cleaned text cut into at most
// 30 tokens, and each token's index in the line. It follows the library's
// own reading rules (a line contributes at most 255 characters; punctuation
// becomes word breaks or goes; tokens split at blanks, commas and tabs), so
// that the host hands FindCompKey exactly the words the finders see.
#ifndef CARDFIELDS_READER_HOST_LINE_TOKENS_H_
#define CARDFIELDS_READER_HOST_LINE_TOKENS_H_

#include "cardfields/cardfields.h"

namespace cfhost {

struct HostLineText {
  char text[256];       // cleaned, then cut in place; tokens point here
  char copy[256];       // the raw text
  unsigned char positions[256];  // index in the raw text of each byte of `text`
  LineTokens tokens;

  // Resets `tokens` and reads `line`. False when the line yields no token.
  bool read(const LayoutNode* line);
};

// Resets a token record the way the library expects a fresh one.
void resetTokens(LineTokens& tokens);

// Cleans the first `length` bytes of `raw` into `text` (closed by a NUL),
// with each cleaned byte's index in `raw` in `positions`; the cleaned
// length.
int cleanLineText(const char* raw, int length, char* text, unsigned char* positions);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_HOST_LINE_TOKENS_H_
