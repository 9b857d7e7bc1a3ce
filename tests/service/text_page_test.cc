// Plain text as a recognised page: lines, words, blocks and the boxes of a
// fixed pitch; text that is no card is refused with the line named.
#include "service/text_page.h"

#include <gtest/gtest.h>

#include "reader/card/card_reader.h"

namespace {

TEST(TextPage, LinesWordsAndBlocks) {
  const cfhost::RecognizedPage page =
      cfservice::pageFromText("Jane  Doe\r\nSales\n\n\n\tAcme Inc.\nTel: 1 2\n");
  ASSERT_EQ(page.blocks.size(), 2u);
  ASSERT_EQ(page.blocks[0].lines.size(), 2u);
  ASSERT_EQ(page.blocks[1].lines.size(), 2u);
  const cfhost::RecognizedLine& first = page.blocks[0].lines[0];
  ASSERT_EQ(first.words.size(), 2u);
  EXPECT_EQ(first.words[0].symbols.size(), 4u);
  EXPECT_EQ(first.words[1].symbols[0].text, "D");
  // "Doe" starts in the seventh column, after two blanks.
  const cfhost::Box d = *first.words[1].symbols[0].box;
  EXPECT_EQ(d.left, cfservice::kMargin + 6 * cfservice::kPitch);
  EXPECT_EQ(d.top, cfservice::kMargin);
  // Lines a row apart, a block a half row further.
  EXPECT_EQ(page.blocks[0].lines[1].words[0].symbols[0].box->top,
            cfservice::kMargin + cfservice::kRow);
  EXPECT_EQ(page.blocks[1].lines[0].words[0].symbols[0].box->top,
            cfservice::kMargin + 2 * cfservice::kRow + cfservice::kRow / 2);
  EXPECT_GE(page.width, cfservice::kMargin + 9 * cfservice::kPitch);
  EXPECT_GT(page.height, page.blocks[1].lines[1].words[0].symbols[0].box->bottom);
}

TEST(TextPage, CharactersOfSeveralBytesAreOneSymbol) {
  const cfhost::RecognizedPage page = cfservice::pageFromText("Weiß 北");
  const auto& words = page.blocks.at(0).lines.at(0).words;
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].symbols.size(), 4u);
  EXPECT_EQ(words[0].symbols[3].text, "ß");
  EXPECT_EQ(words[1].symbols[0].text, "北");
}

TEST(TextPage, TextThatIsNoCardIsRefused) {
  struct Case {
    std::string text, words;
  };
  for (const Case& c : std::vector<Case>{
           {"", "no printable"},
           {"\n \n\t", "no printable"},
           {"ok\nbad \xc3(\n", "line 2 is not UTF-8"},
           {"\xed\xa0", "line 1 is not UTF-8"},
           {"x" + std::string(3000, 'y'), "line 1 is too long"},
       }) {
    try {
      cfservice::pageFromText(c.text);
      ADD_FAILURE() << "accepted: " << c.text.substr(0, 20);
    } catch (const cfhost::CardError& e) {
      EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
    }
  }
  std::string tall;
  for (int i = 0; i < 1200; ++i) tall += "a\n";
  EXPECT_THROW(cfservice::pageFromText(tall), cfhost::CardError);
}

}  // namespace
