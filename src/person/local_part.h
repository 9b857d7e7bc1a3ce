// The local part of the card's e-mail address and the two ways a word of a
// line is matched against it: the stricter match for lines already coded as
// the name, and the match for lines that may become the name.
#ifndef CARDFIELDS_PERSON_LOCAL_PART_H_
#define CARDFIELDS_PERSON_LOCAL_PART_H_

#include "cardfields/cardfields.h"
#include "text/line_text.h"

namespace cardfields {

struct LocalPart {
  // The e-mail line's text before its first "@", or before its first "."
  // when it has no "@"; lower-cased, A to Z only.
  char text[kTextBufferSize];
  // `text` without its first character when `text` is longer than 4
  // characters, otherwise the whole of `text`: it points into `text`. Being
  // a tail of `text`, it is found in every word that holds `text`.
  const char* shortText;
  int length;
};

// Reads `line` as it stands (as plainLineText does) and cuts it at the first
// "@", or the first "." when there is none, filling every member of `part`.
// False when the line holds neither; `part` is then not usable. The
// characters after the first "@" are not read.
bool readLocalPart(const LayoutNode* line, LocalPart& part);

// Whether a token of a name line supports the address. `word` is the
// lower-cased token, `wordLength` its length. Words of 2 characters or
// fewer never match. A word no longer than the local part matches when the
// local part contains it; a longer word when it contains the local part or
// the short local part.
bool nameLineMatch(const LocalPart& part, const char* word, int wordLength);

// Whether a token of a candidate line matches the address. A word longer
// than the local part matches when it contains the local part or the short
// local part; any other word when it is longer than 2 characters, is not
// "and", and the local part contains it.
bool candidateMatch(const LocalPart& part, const char* word, int wordLength);

}  // namespace cardfields

#endif  // CARDFIELDS_PERSON_LOCAL_PART_H_
