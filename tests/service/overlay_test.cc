// The overlay picture: each line's box in its field's colour, the pieces
// of a split line found and joined, the legend below the card.
#include "service/overlay.h"

#include <leptonica/allheaders.h>

#include <gtest/gtest.h>

namespace {

// Sets the four members these tests read; any other member of Line stays as its default
// construction leaves it.
cardfields::Line line(int block, const char* text, cardfields::Box box, const char* field) {
  cardfields::Line l;
  l.block = block;
  l.text = text;
  l.box = box;
  l.field = field;
  return l;
}

// A name line, and a line the finders split into "Tel: " and its number,
// on the same row.
std::vector<cardfields::Line> splitCard() {
  // The number comes before "Tel: " in the vector though it stands to its right on the card, so
  // index order and reading order differ.
  return {line(0, "Jane <Doe>", {20, 20, 200, 50}, "name"),
          line(1, "(555) 123-4567", {90, 80, 260, 100}, "tel"),
          line(1, "Tel: ", {20, 81, 70, 101}, "unassigned"),
          line(1, "jane@x.com", {20, 130, 160, 150}, "email")};
}

TEST(Overlay, FieldsMapToTheirLegendColours) {
  // A trailing digit does not change the group, while unassigned and unlisted codes fall to
  // "other", which closes the legend.
  EXPECT_EQ(cfservice::colourOfField("tel3").group, "tel");
  EXPECT_EQ(cfservice::colourOfField("title2").group, "title");
  EXPECT_EQ(cfservice::colourOfField("unassigned").group, "other");
  EXPECT_EQ(cfservice::colourOfField("code-77").group, "other");
  EXPECT_EQ(cfservice::legendColours().back().group, "other");
}

TEST(Overlay, SplitLinesAreThePiecesOfOneRowLeftToRight) {
  std::vector<cardfields::Line> lines = splitCard();
  EXPECT_EQ(cfservice::splitLines(lines), (std::vector<std::vector<size_t>>{{2, 1}}));
  // A line below, or in another block, is no piece of it.
  lines[2].block = 0;
  EXPECT_TRUE(cfservice::splitLines(lines).empty());
  lines = splitCard();
  // The top edge 101 lies just below the number's bottom edge 100, so the two rows no longer
  // overlap.
  lines[2].box = {20, 101, 70, 121};
  EXPECT_TRUE(cfservice::splitLines(lines).empty());
}

TEST(Overlay, SvgFramesEveryLineInItsColourWithTheSplitJoined) {
  const std::vector<cardfields::Line> lines = splitCard();
  const std::string svg = cfservice::overlaySvg({&lines, "a&b", {}});
  EXPECT_NE(svg.find("<title>a&amp;b: fields</title>"), std::string::npos);
  // Box edges are inclusive, so the width is 200 - 20 + 1 = 181 and the height 50 - 20 + 1 = 31.
  EXPECT_NE(svg.find("data-field=\"name\" x=\"20\" y=\"20\" width=\"181\" height=\"31\" "
                     "stroke=\"#d62728\"><title>name: Jane &lt;Doe&gt;</title>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("data-field=\"tel\" x=\"90\""), std::string::npos);
  EXPECT_NE(svg.find("class=\"split\""), std::string::npos);
  // The joint runs from the right edge of one piece to the left edge of the next, at each one's
  // middle: (81 + 101) / 2 = 91 and (80 + 100) / 2 = 90.
  EXPECT_NE(svg.find("<line x1=\"70\" y1=\"91\" x2=\"90\" y2=\"90\"/>"), std::string::npos) << svg;
  for (const cfservice::FieldColour& c : cfservice::legendColours()) {
    EXPECT_NE(svg.find(">" + std::string(c.group) + "</text>"), std::string::npos) << c.group;
  }
  EXPECT_EQ(svg.find("<image"), std::string::npos) << "no image, a white page";
}

TEST(Overlay, PngDrawsTheBoxesOnTheCardAboveTheLegend) {
  const std::vector<cardfields::Line> lines = splitCard();
  // A grey 400 by 200 card as the image.
  PIX* card = pixCreate(400, 200, 32);
  // Leptonica keeps red, green and blue in the top three bytes of a 32-bit pixel, so this is grey
  // 0xc0.
  pixSetAllArbitrary(card, 0xc0c0c000);
  l_uint8* data = nullptr;
  size_t size = 0;
  ASSERT_EQ(pixWriteMem(&data, &size, card, IFF_PNG), 0);
  pixDestroy(&card);
  const std::string image(reinterpret_cast<char*>(data), size);
  lept_free(data);

  const std::string png = cfservice::overlayPng({&lines, "", image});
  PIX* pix = pixReadMem(reinterpret_cast<const l_uint8*>(png.data()), png.size());
  ASSERT_NE(pix, nullptr);
  EXPECT_EQ(pixGetWidth(pix), 400);
  EXPECT_GT(pixGetHeight(pix), 200) << "the legend below";
  auto rgb = [pix](int x, int y) {
    l_int32 red = 0, green = 0, blue = 0;
    pixGetRGBPixel(pix, x, y, &red, &green, &blue);
    return std::array<int, 3>{red, green, blue};
  };
  EXPECT_EQ(rgb(100, 20), (std::array<int, 3>{0xd6, 0x27, 0x28})) << "the name's top edge";
  EXPECT_EQ(rgb(150, 80), (std::array<int, 3>{0x1f, 0x77, 0xb4})) << "the number's top edge";
  // This point is right of and below all four boxes, so the card's grey must show through
  // unchanged.
  EXPECT_EQ(rgb(300, 170), (std::array<int, 3>{0xc0, 0xc0, 0xc0})) << "the card itself";
  pixDestroy(&pix);

  EXPECT_THROW(cfservice::overlayPng({&lines, "", "not an image"}), std::runtime_error);
}

}  // namespace
