// Labels glued to their numbers: a word of one to three letters and then
// digits is cut where the symbols' boxes show a gap wider than the word's
// others; postcodes printed as one word stay whole.
#include "reader/recognizer/glued_labels.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using cfhost::Box;
using cfhost::RecognizedPage;
using cfhost::RecognizedWord;

// A word of symbols 8 pixels wide and 20 high, each `gaps[i]` pixels after
// the one before (2 when `gaps` runs out); `boxed` false leaves the second
// symbol without a box.
RecognizedWord word(const std::string& text, const std::vector<int>& gaps, bool boxed = true) {
  RecognizedWord w;
  int left = 100;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0) left += 8 + (i - 1 < gaps.size() ? gaps[i - 1] : 2);
    const Box box{static_cast<int16_t>(left), 40, static_cast<int16_t>(left + 7), 59};
    w.symbols.push_back({std::string(1, text[i]), boxed || i != 1 ? std::optional<Box>(box)
                                                                  : std::nullopt});
  }
  return w;
}

// The line's words after the split, joined by "|".
std::string splitWords(const RecognizedWord& w, double letterHeight = 20) {
  RecognizedPage page;
  page.width = page.height = 600;
  page.blocks.resize(1);
  page.blocks[0].lines.resize(1);
  page.blocks[0].lines[0].words = {w, word("55", {})};
  page.blocks[0].lines[0].letterHeight = letterHeight;
  const RecognizedPage out = cfhost::splitGluedLabels(page);
  std::string text;
  for (const RecognizedWord& x : out.blocks[0].lines[0].words) {
    if (!text.empty()) text += "|";
    for (const auto& s : x.symbols) text += s.text;
  }
  return text;
}

TEST(GluedLabels, SplitsALabelWhereTheBoxesShowABlank) {
  struct Case {
    const char* what;
    RecognizedWord word;
    const char* words;
  } cases[] = {
      {"one letter, a blank's gap before the digits", word("T0216", {6}), "T|0216|55"},
      {"two letters, lower case", word("tel58", {2, 2, 6, 1}), "tel|58|55"},
      {"a postcode: the letter as close as the digits", word("D02", {2, 2}), "D02|55"},
      {"wider, but not wider than the digits' own gaps", word("F091", {5, 4, 5}), "F091|55"},
      {"four letters are a word, not a label", word("Tel.0271", {6}), "Tel.0271|55"},
      {"letters after the digits", word("0216T", {6}), "0216T|55"},
      {"a symbol without a box", word("M0171", {6}, false), "M0171|55"},
  };
  for (const Case& c : cases) EXPECT_EQ(splitWords(c.word), c.words) << c.what;
  // The gap is measured in letter heights: 6 pixels are no blank in letters
  // 60 pixels high.
  EXPECT_EQ(splitWords(word("T0216", {6}), 60), "T0216|55");
}

TEST(GluedLabels, NamesEachSplitInThePagesNotes) {
  RecognizedPage page;
  page.width = page.height = 600;
  page.blocks.resize(1);
  page.blocks[0].lines.resize(1);
  page.blocks[0].lines[0].words = {word("55", {}), word("F091", {6})};
  const RecognizedPage out = cfhost::splitGluedLabels(page);
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_EQ(out.notes[0], "split the label \"F\" off \"F091\" in blocks[0].lines[0]");
  EXPECT_EQ(out.blocks[0].lines[0].words.size(), 3u);
}

}  // namespace
