// The scanner. The decoded image is prepared (image_cleanup.h) before
// Tesseract reads it. Tesseract's and Leptonica's own messages are silenced, and
// the images are decoded without the codecs' messages (image_decoder.h):
// the command reports every problem itself.
#include "reader/recognizer/scanner.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>

#include "reader/card/card_reader.h"
#include "reader/recognizer/image_cleanup.h"
#include "reader/recognizer/image_decoder.h"
#include "reader/recognizer/tesseract_layout.h"

namespace cfhost {

struct Scanner::Engine {
  tesseract::TessBaseAPI api;
  ImageLimits limits;
};

Scanner::Scanner(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}

Scanner::~Scanner() {
  if (engine_) engine_->api.End();
}

std::unique_ptr<Scanner> Scanner::start(const std::vector<std::string>& languages,
                                        std::string* error, const ImageLimits& limits) {
  setMsgSeverity(L_SEVERITY_NONE);
  auto engine = std::make_unique<Engine>();
  engine->limits = limits;
  std::string joined;
  for (const std::string& l : languages) joined += (joined.empty() ? "" : "+") + l;
  std::vector<std::string> names = {"debug_file"}, values = {"/dev/null"};
  const int rc = engine->api.Init(nullptr, joined.c_str(), tesseract::OEM_DEFAULT, nullptr,
                                  0, &names, &values, false);
  std::vector<std::string> loaded;
  if (rc == 0) engine->api.GetLoadedLanguagesAsVector(&loaded);
  for (const std::string& l : languages) {
    if (std::find(loaded.begin(), loaded.end(), l) == loaded.end()) {
      *error = "no recognition data for the language \"" + l + "\"";
      engine->api.End();
      return nullptr;
    }
  }
  engine->api.SetPageSegMode(tesseract::PSM_AUTO);
  engine->api.SetVariable("hocr_char_boxes", "1");
  return std::unique_ptr<Scanner>(new Scanner(std::move(engine)));
}

RecognizedPage Scanner::scan(std::string_view bytes) {
  // A PNG ends with its IEND chunk; without one it was cut short, which the
  // decoder would also report on standard error.
  if (imageKind(bytes) == ImageKind::kPng && bytes.find("IEND") == std::string_view::npos) {
    throw CardError("the PNG image is truncated");
  }
  PixPtr pix = cleanImage(decodeImage(bytes, engine_->limits).get());
  const int width = pixGetWidth(pix.get()), height = pixGetHeight(pix.get());
  tesseract::TessBaseAPI& api = engine_->api;
  api.SetImage(pix.get());
  if (api.Recognize(nullptr) != 0) throw CardError("recognition failed");
  std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
  if (!it) {
    RecognizedPage empty;
    empty.width = width;
    empty.height = height;
    return empty;
  }
  return pageFromIterator(*it, width, height);
}

std::string Scanner::lastHocr() {
  std::unique_ptr<char[]> text(engine_->api.GetHOCRText(0));
  return text ? std::string(text.get()) : std::string();
}

}  // namespace cfhost
