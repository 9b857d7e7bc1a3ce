// The glued labels: where a word's letters end and its digits begin, the
// gaps between its symbols there and elsewhere, then the cut.
#include "reader/recognizer/glued_labels.h"

#include <algorithm>
#include <string>

#include "reader/card/plain_text.h"

namespace cfhost {

namespace {

bool isLetter(const RecognizedSymbol& s) {
  return s.text.size() == 1 && isAsciiLetter(s.text[0]);
}

bool isDigit(const RecognizedSymbol& s) {
  return s.text.size() == 1 && s.text[0] >= '0' && s.text[0] <= '9';
}

// The symbol where the digits begin after one to three letters, or 0.
size_t labelEnd(const RecognizedWord& word) {
  size_t k = 0;
  while (k < word.symbols.size() && k < 4 && isLetter(word.symbols[k])) ++k;
  if (k == 0 || k > 3 || k + 1 >= word.symbols.size() || !isDigit(word.symbols[k])) return 0;
  return k;
}

// Whether the gap before symbol `k` of the word is a blank the recognizer
// left out, for letters `height` pixels high.
bool gluedAt(const RecognizedWord& word, size_t k, double height) {
  std::vector<int> gaps;
  int at = 0;
  for (size_t i = 0; i + 1 < word.symbols.size(); ++i) {
    const std::optional<Box>& a = word.symbols[i].box;
    const std::optional<Box>& b = word.symbols[i + 1].box;
    if (!a || !b) return false;
    const int gap = b->left - a->right - 1;
    if (i + 1 == k) {
      at = gap;
    } else {
      gaps.push_back(gap);
    }
  }
  std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
  const int median = gaps[gaps.size() / 2];
  return at >= kGlueGapHeights * height && at - median >= kGlueExcessHeights * height;
}

}  // namespace

RecognizedPage splitGluedLabels(RecognizedPage page) {
  for (size_t b = 0; b < page.blocks.size(); ++b) {
    for (size_t l = 0; l < page.blocks[b].lines.size(); ++l) {
      RecognizedLine& line = page.blocks[b].lines[l];
      for (size_t w = 0; w < line.words.size(); ++w) {
        const size_t k = labelEnd(line.words[w]);
        if (k == 0) continue;
        const std::optional<Box> box = wordBox(line.words[w]);
        const double height = line.letterHeight > 0 ? line.letterHeight
                              : box               ? box->bottom - box->top + 1
                                                  : 0;
        if (height <= 0 || !gluedAt(line.words[w], k, height)) continue;
        RecognizedWord label, number;
        const auto& symbols = line.words[w].symbols;
        label.symbols.assign(symbols.begin(), symbols.begin() + static_cast<long>(k));
        number.symbols.assign(symbols.begin() + static_cast<long>(k), symbols.end());
        page.notes.push_back("split the label \"" + textOf(label) + "\" off \"" +
                            textOf(line.words[w]) + "\" in blocks[" + std::to_string(b) +
                            "].lines[" + std::to_string(l) + "]");
        line.words[w] = std::move(number);
        line.words.insert(line.words.begin() + static_cast<long>(w), std::move(label));
        ++w;
      }
    }
  }
  return page;
}

}  // namespace cfhost
