// Turns a recognised page into the card the host processes: blocks from the
// recognizer's blocks, lines from its text lines, one character per symbol
// with the symbol's box, and one blank without a box (left -1) between two
// words (white space a recognizer reports as a symbol breaks a word the
// same way, never giving two blanks in a row). Texts are converted to the
// card's code page; a symbol of several characters gives each of them an
// even share of its box. Low-confidence symbols keep their characters: the
// finders are built for noise.
#ifndef CARDFIELDS_READER_RECOGNIZER_PAGE_TO_CARD_H_
#define CARDFIELDS_READER_RECOGNIZER_PAGE_TO_CARD_H_

#include <stdint.h>

#include <string>

#include "reader/card/card_model.h"
#include "reader/card/code_page.h"
#include "reader/recognizer/recognized_page.h"

namespace cfhost {

// What the card says about itself besides the page.
struct CardSettings {
  std::string id;
  std::string language = "en-US";  // a language name or a decimal code
  LanguageCodes codes;
  int codePage = 1252;
  uint32_t orientation = 0;
};

// Throws CardError when the page holds no text, when its size does not fit
// the card's 16-bit boxes, or when it needs more nodes than the arena has.
// `page` must be the converter of settings.codePage.
Card cardFromPage(const RecognizedPage& recognized, const CardSettings& settings,
                  CodePage& page);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_PAGE_TO_CARD_H_
