// The join of a line's pieces: each line's geometry, which pairs of lines
// are pieces of one printed line, then the joined lines in place of the
// leftmost piece of each.
#include "reader/recognizer/line_join.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "reader/card/card_reader.h"
#include "reader/recognizer/column_split.h"

namespace cfhost {

namespace {

// One recognised line as a candidate piece: where it stands, its words'
// boxes, its baseline and letter height.
struct Piece {
  size_t block = 0, line = 0;
  std::vector<std::optional<Box>> words;
  Box box;
  Baseline base;
  double height = 1;
  bool lone = false;  // one word of one or two symbols
};

std::string pathOf(const Piece& p) {
  return "blocks[" + std::to_string(p.block) + "].lines[" + std::to_string(p.line) + "]";
}

std::optional<Piece> pieceOf(const RecognizedLine& line, size_t block, size_t index) {
  Piece p{block, index, {}, {}, {}, 1, false};
  std::optional<Box> box;
  for (const RecognizedWord& w : line.words) {
    p.words.push_back(wordBox(w));
    if (p.words.back()) enclose(box, *p.words.back());
  }
  if (!box) return std::nullopt;
  p.box = *box;
  p.base = line.baseline.value_or(Baseline{static_cast<double>(box->left),
                                           static_cast<double>(box->bottom), 0});
  p.height = line.letterHeight > 0 ? line.letterHeight : box->bottom - box->top + 1;
  p.lone = line.words.size() == 1 && line.words[0].symbols.size() <= 2;
  return p;
}

// A word of a piece in the reading order of a joined line.
struct PlacedWord {
  size_t piece;  // index into the pieces
  size_t word;   // index into the piece's line
  Box box;
};

// The boxed words of the pieces `of`, left to right (page order on ties).
std::vector<PlacedWord> placedWords(const std::vector<Piece>& pieces,
                                    const std::vector<size_t>& of) {
  std::vector<PlacedWord> out;
  for (size_t p : of) {
    for (size_t w = 0; w < pieces[p].words.size(); ++w) {
      if (pieces[p].words[w]) out.push_back({p, w, *pieces[p].words[w]});
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const PlacedWord& a, const PlacedWord& b) {
    return a.box.left < b.box.left;
  });
  return out;
}

int gapBetween(const Box& left, const Box& right) { return right.left - left.right - 1; }

bool covers(const Box& a, const Box& b) {
  const int overlap = std::min(a.right, b.right) - std::max(a.left, b.left) + 1;
  const int narrower = std::min(a.right - a.left, b.right - b.left) + 1;
  return overlap > kCoverShare * narrower;
}

class Joiner {
 public:
  explicit Joiner(const RecognizedPage& page) {
    for (size_t b = 0; b < page.blocks.size(); ++b) {
      for (size_t l = 0; l < page.blocks[b].lines.size(); ++l) {
        if (std::optional<Piece> p = pieceOf(page.blocks[b].lines[l], b, l)) {
          pieces_.push_back(std::move(*p));
        }
      }
    }
    parent_.resize(pieces_.size());
    std::iota(parent_.begin(), parent_.end(), 0);
  }

  // The groups of pieces of one printed line, each of two or more pieces.
  std::vector<std::vector<size_t>> groups() {
    for (size_t i = 0; i < pieces_.size(); ++i) {
      for (size_t j = i + 1; j < pieces_.size(); ++j) {
        if (find(i) != find(j) && onePrintedLine(i, j)) parent_[find(j)] = find(i);
      }
    }
    std::vector<std::vector<size_t>> byRoot(pieces_.size());
    for (size_t i = 0; i < pieces_.size(); ++i) byRoot[find(i)].push_back(i);
    std::vector<std::vector<size_t>> out;
    for (auto& g : byRoot) {
      if (g.size() > 1) out.push_back(std::move(g));
    }
    return out;
  }

  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  size_t find(size_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }

  bool onePrintedLine(size_t i, size_t j) const {
    const Piece& a = pieces_[i];
    const Piece& b = pieces_[j];
    const double h = std::min(a.height, b.height);
    if (std::max(a.height, b.height) > kHeightRatio * h) return false;
    if (a.box.bottom < b.box.top || b.box.bottom < a.box.top) return false;
    const double meet = std::max(a.box.left, b.box.left);
    if (std::abs(a.base.at(meet) - b.base.at(meet)) > kBaselineHeights * h) return false;
    const std::vector<PlacedWord> words = placedWords(pieces_, {i, j});
    for (const auto& x : words) {
      for (const auto& y : words) {
        if (x.piece < y.piece && covers(x.box, y.box)) return false;
      }
    }
    for (size_t k = 0; k + 1 < words.size(); ++k) {
      const PlacedWord& left = words[k];
      const PlacedWord& right = words[k + 1];
      if (left.piece == right.piece) continue;
      const int gap = gapBetween(left.box, right.box);
      if (gap < 0 || gap > kJoinGapHeights * h) continue;
      if (gap >= kTouchHeights * h && right.word == 0 && inColumn(right.piece, i, j)) continue;
      return true;
    }
    return false;
  }

