// Safe reading of the host's token record. The host fills the record, so
// the count is kept inside the 30 slots, a null token reads as an empty
// word and a join never writes past its 256-byte buffer.
#include "company/company_key_tokens.h"

#include <string.h>

#include "text/line_text.h"

namespace cardfields {

namespace {

unsigned char foldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 0x20) : c;
}

}  // namespace

int keyTokenCount(const LineTokens& tokens) {
  if (tokens.tokenCount < 0) return 0;
  if (tokens.tokenCount > kMaxTokens) return kMaxTokens;
  return tokens.tokenCount;
}

const char* keyToken(const LineTokens& tokens, int k) {
  const char* word = tokens.token[k];
  return word != nullptr ? word : "";
}

bool isWord(const char* word, const char* literal) {
  const unsigned char* a = reinterpret_cast<const unsigned char*>(word);
  const unsigned char* b = reinterpret_cast<const unsigned char*>(literal);
  for (; *a != 0 && *b != 0; ++a, ++b) {
    if (foldAscii(*a) != foldAscii(*b)) return false;
  }
  return *a == 0 && *b == 0;
}

bool isAnyWord(const char* word, const char* const* words) {
  for (; strcmp(*words, "~") != 0; ++words) {
    if (isWord(word, *words)) return true;
  }
  return false;
}

bool joinTokens(const LineTokens& tokens, int k, int m, char* buffer) {
  size_t used = 0;
  for (int i = k; i < k + m; ++i) {
    const char* word = keyToken(tokens, i);
    const size_t room = kTextBufferSize - 1 - used;
    const size_t length = strnlen(word, room + 1);
    if (length > room) {
      buffer[0] = '\0';
      return false;
    }
    memcpy(buffer + used, word, length);
    used += length;
  }
  buffer[used] = '\0';
  return true;
}

}  // namespace cardfields
