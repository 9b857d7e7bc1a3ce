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

bool readLocalPart(const LayoutNode* line, LocalPart& part) {
  plainLineText(line, part.text);
  char* cut = strchr(part.text, '@');
  if (cut == nullptr) cut = strchr(part.text, '.');
  if (cut == nullptr) return false;
  *cut = '\0';
  part.length = static_cast<int>(cut - part.text);
  const char* from = part.length > 4 ? part.text + 1 : part.text;
  memcpy(part.shortText, from, strlen(from) + 1);
  lowerAscii(part.text);
  lowerAscii(part.shortText);
  return true;
}

static bool containsLocalPart(const LocalPart& part, const char* word) {
  return strstr(word, part.text) != nullptr ||
         strstr(word, part.shortText) != nullptr;
}

bool nameLineMatch(const LocalPart& part, const char* word, int wordLength) {
  if (wordLength <= 2) return false;
  if (part.length >= wordLength) return strstr(part.text, word) != nullptr;
  return containsLocalPart(part, word);
}

bool candidateMatch(const LocalPart& part, const char* word, int wordLength) {
  if (part.length < wordLength) return containsLocalPart(part, word);
  return wordLength > 2 && strcasecmp(word, "and") != 0 &&
         strstr(part.text, word) != nullptr;
}

}  // namespace cardfields
