// Card images into Leptonica pixel arrays. The size is read from the
// image's header and checked before a pixel is decoded, so that a small
// file declaring a huge image costs nothing; PNG and JPEG are decoded with
// libpng's and libjpeg's own interfaces under error handlers of ours, and
// TIFF through Leptonica with its messages routed away, so that no codec
// writes to standard error: every problem comes back as a CardError.
#ifndef CARDFIELDS_READER_RECOGNIZER_IMAGE_DECODER_H_
#define CARDFIELDS_READER_RECOGNIZER_IMAGE_DECODER_H_

#include <stdint.h>

#include <memory>
#include <string_view>

struct Pix;

namespace cfhost {

enum class ImageKind { kPng, kJpeg, kTiff, kOther };

// The kind of an image from its first bytes.
ImageKind imageKind(std::string_view bytes);

// What an image may be: at most `maxPixels` pixels (width times height),
// and at most 32767 pixels a side, what the recognizer takes.
struct ImageLimits {
  uint64_t maxPixels = 40'000'000;
};
inline constexpr int kMaxImageSide = 32767;

struct PixFree {
  void operator()(Pix* p) const;
};
using PixPtr = std::unique_ptr<Pix, PixFree>;

// Decodes a PNG, JPEG or TIFF image (the first page of a TIFF). Throws
// CardError for an empty file, another kind of file, a damaged or
// truncated image, an image of no pixels or one beyond the limits.
PixPtr decodeImage(std::string_view bytes, const ImageLimits& limits);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_IMAGE_DECODER_H_
