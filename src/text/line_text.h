// Reading a line: its raw text, the cleaned text in which punctuation has
// become word breaks or gone, and up to 30 tokens with the index in the line
// of each token's first character. A line contributes at most 255
// characters; every buffer is 256 bytes and NUL-terminated.
#ifndef CARDFIELDS_TEXT_LINE_TEXT_H_
#define CARDFIELDS_TEXT_LINE_TEXT_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

inline constexpr int kTextBufferSize = 256;
inline constexpr int kMaxLineChars = 255;
inline constexpr int kMaxTokens = 30;

// Resets a token record: counts, marks, pointers and lengths 0, every
// tokenStart 255, the reserved words 0 and the last word 1.
void initTokens(LineTokens& tokens);

// Reads `line` into `text` (raw, then cleaned and cut in place), `copy`
// (raw, kept) and `positions` (line index of each character of `text`), and
// cuts tokens. False when the line has no text; then `copy` and `tokens`
// are left as they were. Otherwise the tokenizer's result: true when at
// least one token was found.
bool extractLine(const LayoutNode* line, char* text, char* copy,
                 uint8_t* positions, LineTokens& tokens);

// Cleans the first `length` bytes of `text` and `positions` in place, front
// to back, never lengthening the text.
void cleanText(char* text, int length, uint8_t* positions);

// Cuts `text` in place at runs of blank, comma and tab into at most 30
// tokens. Returns 1 when a token was found, else 0; a null or empty text
// leaves `tokens` unchanged.
int tokenize(char* text, LineTokens& tokens, const uint8_t* positions);

// The raw text of `line` as extractLine reads it (at most 255 characters, a
// blank for a character not recognised, ending at the first NUL byte),
// without cleaning or tokens; returns its length. Finders use it to pass
// over lines whose raw text cannot hold what they look for before they
// read them in full.
int rawLineText(const LayoutNode* line, char* text);

// Writes a line's characters as they stand (a blank for a line feed code),
// without looking at `recognised`, up to 255 of them; returns 1.
int plainLineText(const LayoutNode* line, char* text);

// The buffers of one line reading, on the caller's stack.
struct LineText {
  char text[kTextBufferSize];
  char copy[kTextBufferSize];
  uint8_t positions[kTextBufferSize];
  LineTokens tokens;

  // initTokens followed by extractLine into this record's buffers.
  bool read(const LayoutNode* line) {
    initTokens(tokens);
    return extractLine(line, text, copy, positions, tokens);
  }
  int count() const { return tokens.tokenCount; }
  const char* token(int i) const { return tokens.token[i]; }
};

}  // namespace cardfields

#endif  // CARDFIELDS_TEXT_LINE_TEXT_H_
