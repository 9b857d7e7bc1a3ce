// The two commands that start from a recognizer's output rather than from
// a card: `cardfields scan IMAGE...` (Tesseract on card images) and
// `cardfields parse --hocr FILE` (hOCR from any recognizer). Both build the
// card (page_to_card.h), then run it like `parse`: the same first
// labelling, pipeline and output formats, plus --format card, which writes
// the card itself.
//
// The card's language: --language when given; else that of the
// recognizer's language (the first --ocr-lang language, or the hOCR's lang
// attribute) from the table of ocr_languages.h; else "eng", which the host
// settles from the card's numbers and domains. A language name brings its
// own code page; a language code keeps the code page of the recognizer's
// language.
#ifndef CARDFIELDS_CLI_RECOGNIZER_COMMAND_H_
#define CARDFIELDS_CLI_RECOGNIZER_COMMAND_H_

#include <stdint.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "reader/host/processor.h"
#include "reader/recognizer/page_to_card.h"

namespace cfhost {

struct RecognizerRequest {
  std::vector<std::string> files;  // images, or the one hOCR file
  std::string ocrLanguages = "eng";  // scan only: "deu", "pol+deu", ...
  std::optional<std::string> language;
  std::optional<uint32_t> orientation;
  std::string format = "json";  // json, text, vcard or card
  Options card;                 // first labelling, steps, trace
  // scan only: the overlay picture (service/overlay.h) of the one image
  // into this file, PNG or SVG by its extension; empty for none.
  std::string overlay;
};

// The card settings for a page whose recognizer named `recognizerLanguage`
// (a Tesseract or a card language name; empty if none). Null when
// request.language is neither a language name nor a code.
std::optional<CardSettings> cardSettings(const RecognizerRequest& request,
                                         const std::string& recognizerLanguage);

// Exit status as for parse: 0 when every file gave a card, 1 when one
// could not (a message on `err`; with several images, an error record in
// JSON output and the run goes on), 2 for bad arguments.
int runScan(const RecognizerRequest& request, std::ostream& out, std::ostream& err);
int runHocr(const RecognizerRequest& request, std::ostream& out, std::ostream& err);

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_RECOGNIZER_COMMAND_H_
