// The column split: word boxes, the page's word spacing, the column edges
// of the other lines, then the cut.
#include "reader/recognizer/column_split.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace cfhost {

namespace {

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
int spacingOf(const std::vector<std::vector<LineGeometry>>& lines) {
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

// The left and right edges of every boxed line, with the line's number
// in page order.
struct Edge {
  int x;
  size_t line;
};
struct Edges {
  std::vector<Edge> lefts, rights;
};

Edges lineEdges(const std::vector<std::vector<LineGeometry>>& lines) {
  Edges e;
  size_t n = 0;
  for (const auto& block : lines) {
    for (const LineGeometry& g : block) {
      if (g.box) {
        e.lefts.push_back({g.box->left, n});
        e.rights.push_back({g.box->right, n});
      }
      ++n;
    }
  }
  return e;
}

// Whether the part from word `from` to word `to` (inclusive) of line
// number `self` lines up with a column edge of another line.
bool alignsWithColumn(const LineGeometry& g, size_t self, size_t from, size_t to,
                      const Edges& edges) {
  int left = -1, right = -1;
  for (size_t i = from; i <= to; ++i) {
    if (!g.words[i]) continue;
    if (left < 0) left = g.words[i]->left;
    right = std::max<int>(right, g.words[i]->right);
  }
  if (left < 0) return false;
  const int tolerance = std::max(kAlignMinPixels, static_cast<int>(kAlignHeights * g.height()));
  auto near = [&](const std::vector<Edge>& of, int x) {
    return std::any_of(of.begin(), of.end(), [&](const Edge& e) {
      return e.line != self && std::abs(e.x - x) <= tolerance;
    });
  };
  return near(edges.lefts, left) || near(edges.rights, right);
}

// The words after which line number `self` is cut.
std::vector<size_t> cuts(const LineGeometry& g, size_t self, int spacing, const Edges& edges) {
  std::vector<size_t> at;
  if (!g.box) return at;
  const int wide = std::max(static_cast<int>(kWideGapSpacings * spacing),
                            static_cast<int>(kWideGapHeights * g.height()));
  for (size_t i = 0; i + 1 < g.words.size(); ++i) {
    if (gapAfter(g, i) < wide) continue;
    size_t end = i + 1;
    while (end + 1 < g.words.size() && gapAfter(g, end) < wide) ++end;
    if (alignsWithColumn(g, self, i + 1, end, edges)) at.push_back(i);
  }
  return at;
}

// "split blocks[2].lines[0] into \"Giovanni COLOMBO\" | \"Adriatica Srl\"".
std::string splitNote(const RecognizedLine& line, size_t block, size_t index,
                      const std::vector<size_t>& at) {
  std::string note = "split blocks[" + std::to_string(block) + "].lines[" +
                     std::to_string(index) + "] into \"";
  size_t cut = 0;
  for (size_t w = 0; w < line.words.size(); ++w) {
    if (w > 0) note += w == at[cut] + 1 ? "\" | \"" : " ";
    if (w > 0 && w == at[cut] + 1 && cut + 1 < at.size()) ++cut;
    note += textOf(line.words[w]);
  }
  return note + "\" at a column gap";
}

std::vector<std::vector<LineGeometry>> geometries(const RecognizedPage& page) {
  std::vector<std::vector<LineGeometry>> lines;
  for (const RecognizedBlock& b : page.blocks) {
    lines.emplace_back();
    for (const RecognizedLine& l : b.lines) lines.back().push_back(geometry(l));
  }
  return lines;
}

}  // namespace

int wordSpacing(const RecognizedPage& page) { return spacingOf(geometries(page)); }

RecognizedPage splitColumns(RecognizedPage page) {
  const std::vector<std::vector<LineGeometry>> lines = geometries(page);
  const int spacing = spacingOf(lines);
  const Edges edges = lineEdges(lines);
  size_t self = 0;
  for (size_t b = 0; b < page.blocks.size(); ++b) {
    std::vector<RecognizedLine> split;
    for (size_t l = 0; l < page.blocks[b].lines.size(); ++l, ++self) {
      RecognizedLine& line = page.blocks[b].lines[l];
      const std::vector<size_t> at = cuts(lines[b][l], self, spacing, edges);
      if (!at.empty()) page.notes.push_back(splitNote(line, b, l, at));
      size_t start = 0;
      for (size_t k = 0; k <= at.size(); ++k) {
        const size_t end = k < at.size() ? at[k] + 1 : line.words.size();
        RecognizedLine part;
        part.words.assign(std::make_move_iterator(line.words.begin() + start),
                          std::make_move_iterator(line.words.begin() + end));
        if (at.empty()) part.box = line.box;
        split.push_back(std::move(part));
        start = end;
      }
    }
    page.blocks[b].lines = std::move(split);
  }
  return page;
}

}  // namespace cfhost
