// Taking the local part from an e-mail line, and matching line words
// against it by exact substring.
#include "person/local_part.h"

#include <string.h>
#include <strings.h>

namespace cardfields {

void lowerAscii(char* text) {
  for (; *text != '\0'; ++text) {
    if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text + 32);
  }
}

namespace {

// A character as plainLineText writes it: a blank for a line feed code,
// otherwise its code's low byte.
char plainByte(const LayoutNode* ch) {
  return ch->code == 10 ? ' ' : static_cast<char>(ch->code & 0xFF);
}

char lowered(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

}  // namespace

bool readLocalPart(const LayoutNode* line, LocalPart& part) {
  // The line's text ends at its first NUL byte or after 255 characters. The
  // walk ends at the first "@"; on a text without one, the first "." cuts.
  // Lowering A to Z changes neither mark, so the text is lowered as it is
  // written.
  int n = 0;
  int cut = -1;
  int firstDot = -1;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && n < kMaxLineChars;
       ch = ch->next, ++n) {
    const char c = plainByte(ch);
    if (c == '\0') break;
    if (c == '@') {
      cut = n;
      break;
    }
    if (c == '.' && firstDot < 0) firstDot = n;
    part.text[n] = lowered(c);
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
  return wordLength > 2 && !(wordLength == 3 && strcasecmp(word, "and") == 0) &&
         strstr(part.text, word) != nullptr;
}

}  // namespace cardfields
