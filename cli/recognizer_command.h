// The commands that start from a recognizer's output or plain text rather
// than from a card: `cardfields scan IMAGE...` (Tesseract on card images),
// `cardfields parse --hocr FILE` (hOCR from any recognizer) and
// `cardfields parse --text FILE` (text lines without boxes). The reader
// builds the card and runs it like `parse`: the same first labelling,
// pipeline and output formats, plus --format card, which writes the card
// itself.
//
// The card's language: --language when given; else that of the
// recognizer's language (the first --ocr-lang language, or the hOCR's lang
// attribute); else "eng", which the reader settles from the card's numbers
// and domains (page_to_card.h has the rule).
#ifndef CARDFIELDS_CLI_RECOGNIZER_COMMAND_H_
#define CARDFIELDS_CLI_RECOGNIZER_COMMAND_H_

#include <ostream>
#include <string>
#include <vector>

#include "cardfields/reader.hpp"

namespace cfhost {

struct RecognizerRequest {
  std::vector<std::string> files;  // images, or the one hOCR or text file
  std::string format = "json";     // json, text, vcard or card
  cardfields::ReaderOptions reader;  // language, recognizer languages, steps, trace
  // scan only: the overlay picture (service/overlay.h) of the one image
  // into this file, PNG or SVG by its extension; empty for none.
  std::string overlay;
};

// Exit status as for parse: 0 when every file gave a card, 1 when one
// could not (a message on `err`; with several images, an error record in
// JSON output and the run goes on), 2 for bad arguments.
int runScan(const RecognizerRequest& request, std::ostream& out, std::ostream& err);
// One hOCR (input kHocr) or text (kText) file.
int runPage(const RecognizerRequest& request, cardfields::Input input, std::ostream& out,
            std::ostream& err);

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_RECOGNIZER_COMMAND_H_
