// The column split: word boxes, the page's word spacing, the column edges
// of the other lines, then the cut.
#include "reader/recognizer/column_split.h"

#include <algorithm>
#include <cstdlib>

namespace cfhost {

namespace {

// The box enclosing a word's symbol boxes, if any has one.
std::optional<Box> wordBox(const RecognizedWord& word) {
  std::optional<Box> box;
  for (const RecognizedSymbol& s : word.symbols) {
    if (s.box) enclose(box, *s.box);
  }
  return box;
}

// One line's words with their boxes, and where the line stands.
struct LineGeometry {
  std::vector<std::optional<Box>> words;
  std::optional<Box> box;  // enclosing the word boxes; none without any
  int height() const { return box ? box->bottom - box->top + 1 : 0; }
};

LineGeometry geometry(const RecognizedLine& line) {
  LineGeometry g;
  for (const RecognizedWord& w : line.words) {
    g.words.push_back(wordBox(w));
    if (g.words.back()) enclose(g.box, *g.words.back());
  }
  return g;
}

// The gap after word i, or -1 when either word has no box.
int gapAfter(const LineGeometry& g, size_t i) {
  if (!g.words[i] || !g.words[i + 1]) return -1;
  return g.words[i + 1]->left - g.words[i]->right - 1;
}

// The card's word spacing: the lower quartile of its gaps between words,
// which the few wide gaps between columns do not move.
int wordSpacing(const std::vector<std::vector<LineGeometry>>& lines) {
  std::vector<int> gaps;
  for (const auto& block : lines) {
    for (const LineGeometry& g : block) {
      for (size_t i = 0; i + 1 < g.words.size(); ++i) {
        if (const int gap = gapAfter(g, i); gap >= 0) gaps.push_back(gap);
      }
    }
  }
  if (gaps.empty()) return 0;
  const size_t quartile = (gaps.size() - 1) / 4;
  std::nth_element(gaps.begin(), gaps.begin() + quartile, gaps.end());
  return gaps[quartile];
}

struct Edges {
  std::vector<int> lefts, rights;
};

// Whether the part from word `from` to word `to` (inclusive) of a line
// lines up with a column edge of another line.
bool alignsWithColumn(const LineGeometry& g, size_t from, size_t to, const Edges& others) {
  int left = -1, right = -1;
  for (size_t i = from; i <= to; ++i) {
    if (!g.words[i]) continue;
    if (left < 0) left = g.words[i]->left;
    right = std::max<int>(right, g.words[i]->right);
  }
  if (left < 0) return false;
  const int tolerance = std::max(kAlignMinPixels, static_cast<int>(kAlignHeights * g.height()));
  auto near = [&](const std::vector<int>& edges, int x) {
    return std::any_of(edges.begin(), edges.end(),
                       [&](int e) { return std::abs(e - x) <= tolerance; });
  };
  return near(others.lefts, left) || near(others.rights, right);
}

// The edges of every boxed line but the one at (block, line).
Edges otherEdges(const std::vector<std::vector<LineGeometry>>& lines, size_t block,
                 size_t line) {
  Edges e;
  for (size_t b = 0; b < lines.size(); ++b) {
    for (size_t l = 0; l < lines[b].size(); ++l) {
      if ((b == block && l == line) || !lines[b][l].box) continue;
      e.lefts.push_back(lines[b][l].box->left);
      e.rights.push_back(lines[b][l].box->right);
    }
  }
  return e;
}

// The words after which the line is cut.
std::vector<size_t> cuts(const LineGeometry& g, int spacing, const Edges& others) {
  std::vector<size_t> at;
  if (!g.box) return at;
  const int wide = std::max(static_cast<int>(kWideGapSpacings * spacing),
                            static_cast<int>(kWideGapHeights * g.height()));
  for (size_t i = 0; i + 1 < g.words.size(); ++i) {
    if (gapAfter(g, i) < wide) continue;
    size_t end = i + 1;
    while (end + 1 < g.words.size() && gapAfter(g, end) < wide) ++end;
    if (alignsWithColumn(g, i + 1, end, others)) at.push_back(i);
  }
  return at;
}

}  // namespace

RecognizedPage splitColumns(const RecognizedPage& page) {
  std::vector<std::vector<LineGeometry>> lines;
  for (const RecognizedBlock& b : page.blocks) {
    lines.emplace_back();
    for (const RecognizedLine& l : b.lines) lines.back().push_back(geometry(l));
  }
  const int spacing = wordSpacing(lines);
  RecognizedPage out = page;
  for (size_t b = 0; b < page.blocks.size(); ++b) {
    std::vector<RecognizedLine> split;
    for (size_t l = 0; l < page.blocks[b].lines.size(); ++l) {
      const RecognizedLine& line = page.blocks[b].lines[l];
      const std::vector<size_t> at = cuts(lines[b][l], spacing, otherEdges(lines, b, l));
      size_t start = 0;
      for (size_t k = 0; k <= at.size(); ++k) {
        const size_t end = k < at.size() ? at[k] + 1 : line.words.size();
        RecognizedLine part;
        part.words.assign(line.words.begin() + start, line.words.begin() + end);
        if (at.empty()) part.box = line.box;
        split.push_back(std::move(part));
        start = end;
      }
    }
    out.blocks[b].lines = std::move(split);
  }
  return out;
}

}  // namespace cfhost
