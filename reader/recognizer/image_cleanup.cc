// The image preparation, step by step with Leptonica.
#include "reader/recognizer/image_cleanup.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "reader/card/card_reader.h"

namespace cfhost {

namespace {

PixPtr checked(Pix* pix) {
  if (pix == nullptr) throw CardError("not enough memory to prepare the image");
  return PixPtr(pix);
}

// A step's result, or the image it started from when the step could not
// be taken (Leptonica refuses images too small for its tiles).
PixPtr orKept(Pix* result, PixPtr before) {
  return result != nullptr ? PixPtr(result) : std::move(before);
}

PixPtr toGray(Pix* decoded) {
  if (pixGetDepth(decoded) == 32) return checked(pixConvertRGBToLuminance(decoded));
  return checked(pixConvertTo8(decoded, 0));
}

PixPtr scaleUp(PixPtr gray) {
  const int side = std::max(pixGetWidth(gray.get()), pixGetHeight(gray.get()));
  if (side >= kSmallSide) return gray;
  const float factor = static_cast<float>(kTargetSide) / static_cast<float>(side);
  Pix* scaled = pixScaleGrayLI(gray.get(), factor, factor);
  return orKept(scaled, std::move(gray));
}

struct PixaFree {
  void operator()(Pixa* p) const { pixaDestroy(&p); }
};
struct BoxaFree {
  void operator()(Boxa* b) const { boxaDestroy(&b); }
};
struct PtaFree {
  void operator()(Pta* p) const { ptaDestroy(&p); }
};

int pixelAt(Pix* pix, int x, int y) {
  l_uint32 v = 0;
  pixGetPixel(pix, x, y, &v);
  return static_cast<int>(v);
}

// The median gray of the image's outer ring: the table the card lies on.
int borderGray(Pix* pix) {
  const int w = pixGetWidth(pix), h = pixGetHeight(pix);
  std::vector<int> ring;
  for (int x = 0; x < w; ++x) ring.insert(ring.end(), {pixelAt(pix, x, 0), pixelAt(pix, x, h - 1)});
  for (int y = 0; y < h; ++y) ring.insert(ring.end(), {pixelAt(pix, 0, y), pixelAt(pix, w - 1, y)});
  std::nth_element(ring.begin(), ring.begin() + ring.size() / 2, ring.end());
  return ring[ring.size() / 2];
}

// A connected part of an image, in its bounding box.
struct CardRegion {
  PixPtr part;  // 1 bit a pixel, the size of the box
  int x = 0, y = 0, width = 0, height = 0;
};

// The pixels that differ from the table by more than kCardContrast, gaps
// closed, as their largest connected part, when it is lighter than the
// table on average (paper, not a block of print); null otherwise.
std::optional<CardRegion> cardRegion(Pix* small) {
  const int w = pixGetWidth(small), h = pixGetHeight(small);
  const int table = borderGray(small);
  PixPtr mask = checked(pixCreate(w, h, 1));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (std::abs(pixelAt(small, x, y) - table) > kCardContrast) pixSetPixel(mask.get(), x, y, 1);
    }
  }
  PixPtr closed = checked(pixCloseBrick(nullptr, mask.get(), 9, 9));
  Pixa* parts = nullptr;
  std::unique_ptr<Boxa, BoxaFree> boxes(pixConnComp(closed.get(), &parts, 8));
  std::unique_ptr<Pixa, PixaFree> owned(parts);
  if (!boxes || !owned) return std::nullopt;
  CardRegion best;
  int bestIndex = -1;
  for (int i = 0; i < boxaGetCount(boxes.get()); ++i) {
    CardRegion r;
    boxaGetBoxGeometry(boxes.get(), i, &r.x, &r.y, &r.width, &r.height);
    if (r.width * r.height > best.width * best.height) best = std::move(r), bestIndex = i;
  }
  if (bestIndex < 0) return std::nullopt;
  best.part = checked(pixaGetPix(owned.get(), bestIndex, L_COPY));
  l_float32 mean = 0;
  if (pixGetAverageMasked(small, best.part.get(), best.x, best.y, 1, L_MEAN_ABSVAL, &mean) != 0 ||
      mean <= table) {
    return std::nullopt;
  }
  return best;
}

