// Writes a card as the JSON that `cardfields parse` reads
// (docs/card-format.md): what a recognizer adapter built, for a user to
// inspect, edit and parse again. Characters without a box are written with
// "box": null; every line carries its box and its characters.
#ifndef CARDFIELDS_READER_CARD_CARD_WRITER_H_
#define CARDFIELDS_READER_CARD_CARD_WRITER_H_

#include <string>

#include "reader/card/card_model.h"

namespace cfhost {

// One member per line, one text line of the card per line.
std::string cardJson(const Card& card);

// The same card on a single line (JSON Lines).
std::string cardJsonLine(const Card& card);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CARD_WRITER_H_
