// Small text tools of the company name finder: a line's characters as bytes,
// the labels after a marker, and a byte-wise prefix test. Case-blind
// comparisons follow text/ascii.h.
#ifndef CARDFIELDS_COMPANY_COMPANY_TEXT_H_
#define CARDFIELDS_COMPANY_COMPANY_TEXT_H_

#include "cardfields/cardfields.h"

namespace cardfields {

// Which characters of a line copyLineBytes takes.
enum class LineBytes {
  kAll,      // every character
  kVisible,  // only characters whose 16-bit code lies in 33..127
};

// Writes the low bytes of the codes of `line`'s characters, in order, into
// `out` (256 bytes): at most 255 of them, then a NUL. `recognised` is not
// looked at. Returns the number of bytes written.
int copyLineBytes(const LayoutNode* line, LineBytes which, char* out);

// True when the bytes that copyLineBytes would write for `line`, read up to
// the first NUL among them, include `byte` (not NUL). Copies nothing.
bool lineBytesHold(const LayoutNode* line, LineBytes which, char byte);

// Finds the first `marker` (not NUL) among the bytes that copyLineBytes
// would write for `line`, read up to the first NUL among them, and writes
// the bytes after it, up to the first full stop or their end, into `out`
// (256 bytes). False, with `out` untouched, when the marker is not there.
// `endsAtStop`, when given, tells whether a full stop ended the label.
// Copies nothing else.
bool labelAfter(const LayoutNode* line, LineBytes which, char marker,
                char* out, bool* endsAtStop);

// The last line in document order whose field code is that of `last` and
// whose bytes hold `byte` (lineBytesHold), where `last` is the last line
// with that code; null when none holds it. `last` is tried first, so the
// usual answer costs one look at one line. `last` may be null.
const LayoutNode* lastLineHolding(const LayoutTree* tree,
                                  const FieldEntry* fields,
                                  const LayoutNode* last, LineBytes which,
                                  char byte);

// True when `text` begins with `prefix`, byte for byte.
bool beginsWith(const char* text, const char* prefix);

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_COMPANY_TEXT_H_
