// Line bytes and ASCII-only comparisons for the company name finder.
#include "company/company_text.h"

#include "text/document.h"
#include "text/line_text.h"

namespace cardfields {

namespace {

// The range is tested on the whole code, before byteOf cuts it: 0x141 is refused although its low
// byte, 0x41, is a visible "A".
bool takes(LineBytes which, const LayoutNode* c) {
  return which == LineBytes::kAll || (c->code >= 33 && c->code <= 127);
}

char byteOf(const LayoutNode* c) { return static_cast<char>(c->code & 0xFF); }

}  // namespace

int copyLineBytes(const LayoutNode* line, LineBytes which, char* out) {
  int n = 0;
  for (const LayoutNode* c = line->firstChild;
       c != nullptr && n < kMaxLineChars; c = successor(c)) {
    // A code such as 0x100 is written as a NUL, so the count returned can exceed the string length
    // callers see.
    if (takes(which, c)) out[n++] = byteOf(c);
  }
  out[n] = '\0';
  return n;
}


bool lineBytesHold(const LayoutNode* line, LineBytes which, char byte) {
  int n = 0;
  for (const LayoutNode* c = line->firstChild;
       c != nullptr && n < kMaxLineChars; c = successor(c)) {
    if (!takes(which, c)) continue;
    const char b = byteOf(c);
    if (b == '\0') return false;
    if (b == byte) return true;
    ++n;
  }
  return false;
}

bool labelAfter(const LayoutNode* line, LineBytes which, char marker,
                char* out, bool* endsAtStop) {
  int n = 0;  // bytes taken so far, at most 255 as copyLineBytes takes
  const LayoutNode* c = line->firstChild;
  for (;; c = successor(c)) {
    // The limit is tested before taking another character, so a marker that is the 255th byte is
    // still found, with an empty label.
    if (c == nullptr || n == kMaxLineChars) return false;
    if (!takes(which, c)) continue;
    ++n;
    const char b = byteOf(c);
    if (b == '\0') return false;
    if (b == marker) break;
  }
  int k = 0;
  bool stop = false;
  // The count runs on from the marker: one at byte 200 leaves at most 55 bytes for the label.
  for (c = successor(c); c != nullptr && n < kMaxLineChars; c = successor(c)) {
    if (!takes(which, c)) continue;
    ++n;
    const char b = byteOf(c);
    if (b == '\0') break;
    if (b == '.') {
      stop = true;
      break;
    }
    out[k++] = b;
  }
  out[k] = '\0';
  if (endsAtStop != nullptr) *endsAtStop = stop;
  return true;
}

const LayoutNode* lastLineHolding(const LayoutTree* tree,
                                  const FieldEntry* fields,
                                  const LayoutNode* last, LineBytes which,
                                  char byte) {
  if (last == nullptr || lineBytesHold(last, which, byte)) return last;
  const uint16_t code = fields[last->id].code;
  const LayoutNode* holding = nullptr;
  // `last` has already failed the test, so the walk ends there; it must be a line of this tree.
  // Later finds overwrite earlier ones.
  for (const LayoutNode* line = firstLine(tree); line != last;
       line = nextLine(line)) {
    if (fields[line->id].code == code && lineBytesHold(line, which, byte)) {
      holding = line;
    }
  }
  return holding;
}

bool beginsWith(const char* text, const char* prefix) {
  // A shorter text fails at its NUL, before anything beyond it is read; an empty prefix matches
  // every text.
  for (; *prefix != '\0'; ++text, ++prefix) {
    if (*text != *prefix) return false;
  }
  return true;
}

}  // namespace cardfields
