// Encoding a line as a find or correction pattern.
#include "phone/phone_pattern.h"

#include "text/char_class.h"

namespace cardfields {
namespace {

// The longest pattern a buffer holds. Callers encode only lines of at most
// 255 characters, so this bound never shortens a real pattern.
constexpr int kMaxPattern = kPatternBufferSize - 1;

// The pattern character of the rows both encodings share: separators, full
// stops, brackets and everything that is not a digit.
char separatorOrOther(uint16_t code) {
  switch (code) {
    case '-':
    case '/':
    case '.':
      return '-';
    case '(':
    case '[':
    case '{':
      return '(';
    case ')':
    case ']':
    case '}':
      return ')';
    default:
      return 'x';
  }
}

bool isOneLike(uint16_t code) {
  return code == '1' || code == 'l' || code == 'I' || code == 'J' ||
         code == 'f';
}

}  // namespace

bool leftOutOfPattern(const LayoutNode* ch) {
  if (ch->code == ' ') return true;
  return ch->code == '.' && ch->next != nullptr && ch->next->code == '.';
}

void findPattern(const LayoutNode* line, FindPattern* pattern) {
  int p = 0;
  int chars = 0;
  pattern->leadDigits = 0;
  pattern->colonSeen = false;
  for (int& n : pattern->symbols) n = 0;
  for (const LayoutNode* ch = line->firstChild;
       ch != nullptr && chars < kPatternBufferSize; ch = ch->next) {
    ++chars;
    if (p == kMaxPattern || leftOutOfPattern(ch)) continue;
    const uint16_t code = ch->code;
    char out;
    if (isDigitCode(code) || code == 'o' || code == 'O' || code == 'l') {
      out = 'd';
      if (p < 8) ++pattern->leadDigits;
    } else {
      out = separatorOrOther(code);
      if (code == ':' && p < 5) pattern->colonSeen = true;
    }
    ++pattern->symbols[patternSymbol(out)];
    pattern->text[p++] = out;
  }
  pattern->text[p] = '\0';
  pattern->length = p;
  pattern->chars = chars;
}

void correctionPattern(const LayoutNode* line, CorrectionPattern* pattern) {
  int p = 0;
  pattern->colonMode = false;
  pattern->colonPos = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && p < kMaxPattern;
       ch = ch->next) {
    if (leftOutOfPattern(ch)) continue;
    const uint16_t code = ch->code;
    char out;
    if (isOneLike(code)) {
      out = p <= 5 ? '1' : 'd';
    } else if (isDigitCode(code) || code == 'o' || code == 'O') {
      out = 'd';
    } else {
      out = separatorOrOther(code);
      if (code == ':' && p < 5) {
        pattern->colonMode = true;
        pattern->colonPos = p;
      }
    }
    pattern->text[p++] = out;
  }
  pattern->text[p] = '\0';
  pattern->length = p;
}

}  // namespace cardfields
