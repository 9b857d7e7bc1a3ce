// The e-mail finder's two walks and its examinations of one line: where an
// address starts on a phone or web line, when an unassigned line is an
// address, and how the line is cut.
#include "internet/email_finder.h"

#include <string.h>

#include "internet/domain_endings.h"
#include "internet/line_reading.h"
#include "text/ascii.h"
#include "text/char_class.h"
#include "text/document.h"
#include "text/line_text.h"
#include "text/node_pool.h"

namespace cardfields {
namespace {

bool isPhoneFamily(uint16_t code) {
  return code >= FIELD_TEL && code <= FIELD_TEL4;
}

bool matchesEnding(const char* token) { return findDomainEnding(token) >= 0; }

// True when a token at index `lowest` or later, searched from the last one
// back, matches a domain ending.
bool endingFrom(const LineText& t, int lowest) {
  for (int j = t.count() - 1; j >= lowest; --j) {
    if (matchesEnding(t.token(j))) return true;
  }
  return false;
}

// The offset in the raw text of the first occurrence of `word`, or -1.
int rawOffset(const LineText& t, const char* word) {
  const char* at = strstr(t.copy, word);
  return at == nullptr ? -1 : static_cast<int>(at - t.copy);
}

// The first i whose token is number-like and is followed by two tokens that
// are not; -1 when there is none.
int numberBeforeTwoWords(const LineText& t) {
  const int n = t.count();
  for (int i = 0; i + 2 < n; ++i) {
    if (isNumberWord(t.token(i)) && !isNumberWord(t.token(i + 1)) &&
        !isNumberWord(t.token(i + 2))) {
      return i;
    }
  }
  return -1;
}

// Cuts the first `p` characters of `line` off into a new line before it and
// gives the remainder FIELD_EMAIL and the new line `frontCode`. Returns 1,
// or 0 with nothing changed when the split is refused.
int32_t splitAddressOff(LayoutTree* tree, FieldEntry* fields,
                        LayoutNode* block, LayoutNode* line,
                        uint32_t orientation, int p, uint16_t frontCode) {
  if (!splitLine(tree, fields, block, line, static_cast<int16_t>(p),
                 orientation)) {
    return 0;
  }
  fieldOf(fields, line).code = FIELD_EMAIL;
  fieldOf(fields, line->prev).code = frontCode;
  return 1;
}

}  // namespace

int32_t EMailFinder::examinePhoneLine(LayoutTree* tree, FieldEntry* fields,
                                      LayoutNode* block, LayoutNode* line,
                                      uint32_t orientation, uint16_t code) {
  // Both kinds of line need an at sign in the raw text: a line without one
  // is passed over before it is read in full.
  if (!rawTextHoldsAtSign(line)) return 0;
  LineText t;
  if (!t.read(line)) return 0;

  if (!isPhoneFamily(code)) {
    // An unassigned line: a word with an at sign followed by an ending.
    if (!atSignBeforeEnding(t.tokens, t.count())) return 0;
    fieldOf(fields, line).code = FIELD_EMAIL;
    return 1;
  }

  const int i = numberBeforeTwoWords(t);
  if (i < 0) return 0;
  const int p = rawOffset(t, t.token(i + 1));
  if (p < 0) return 0;
  // The raw text holds an at sign: the line was let through for it.
  if (!endingFrom(t, i + 1)) return 0;
  return splitAddressOff(tree, fields, block, line, orientation, p, code);
}

int32_t EMailFinder::examineWebLine(LayoutTree* tree, FieldEntry* fields,
                                    LayoutNode* block, LayoutNode* line,
                                    uint32_t orientation) {
  if (!rawTextHoldsAtSign(line)) return 0;
  LineText t;
  if (!t.read(line)) return 0;
  if (strlen(t.copy) < 8) return 0;
  const int n = t.count();
  if (n < 4 || !equalsIgnoringAsciiCase(t.token(0), "www")) return 0;

  // The address starts after the last country token of the web address.
  int start = -1;
  for (int i = 1; i <= n - 3; ++i) {
    if (isCountryWord(t.token(i))) start = i + 1;
  }
  if (start < 0) return 0;
  const int p = rawOffset(t, t.token(start));
  if (p < 0) return 0;
  // The raw text holds an at sign: the line was let through for it.
  if (!endingFrom(t, start)) return 0;
  return splitAddressOff(tree, fields, block, line, orientation, p,
                         FIELD_URL);
}

int32_t EMailFinder::findInPhoneLines(LayoutTree* tree, FieldEntry* fields,
                                      uint32_t orientation) {
  int32_t result = 0;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    LayoutNode* block = line->parent;
    const uint16_t code = fieldOf(fields, line).code;
    if (!isPhoneFamily(code) && code != FIELD_UNASSIGNED) continue;
    result = examinePhoneLine(tree, fields, block, line, orientation, code);
    if (result == 1 && line->prev != nullptr) result = 0;
  }
  return result;
}

int32_t EMailFinder::findInWebLines(LayoutTree* tree, FieldEntry* fields,
                                    uint32_t orientation) {
  int32_t result = 0;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    LayoutNode* block = line->parent;
    if (fieldOf(fields, line).code != FIELD_URL) continue;
    result = examineWebLine(tree, fields, block, line, orientation);
    if (result == 1 && line->prev != nullptr) result = 0;
  }
  return result;
}

}  // namespace cardfields
