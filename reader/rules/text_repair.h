// The host's repairs of recognizer text before the library sees it, for
// what a recognizer does to a business card's layout and addresses:
//  - a line that runs across two columns (its characters leave a gap wider
//    than three times the line's height) becomes two lines, so that a name
//    column and an address column are not read as one line;
//  - blanks after the full stops of an e-mail or web address ("x@acme. de",
//    "www. acme. de") go, so the address is one word again;
//  - a copyright sign read for the at sign of an address ("anna©acme.pl")
//    becomes the at sign;
//  - the Polish company form read with zeros ("Sp. z0.0.") is "Sp. z o.o."
//    again, the form the company keyword finder knows.
// Lines without character boxes are only repaired, never split. The
// repairs work on the lines' UTF-8 text and keep one character record per
// character.
#ifndef CARDFIELDS_READER_RULES_TEXT_REPAIR_H_
#define CARDFIELDS_READER_RULES_TEXT_REPAIR_H_

#include "reader/card/card_model.h"

namespace cfhost {

void repairRecognizerText(Card& card);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_TEXT_REPAIR_H_
