// The scanner. Tesseract's and Leptonica's own messages are silenced: the
// command reports every problem itself.
#include "reader/recognizer/scanner.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>

#include "reader/card/card_reader.h"
#include "reader/recognizer/tesseract_layout.h"

namespace cfhost {

namespace {

// Boxes are 16-bit: coordinates up to 32767.
constexpr int kMaxSide = 32768;

struct PixFree {
  void operator()(Pix* p) const { pixDestroy(&p); }
};
using PixPtr = std::unique_ptr<Pix, PixFree>;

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

}  // namespace

ImageKind imageKind(std::string_view bytes) {
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n")) return ImageKind::kPng;
  if (startsWith(bytes, "\xff\xd8\xff")) return ImageKind::kJpeg;
  if (startsWith(bytes, std::string_view("II*\0", 4)) ||
      startsWith(bytes, std::string_view("MM\0*", 4))) {
    return ImageKind::kTiff;
  }
  return ImageKind::kOther;
}

struct Scanner::Engine {
  tesseract::TessBaseAPI api;
};

Scanner::Scanner(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}

Scanner::~Scanner() {
  if (engine_) engine_->api.End();
}

std::unique_ptr<Scanner> Scanner::start(const std::vector<std::string>& languages,
                                        std::string* error) {
  setMsgSeverity(L_SEVERITY_NONE);
  auto engine = std::make_unique<Engine>();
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
  if (bytes.empty()) throw CardError("the file is empty");
  const ImageKind kind = imageKind(bytes);
  if (kind == ImageKind::kOther) throw CardError("not a PNG, JPEG or TIFF image");
  // A PNG ends with its IEND chunk; without one it was cut short, which the
  // decoder would also report on standard error.
  if (kind == ImageKind::kPng && bytes.find("IEND") == std::string_view::npos) {
    throw CardError("the PNG image is truncated");
  }
  PixPtr pix(pixReadMem(reinterpret_cast<const l_uint8*>(bytes.data()), bytes.size()));
  if (!pix) {
    throw CardError(std::string("the ") + kindName(kind) +
                    " image cannot be decoded (damaged or truncated)");
  }
  const int width = pixGetWidth(pix.get()), height = pixGetHeight(pix.get());
  if (width < 1 || height < 1) throw CardError("the image has no pixels");
  if (width > kMaxSide || height > kMaxSide) {
    throw CardError("the image is " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels; a card's boxes reach at most 32768 x 32768");
  }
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
