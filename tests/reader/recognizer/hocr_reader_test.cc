// hOCR into a recognised page: blocks, lines, words and character boxes as
// recognizers write them, the page size and language, and a clear message
// for files that are not well-formed.
#include "reader/recognizer/hocr_reader.h"

#include <string>

#include <gtest/gtest.h>

#include "reader/card/card_reader.h"

namespace {

using cfhost::Box;
using cfhost::CardError;
using cfhost::RecognizedPage;

std::string doc(const std::string& body, const std::string& pageTitle = "bbox 0 0 1050 600") {
  return "<!DOCTYPE html>\n<html><head><title></title></head><body>\n"
         "<div class='ocr_page' title='" + pageTitle + "'>\n" + body + "\n</div></body></html>\n";
}

// Only a CardError is turned into text; another exception leaves the function and fails the test.
// "(no error)" matches none of the expected messages, so a file accepted by mistake shows up as a
// mismatch.
std::string errorOf(const std::string& text) {
  try {
    cfhost::readHocr(text);
  } catch (const CardError& e) {
    return e.what();
  }
  return "(no error)";
}

// The symbols of a line, as "text@left,top,right,bottom" joined by "|"
// between words.
std::string symbols(const cfhost::RecognizedLine& line) {
  // A blank follows each symbol and a further one opens the " | " between words, hence the two
  // blanks before a bar in the expected strings. A symbol without a box is given as its bare text.
  std::string out;
  for (const cfhost::RecognizedWord& w : line.words) {
    if (!out.empty()) out += " | ";
    for (const cfhost::RecognizedSymbol& s : w.symbols) {
      out += s.text;
      if (s.box) {
        out += "@" + std::to_string(s.box->left) + "," + std::to_string(s.box->top) + "," +
               std::to_string(s.box->right) + "," + std::to_string(s.box->bottom);
      }
      out += " ";
    }
  }
  return out;
}

// The boxes in the file name the edges between pixels, a Box its last pixel, so right and bottom
// come out one less: 65 52 105 96 is read as 65,52,104,95. Character references are resolved
// (&#246; is ö), and the white space between elements adds no symbols.
TEST(HocrReader, ReadsCharacterBoxesOfTheRecognizer) {
  // As Tesseract writes it with character boxes: blank text between the
  // character elements, crack coordinates.
  const RecognizedPage p = cfhost::readHocr(doc(R"(
   <div class='ocr_carea' title="bbox 65 50 886 109">
    <p class='ocr_par' lang='deu' title="bbox 65 50 886 109">
     <span class='ocr_line' title="bbox 65 50 886 109; baseline 0 -13; x_size 59">
      <span class='ocrx_word' title='bbox 65 50 150 97; x_wconf 96'>
       <span class='ocrx_cinfo' title='x_bboxes 65 52 105 96; x_conf 99.49'>N</span>
       <span class='ocrx_cinfo' title='x_bboxes 113 62 149 97; x_conf 3.1'>&#246;</span>
      </span>
      <span class='ocrx_word' title='bbox 160 50 200 97; x_wconf 96'>
       <span class='ocrx_cinfo' title='x_bboxes 160 50 200 97'>&amp;</span>
      </span>
     </span>
    </p>
   </div>)"));
  EXPECT_EQ(p.width, 1050);
  EXPECT_EQ(p.height, 600);
  EXPECT_EQ(p.language, "deu");
  ASSERT_EQ(p.blocks.size(), 1u);
  ASSERT_EQ(p.blocks[0].lines.size(), 1u);
  EXPECT_EQ(symbols(p.blocks[0].lines[0]), "N@65,52,104,95 ö@113,62,148,96  | &@160,50,199,96 ");
  EXPECT_EQ(p.blocks[0].lines[0].box, (Box{65, 50, 885, 108}));
}

TEST(HocrReader, BoxesWordsWithoutCharacterElements) {
  const RecognizedPage p = cfhost::readHocr(doc(R"(
    <span class='ocr_line' title='bbox 0 0 100 10'>
      <span class='ocrx_word' title='bbox 0 0 40 10'>abcd</span>
      <span class='ocrx_word' title='bbox 50 0 70 10; x_bboxes 50 0 60 10 60 0 70 10'>ef</span>
      <span class='ocrx_word' title='bbox 80 0 90 10; x_bboxes 80 0 90 10'>gh</span>
      <span class='ocrx_word'><em>i</em>j</span>
    </span>
    <span class='ocr_line' title='bbox 0 20 80 30'>ab  cd</span>)"));
  ASSERT_EQ(p.blocks.size(), 1u);  // lines outside blocks form one block
  ASSERT_EQ(p.blocks[0].lines.size(), 2u);
  // Even shares of the word's box; the word's own x_bboxes when there is one
  // per character; even shares when the count differs; no box without bbox.
  EXPECT_EQ(symbols(p.blocks[0].lines[0]),
            "a@0,0,9,9 b@10,0,19,9 c@20,0,29,9 d@30,0,39,9  | e@50,0,59,9 f@60,0,69,9  | "
            "g@80,0,84,9 h@85,0,89,9  | i j ");
  // A line without words: its text split at white space, the characters
  // (the spaces counted) sharing its box, 80 pixels in six.
  EXPECT_EQ(symbols(p.blocks[0].lines[1]),
            "a@0,20,12,29 b@13,20,25,29  | c@53,20,65,29 d@66,20,79,29 ");
}

// An area collects its paragraphs into one block, and a paragraph outside areas makes its own.
// Loose lines next to each other share a block, but loose3 comes after other blocks and opens a
// new one instead of joining the first. Headers, captions and floats count as lines; the word
// outside a line leaves no trace in the counts.
TEST(HocrReader, MakesBlocksOfAreasAndOfParagraphsOutsideThem) {
  const RecognizedPage p = cfhost::readHocr(doc(R"(
    <span class='ocr_line' title='bbox 0 0 9 9'>loose1</span>
    <span class='ocr_header' title='bbox 0 10 9 19'>loose2</span>
    <div class='ocr_carea'>
      <p class='ocr_par'><span class='ocr_line' title='bbox 0 20 9 29'>a1</span></p>
      <p class='ocr_par'><span class='ocr_caption' title='bbox 0 30 9 39'>a2</span></p>
    </div>
    <p class='ocr_par'><span class='ocr_textfloat' title='bbox 0 40 9 49'>p1</span></p>
    <section><span class='ocr_line' title='bbox 0 50 9 59'>loose3</span></section>
    <span class='ocrx_word' title='bbox 0 60 9 69'>outside a line</span>)"));
  ASSERT_EQ(p.blocks.size(), 4u);
  std::vector<size_t> counts;
  for (const auto& b : p.blocks) counts.push_back(b.lines.size());
  EXPECT_EQ(counts, (std::vector<size_t>{2, 2, 1, 1}));
  EXPECT_EQ(p.blocks[1].lines[1].words[0].symbols[0].text, "a");
}

TEST(HocrReader, PageSizeAndLanguageWithoutPageMembers) {
  // The page's title has no bbox, so its size is taken from the lines: the width 300 from the
  // right edge of the first, the height 80 from the bottom of the second.
  RecognizedPage p = cfhost::readHocr(
      doc("<p class='ocr_par' lang='eng'><span class='ocr_line' title='bbox 10 10 300 40'>x</span></p>"
          "<p class='ocr_par' lang='pol'><span class='ocr_line' title='bbox 10 50 200 80'>y</span></p>",
          "image card.png"));
  EXPECT_EQ(p.width, 300);
  EXPECT_EQ(p.height, 80);
  EXPECT_EQ(p.language, "pol");  // the first that is not English
  p = cfhost::readHocr("<html><body><div class='ocr_page' title='bbox 0 0 5 5'>"
                       "<span class='ocr_line' title='bbox 0 0 5 5'>z</span></div>"
                       "<div class='ocr_page' title='bbox 0 0 5 5'></div></body></html>");
  EXPECT_EQ(p.language, "");
  EXPECT_EQ(p.warnings, (std::vector<std::string>{"the file holds 2 pages; only the first is read"}));
}

TEST(HocrReader, RefusesFilesThatAreNotWellFormedHocr) {
  // Text that is not well-formed is reported in the parser's own words after the line number, so a
  // parser that words its messages differently changes these expectations.
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"<html><body>\n<div class='ocr_page'>\n<span class='ocr_line'>a</div></span>\n</body></html>",
       "malformed hOCR at line 3: Unexpected end tag : span"},
      {"<html><body><div class='ocr_page'>\xE9t\xE9</div></body></html>",
       "malformed hOCR at line 1: Input is not proper UTF-8, indicate encoding !"},
      {"<html><body><p>A &amp B</p></body></html>",
       "malformed hOCR at line 1: htmlParseEntityRef: expecting ';'"},
      {"", "malformed hOCR: no HTML document"},
      {"<html><body><p>text only</p></body></html>",
       "no element of class ocr_page: not an hOCR page"},
      {doc("<span class='ocr_line' title='bbox 0 0 10'>a</span>"),
       "line 4: bbox \" 0 0 10\": expected groups of four integers"},
      {doc("<span class='ocr_line' title='bbox 0 0 1x 10'>a</span>"),
       "line 4: bbox \" 0 0 1x 10\": expected groups of four integers"},
      {doc("<span class='ocr_line' title='bbox 0 0 40000 10'>a</span>"),
       "line 4: bbox \" 0 0 40000 10\": coordinates must be 0 to 32767"},
      {doc("<span class='ocr_line' title='bbox 0 -1 4 10'>a</span>"),
       "line 4: bbox \" 0 -1 4 10\": coordinates must be 0 to 32767"},
      {doc("<span class='ocr_line' title='bbox 9 0 4 10'>a</span>"),
       "line 4: bbox \" 9 0 4 10\": x1 and y1 must not be less than x0 and y0"},
      {doc("<span class='ocr_line' title='bbox 0 0 4 10 5 5 6 6'>a</span>"),
       "line 4: bbox: expected four integers x0 y0 x1 y1"},
      {doc("<span class='ocr_line'><span class='ocrx_word'><span class='ocrx_cinfo' "
           "title='x_bboxes 1 2 3'>a</span></span></span>"),
       "line 4: x_bboxes \" 1 2 3\": expected groups of four integers"},
      {doc("x", "bbox 0 0 99999999999 5"),
       "line 3: bbox \" 0 0 99999999999 5\": expected groups of four integers"},
      {"<?xml version='1.0' encoding='no-such-set'?>\n" + doc("x"),
       "the XML declaration names the encoding \"no-such-set\", which is not known"},
  };
  // 99999999999 is too large for an integer and is refused as a malformed group, while 40000
  // parses and fails the range check. Eight numbers make two good groups, yet a bbox takes one.
  // The value is quoted with the blank that follows its name, as in " 0 0 10".
  for (const Case& k : cases) EXPECT_EQ(errorOf(k.text), k.message) << k.text;
}

// The XML declaration's encoding is the file's, whatever quotes and
// blanks it is written with; without one the file is UTF-8.
TEST(HocrReader, ReadsTheEncodingItsXmlDeclarationNames) {
  const std::string line = "<span class='ocr_line' title='bbox 0 0 60 10'>";
  const struct {
    std::string declaration, word;
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "M\xFCller"},
      {"<?xml version='1.0' encoding = 'windows-1250' ?>", "M\xFCller"},
      {"\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>", "M\xC3\xBCller"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "M\xC3\xBCller"},
      {"<?xml version=\"1.0\"?>", "M\xC3\xBCller"},
  };
  // Byte 0xFC is ü in both ISO-8859-1 and windows-1250, so each file has to give the same UTF-8
  // text. The third has a byte order mark before the declaration.
  for (const auto& k : cases) {
    const RecognizedPage p = cfhost::readHocr(k.declaration + "\n" + doc(line + k.word + "</span>"));
    ASSERT_EQ(p.blocks.size(), 1u) << k.declaration;
    std::string text;
    for (const auto& w : p.blocks[0].lines.at(0).words) {
      for (const auto& s : w.symbols) text += s.text;
    }
    EXPECT_EQ(text, "M\xC3\xBCller") << k.declaration;
  }
}

// main, section and article are HTML5 elements, and their tags must not make the file count as
// malformed. The class and not the tag decides what an element is: a section serves as the page
// here and an article as the area.
TEST(HocrReader, AcceptsElementsUnknownToTheParser) {
  const RecognizedPage p = cfhost::readHocr(
      "<!DOCTYPE html><html><body><main><section class='ocr_page' title='bbox 0 0 9 9'>"
      "<article class='ocr_carea'><span class='ocr_line' title='bbox 0 0 9 9'>ok</span>"
      "</article></section></main></body></html>");
  ASSERT_EQ(p.blocks.size(), 1u);
  EXPECT_EQ(p.blocks[0].lines[0].words[0].symbols.size(), 2u);
}

}  // namespace

