// The image decoders.
#include "reader/recognizer/image_decoder.h"

#include <setjmp.h>
#include <stdio.h>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>
#include <leptonica/allheaders.h>
#include <png.h>

#include <string>
#include <vector>

#include "reader/card/card_reader.h"

namespace cfhost {

namespace {

bool startsWith(std::string_view bytes, std::string_view magic) {
  return bytes.substr(0, magic.size()) == magic;
}

const char* kindName(ImageKind kind) {
  switch (kind) {
    case ImageKind::kPng: return "PNG";
    case ImageKind::kJpeg: return "JPEG";
    case ImageKind::kTiff: return "TIFF";
    default: return "image";
  }
}

[[noreturn]] void undecodable(ImageKind kind, const std::string& why = "") {
  throw CardError(std::string("the ") + kindName(kind) + " image cannot be decoded (" +
                  (why.empty() ? "damaged or truncated" : why) + ")");
}

void checkSize(uint64_t width, uint64_t height, const ImageLimits& limits) {
  if (width < 1 || height < 1) throw CardError("the image has no pixels");
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width > kMaxImageSide || height > kMaxImageSide) {
    throw CardError("the image is " + size + "; the recognizer takes at most " +
                    std::to_string(kMaxImageSide) + " pixels a side");
  }
  if (width * height > limits.maxPixels) {
    throw CardError("the image is " + size + ", more than the limit of " +
                    std::to_string(limits.maxPixels) + " pixels");
  }
}

// Rows of 8-bit gray or of RGB into a Pix of 8 or 32 bits a pixel.
class PixRows {
 public:
  PixRows(int width, int height, bool color)
      : pix_(pixCreate(width, height, color ? 32 : 8)), color_(color) {
    if (!pix_) throw CardError("not enough memory for the image");
  }
  void setRow(int y, const unsigned char* row) {
    l_uint32* line = pixGetData(pix_.get()) + static_cast<size_t>(y) * pixGetWpl(pix_.get());
    const int width = pixGetWidth(pix_.get());
    for (int x = 0; x < width; ++x) {
      if (color_) {
        composeRGBPixel(row[3 * x], row[3 * x + 1], row[3 * x + 2], &line[x]);
      } else {
        SET_DATA_BYTE(line, x, row[x]);
      }
    }
  }
  PixPtr take() { return std::move(pix_); }

 private:
  PixPtr pix_;
  bool color_;
};

PixPtr decodePng(std::string_view bytes, const ImageLimits& limits) {
  // The simplified interface keeps its messages in the image record.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  struct Release {
    png_image* image;
    ~Release() { png_image_free(image); }
  } release{&image};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    undecodable(ImageKind::kPng, image.message);
  }
  checkSize(image.width, image.height, limits);
  const bool color = (image.format & PNG_FORMAT_FLAG_COLOR) != 0;
  image.format = color ? PNG_FORMAT_RGB : PNG_FORMAT_GRAY;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  // Transparent pixels on white, the colour of a card.
  const png_color white{255, 255, 255};
  if (!png_image_finish_read(&image, &white, pixels.data(), 0, nullptr)) {
    undecodable(ImageKind::kPng, image.message);
  }
  PixRows rows(static_cast<int>(image.width), static_cast<int>(image.height), color);
  const size_t stride = PNG_IMAGE_ROW_STRIDE(image);
  for (png_uint_32 y = 0; y < image.height; ++y) {
    rows.setRow(static_cast<int>(y), pixels.data() + y * stride);
  }
  return rows.take();
}

// libjpeg's errors end the decoding through a long jump back to it, with
// the message kept; of its warnings only the end of the data before the
// image's end counts (the file was cut short).
struct JpegErrors {
  jpeg_error_mgr manager;
  jmp_buf back;
  char message[JMSG_LENGTH_MAX];
  bool truncated;
};

void jpegFail(j_common_ptr info) {
  JpegErrors* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  longjmp(errors->back, 1);
}

void jpegMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
    reinterpret_cast<JpegErrors*>(info->err)->truncated = true;
  }
}

// No C++ object that needs destroying lives in this frame, which a long
// jump from the codec returns to.
PixPtr decodeJpeg(std::string_view bytes, const ImageLimits& limits) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFail;
  errors.manager.emit_message = jpegMessage;
  errors.message[0] = '\0';
  errors.truncated = false;
  // Everything a long jump could skip lives outside this frame's C++
  // objects: the pixels are a Pix, freed by hand on the way out.
  Pix* volatile pix = nullptr;
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_decompress(&info);
    Pix* p = pix;
    pixDestroy(&p);
    undecodable(ImageKind::kJpeg, errors.message);
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // checkSize throws a C++ exception, which must not cross the jump: test
  // here and throw after the codec is released.
  const uint64_t width = info.image_width, height = info.image_height;
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide ||
      width * height > limits.maxPixels) {
    jpeg_destroy_decompress(&info);
    checkSize(width, height, limits);
  }
  const bool color = info.num_components != 1;
  info.out_color_space = color ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_start_decompress(&info);
  pix = pixCreate(static_cast<int>(width), static_cast<int>(height), color ? 32 : 8);
  if (pix == nullptr) {
    jpeg_destroy_decompress(&info);
    throw CardError("not enough memory for the image");
  }
  unsigned char* row = static_cast<unsigned char*>(
      (*info.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                               width * (color ? 3 : 1)));
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, &row, 1);
    l_uint32* line = pixGetData(pix) + static_cast<size_t>(y) * pixGetWpl(pix);
    for (uint64_t x = 0; x < width; ++x) {
      if (color) {
        composeRGBPixel(row[3 * x], row[3 * x + 1], row[3 * x + 2], &line[x]);
      } else {
        SET_DATA_BYTE(line, x, row[x]);
      }
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  PixPtr decoded(pix);
  if (errors.truncated) throw CardError("the JPEG image is truncated");
  return decoded;
}

// Leptonica's own messages (and those of the TIFF codec it passes on) go
// nowhere; the decoder's result says what went wrong.
void quiet(const char*) {}

PixPtr decodeTiff(std::string_view bytes, const ImageLimits& limits) {
  setMsgSeverity(L_SEVERITY_NONE);
  leptSetStderrHandler(quiet);
  const l_uint8* data = reinterpret_cast<const l_uint8*>(bytes.data());
  l_int32 format = 0, width = 0, height = 0, bps = 0, spp = 0, colormap = 0;
  if (pixReadHeaderMem(data, bytes.size(), &format, &width, &height, &bps, &spp, &colormap) !=
      0) {
    undecodable(ImageKind::kTiff);
  }
  checkSize(static_cast<uint64_t>(width), static_cast<uint64_t>(height), limits);
  PixPtr pix(pixReadMem(data, bytes.size()));
  if (!pix) undecodable(ImageKind::kTiff);
  return pix;
}

}  // namespace

void PixFree::operator()(Pix* p) const { pixDestroy(&p); }

ImageKind imageKind(std::string_view bytes) {
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n")) return ImageKind::kPng;
  if (startsWith(bytes, "\xff\xd8\xff")) return ImageKind::kJpeg;
  if (startsWith(bytes, std::string_view("II*\0", 4)) ||
      startsWith(bytes, std::string_view("MM\0*", 4))) {
    return ImageKind::kTiff;
  }
  return ImageKind::kOther;
}

PixPtr decodeImage(std::string_view bytes, const ImageLimits& limits) {
  if (bytes.empty()) throw CardError("the file is empty");
  switch (imageKind(bytes)) {
    case ImageKind::kPng: return decodePng(bytes, limits);
    case ImageKind::kJpeg: return decodeJpeg(bytes, limits);
    case ImageKind::kTiff: return decodeTiff(bytes, limits);
    default: throw CardError("not a PNG, JPEG or TIFF image");
  }
}

}  // namespace cfhost