// The region's corners, top left first and clockwise: its extreme points
// along the two diagonals. Null unless the region looks like a card in
// perspective: at least two fifths of the image, table on every side of it
// (a region that touches the image's edge is light falling unevenly),
// filling 85 % of its bounding box, each corner within an eighth of the
// box's sides of the box's corner.
std::optional<std::array<std::array<int, 2>, 4>> cardCorners(const CardRegion& r, int w, int h) {
  if (r.width * r.height < w * h * 2 / 5) return std::nullopt;
  if (r.x < 2 || r.y < 2 || r.x + r.width > w - 2 || r.y + r.height > h - 2) return std::nullopt;
  l_int32 filled = 0;
  pixCountPixels(r.part.get(), &filled, nullptr);
  if (filled < r.width * r.height * 85 / 100) return std::nullopt;
  std::array<std::array<int, 2>, 4> c{};
  int tl = 1 << 30, tr = -(1 << 30), br = -(1 << 30), bl = 1 << 30;
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      if (pixelAt(r.part.get(), x, y) == 0) continue;
      const int X = x + r.x, Y = y + r.y;
      if (X + Y < tl) tl = X + Y, c[0] = {X, Y};
      if (X - Y > tr) tr = X - Y, c[1] = {X, Y};
      if (X + Y > br) br = X + Y, c[2] = {X, Y};
      if (X - Y < bl) bl = X - Y, c[3] = {X, Y};
    }
  }
  const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
  const int box[4][2] = {{r.x, r.y}, {right, r.y}, {right, bottom}, {r.x, bottom}};
  for (int i = 0; i < 4; ++i) {
    if (std::abs(c[i][0] - box[i][0]) > r.width / 8 ||
        std::abs(c[i][1] - box[i][1]) > r.height / 8) {
      return std::nullopt;
    }
  }
  return c;
}

// The card seen in perspective on a table of another shade, mapped to an
// upright rectangle as wide and high as its longer edges; the image as it
// was when no such card shows. The card is found on a copy of a quarter
// the size.
PixPtr straightenCard(PixPtr gray) {
  constexpr int kStep = 4;
  PixPtr small(pixScaleBySampling(gray.get(), 1.0f / kStep, 1.0f / kStep));
  if (!small) return gray;
  const int w = pixGetWidth(small.get()), h = pixGetHeight(small.get());
  if (w < 40 || h < 40) return gray;
  const std::optional<CardRegion> region = cardRegion(small.get());
  if (!region) return gray;
  const auto corners = cardCorners(*region, w, h);
  if (!corners) return gray;
  const auto& c = *corners;
  auto length = [&](int a, int b) {
    return std::hypot(double(c[a][0] - c[b][0]), double(c[a][1] - c[b][1])) * kStep;
  };
  const int outW = static_cast<int>(std::max(length(0, 1), length(3, 2)));
  const int outH = static_cast<int>(std::max(length(0, 3), length(1, 2)));
  const int fullW = pixGetWidth(gray.get()), fullH = pixGetHeight(gray.get());
  if (outW < fullW / 3 || outH < fullH / 3 || outW > fullW || outH > fullH) return gray;
  std::unique_ptr<Pta, PtaFree> from(ptaCreate(4)), to(ptaCreate(4));
  const int dest[4][2] = {{0, 0}, {outW - 1, 0}, {outW - 1, outH - 1}, {0, outH - 1}};
  for (int i = 0; i < 4; ++i) {
    ptaAddPt(from.get(), static_cast<float>(c[i][0] * kStep), static_cast<float>(c[i][1] * kStep));
    ptaAddPt(to.get(), static_cast<float>(dest[i][0]), static_cast<float>(dest[i][1]));
  }
  PixPtr mapped(pixProjectivePtaGray(gray.get(), to.get(), from.get(), 255));
  if (!mapped) return gray;
  ::Box* area = boxCreate(0, 0, outW, outH);
  PixPtr card(pixClipRectangle(mapped.get(), area, nullptr));
  boxDestroy(&area);
  if (!card) return gray;
  return card;
}

PixPtr normalize(PixPtr gray) {
  Pix* even = pixBackgroundNormSimple(gray.get(), nullptr, nullptr);
  if (even == nullptr) return gray;
  gray.reset(even);
  // Tiles of 100 pixels, stretched only where they hold a difference of
  // at least 55 levels (text), smoothed over one tile each way.
  Pix* stretched = pixContrastNorm(nullptr, gray.get(), 100, 100, 55, 1, 1);
  return orKept(stretched, std::move(gray));
}

// Leptonica measures the skew on a binarised copy and rotates the gray
// image; an image whose skew it cannot tell comes back as it was.
PixPtr deskew(PixPtr gray) {
  l_float32 angle = 0, confidence = 0;
  Pix* straight = pixFindSkewAndDeskew(gray.get(), 0, &angle, &confidence);
  if (straight == nullptr) return gray;
  return PixPtr(straight);
}

}  // namespace

PixPtr cleanImage(Pix* decoded, const CleanupSteps& steps) {
  PixPtr pix = toGray(decoded);
  if (steps.scale) pix = scaleUp(std::move(pix));
  if (steps.perspective) pix = straightenCard(std::move(pix));
  if (steps.normalize) pix = normalize(std::move(pix));
  if (steps.deskew) pix = deskew(std::move(pix));
  return pix;
}

}  // namespace cfhost
