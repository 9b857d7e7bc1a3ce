// The icons before lines: the lines whose first word could be one, then
// those that stand in a column with another, then the page without them.
#include "reader/recognizer/line_icons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "reader/card/card_reader.h"
#include "reader/recognizer/column_split.h"

namespace cfhost {

namespace {

// A line whose first word could be an icon: where the word and the text
// after it start, and the line's letter height.
struct Candidate {
  size_t block, line;
  int iconLeft, textLeft;
  double height;
  bool glyph;  // read as neither letter nor digit ("@", "©", ">")
};

bool isGlyph(const RecognizedWord& word) {
  return std::none_of(word.symbols.begin(), word.symbols.end(), [](const RecognizedSymbol& s) {
    return std::any_of(s.text.begin(), s.text.end(), [](char c) {
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
  });
}

std::optional<Candidate> candidate(const RecognizedLine& line, size_t block, size_t index,
                                   int spacing) {
  if (line.words.size() < 2 || line.words[0].symbols.empty() ||
      line.words[0].symbols.size() > 2) {
    return std::nullopt;
  }
  if (line.words[0].symbols.back().text == ":") return std::nullopt;
  const std::optional<Box> icon = wordBox(line.words[0]);
  const std::optional<Box> text = wordBox(line.words[1]);
  if (!icon || !text) return std::nullopt;
  if (text->left - icon->right - 1 < kIconGapSpacings * spacing) return std::nullopt;
  const double height =
      line.letterHeight > 0 ? line.letterHeight : text->bottom - text->top + 1;
  return Candidate{block, index, icon->left, text->left, height, isGlyph(line.words[0])};
}

bool sameColumn(const Candidate& a, const Candidate& b) {
  const double tolerance = std::max<double>(kAlignMinPixels,
                                            kIconAlignHeights * std::min(a.height, b.height));
  return std::abs(a.iconLeft - b.iconLeft) <= tolerance &&
         std::abs(a.textLeft - b.textLeft) <= tolerance;
}

}  // namespace

RecognizedPage dropLineIcons(RecognizedPage page) {
  if (lineCount(page) > static_cast<size_t>(kArenaNodes)) return page;  // refused later
  const int spacing = wordSpacing(page);
  std::vector<Candidate> candidates;
  for (size_t b = 0; b < page.blocks.size(); ++b) {
    for (size_t l = 0; l < page.blocks[b].lines.size(); ++l) {
      if (auto c = candidate(page.blocks[b].lines[l], b, l, spacing)) candidates.push_back(*c);
    }
  }
  for (const Candidate& c : candidates) {
    // The column of first words this one stands in, and whether any of
    // them was read as a glyph: a column of letters alone is of labels.
    bool inColumn = false, glyph = c.glyph;
    for (const Candidate& o : candidates) {
      if (&o == &c || !sameColumn(c, o)) continue;
      inColumn = true;
      glyph = glyph || o.glyph;
    }
    if (!inColumn || !glyph) continue;
    std::vector<RecognizedWord>& words = page.blocks[c.block].lines[c.line].words;
    page.notes.push_back("dropped the icon \"" + textOf(words.front()) + "\" before blocks[" +
                        std::to_string(c.block) + "].lines[" + std::to_string(c.line) + "]");
    words.erase(words.begin());
  }
  return page;
}

}  // namespace cfhost
