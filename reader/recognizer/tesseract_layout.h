// Reads Tesseract's recognition result into a recognised page: blocks from
// its blocks, lines from its text lines, words and symbols with their
// boxes, in the iterator's reading order. Tesseract counts the cracks
// between pixels (a box from x0 to x1 covers the pixels x0 to x1 - 1); the
// page's boxes are inclusive.
//
// The walk is a template over the iterator so that it can be tried on a
// scripted iterator; the scanner (scanner.h) runs it on a
// tesseract::ResultIterator.
#ifndef CARDFIELDS_READER_RECOGNIZER_TESSERACT_LAYOUT_H_
#define CARDFIELDS_READER_RECOGNIZER_TESSERACT_LAYOUT_H_

#include <tesseract/publictypes.h>

#include <algorithm>
#include <memory>
#include <string>

#include "reader/recognizer/recognized_page.h"

namespace cfhost {

// `it` offers, as tesseract::ResultIterator does: Begin(), Empty(level),
// IsAtBeginningOf(level), Next(level), BoundingBox(level, &l, &t, &r, &b),
// Baseline(level, &x1, &y1, &x2, &y2), RowAttributes(&height, &descenders,
// &ascenders) and GetUTF8Text(level) returning a new[] string or null. Symbols with no
// text are passed over; a block, line or word that starts at one of them
// starts at the next symbol instead. The page is width x height pixels.
// A new line with the baseline and row height of the text line `it` is
// in, when the iterator gives them.
template <class Iterator>
RecognizedLine lineStart(const Iterator& it) {
  RecognizedLine line;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (it.Baseline(tesseract::RIL_TEXTLINE, &x1, &y1, &x2, &y2) && x2 != x1) {
    line.baseline = Baseline{static_cast<double>(x1), static_cast<double>(y1),
                             static_cast<double>(y2 - y1) / (x2 - x1)};
  }
  float height = 0, descenders = 0, ascenders = 0;
  it.RowAttributes(&height, &descenders, &ascenders);
  if (height > 0) line.letterHeight = height;
  return line;
}

template <class Iterator>
RecognizedPage pageFromIterator(Iterator& it, int width, int height) {
  using tesseract::RIL_BLOCK;
  using tesseract::RIL_SYMBOL;
  using tesseract::RIL_TEXTLINE;
  using tesseract::RIL_WORD;
  RecognizedPage page;
  page.width = width;
  page.height = height;
  it.Begin();
  bool newBlock = true, newLine = true, newWord = true;
  do {
    newBlock = newBlock || it.IsAtBeginningOf(RIL_BLOCK);
    newLine = newLine || newBlock || it.IsAtBeginningOf(RIL_TEXTLINE);
    newWord = newWord || newLine || it.IsAtBeginningOf(RIL_WORD);
    if (it.Empty(RIL_SYMBOL)) continue;
    std::unique_ptr<char[]> text(it.GetUTF8Text(RIL_SYMBOL));
    if (text == nullptr || text[0] == '\0') continue;
    if (newBlock) page.blocks.emplace_back();
    RecognizedBlock& block = page.blocks.back();
    if (newLine) block.lines.push_back(lineStart(it));
    RecognizedLine& line = block.lines.back();
    if (newWord) line.words.emplace_back();
    newBlock = newLine = newWord = false;
    RecognizedSymbol symbol{text.get(), std::nullopt};
    int left = 0, top = 0, right = 0, bottom = 0;
    if (it.BoundingBox(RIL_SYMBOL, &left, &top, &right, &bottom)) {
      auto clamp = [](int v, int hi) { return std::clamp(v, 0, hi); };
      left = clamp(left, width - 1);
      top = clamp(top, height - 1);
      symbol.box = boxFromCracks(left, top, clamp(right, width), clamp(bottom, height));
    }
    line.words.back().symbols.push_back(std::move(symbol));
  } while (it.Next(RIL_SYMBOL));
  return page;
}

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_TESSERACT_LAYOUT_H_
