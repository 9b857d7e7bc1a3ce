// Taking the local part from an e-mail line, and matching line words
// against it by exact substring.
#include "person/local_part.h"

#include <string.h>

#include "text/ascii.h"
#include "text/document.h"

namespace cardfields {

namespace {

// The byte of the local part for each low byte of a character code: A to Z
// lowered, every other byte as it is, and 0 for the bytes the walk looks
// at more closely (NUL, the line feed, "@" and ".").
struct LocalBytes {
  char byte[256];
};

constexpr LocalBytes makeLocalBytes() {
  LocalBytes t{};
  for (int b = 0; b < 256; ++b) {
    const bool marked = b == 0 || b == '\n' || b == '@' || b == '.';
    const uint8_t lowered = lowerAsciiByte(static_cast<uint8_t>(b));
    t.byte[b] = marked ? '\0' : static_cast<char>(lowered);
  }
  return t;
}

constexpr LocalBytes kLocalBytes = makeLocalBytes();

}  // namespace

bool readLocalPart(const LayoutNode* line, LocalPart& part) {
  // The characters as plainLineText writes them (a blank for the line feed
  // code, else the code's low byte): the text ends at its first NUL byte or
  // after 255 characters. The walk ends at the first "@"; on a text without
  // one, the first "." cuts. Lowering A to Z changes neither mark, so the
  // text is lowered as it is written.
  int n = 0;
  int cut = -1;
  int firstDot = -1;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && n < kMaxLineChars;
       ch = successor(ch), ++n) {
    const uint8_t low = static_cast<uint8_t>(ch->code & 0xFF);
    char c = kLocalBytes.byte[low];
    if (c == '\0') {
      if (low == 0) break;
      if (low == '@') {
        cut = n;
        break;
      }
      if (low == '.' && firstDot < 0) firstDot = n;
      c = ch->code == 10 ? ' ' : static_cast<char>(low);
    }
    part.text[n] = c;
  }
  if (cut < 0) cut = firstDot;
  if (cut < 0) return false;
  part.text[cut] = '\0';
  part.length = cut;
  part.shortText = cut > 4 ? part.text + 1 : part.text;
  return true;
}

// Whether `word` holds the local part or its short form: the short form is
// a tail of the local part, so a word that holds the local part holds it too.
static bool containsLocalPart(const LocalPart& part, const char* word) {
  return strstr(word, part.shortText) != nullptr;
}

bool nameLineMatch(const LocalPart& part, const char* word, int wordLength) {
  if (wordLength <= 2) return false;
  if (part.length >= wordLength) return strstr(part.text, word) != nullptr;
  return containsLocalPart(part, word);
}

bool candidateMatch(const LocalPart& part, const char* word, int wordLength) {
  if (part.length < wordLength) return containsLocalPart(part, word);
  return wordLength > 2 &&
         !(wordLength == 3 && equalsIgnoringAsciiCase(word, "and")) &&
         strstr(part.text, word) != nullptr;
}

}  // namespace cardfields
