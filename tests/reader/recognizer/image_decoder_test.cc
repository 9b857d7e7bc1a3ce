// The image decoders: the size checked from the header before any pixel
// is decoded, the same pixels as Leptonica's own reading, and never a
// word from a codec on standard error.
#include "reader/recognizer/image_decoder.h"

#include <leptonica/allheaders.h>

#include <string>

#include <gtest/gtest.h>

#include "reader/card/card_reader.h"

namespace {

using cfhost::CardError;
using cfhost::ImageLimits;

// Encodes the pixels in memory with Leptonica, so that no test needs an image file. The buffer
// pixWriteMem allocates belongs to the caller, so it is copied into the string before lept_free
// gives it back.
std::string encoded(Pix* pix, int format) {
  l_uint8* data = nullptr;
  size_t size = 0;
  EXPECT_EQ(pixWriteMem(&data, &size, pix, format), 0);
  std::string bytes(reinterpret_cast<const char*>(data), size);
  lept_free(data);
  return bytes;
}

// Fills an image with a repeatable pattern, so that a shifted row or column changes the pixels.
cfhost::PixPtr testPix(int width, int height, int depth) {
  cfhost::PixPtr pix(pixCreate(width, height, depth));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const l_uint32 v = static_cast<l_uint32>((x * 7 + y * 13) % 256);
      // Leptonica keeps red in the top byte of a 32-bit pixel, then green, then blue. At x 1, y 1
      // the value v is 20, which gives red 20, green 235 and blue 20; green runs against the other
      // two, so the image is not plain gray.
      pixSetPixel(pix.get(), x, y, depth == 32 ? (v << 24) | ((255 - v) << 16) | (v << 8) : v);
    }
  }
  return pix;
}

// The CRC-32 of a PNG chunk.
uint32_t crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so the
    // polynomial is mixed in only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

// A PNG whose header declares `width` x `height` pixels of one bit, with
// a few rows of data: a small file that would decode into a huge image.
std::string declaredPng(uint32_t width, uint32_t height) {
  // PNG stores its integers with the high byte first, whatever the machine's own order: 300
  // becomes 00 00 01 2C.
  auto be = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  auto chunk = [&](const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type and the data.
    return be(static_cast<uint32_t>(data.size())) + body + be(crc32(body));
  };
  // The explicit length is needed because the zero bytes would otherwise end the literal. Width,
  // height and these five bytes make up the 13 bytes of an IHDR chunk.
  const std::string header = be(width) + be(height) + std::string("\x01\x00\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
         chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", "");
}

// Turns the outcome into a string that a table of cases can compare. Only CardError is caught, so
// an exception of another type fails the test by itself.
std::string errorOf(const std::string& bytes, const ImageLimits& limits = {}) {
  try {
    cfhost::decodeImage(bytes, limits);
  } catch (const CardError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ImageDecoder, ChecksTheSizeFromTheHeaderBeforeDecoding) {
  cfhost::PixPtr gray = testPix(300, 200, 8);
  const std::string png = encoded(gray.get(), IFF_PNG), jpeg = encoded(gray.get(), IFF_JFIF_JPEG),
                    tiff = encoded(gray.get(), IFF_TIFF_ZIP);
  // The image has 300 * 200 = 60000 pixels, so a limit of 60000 still admits it and 59999 does
  // not. At 46000 x 46000 both limits are exceeded and the message expected is the one about the
  // side, which therefore has to be checked first. The strips of 32768 x 1 have few pixels and can
  // fail by their side alone.
  const struct {
    std::string bytes;
    uint64_t maxPixels;
    std::string message;
  } cases[] = {
      {png, 60000, "(no error)"},
      {png, 59999, "the image is 300 x 200 pixels, more than the limit of 59999 pixels"},
      {jpeg, 59999, "the image is 300 x 200 pixels, more than the limit of 59999 pixels"},
      {tiff, 59999, "the image is 300 x 200 pixels, more than the limit of 59999 pixels"},
      // 2 GB of pixels declared in a file of 60 bytes.
      {declaredPng(46000, 46000), ImageLimits{}.maxPixels,
       "the image is 46000 x 46000 pixels; the recognizer takes at most 32767 pixels a side"},
      {declaredPng(23000, 23000), ImageLimits{}.maxPixels,
       "the image is 23000 x 23000 pixels, more than the limit of 40000000 pixels"},
      {declaredPng(32768, 1), 1u << 30,
       "the image is 32768 x 1 pixels; the recognizer takes at most 32767 pixels a side"},
      {declaredPng(1, 32768), 1u << 30,
       "the image is 1 x 32768 pixels; the recognizer takes at most 32767 pixels a side"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(errorOf(k.bytes, ImageLimits{k.maxPixels}), k.message) << k.message;
  }
}

TEST(ImageDecoder, GivesThePixelsLeptonicaReads) {
  for (int depth : {8, 32}) {
    cfhost::PixPtr source = testPix(37, 23, depth);
    // JPEG loses detail, so the two readings are compared with each other and not with the source.
    // A width of 37 also leaves 8-bit rows that Leptonica pads to a 32-bit boundary.
    for (int format : {IFF_PNG, IFF_JFIF_JPEG, IFF_TIFF_ZIP}) {
      const std::string bytes = encoded(source.get(), format);
      cfhost::PixPtr mine = cfhost::decodeImage(bytes, {});
      cfhost::PixPtr theirs(pixReadMem(reinterpret_cast<const l_uint8*>(bytes.data()), bytes.size()));
      ASSERT_TRUE(mine && theirs);
      l_int32 same = 0;
      pixEqual(mine.get(), theirs.get(), &same);
      EXPECT_TRUE(same) << "depth " << depth << ", format " << format;
    }
  }
}

TEST(ImageDecoder, KeepsTheCodecsMessagesOffStandardError) {
  cfhost::PixPtr gray = testPix(300, 200, 8);
  const std::string png = encoded(gray.get(), IFF_PNG), jpeg = encoded(gray.get(), IFF_JFIF_JPEG),
                    tiff = encoded(gray.get(), IFF_TIFF_ZIP);
  std::string badChunk = png;
  // The signature takes 8 bytes and the IHDR chunk 4 + 4 + 13 + 4 = 25, so the next chunk's length
  // starts at 33 and its type at 37.
  badChunk[37] ^= 0x55;  // the type of the chunk after the header
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {png.substr(0, png.size() / 2) + "IEND", "the PNG image cannot be decoded"},
      {badChunk, "the PNG image cannot be decoded"},
      {jpeg.substr(0, jpeg.size() / 2), "the JPEG image is truncated"},
      {tiff.substr(0, 40), "the TIFF image cannot be decoded"},
      {tiff.substr(0, 4) + std::string(60, '\xff'), "the TIFF image cannot be decoded"},
  };
  for (const auto& k : cases) {
    // The capture works on the file descriptor, so it also catches what a C library prints. It is
    // opened and closed for each case, so that output is reported against the input that caused
    // it.
    testing::internal::CaptureStderr();
    const std::string message = errorOf(k.bytes);
    const std::string printed = testing::internal::GetCapturedStderr();
    // Only the beginning is compared, since a message may go on with details after it.
    EXPECT_EQ(message.substr(0, k.message.size()), k.message) << message;
    EXPECT_EQ(printed, "") << k.message;
  }
}

}  // namespace
