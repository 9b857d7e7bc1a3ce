// Scripted hOCR pages of one-line blocks for the tests of the steps from
// a recognised page to the card (the joins of a line's pieces, the icons
// before lines): each block's line has its words' boxes, a baseline and a
// letter height, as Tesseract writes them.
#ifndef CARDFIELDS_TESTS_READER_RECOGNIZER_HOCR_BLOCKS_H_
#define CARDFIELDS_TESTS_READER_RECOGNIZER_HOCR_BLOCKS_H_

#include <string>
#include <vector>

#include "reader/recognizer/hocr_reader.h"
#include "reader/recognizer/page_to_card.h"

namespace cfhost::hocrtest {

// A word of hOCR from `left`, 10 pixels a character (code point).
struct Word {
  const char* text;
  int left;
};

// An hOCR block of one line at `top` (letters 20 pixels high, baseline at
// top + 20 unless `baseline` moves it), in a block of its own.
inline std::string block(int top, const std::vector<Word>& words, int baseline = 0,
                         int height = 20) {
  std::string out;
  const int left = words.front().left;
  int right = left;
  for (const Word& w : words) {
    int characters = 0;
    for (const char* c = w.text; *c != '\0'; ++c) characters += (*c & 0xC0) != 0x80;
    right = w.left + 10 * characters;
    out += "<span class='ocrx_word' title='bbox " + std::to_string(w.left) + " " +
           std::to_string(top) + " " + std::to_string(right) + " " +
           std::to_string(top + height) + "'>" + w.text + "</span>";
  }
  const std::string box = std::to_string(left) + " " + std::to_string(top) + " " +
                          std::to_string(right) + " " + std::to_string(top + height);
  return "<div class='ocr_carea' title='bbox " + box + "'><span class='ocr_line' title='bbox " +
         box + "; baseline 0 " + std::to_string(baseline) + "; x_size " +
         std::to_string(height) + "'>" + out + "</span></div>\n";
}

inline cfhost::Card card(const std::string& body) {
  const std::string hocr =
      "<!DOCTYPE html>\n<html><head><title></title></head><body>\n"
      "<div class='ocr_page' title='bbox 0 0 1050 600'>\n" + body + "</div></body></html>\n";
  return cfhost::cardFromPage(cfhost::readHocr(hocr), cfhost::CardSettings{});
}

inline std::string cardLines(const std::string& body) {
  std::string out;
  for (const auto& b : card(body).blocks) {
    for (const auto& l : b.lines) out += (out.empty() ? "" : " | ") + l.text;
  }
  return out;
}

}  // namespace cfhost::hocrtest

#endif  // CARDFIELDS_TESTS_READER_RECOGNIZER_HOCR_BLOCKS_H_