namespace {

// The baseline (its y at the line's left edge and its slope) and letter
// height of a line's title, or "none".
std::string metricsOf(const std::string& title) {
  const RecognizedPage p = cfhost::readHocr(
      doc("<span class='ocr_line' title='" + title + "'><span class='ocrx_word' "
          "title='bbox 100 50 200 70'>word</span></span>"));
  const cfhost::RecognizedLine& l = p.blocks.at(0).lines.at(0);
  std::string out = l.baseline ? std::to_string(l.baseline->x) + " " +
                                     std::to_string(l.baseline->y) + " " +
                                     std::to_string(l.baseline->slope)
                               : "none";
  return out + " / " + std::to_string(l.letterHeight);
}

TEST(HocrReader, ReadsTheBaselineAndLetterHeightOfALineAndPassesOverMalformedOnes) {
  // The baseline is counted from the bottom left corner of the line's box. 70 is the edge below
  // the last pixel row, 69; with the offset -1 the baseline passes through y 68 at x 100.
  EXPECT_EQ(metricsOf("bbox 100 50 200 70; baseline -0.016 -1; x_size 21.5"),
            "100.000000 68.000000 -0.016000 / 21.500000");
  // A baseline of three numbers and an x_size that is no number are dropped without an error,
  // unlike a malformed bbox, and leave no baseline and a height of 0.
  EXPECT_EQ(metricsOf("bbox 100 50 200 70; baseline 0 -3 1; x_size big"), "none / 0.000000");
  EXPECT_EQ(metricsOf("bbox 100 50 200 70; baseline nan 0; x_size -4"), "none / 0.000000");
  // The two values are read independently: the height is kept though the baseline is lost.
  EXPECT_EQ(metricsOf("baseline 0 -3; x_size 20"), "none / 20.000000");  // no box to stand on
}

}  // namespace
