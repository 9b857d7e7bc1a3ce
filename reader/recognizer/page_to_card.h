// Turns a recognised page into the card the host processes: blocks from the
// recognizer's blocks, lines from its text lines, one character per symbol
// with the symbol's box, and one blank without a box (left -1) between two
// words (white space a recognizer reports as a symbol breaks a word the
// same way, never giving two blanks in a row). Texts stay in UTF-8; a
// symbol of several characters gives each of them an even share of its box. Low-confidence symbols keep their characters: the
// finders are built for noise.
#ifndef CARDFIELDS_READER_RECOGNIZER_PAGE_TO_CARD_H_
#define CARDFIELDS_READER_RECOGNIZER_PAGE_TO_CARD_H_

#include <stdint.h>

#include <optional>
#include <string>

#include "reader/card/card_model.h"
#include "reader/card/card_reader.h"
#include "reader/card/code_page.h"
#include "reader/card/languages.h"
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

// The card settings for a page whose recognizer named `recognizerLanguage`
// (a Tesseract or a card language name; empty if none): the card language
// it stands for, else "eng", which the host settles from the card's numbers
// and domains. overrides.language stands in for it: a language name brings
// its own code page, a language code keeps the recognizer language's;
// overrides.codePage stands in for either. Null when overrides.language is
// neither a language name nor a code.
std::optional<CardSettings> cardSettings(const CardOverrides& overrides,
                                         const std::string& recognizerLanguage);

// The card language a recognizer's language stands for, or null when the
// tables know none.
const LanguageProfile* recognizerProfile(const std::string& recognizerLanguage);

// The pieces of one printed line are joined first (line_join.h), the icons
// before lines dropped (line_icons.h), labels glued to their numbers split
// off (glued_labels.h), then lines that run across two columns are split
// (column_split.h); the card's notes name each change.
// Throws CardError when the page holds no text, when its size does not fit
// the card's 16-bit boxes, or when it needs more nodes than the arena has.
// The page's warnings are the card's first.
Card cardFromPage(const RecognizedPage& recognized, const CardSettings& settings);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_PAGE_TO_CARD_H_
