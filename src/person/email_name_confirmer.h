// The name confirmation: matches the lines coded as the person's name
// against the local part of the card's e-mail address, and either confirms
// a name line, takes the code from a second name line the address does not
// support, or promotes a short unassigned or title line that holds a piece
// of the address and stands beside supporting lines.
#ifndef CARDFIELDS_PERSON_EMAIL_NAME_CONFIRMER_H_
#define CARDFIELDS_PERSON_EMAIL_NAME_CONFIRMER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"
#include "person/name_word_tester.h"

namespace cardfields {

struct LineText;
struct LocalPart;
struct NameLines;
struct Promotion;

class EMailNameConfirmer : public NameWordTester {
 public:
  // Reads the local part of the first usable FIELD_EMAIL line and the first
  // two FIELD_NAME lines, then settles the name line. Returns 1 when the
  // first name line (or, of two, the one the address supports) stands, or
  // when a candidate replaced an existing name line; 0 otherwise, also when
  // a candidate was promoted on a card without a name line. `nameWordsOn`
  // is handed to every isNameWord call. Writes only field codes.
  int32_t confirmName(PageRef* pageRef, LayoutTree* tree, uint32_t orientation,
                      FieldEntry* fields, int32_t nameWordsOn);

 private:
  // The first walk: the local part and the name lines. False when no
  // usable local part was found.
  bool collect(LayoutTree* tree, FieldEntry* fields, LocalPart& part,
               NameLines& names);
  // Checks the first two name lines and applies the decision by their
  // number. The result to return, or -1 to go on promoting.
  int32_t checkNameLines(const LocalPart& part, const NameLines& names,
                         FieldEntry* fields, LineText& reading);
  // The second walk: promotes candidates; 1 when a name line was replaced.
  int32_t promoteCandidates(Promotion& promotion, LineText& reading);
  // Whether the lines around `candidate` and around the name line let the
  // candidate be promoted.
  bool contextAccepted(Promotion& promotion, const LayoutNode* candidate);
  // The name-word test of token `index` of a matching candidate.
  bool nameWordFound(Promotion& promotion, const LineText& reading,
                     int index);
};

}  // namespace cardfields

#endif  // CARDFIELDS_PERSON_EMAIL_NAME_CONFIRMER_H_
