// The image preparation before recognition: which images are scaled up, that
// a card in perspective is cut from its table and nothing else is, that
// uneven light is evened out without losing the text (and is not taken for a
// card's edge), that a skewed card is straightened, and that a small,
// unevenly lit photograph of an example card reads through the scanner.
#include "reader/recognizer/image_cleanup.h"

#include <leptonica/allheaders.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "reader/recognizer/page_to_card.h"
#include "reader/recognizer/scanner.h"

namespace {

using cfhost::CleanupSteps;
using cfhost::PixPtr;

PixPtr gray(int width, int height, int value) {
  PixPtr pix(pixCreate(width, height, 8));
  pixSetAllGray(pix.get(), value);
  return pix;
}

// Dark bars like lines of text, 12 pixels high every 40 pixels.
void drawBars(Pix* pix) {
  for (int y = 40; y + 12 < pixGetHeight(pix); y += 40) {
    pixRasterop(pix, 60, y, pixGetWidth(pix) - 120, 12, PIX_SET, nullptr, 0, 0);
  }
}

// Light falling off from left to right, to `darkest` of full brightness.
void shade(Pix* pix, double darkest) {
  const int w = pixGetWidth(pix), h = pixGetHeight(pix);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      l_uint32 v = 0;
      pixGetPixel(pix, x, y, &v);
      const double light = 1.0 - (1.0 - darkest) * x / (w - 1);
      pixSetPixel(pix, x, y, static_cast<l_uint32>(v * light));
    }
  }
}

int at(Pix* pix, int x, int y) {
  l_uint32 v = 0;
  pixGetPixel(pix, x, y, &v);
  return static_cast<int>(v);
}

TEST(ImageCleanup, ScalesUpOnlyImagesBelowTheReadingResolution) {
  struct Case {
    int width, height, longSide;
  } cases[] = {
      {600, 400, cfhost::kTargetSide},             // a card at about 170 dpi
      {400, 700, cfhost::kTargetSide},             // upright
      {cfhost::kSmallSide - 1, 300, cfhost::kTargetSide},
      {1050, 600, 1050},                           // 300 dpi: as it is
      {2400, 1400, 2400},                          // never scaled down
  };
  for (const Case& c : cases) {
    PixPtr pix = gray(c.width, c.height, 255);
    CleanupSteps only;
    only.perspective = only.normalize = only.deskew = false;
    PixPtr out = cfhost::cleanImage(pix.get(), only);
    EXPECT_EQ(std::max(pixGetWidth(out.get()), pixGetHeight(out.get())), c.longSide)
        << c.width << " x " << c.height;
    EXPECT_EQ(pixGetDepth(out.get()), 8);
  }
}

TEST(ImageCleanup, PreparesImagesOfAnyShape) {
  // Thin, tiny and single-colour images are prepared as far as each step
  // can go, never refused.
  struct Case {
    int width, height, depth;
  } cases[] = {{1, 1, 8}, {3000, 4, 8}, {4, 3000, 8}, {1200, 30, 32}, {999, 1, 1}, {50, 50, 32}};
  for (const Case& c : cases) {
    PixPtr pix(pixCreate(c.width, c.height, c.depth));
    PixPtr out = cfhost::cleanImage(pix.get());
    ASSERT_TRUE(out) << c.width << " x " << c.height;
    EXPECT_EQ(pixGetDepth(out.get()), 8);
  }
}

TEST(ImageCleanup, EvensOutUnevenLightAndKeepsTheTextDark) {
  PixPtr pix = gray(1200, 500, 235);
  PixPtr bars(pixCreate(1200, 500, 1));
  drawBars(bars.get());
  pixPaintThroughMask(pix.get(), bars.get(), 0, 0, 20);
  shade(pix.get(), 0.45);
  // Paper on the right darker than mid-gray.
  ASSERT_LT(at(pix.get(), 1190, 20), 120);
  PixPtr out = cfhost::cleanImage(pix.get());
  for (int x : {30, 600, 1170}) {
    EXPECT_GT(at(out.get(), x, 20), 200) << "ground at x " << x;
  }
  for (int x : {100, 600, 1100}) {
    EXPECT_LT(at(out.get(), x, 46), 90) << "bar at x " << x;
  }
}

