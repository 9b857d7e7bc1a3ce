// What a recognizer reports for one card image, in its own terms: a page of
// blocks, text lines, words and symbols, each symbol with its UTF-8 text and
// its box. Both recognizer front ends fill it (Tesseract's result iterator,
// tesseract_layout.h; hOCR files, hocr_reader.h), and page_to_card.h turns
// it into the card the host processes.
//
// Boxes here are the card's: inclusive edges in page pixels, y downward.
// Recognizers that count the cracks between pixels (a box from x0 to x1
// covers the pixels x0 to x1 - 1) are converted by their front end.
#ifndef CARDFIELDS_READER_RECOGNIZER_RECOGNIZED_PAGE_H_
#define CARDFIELDS_READER_RECOGNIZER_RECOGNIZED_PAGE_H_

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "reader/card/card_model.h"

namespace cfhost {

struct RecognizedSymbol {
  std::string text;        // UTF-8; usually one character, sometimes more
  std::optional<Box> box;  // none: the recognizer gave no box
};

struct RecognizedWord {
  std::vector<RecognizedSymbol> symbols;
};

// Where a line's letters stand: the line y = y + slope * (x - this x), in
// page pixels.
struct Baseline {
  double x = 0;
  double y = 0;
  double slope = 0;
  double at(double px) const { return y + slope * (px - x); }
};

struct RecognizedLine {
  std::vector<RecognizedWord> words;
  std::optional<Box> box;  // the recognizer's line box, used when no
                           // symbol of the line has one
  // The recognizer's baseline and letter height (its row height, ascender
  // to descender), when it gave them; the line's boxes stand in for them
  // otherwise.
  std::optional<Baseline> baseline;
  double letterHeight = 0;
};

struct RecognizedBlock {
  std::vector<RecognizedLine> lines;
};

struct RecognizedPage {
  int width = 0;   // pixels
  int height = 0;
  std::vector<RecognizedBlock> blocks;
  // The recognizer's language for the page (an hOCR lang attribute), if it
  // named one.
  std::string language;
  std::vector<std::string> warnings;  // what the front end noticed
  // What the page-to-card step changed in the recognizer's lines (pieces
  // joined, lines split), for the trace.
  std::vector<std::string> notes;
};

// A box from crack coordinates (x0, y0)-(x1, y1), all within 0 to 32767,
// x0 <= x1 and y0 <= y1. An empty extent keeps its one pixel column or row.
inline Box boxFromCracks(int x0, int y0, int x1, int y1) {
  return Box{static_cast<int16_t>(x0), static_cast<int16_t>(y0),
             static_cast<int16_t>(x1 > x0 ? x1 - 1 : x0),
             static_cast<int16_t>(y1 > y0 ? y1 - 1 : y0)};
}

// Grows `outer` to enclose `box`; an empty `outer` becomes `box`.
inline void enclose(std::optional<Box>& outer, const Box& box) {
  if (!outer) {
    outer = box;
    return;
  }
  outer->left = std::min(outer->left, box.left);
  outer->top = std::min(outer->top, box.top);
  outer->right = std::max(outer->right, box.right);
  outer->bottom = std::max(outer->bottom, box.bottom);
}

// A word's text: its symbols' texts one after another.
inline std::string textOf(const RecognizedWord& word) {
  std::string text;
  for (const RecognizedSymbol& s : word.symbols) text += s.text;
  return text;
}

// The number of lines of the page's blocks.
inline size_t lineCount(const RecognizedPage& page) {
  size_t n = 0;
  for (const RecognizedBlock& b : page.blocks) n += b.lines.size();
  return n;
}

// The box enclosing a word's symbol boxes, if any has one.
inline std::optional<Box> wordBox(const RecognizedWord& word) {
  std::optional<Box> box;
  for (const RecognizedSymbol& s : word.symbols) {
    if (s.box) enclose(box, *s.box);
  }
  return box;
}

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_RECOGNIZED_PAGE_H_
