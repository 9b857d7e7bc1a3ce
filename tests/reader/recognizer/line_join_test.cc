// The join of a printed line's pieces on scripted hOCR pages (Tesseract's
// result takes the same way to the card): pieces on one baseline with the
// same letter height, close enough to be one line and not standing in a
// column of their own, become one line of the card, touching words one
// word; the card's notes name each join.
#include "reader/recognizer/line_join.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/reader/recognizer/hocr_blocks.h"

namespace {

using cfhost::hocrtest::block;
using cfhost::hocrtest::card;
using cfhost::hocrtest::cardLines;

// The order of the blocks does not decide the order of the words: in the first case the piece at
// 613 comes before the one at 400 and still ends up behind it. In the third, 130 and 160 fall
// between 80 and 400, so the piece is set into the middle of the line. "Sales" stays apart from
// "Analyst" because "Marketing" starts at the same 130 on the line below.
TEST(LineJoin, JoinsThePiecesOfOnePrintedLineOnly) {
  struct Case {
    const char* what;
    std::string body;
    const char* lines;
  } cases[] = {
      {"a piece right after the line, in another block, touching it: one word",
       block(300, {{"istics.net.au", 613}}) + block(300, {{"o.kelly@kookaburralos", 400}}),
       "o.kelly@kookaburralosistics.net.au"},
      {"a piece a blank's width after the line",
       block(40, {{"Karntner", 40}, {"Strasse", 130}, {"45", 210}}) +
           block(40, {{"1200", 248}, {"Wien", 295}}),
       "Karntner Strasse 45 1200 Wien"},
      {"a piece inside the line's gap: the words in reading order",
       block(40, {{"Tel", 40}, {"+45", 80}, {"33", 400}}) + block(40, {{"74", 130}, {"63", 160}}),
       "Tel +45 74 63 33"},
      {"a company and a name side by side, two letter heights apart",
       block(40, {{"Atlantic", 40}, {"Limited", 130}}) + block(40, {{"Conor", 245}}),
       "Atlantic Limited | Conor"},
      {"the next printed line: another baseline",
       block(40, {{"Rua", 40}}) + block(52, {{"247", 75}}), "Rua | 247"},
      {"a larger letter height: another line of print",
       block(40, {{"Anna", 40}}) + block(30, {{"Neri", 95}}, 0, 30), "Anna | Neri"},
      {"a piece after a blank, at the left edge of another line: a column",
       block(40, {{"Analyst", 40}}) + block(40, {{"Sales", 130}}) + block(70, {{"Marketing", 130}}),
       "Analyst | Sales | Marketing"},
      {"an icon before the line's text keeps its blank, a digit after it touches",
       block(40, {{"@", 40}}) + block(40, {{"ul.", 52}, {"164/43", 100}}) +
           block(40, {{"2", 161}}),
       "@ ul. 164/432"},
      {"a piece overlapping the line's last word: two readings, not one line",
       block(40, {{"Financiele", 40}}) + block(40, {{"Administratie", 130}}),
       "Financiele | Administratie"},
      {"a baseline the recognizer lowered within a third of the letter height",
       block(40, {{"Juli", 40}}) + block(40, {{"a", 82}, {"Fischer", 102}}, -5),
       "Julia Fischer"},
  };
  // The case's description is printed on a mismatch, since the lines alone do not tell which rule
  // failed.
  for (const Case& c : cases) EXPECT_EQ(cardLines(c.body), c.lines) << c.what;
}

// The pieces are joined before the line is split, and the notes keep that order. The join empties
// the first block, so the line called blocks[1].lines[0] in the first note is blocks[0].lines[0]
// in the second. The address at 400 stands over the one in the line below, which makes 400 the
// edge of a column and parts it from "T 02".
TEST(LineJoin, NamesEachJoinAndSplitInTheCardsNotes) {
  const cfhost::Card c =
      card(block(300, {{"istics.net.au", 613}}) +
           block(300, {{"T", 40}, {"02", 60}, {"o.kelly@kookaburralos", 400}}) +
           block(330, {{"www.kookaburra.au", 400}}));
  ASSERT_EQ(c.notes.size(), 2u);
  EXPECT_EQ(c.notes[0],
            "joined blocks[0].lines[0] \"istics.net.au\" to blocks[1].lines[0] (one printed line)");
  EXPECT_EQ(c.notes[1],
            "split blocks[0].lines[0] into \"T 02\" | \"o.kelly@kookaburralosistics.net.au\" at a "
            "column gap");
}

// Without boxes there is no baseline, height or gap to compare, so both blocks must come back
// separate and without a note.
TEST(LineJoin, LeavesLinesWithoutBoxesAsTheyAre) {
  cfhost::RecognizedPage page;
  page.width = 100;
  page.height = 100;
  page.blocks.resize(2);
  page.blocks[0].lines.resize(1);
  // The braces nest as the word, its list of symbols and the one symbol with its text and box.
  page.blocks[0].lines[0].words.push_back({{{"a", std::nullopt}}});
  page.blocks[1].lines.resize(1);
  page.blocks[1].lines[0].words.push_back({{{"b", std::nullopt}}});
  const cfhost::RecognizedPage out = cfhost::joinLinePieces(page);
  ASSERT_EQ(out.blocks.size(), 2u);
  EXPECT_TRUE(out.notes.empty());
}

}  // namespace