TEST(ImageCleanup, StraightensASkewedCard) {
  PixPtr bars(pixCreate(1200, 700, 1));
  drawBars(bars.get());
  PixPtr page(pixConvert1To8(nullptr, bars.get(), 255, 0));
  PixPtr skewed(pixRotate(page.get(), 3.0f * 3.14159265f / 180.0f, L_ROTATE_AREA_MAP,
                          L_BRING_IN_WHITE, 0, 0));
  auto skewOf = [](Pix* p) {
    PixPtr binary(pixConvertTo1(p, 128));
    l_float32 angle = 0, confidence = 0;
    pixFindSkew(binary.get(), &angle, &confidence);
    return angle;
  };
  ASSERT_GT(std::fabs(skewOf(skewed.get())), 2.0f);
  PixPtr out = cfhost::cleanImage(skewed.get());
  EXPECT_LT(std::fabs(skewOf(out.get())), 0.5f);
}

// A light card of 1000 x 600 pixels with bars of print, on a darker table,
// seen in perspective (its corners moved by up to 60 pixels).
PixPtr cardOnTable(int table) {
  PixPtr flat = gray(1200, 800, table);
  PixPtr paper = gray(1000, 600, 235);
  PixPtr bars(pixCreate(1000, 600, 1));
  drawBars(bars.get());
  pixPaintThroughMask(paper.get(), bars.get(), 0, 0, 30);
  pixRasterop(flat.get(), 100, 100, 1000, 600, PIX_SRC, paper.get(), 0, 0);
  const float flatCorners[4][2] = {{100, 100}, {1100, 100}, {1100, 700}, {100, 700}};
  const float seen[4][2] = {{160, 130}, {1080, 90}, {1130, 720}, {110, 660}};
  Pta* from = ptaCreate(4);
  Pta* to = ptaCreate(4);
  for (int i = 0; i < 4; ++i) {
    ptaAddPt(from, flatCorners[i][0], flatCorners[i][1]);
    ptaAddPt(to, seen[i][0], seen[i][1]);
  }
  PixPtr photo(pixProjectivePtaGray(flat.get(), to, from, static_cast<l_uint8>(table)));
  ptaDestroy(&from);
  ptaDestroy(&to);
  return photo;
}

TEST(ImageCleanup, CutsACardSeenInPerspectiveFromItsTable) {
  CleanupSteps only;
  only.scale = only.normalize = only.deskew = false;
  // On a dark table: the card alone, upright, about its own size.
  PixPtr photo = cardOnTable(70);
  PixPtr card = cfhost::cleanImage(photo.get(), only);
  EXPECT_NEAR(pixGetWidth(card.get()), 1000, 60);
  EXPECT_NEAR(pixGetHeight(card.get()), 600, 60);
  for (auto [x, y] : {std::pair{4, 4}, {pixGetWidth(card.get()) - 5, 4},
                      {4, pixGetHeight(card.get()) - 5},
                      {pixGetWidth(card.get()) - 5, pixGetHeight(card.get()) - 5}}) {
    EXPECT_GT(at(card.get(), x, y), 180) << "corner " << x << "," << y << " is table";
  }
  // A table as light as the paper shows no card: the image stays whole.
  PixPtr pale = cardOnTable(230);
  PixPtr same = cfhost::cleanImage(pale.get(), only);
  EXPECT_EQ(pixGetWidth(same.get()), 1200);
  EXPECT_EQ(pixGetHeight(same.get()), 800);
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The example card as a poor photograph: at 55 % (about 165 dpi) and lit
// down to a fifth on its right.
TEST(ImageCleanup, ASmallUnevenlyLitCardReadsThroughTheScanner) {
  const std::string file = slurp(std::string(CARDFIELDS_IMAGES) + "/us-northwind-analytics.png");
  PixPtr decoded(pixReadMem(reinterpret_cast<const l_uint8*>(file.data()), file.size()));
  ASSERT_TRUE(decoded);
  PixPtr small(pixScale(decoded.get(), 0.55f, 0.55f));
  PixPtr photo(pixConvertTo8(small.get(), 0));
  shade(photo.get(), 0.2);
  l_uint8* data = nullptr;
  size_t size = 0;
  ASSERT_EQ(pixWriteMem(&data, &size, photo.get(), IFF_PNG), 0);
  const std::string bytes(reinterpret_cast<char*>(data), size);
  lept_free(data);

  std::string error;
  auto scanner = cfhost::Scanner::start({"eng"}, &error);
  ASSERT_TRUE(scanner) << error;
  const cfhost::RecognizedPage page = scanner->scan(bytes);
  EXPECT_EQ(page.width, cfhost::kTargetSide);
  const cfhost::Card card = cfhost::cardFromPage(page, cfhost::CardSettings{});
  std::string text;
  for (const auto& b : card.blocks) {
    for (const auto& l : b.lines) text += l.text + "\n";
  }
  EXPECT_NE(text.find("Northwind Analytics"), std::string::npos) << text;
  EXPECT_NE(text.find("northwind"), std::string::npos) << text;
}

}  // namespace
