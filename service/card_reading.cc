// Reading one request body with the reader library.
#include "service/card_reading.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "reader/card/languages.h"
#include "reader/recognizer/ocr_languages.h"

namespace cfservice {

namespace {

// Turns one request body into a card result, or throws a ReadError carrying an HTTP status. A kind
// name or a media type is mapped to an InputKind by table, and CardReading::read sends the body to
// a library reader by that kind. Images take a longer path: their header is checked first, and
// without a requested language they may be recognized a second time, in the language the first
// result points to. Readers are kept between calls in readers_, keyed by language and recognizer
// languages.
struct KindName {
  std::string_view name;
  InputKind kind;
};
constexpr KindName kKindNames[] = {
    {"card", InputKind::kCard},
    {"hocr", InputKind::kHocr},
    {"text", InputKind::kText},
    {"image", InputKind::kImage},
};

struct KindType {
  std::string_view type;  // media type, lower case, without parameters
  InputKind kind;
};
constexpr KindType kKindTypes[] = {
    {"application/json", InputKind::kCard},
    {"application/vnd.cardfields.card+json", InputKind::kCard},
    {"text/vnd.hocr+html", InputKind::kHocr},
    {"text/html", InputKind::kHocr},
    {"application/xhtml+xml", InputKind::kHocr},
    {"text/plain", InputKind::kText},
    {"image/png", InputKind::kImage},
    {"image/jpeg", InputKind::kImage},
    {"image/tiff", InputKind::kImage},
};

// Indexed by the numeric value of InputKind in read(), so the order here has to follow that enum.
constexpr cardfields::Input kInputs[] = {cardfields::Input::kCard, cardfields::Input::kHocr,
                                         cardfields::Input::kText, cardfields::Input::kImage};

// More readers than this (language codes are many) and the ones kept are
// let go.
constexpr size_t kMaxReaders = 32;

// The Tesseract languages for an image of a card in `language`: that of
// the language table's recognizer language, and English.
std::string recognizerLanguages(const std::string& language) {
  const std::optional<cfhost::CardLanguage> l = cfhost::resolveLanguage(language);
  for (const cfhost::OcrLanguage* o = cfhost::ocrLanguagesBegin();
       l && o != cfhost::ocrLanguagesEnd(); ++o) {
    // Rows for "auto" or "eng" fall through to the plain "eng" below, which also keeps "eng+eng"
    // from being built. A row with "deu" gives "deu+eng".
    if (o->cardLanguage == l->language && o->cardLanguage != "auto" &&
        o->tesseract != "eng") {
      return std::string(o->tesseract) + "+eng";
    }
  }
  return "eng";
}

// The language the card's numbers and domains settle among every country:
// its card read again with the language left open to all of them.
std::string settledLanguage(const cardfields::Result& result, const cardfields::Reader& open) {
  // With exceptions off, a failed parse gives a discarded value, which the object test below turns
  // into "".
  nlohmann::ordered_json card =
      nlohmann::ordered_json::parse(result.toCardJson(), nullptr, false);
  if (!card.is_object()) return "";
  card["language"] = "auto";
  const cardfields::Result again = open.read(card.dump(), cardfields::Input::kCard);
  return again.ok() ? again.language() : "";
}

}  // namespace

std::optional<InputKind> inputKindNamed(std::string_view name) {
  for (const KindName& k : kKindNames) {
    if (k.name == name) return k.kind;
  }
  return std::nullopt;
}

// Parameters, blanks and case are dropped before the lookup: "Text/HTML; charset=utf-8" is looked
// up as "text/html".
std::optional<InputKind> inputKindOfType(std::string_view contentType) {
  std::string type(contentType.substr(0, contentType.find(';')));
  type.erase(std::remove_if(type.begin(), type.end(),
                            [](unsigned char c) { return std::isspace(c); }),
             type.end());
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const KindType& k : kKindTypes) {
    if (k.type == type) return k.kind;
  }
  return std::nullopt;
}

// Reads only the header, so the size is known before any pixels are decoded. Leptonica reports
// each TIFF compression as a format of its own, hence the long list.
ImageSize imageSize(std::string_view bytes) {
  l_int32 format = 0, w = 0, h = 0, bps = 0, spp = 0, cmap = 0;
  if (bytes.empty() ||
      pixReadHeaderMem(reinterpret_cast<const l_uint8*>(bytes.data()), bytes.size(), &format,
                       &w, &h, &bps, &spp, &cmap) != 0 ||
      (format != IFF_PNG && format != IFF_JFIF_JPEG && format != IFF_TIFF &&
       format != IFF_TIFF_G3 && format != IFF_TIFF_G4 && format != IFF_TIFF_PACKBITS &&
       format != IFF_TIFF_RLE && format != IFF_TIFF_LZW && format != IFF_TIFF_ZIP &&
       format != IFF_TIFF_JPEG)) {
    throw ReadError(400, "the body is not a PNG, JPEG or TIFF image");
  }
  return {w, h};
}

// The reference returned holds only until a later call, which may empty the cache.
const cardfields::Reader& CardReading::reader(const std::string& language,
                                              const std::string& recognizer) {
  const std::string key = language + "|" + recognizer;
  // This inserts an empty entry at once, so the size tested below already counts the new reader.
  std::unique_ptr<cardfields::Reader>& r = readers_[key];
  if (!r) {
    cardfields::ReaderOptions options;
    options.language = language;
    options.recognizerLanguages = recognizer;
    auto made = std::make_unique<cardfields::Reader>(options);
    if (!made->ok()) {
      // A rejected language leaves no entry behind to count towards the limit.
      readers_.erase(key);
      throw ReadError(400, made->error());
    }
    if (readers_.size() > kMaxReaders) {
      // Clearing destroys the entry `r` refers to, so the new reader is stored by key again. The
      // 33rd entry triggers this and is then the only one.
      readers_.clear();
      return *(readers_[key] = std::move(made));
    }
    r = std::move(made);
  }
  return *r;
}

cardfields::Result CardReading::readImage(const ReadRequest& request) {
  const ImageSize size = imageSize(request.body);
  // Widened before multiplying: 50000 x 50000 is 2,500,000,000, beyond a 32-bit int.
  const size_t pixels = static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
  // A limit of 0 means none.
  if (request.maxImagePixels > 0 && pixels > request.maxImagePixels) {
    throw ReadError(413, "the image has " + std::to_string(pixels) +
                             " pixels, more than the limit of " +
                             std::to_string(request.maxImagePixels));
  }
  const std::string language = request.language.value_or("auto");
  const std::string recognizer = recognizerLanguages(language);
  cardfields::Result result =
      reader(language, recognizer).read(request.body, cardfields::Input::kImage);
  if (request.language || !result.ok()) return result;
  const std::string settled = settledLanguage(result, reader("auto", "eng"));
  // A second recognition is worth its cost only if the recognizer languages change; a card settled
  // as English keeps its first result.
  if (settled.empty() || recognizerLanguages(settled) == recognizer) return result;
  return reader(settled, recognizerLanguages(settled))
      .read(request.body, cardfields::Input::kImage);
}

cardfields::Result CardReading::read(const ReadRequest& request) {
  cardfields::Result result =
      request.kind == InputKind::kImage
          ? readImage(request)
          : reader(request.language.value_or("auto"), "eng")
                .read(request.body, kInputs[static_cast<int>(request.kind)]);
  if (!result.ok()) throw ReadError(400, result.error());
  return result;
}

}  // namespace cfservice
