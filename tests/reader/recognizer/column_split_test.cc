// The column split on scripted pages (hOCR, which takes the same way to the
// card as Tesseract's result): a line is cut at a gap much wider than the
// card's word spacing only when the part after it lines up with another
// line's left or right edge.
#include "reader/recognizer/column_split.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader/recognizer/hocr_reader.h"
#include "reader/recognizer/page_to_card.h"

namespace {

// A word of hOCR from `left`, 10 pixels a character, on the line at `top`.
struct Word {
  const char* text;
  int left;
};

std::string line(int top, const std::vector<Word>& words) {
  std::string out;
  int left = words.front().left, right = left;
  for (const Word& w : words) {
    right = w.left + 10 * static_cast<int>(std::string(w.text).size());
    out += "<span class='ocrx_word' title='bbox " + std::to_string(w.left) + " " +
           std::to_string(top) + " " + std::to_string(right) + " " + std::to_string(top + 20) +
           "'>" + w.text + "</span>";
  }
  return "<span class='ocr_line' title='bbox " + std::to_string(left) + " " +
         std::to_string(top) + " " + std::to_string(right) + " " + std::to_string(top + 20) +
         "'>" + out + "</span>\n";
}

std::string cardLines(const std::string& body) {
  const std::string hocr =
      "<!DOCTYPE html>\n<html><head><title></title></head><body>\n"
      "<div class='ocr_page' title='bbox 0 0 1050 600'>\n" + body + "</div></body></html>\n";
  const cfhost::Card card = cfhost::cardFromPage(cfhost::readHocr(hocr), cfhost::CardSettings{});
  std::string out;
  for (const auto& b : card.blocks) {
    for (const auto& l : b.lines) out += (out.empty() ? "" : " | ") + l.text;
  }
  return out;
}

// "Giovanni COLOMBO" at 40, "Adriatica Srl" after a wide gap at 500.
const std::string kNameAndCompany =
    line(40, {{"Giovanni", 40}, {"COLOMBO", 130}, {"Adriatica", 500}, {"Srl", 600}});

TEST(ColumnSplit, CutsALineOnlyWhereItsPartsLineUpWithColumns) {
  struct Case {
    const char* what;
    std::string body;
    const char* lines;
  } cases[] = {
      {"the company's left edge is the address column's",
       kNameAndCompany + line(70, {{"Direttore", 40}}) +
           line(70, {{"Via", 500}, {"Roma", 540}, {"1", 590}}),
       "Giovanni COLOMBO | Adriatica Srl | Direttore | Via Roma 1"},
      {"the company's right edge is a right-aligned column's",
       kNameAndCompany + line(70, {{"Milano", 572}}),
       "Giovanni COLOMBO | Adriatica Srl | Milano"},
      {"the gap is wide but nothing lines up with the company",
       kNameAndCompany + line(70, {{"Via", 700}, {"Roma", 740}}),
       "Giovanni COLOMBO Adriatica Srl | Via Roma"},
      {"a word at another line's edge after ordinary spacing",
       line(40, {{"Mario", 40}, {"Rossi", 100}, {"Bianchi", 160}}) +
           line(70, {{"Rossi", 100}}) + line(100, {{"Bianchi", 160}}),
       "Mario Rossi Bianchi | Rossi | Bianchi"},
      {"three columns on one line",
       line(40, {{"Anna", 40}, {"Neri", 90}, {"Tel.", 400}, {"02", 450}, {"Roma", 800}}) +
           line(70, {{"Fax", 400}}) + line(70, {{"Italia", 800}}),
       "Anna Neri | Tel. 02 | Roma | Fax | Italia"},
  };
  for (const Case& c : cases) EXPECT_EQ(cardLines(c.body), c.lines) << c.what;
}

TEST(ColumnSplit, APartKeepsItsWordsBoxesAndItsBlock) {
  const std::string hocr = "<html><body><div class='ocr_page' title='bbox 0 0 1050 600'>" +
                           kNameAndCompany + line(70, {{"Via", 500}}) + "</div></body></html>";
  const cfhost::RecognizedPage page = cfhost::splitColumns(cfhost::readHocr(hocr));
  ASSERT_EQ(page.blocks.size(), 1u);
  ASSERT_EQ(page.blocks[0].lines.size(), 3u);
  const cfhost::RecognizedLine& company = page.blocks[0].lines[1];
  ASSERT_EQ(company.words.size(), 2u);
  EXPECT_EQ(company.words[0].symbols.front().text, "A");
  EXPECT_EQ(company.words[0].symbols.front().box->left, 500);
  EXPECT_EQ(company.words[1].symbols.back().box->right, 629);
}

}  // namespace