  // Whether piece `p`'s left edge lines up with another line's, one not
  // among the pieces i and j.
  bool inColumn(size_t p, size_t i, size_t j) const {
    const Piece& piece = pieces_[p];
    const double tolerance =
        std::max<double>(kAlignMinPixels, kAlignHeights * piece.height);
    for (size_t k = 0; k < pieces_.size(); ++k) {
      if (k == i || k == j) continue;
      if (std::abs(pieces_[k].box.left - piece.box.left) <= tolerance) return true;
    }
    return false;
  }

  std::vector<Piece> pieces_;
  std::vector<size_t> parent_;
};

std::string textOf(const RecognizedLine& line) {
  std::string text;
  for (const RecognizedWord& w : line.words) text += (text.empty() ? "" : " ") + textOf(w);
  return text;
}

// The line that the pieces `group` make, their words in reading order.
RecognizedLine joined(const RecognizedPage& page, const std::vector<Piece>& pieces,
                      const std::vector<size_t>& group, size_t first) {
  const RecognizedLine& start = page.blocks[pieces[first].block].lines[pieces[first].line];
  RecognizedLine out;
  out.baseline = start.baseline;
  out.letterHeight = start.letterHeight;
  for (size_t p : group) {
    const std::optional<Box>& box = page.blocks[pieces[p].block].lines[pieces[p].line].box;
    if (box) enclose(out.box, *box);
  }
  const std::vector<PlacedWord> words = placedWords(pieces, group);
  for (size_t k = 0; k < words.size(); ++k) {
    const PlacedWord& w = words[k];
    const RecognizedWord& word = page.blocks[pieces[w.piece].block].lines[pieces[w.piece].line]
                                     .words[w.word];
    if (k > 0 && words[k - 1].piece != w.piece) {
      const PlacedWord& before = words[k - 1];
      const double h = std::min(pieces[before.piece].height, pieces[w.piece].height);
      const bool touch = gapBetween(before.box, w.box) < kTouchHeights * h &&
                         !pieces[before.piece].lone;
      if (touch) {
        auto& symbols = out.words.back().symbols;
        symbols.insert(symbols.end(), word.symbols.begin(), word.symbols.end());
        continue;
      }
    }
    out.words.push_back(word);
  }
  return out;
}

}  // namespace

RecognizedPage joinLinePieces(RecognizedPage page) {
  // A page of more lines than a card holds is refused later; the pairs of
  // so many lines are not worth comparing.
  if (lineCount(page) > static_cast<size_t>(kArenaNodes)) return page;
  Joiner joiner(page);
  const std::vector<std::vector<size_t>> groups = joiner.groups();
  if (groups.empty()) return page;
  const std::vector<Piece>& pieces = joiner.pieces();
  // Each group's line replaces its leftmost piece; the other pieces go.
  std::vector<std::vector<std::optional<RecognizedLine>>> lines(page.blocks.size());
  for (size_t b = 0; b < page.blocks.size(); ++b) {
    for (const RecognizedLine& l : page.blocks[b].lines) lines[b].push_back(l);
  }
  for (const std::vector<size_t>& group : groups) {
    const size_t first = *std::min_element(group.begin(), group.end(), [&](size_t x, size_t y) {
      return pieces[x].box.left < pieces[y].box.left;
    });
    for (size_t p : group) {
      if (p == first) continue;
      const RecognizedLine& piece = page.blocks[pieces[p].block].lines[pieces[p].line];
      page.notes.push_back("joined " + pathOf(pieces[p]) + " \"" + textOf(piece) + "\" to " +
                          pathOf(pieces[first]) + " (one printed line)");
      lines[pieces[p].block][pieces[p].line].reset();
    }
    lines[pieces[first].block][pieces[first].line] = joined(page, pieces, group, first);
  }
  page.blocks.clear();
  for (size_t b = 0; b < lines.size(); ++b) {
    RecognizedBlock block;
    for (auto& l : lines[b]) {
      if (l) block.lines.push_back(std::move(*l));
    }
    if (!block.lines.empty()) page.blocks.push_back(std::move(block));
  }
  return page;
}

}  // namespace cfhost
