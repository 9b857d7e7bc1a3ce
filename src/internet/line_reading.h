// Reading a line once. A finder that has walked a line's characters for its
// raw text (rawLineText) to decide whether the line can give a find makes
// the full reading from that raw text, without walking the characters a
// second time: the record equals the one LineText::read gives. A finder
// that needs only to know whether the raw text holds an at sign walks the
// characters up to the first one and writes nothing. The web-address finder
// reads the raw text with readRawText, which notes on the same walk where
// the letters and the full stop it searches for first stand.
#ifndef CARDFIELDS_INTERNET_LINE_READING_H_
#define CARDFIELDS_INTERNET_LINE_READING_H_

#include "text/line_text.h"

namespace cardfields {

// Fills `t` as t.read(line) does, from `raw` and `length` as
// rawLineText(line, raw) returned them: the raw text into `copy`, the
// cleaned text and its positions, the tokens. False, with the tokens
// initialised and nothing else written, when the text is empty; otherwise
// true when at least one token was found.
bool readFromRawText(const char* raw, int length, LineText& t);

// Where a raw text first holds an "h", a "w" or "W", and a full stop; -1
// where it holds none.
struct RawTextSigns {
  int firstH;
  int firstW;
  int firstDot;
};

// Writes the raw text of `line` into `raw` (256 bytes) exactly as
// rawLineText(line, raw) does and returns its length, noting `signs` of the
// text on the same walk.
int readRawText(const LayoutNode* line, char* raw, RawTextSigns& signs);

// Whether the raw text of `line` (as rawLineText reads it) holds an "@",
// found in a walk that stops at the first one without writing the text.
bool rawTextHoldsAtSign(const LayoutNode* line);

}  // namespace cardfields

#endif  // CARDFIELDS_INTERNET_LINE_READING_H_
