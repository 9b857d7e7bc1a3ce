// The small measures the phone finder takes of a line and of a pattern
// suffix: how many characters a matched number spans at the end of the
// line, how dense in digits a suffix is, and how many digits a line holds.
#include <string.h>

#include "phone/tel_finder.h"
#include "text/char_class.h"
#include "text/document.h"

namespace cardfields {
namespace {

bool readsAsDigit(uint16_t code) {
  return isDigitCode(code) || code == 'o' || code == 'O' || code == 'l';
}

const LayoutNode* lastChar(const LayoutNode* line) {
  const LayoutNode* ch = line->firstChild;
  while (ch != nullptr && ch->next != nullptr) ch = successor(ch);
  return ch;
}

}  // namespace

int16_t TelFinder::tailLength(const LayoutNode* line,
                              const char* suffix) const {
  int16_t count = 0;
  const LayoutNode* ch = lastChar(line);
  for (int s = static_cast<int>(strlen(suffix)) - 1; s >= 0 && ch != nullptr;
       --s) {
    if (suffix[s] == 'd') {
      // Pass characters up to and including one that reads as a digit.
      bool digit = false;
      while (ch != nullptr && !digit) {
        digit = readsAsDigit(ch->code);
        ++count;
        ch = ch->prev;
      }
      continue;
    }
    while (ch != nullptr && ch->code == ' ') {
      ++count;
      ch = ch->prev;
    }
    if (ch == nullptr) break;
    const bool stop = ch->code == '.';
    ++count;
    ch = ch->prev;
    if (stop && ch != nullptr && ch->code == '.') {
      ++count;
      ch = ch->prev;
    }
  }
  return count;
}

int TelFinder::digitRatio(const char* suffix) const {
  int digits = 0;
  int length = 0;
  for (; suffix[length] != '\0'; ++length) {
    if (suffix[length] == 'd') ++digits;
  }
  return length > 0 ? 10 * digits / length : 0;
}

int TelFinder::countDigits(const LayoutNode* line) const {
  int digits = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr; ch = successor(ch)) {
    if (ch->code >= '0' && ch->code <= '9') ++digits;
  }
  return digits;
}

}  // namespace cardfields
