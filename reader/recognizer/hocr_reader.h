// Reads hOCR, the HTML a recognizer writes with its layout, into a
// recognised page, through libxml2's HTML parser:
//  - the first element of class ocr_page is the page; its bbox gives the
//    page size (or, without one, the boxes of its content);
//  - each ocr_carea is a block, and so is each ocr_par outside one; lines
//    outside both form a block of their own;
//  - ocr_line (and the line kinds ocr_header, ocr_caption, ocr_textfloat)
//    are lines; ocrx_word their words;
//  - a word's characters are its ocrx_cinfo elements with their x_bboxes
//    where it has them, else its text with the boxes of its own x_bboxes
//    (one per character), else even shares of its bbox;
//  - a line without words takes its text, words split at white space, with
//    even shares of its bbox;
//  - the page's language is its lang attribute, else the first lang
//    attribute inside it that is not English, else English if one says so.
// Coordinates are the recognizer's crack coordinates (a bbox from x0 to x1
// covers the pixels x0 to x1 - 1); the page's boxes are inclusive.
#ifndef CARDFIELDS_READER_RECOGNIZER_HOCR_READER_H_
#define CARDFIELDS_READER_RECOGNIZER_HOCR_READER_H_

#include <string_view>

#include "reader/recognizer/recognized_page.h"

namespace cfhost {

// Throws CardError for a file that is not well-formed HTML (naming the line
// and libxml2's reason), that has no ocr_page, or whose bbox or x_bboxes
// values are not integers from 0 to 32767 with x0 <= x1 and y0 <= y1.
// Unknown HTML tags are accepted.
RecognizedPage readHocr(std::string_view text);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_HOCR_READER_H_
