// The overlay picture: each line's box in its field's colour, the pieces
// of a split line found and joined, the legend below the card.
#include "service/overlay.h"

#include <leptonica/allheaders.h>

#include <gtest/gtest.h>

#include "cardfields/cardfields.h"

namespace {

cfhost::OutLine line(int block, const char* text, cfhost::Box box, uint16_t code) {
  cfhost::OutLine l;
  l.block = block;
  l.text = text;
  l.box = box;
  l.code = code;
  return l;
}

// A name line, and a line the finders split into "Tel: " and its number,
// on the same row.
cfhost::CardResult splitCard() {
  cfhost::CardResult r;
  r.id = "a&b";
  r.lines = {line(0, "Jane <Doe>", {20, 20, 200, 50}, FIELD_NAME),
             line(1, "(555) 123-4567", {90, 80, 260, 100}, FIELD_TEL),
             line(1, "Tel: ", {20, 81, 70, 101}, FIELD_UNASSIGNED),
             line(1, "jane@x.com", {20, 130, 160, 150}, FIELD_EMAIL)};
  return r;
}

TEST(Overlay, FieldsMapToTheirLegendColours) {
  EXPECT_EQ(cfservice::colourOfField("tel3").group, "tel");
  EXPECT_EQ(cfservice::colourOfField("title2").group, "title");
  EXPECT_EQ(cfservice::colourOfField("unassigned").group, "other");
  EXPECT_EQ(cfservice::colourOfField("code-77").group, "other");
  EXPECT_EQ(cfservice::legendColours().back().group, "other");
}

TEST(Overlay, SplitLinesAreThePiecesOfOneRowLeftToRight) {
  cfhost::CardResult r = splitCard();
  EXPECT_EQ(cfservice::splitLines(r), (std::vector<std::vector<size_t>>{{2, 1}}));
  // A line below, or in another block, is no piece of it.
  r.lines[2].block = 0;
  EXPECT_TRUE(cfservice::splitLines(r).empty());
  r = splitCard();
  r.lines[2].box = {20, 101, 70, 121};
  EXPECT_TRUE(cfservice::splitLines(r).empty());
}

TEST(Overlay, SvgFramesEveryLineInItsColourWithTheSplitJoined) {
  const cfhost::CardResult r = splitCard();
  const std::string svg = cfservice::overlaySvg({&r, {}});
  EXPECT_NE(svg.find("<title>a&amp;b: fields</title>"), std::string::npos);
  EXPECT_NE(svg.find("data-field=\"name\" x=\"20\" y=\"20\" width=\"181\" height=\"31\" "
                     "stroke=\"#d62728\"><title>name: Jane &lt;Doe&gt;</title>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("data-field=\"tel\" x=\"90\""), std::string::npos);
  EXPECT_NE(svg.find("class=\"split\""), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"70\" y1=\"91\" x2=\"90\" y2=\"90\"/>"), std::string::npos) << svg;
  for (const cfservice::FieldColour& c : cfservice::legendColours()) {
    EXPECT_NE(svg.find(">" + std::string(c.group) + "</text>"), std::string::npos) << c.group;
  }
  EXPECT_EQ(svg.find("<image"), std::string::npos) << "no image, a white page";
}

TEST(Overlay, PngDrawsTheBoxesOnTheCardAboveTheLegend) {
  const cfhost::CardResult r = splitCard();
  // A grey 400 by 200 card as the image.
  PIX* card = pixCreate(400, 200, 32);
  pixSetAllArbitrary(card, 0xc0c0c000);
  l_uint8* data = nullptr;
  size_t size = 0;
  ASSERT_EQ(pixWriteMem(&data, &size, card, IFF_PNG), 0);
  pixDestroy(&card);
  const std::string image(reinterpret_cast<char*>(data), size);
  lept_free(data);

  const std::string png = cfservice::overlayPng({&r, image});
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
  EXPECT_EQ(rgb(300, 170), (std::array<int, 3>{0xc0, 0xc0, 0xc0})) << "the card itself";
  pixDestroy(&pix);

  EXPECT_THROW(cfservice::overlayPng({&r, "not an image"}), std::runtime_error);
}

}  // namespace
