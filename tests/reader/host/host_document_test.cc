// The host document: a card built in code, not by a reader, must still
// load within the arena or be refused.
#include "reader/host/host_document.h"

#include <gtest/gtest.h>

#include "reader/card/card_reader.h"
#include "reader/card/code_page.h"

namespace {

cfhost::Card blocksOfOneLine(int blocks, const std::string& text) {
  cfhost::Card card;
  for (int i = 0; i < blocks; ++i) {
    cfhost::CardLine line;
    line.text = line.bytes = text;
    line.box = cfhost::Box{0, 0, 9, 9};
    card.blocks.push_back(cfhost::CardBlock{0, {line}});
  }
  return card;
}

TEST(HostDocument, RefusesCardsBeyondTheArenaAndStaysEmpty) {
  cfhost::HostDocument doc;
  // 2730 blocks of one line of one character: 8190 nodes.
  doc.load(blocksOfOneLine(2730, "a"));
  EXPECT_EQ(doc.tree()->nodeCount, 8190);
  EXPECT_EQ(doc.lines().size(), 2730u);
  // Blocks alone, or lines, past 8192 nodes.
  cfhost::Card empty;
  empty.blocks.resize(8193);
  for (const cfhost::Card& card : {empty, blocksOfOneLine(2731, "a")}) {
    EXPECT_THROW(doc.load(card), cfhost::CardError);
    EXPECT_EQ(doc.tree()->nodeCount, 0);
    EXPECT_TRUE(doc.lines().empty());
  }
}

TEST(HostDocument, GivesCharactersTheCardLeavesOutNoBox) {
  cfhost::HostDocument doc;
  cfhost::Card card = blocksOfOneLine(1, "ab");
  card.blocks[0].lines[0].chars = {cfhost::CardChar{cfhost::Box{0, 0, 4, 9}, false}};
  doc.load(card);
  const LayoutNode* first = doc.lines().at(0)->firstChild;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->recognised, 0);
  EXPECT_EQ(first->right, 4);
  ASSERT_NE(first->next, nullptr);
  EXPECT_EQ(first->next->left, -1);
  EXPECT_EQ(first->next->recognised, 1);
  EXPECT_EQ(cfhost::HostDocument::text(doc.lines()[0]), "ab");
}

// The kept UTF-8 text follows the line's characters: a character the
// library corrects, a line it cuts short, another code page, the next
// card's line of the same id, shorter or longer.
TEST(HostDocument, KeepsALinesUtf8TextOnlyWhileItsCharactersStay) {
  cfhost::CodePages pages;
  cfhost::CodePage& western = pages.get(1252);
  cfhost::CodePage& central = pages.get(1250);
  cfhost::HostDocument doc;
  doc.load(blocksOfOneLine(2, "Caf\xA5"));
  LayoutNode* line = doc.lines()[0];
  const std::string& kept = doc.utf8Text(line, western);
  EXPECT_EQ(kept, "Caf\xC2\xA5");  // yen sign
  EXPECT_EQ(&doc.utf8Text(line, western), &kept);  // the same text while the line stays
  EXPECT_EQ(doc.utf8Text(doc.lines()[1], western), "Caf\xC2\xA5");
  EXPECT_EQ(kept, "Caf\xC2\xA5");  // another line's text leaves it as it was
  EXPECT_EQ(doc.utf8Text(line, central), "Caf\xC4\x84");  // A with ogonek
  EXPECT_EQ(doc.utf8Text(doc.lines()[1], western), "Caf\xC2\xA5");
  line->firstChild->code = 'K';
  EXPECT_EQ(doc.utf8Text(line, central), "Kaf\xC4\x84");
  line->firstChild->next->next->next = nullptr;  // cut after "Kaf"
  EXPECT_EQ(doc.utf8Text(line, central), "Kaf");
  for (const std::string& text : {"Ka", "Kafe", "Kafe"}) {
    doc.load(blocksOfOneLine(1, text));
    EXPECT_EQ(doc.utf8Text(doc.lines()[0], central), text);
  }
}

}  // namespace
