// The company name finder: labels the company line of a card from four
// kinds of evidence, tried as four steps in a fixed order. Each step walks
// the lines in document order, sees the labels the steps before it wrote and
// speaks to the others only through the field codes.
//
//   1. matchDomainName: an unassigned line whose words spell the name inside
//      the card's e-mail or web domain.
//   2. checkAddressNeighbour: the unassigned line above or below an address
//      line, when its last word ends company names (the company
//      name endings list).
//   3. findLogoByHeight: the unassigned line in the tallest letters, when no
//      line is labelled company yet (short "sp" legal-form lines aside).
//   4. matchCompanyPhrases: lines whose words form company phrases of the
//      word lists, backed by the e-mail and web text, the line's height or
//      the initials of an earlier phrase line.
//
// Heights are box heights (boxHeight), used as the boxes stand.
//
// The steps of one run share the readings of the lines they read
// (LogoNameRun): findCompanyName keeps up to eight of them, about 9.6 KiB on
// the entry point's stack. A step given a run of its own (LogoNameRun's
// default) reads its lines afresh.
#ifndef CARDFIELDS_COMPANY_LOGO_NAME_FINDER_H_
#define CARDFIELDS_COMPANY_LOGO_NAME_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"
#include "company/line_readings.h"

namespace cardfields {

// What the four steps of one run share, on the caller's stack. Each step
// takes the readings the steps before it kept and keeps those a later step
// may read again.
struct LogoNameRun {
  LineReadings readings;  // by default keeps none: every line read afresh
};

class LogoNameFinder {
 public:
  virtual ~LogoNameFinder() = default;

  // Runs the four steps in order. Only step 2 uses `page` and
  // `orientation`; only step 4 uses `language`.
  void findCompanyName(PageRef page, LayoutTree* tree, uint32_t orientation,
                       FieldEntry* fields, int16_t language);

  // Step 1. Takes the e-mail domain (after the first "@", up to the next
  // full stop) and the web domain (after the first "www.", up to the next
  // full stop) from the characters 33 to 127 of the last e-mail line and the
  // last web line that hold one. When one of them is longer than 2
  // characters, labels the first active unassigned line of one to four
  // words that spells a found domain (one word; two to four words by the
  // first word, the last word or the first two joined, the e-mail side only
  // when the line's raw text lacks ".com"; three words also joined or by
  // their initials). Labels at most one line.
  void matchDomainName(LayoutTree* tree, FieldEntry* fields, LogoNameRun& run);

  // Step 2. For each address line in order, the column neighbour on the side
  // given by bit 0 of the address line's direction becomes the company line
  // when it is unassigned, has two or more words and its last word is in
  // the company name endings list. Labels at most one line.
  void checkAddressNeighbour(PageRef page, LayoutTree* tree,
                             uint32_t orientation, FieldEntry* fields,
                             LogoNameRun& run);

  // Step 3. Ends at the first company line unless that line is a short
  // legal-form line (two or more words, fewer than 10 cleaned characters,
  // first word "sp"), which it clears to unassigned. Otherwise labels the
  // all-capitals line taller than the page's mean letter height, or else the
  // capitalised line that is the tallest on the page and taller than 30.
  void findLogoByHeight(LayoutTree* tree, FieldEntry* fields,
                        LogoNameRun& run);

  // Step 4. Looks at every active unassigned line word by word from its end,
  // asks the phrase lists for the one-, two- and three-word windows ending
  // there (the Turkish lists for language 62) where the answer can change
  // the label, and labels by the rules of company_phrases.cc. May label
  // several lines. Returns 0.
  int matchCompanyPhrases(LayoutTree* tree, FieldEntry* fields,
                          int16_t language, LogoNameRun& run);
};

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_LOGO_NAME_FINDER_H_
