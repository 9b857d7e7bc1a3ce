// The recognizer front end: decodes a card image (PNG, JPEG or TIFF; the
// first page of a TIFF), prepares it (image_cleanup.h: a small image
// scaled up, background and contrast evened out, skew corrected) with
// Leptonica and recognises it with Tesseract
// through its C++ API, in automatic page segmentation, giving the
// recognised page with Tesseract's blocks, text lines, words and symbols.
// One scanner per thread; a scanner recognises one image after another.
#ifndef CARDFIELDS_READER_RECOGNIZER_SCANNER_H_
#define CARDFIELDS_READER_RECOGNIZER_SCANNER_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reader/recognizer/image_decoder.h"
#include "reader/recognizer/recognized_page.h"

namespace cfhost {

class Scanner {
 public:
  // Starts Tesseract with `languages` (Tesseract names such as "deu").
  // Null, with the reason in `error`, when a language has no data.
  static std::unique_ptr<Scanner> start(const std::vector<std::string>& languages,
                                        std::string* error, const ImageLimits& limits = {});
  ~Scanner();
  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;

  // Recognises the image in `bytes`. Throws CardError for an empty file,
  // a file that is not a PNG, JPEG or TIFF image or cannot be decoded, an
  // image beyond the limits (checked from its header, before decoding) or
  // one of no pixels. A page without text comes back without blocks. The
  // page is the prepared image (scaled up when the image was small).
  RecognizedPage scan(std::string_view bytes);

  // The hOCR of the last scan, with character boxes.
  std::string lastHocr();

 private:
  struct Engine;
  explicit Scanner(std::unique_ptr<Engine> engine);
  std::unique_ptr<Engine> engine_;
};

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_SCANNER_H_
