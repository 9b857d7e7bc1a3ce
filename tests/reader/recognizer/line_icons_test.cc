// The icons before contact lines on scripted hOCR pages: a short first
// word after which the text starts a wide gap later, standing in a column
// of such words of which one at least was read as a glyph, is dropped;
// labels and lone words stay.
#include "reader/recognizer/line_icons.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/reader/recognizer/hocr_blocks.h"

namespace {

using cfhost::hocrtest::block;
using cfhost::hocrtest::card;
using cfhost::hocrtest::cardLines;

// Each case is a page of words with their left edges, and the lines expected on the card, parted
// by " | ". In the first case the icons start at 40, 40 and 41 and the texts at 70, 70 and 71, so
// a pixel's difference still makes a column; the "e" goes because its neighbours are glyphs. The
// later cases each take away one condition: the glyph, the second line, the common left edge of
// the texts (70 against 110) or the wide gap (text at 60 instead of 70).
TEST(LineIcons, DropsAColumnOfIconsBeforeAColumnOfText) {
  struct Case {
    const char* what;
    std::string body;
    const char* lines;
  } cases[] = {
      {"icons read as glyphs and as a letter, the text after them aligned",
       block(40, {{"@", 40}, {"M", 70}, {"0676", 90}}) +
           block(70, {{"e", 40}, {"1330", 70}, {"Wien", 120}}) +
           block(100, {{"©", 41}, {"office@inn.at", 71}}),
       "M 0676 | 1330 Wien | office@inn.at"},
      {"an icon the recognizer put in a block of its own",
       block(40, {{"@", 40}}) + block(40, {{"M", 70}, {"0676", 90}}) +
           block(70, {{"©", 40}, {"1330", 70}, {"Wien", 120}}),
       "M 0676 | 1330 Wien"},
      {"a column of letters alone: labels",
       block(40, {{"T", 40}, {"0676", 70}}) + block(70, {{"F", 40}, {"0677", 70}}),
       "T 0676 | F 0677"},
      {"a label with a colon stays in a column of icons",
       block(40, {{"M:", 40}, {"0676", 70}, {"55", 120}}) +
           block(70, {{"@", 40}, {"office@inn.at", 70}}) +
           block(100, {{"©", 40}, {"1330", 70}, {"Wien", 120}}),
       "M: 0676 55 | office@inn.at | 1330 Wien"},
      {"one line alone is no column",
       block(40, {{"@", 40}, {"1330", 70}, {"Wien", 120}}) + block(70, {{"Anna", 40}}),
       "@ 1330 Wien | Anna"},
      {"the text after the icons does not line up",
       block(40, {{"@", 40}, {"1330", 70}, {"Wien", 120}}) +
           block(70, {{"©", 40}, {"4020", 110}, {"Linz", 160}}),
       "@ 1330 Wien | © 4020 Linz"},
      {"an ordinary word gap after the first word",
       block(40, {{"@", 40}, {"1330", 60}, {"Wien", 110}}) +
           block(70, {{"©", 40}, {"4020", 60}, {"Linz", 110}}),
       "@ 1330 Wien | © 4020 Linz"},
  };
  for (const Case& c : cases) EXPECT_EQ(cardLines(c.body), c.lines) << c.what;
}

TEST(LineIcons, NamesEachIconDroppedInTheCardsNotes) {
  const cfhost::Card c = card(block(40, {{"@", 40}, {"M", 70}, {"0676", 90}}) +
                              block(70, {{"©", 40}, {"1330", 70}, {"Wien", 120}}));
  // The size is asserted first, since the lines after it index the notes.
  ASSERT_EQ(c.notes.size(), 2u);
  EXPECT_EQ(c.notes[0], "dropped the icon \"@\" before blocks[0].lines[0]");
  EXPECT_EQ(c.notes[1], "dropped the icon \"©\" before blocks[1].lines[0]");
}

// Builds the page by hand and calls dropLineIcons directly, to put in words that have no place on
// the page.
TEST(LineIcons, PassesOverWordsWithoutSymbolsOrBoxes) {
  cfhost::RecognizedPage page;
  page.width = page.height = 100;
  page.blocks.resize(1);
  // Two lines with their boxed words both starting at 50 would line up as a column of text; the
  // "@" before them has no box, so its gap to the text cannot be measured and it must stay.
  for (int top : {10, 40}) {
    cfhost::RecognizedLine line;
    line.words.resize(3);  // an empty word, an unboxed one, a boxed one
    line.words[1].symbols.push_back({"@", std::nullopt});
    const int16_t t = static_cast<int16_t>(top);
    // Braces do not allow an int to be narrowed silently, and t + 20 is an int again, hence the
    // second cast.
    line.words[2].symbols.push_back({"x", cfhost::Box{50, t, 60, static_cast<int16_t>(t + 20)}});
    page.blocks[0].lines.push_back(line);
  }
  const cfhost::RecognizedPage out = cfhost::dropLineIcons(page);
  EXPECT_EQ(out.blocks[0].lines[0].words.size(), 3u);
  EXPECT_TRUE(out.notes.empty());
}

}  // namespace
