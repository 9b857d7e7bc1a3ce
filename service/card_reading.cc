// Reading one request body with the host's processor and scanner.
#include "service/card_reading.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cctype>

#include "cli/recognizer_command.h"
#include "reader/card/card_reader.h"
#include "reader/card/languages.h"
#include "reader/recognizer/hocr_reader.h"
#include "reader/recognizer/ocr_languages.h"
#include "reader/recognizer/page_to_card.h"
#include "reader/rules/language_choice.h"
#include "service/text_page.h"

namespace cfservice {

namespace {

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

// The Tesseract languages for an image of a card in `language`: that of
// the language table's recognizer language, and English.
std::string recognizerLanguages(const std::optional<std::string>& language) {
  if (language) {
    const std::optional<cfhost::CardLanguage> l = cfhost::resolveLanguage(*language);
    for (const cfhost::OcrLanguage* o = cfhost::ocrLanguagesBegin();
         l && o != cfhost::ocrLanguagesEnd(); ++o) {
      if (o->cardLanguage == l->language && o->tesseract != "eng") {
        return std::string(o->tesseract) + "+eng";
      }
    }
  }
  return "eng";
}

cfhost::RecognizerRequest settingsRequest(const ReadRequest& request) {
  cfhost::RecognizerRequest r;
  r.language = request.language;
  return r;
}

}  // namespace

std::optional<InputKind> inputKindNamed(std::string_view name) {
  for (const KindName& k : kKindNames) {
    if (k.name == name) return k.kind;
  }
  return std::nullopt;
}

std::optional<InputKind> inputKindOfType(std::string_view contentType) {
  std::string type(contentType.substr(0, contentType.find(';')));
  type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }),
             type.end());
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const KindType& k : kKindTypes) {
    if (k.type == type) return k.kind;
  }
  return std::nullopt;
}

ImageSize imageSize(std::string_view bytes) {
  if (bytes.empty() || cfhost::imageKind(bytes) == cfhost::ImageKind::kOther) {
    throw ReadError(400, "the body is not a PNG, JPEG or TIFF image");
  }
  l_int32 format = 0, w = 0, h = 0, bps = 0, spp = 0, cmap = 0;
  if (pixReadHeaderMem(reinterpret_cast<const l_uint8*>(bytes.data()), bytes.size(), &format,
                       &w, &h, &bps, &spp, &cmap) != 0) {
    throw ReadError(400, "the image's header cannot be read");
  }
  return {w, h};
}

CardReading::CardReading() : processor_(cfhost::Options{}) {}
CardReading::~CardReading() = default;

cfhost::Scanner& CardReading::scanner(const std::string& languages) {
  std::unique_ptr<cfhost::Scanner>& s = scanners_[languages];
  if (!s) {
    std::string why;
    s = cfhost::Scanner::start(*cfhost::ocrLanguageList(languages), &why);
    if (!s) {
      scanners_.erase(languages);
      throw ReadError(400, why);
    }
  }
  return *s;
}

cfhost::CardResult CardReading::fromPage(const cfhost::RecognizedPage& page,
                                         const ReadRequest& request,
                                         const std::string& recognizer) {
  cfhost::CardSettings settings = *cfhost::cardSettings(settingsRequest(request), recognizer);
  return processor_.process(
      cfhost::cardFromPage(page, settings, processor_.codePages().get(settings.codePage)));
}

cfhost::CardResult CardReading::readImage(const ReadRequest& request) {
  const ImageSize size = imageSize(request.body);
  const size_t pixels = static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
  if (request.maxImagePixels > 0 && pixels > request.maxImagePixels) {
    throw ReadError(413, "the image has " + std::to_string(pixels) +
                             " pixels, more than the limit of " +
                             std::to_string(request.maxImagePixels));
  }
  const std::string languages = recognizerLanguages(request.language);
  cfhost::CardResult result =
      fromPage(scanner(languages).scan(request.body), request, languages.substr(0, languages.find('+')));
  if (request.language) return result;
  // Without a language, the host settles the card's from its numbers and
  // domains; when that language has a recognizer language of its own, the
  // image is read again with it (and the card in it).
  std::vector<std::string> lines;
  for (const cfhost::OutLine& l : result.lines) lines.push_back(l.text);
  const std::string chosen = cfhost::chooseLanguage("auto", lines);
  const std::string settled = recognizerLanguages(chosen);
  if (settled == languages) return result;
  ReadRequest again = request;
  again.language = chosen;
  return fromPage(scanner(settled).scan(request.body), again, settled.substr(0, settled.find('+')));
}

cfhost::CardResult CardReading::read(const ReadRequest& request) {
  if (request.language && !cfhost::resolveLanguage(*request.language)) {
    throw ReadError(400, "unknown language \"" + *request.language +
                             "\" (known: " + cfhost::languageNames() + ", or a language code)");
  }
  try {
    switch (request.kind) {
      case InputKind::kCard: {
        cfhost::CardOverrides overrides;
        overrides.language = request.language;
        return processor_.process(
            cfhost::readCard(request.body, processor_.codePages(), overrides));
      }
      case InputKind::kHocr: {
        const cfhost::RecognizedPage page = cfhost::readHocr(request.body);
        return fromPage(page, request, page.language);
      }
      case InputKind::kText:
        return fromPage(pageFromText(request.body), request, "");
      case InputKind::kImage:
        break;
    }
    return readImage(request);
  } catch (const cfhost::CardError& e) {
    throw ReadError(400, e.what());
  }
}

}  // namespace cfservice
