// The image preparation, step by step with Leptonica.
#include "reader/recognizer/image_cleanup.h"

#include <leptonica/allheaders.h>

#include <algorithm>

#include "reader/card/card_reader.h"

namespace cfhost {

namespace {

PixPtr checked(Pix* pix) {
  if (pix == nullptr) throw CardError("not enough memory to prepare the image");
  return PixPtr(pix);
}

PixPtr toGray(Pix* decoded) {
  if (pixGetDepth(decoded) == 32) return checked(pixConvertRGBToLuminance(decoded));
  return checked(pixConvertTo8(decoded, 0));
}

PixPtr scaleUp(PixPtr gray) {
  const int side = std::max(pixGetWidth(gray.get()), pixGetHeight(gray.get()));
  if (side >= kSmallSide) return gray;
  const float factor = static_cast<float>(kTargetSide) / static_cast<float>(side);
  return checked(pixScaleGrayLI(gray.get(), factor, factor));
}

PixPtr normalize(PixPtr gray) {
  PixPtr even = checked(pixBackgroundNormSimple(gray.get(), nullptr, nullptr));
  // Tiles of 100 pixels, stretched only where they hold a difference of
  // at least 55 levels (text), smoothed over one tile each way.
  return checked(pixContrastNorm(nullptr, even.get(), 100, 100, 55, 1, 1));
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
  if (steps.normalize) pix = normalize(std::move(pix));
  if (steps.deskew) pix = deskew(std::move(pix));
  return pix;
}

}  // namespace cfhost
