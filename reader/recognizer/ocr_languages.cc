// The recognizer's language table. English text leaves the country open:
// the host's "eng" settles it from the card's numbers and domains (United
// States, United Kingdom, Taiwan, Hong Kong). Latin-script Chinese cards
// (Taiwan) keep code page 1252: Chinese characters have no place in the
// library's 8-bit text and read as "?".
#include "reader/recognizer/ocr_languages.h"

#include <algorithm>

namespace cfhost {

namespace {

constexpr OcrLanguage kOcrLanguages[] = {
    {"eng", "eng", "tesseract-ocr-eng"},
    {"deu", "de", "tesseract-ocr-deu"},
    {"fra", "fr", "tesseract-ocr-fra"},
    {"ita", "it", "tesseract-ocr-ita"},
    {"spa", "es", "tesseract-ocr-spa"},
    {"nld", "nl", "tesseract-ocr-nld"},
    {"tur", "tr", "tesseract-ocr-tur"},
    {"pol", "pl", "tesseract-ocr-pol"},
    {"ces", "cs", "tesseract-ocr-ces"},
    {"chi_tra", "zh-TW", "tesseract-ocr-chi-tra"},
    // Languages of one country's cards, and Portuguese, whose country
    // (Portugal or Brazil) the host settles from the numbers and domains.
    {"swe", "sv", "tesseract-ocr-swe"},
    {"dan", "da", "tesseract-ocr-dan"},
    {"nor", "nb", "tesseract-ocr-nor"},
    {"fin", "fi", "tesseract-ocr-fin"},
    {"por", "auto", "tesseract-ocr-por"},
};

bool validName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_';
  });
}

}  // namespace

const OcrLanguage* findOcrLanguage(std::string_view tesseract) {
  for (const OcrLanguage& l : kOcrLanguages) {
    if (l.tesseract == tesseract) return &l;
  }
  return nullptr;
}

const OcrLanguage* ocrLanguagesBegin() { return kOcrLanguages; }
const OcrLanguage* ocrLanguagesEnd() {
  return kOcrLanguages + sizeof kOcrLanguages / sizeof kOcrLanguages[0];
}

std::optional<std::vector<std::string>> ocrLanguageList(std::string_view list) {
  std::vector<std::string> languages;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find_first_of("+,", start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view name = list.substr(start, end - start);
    if (!validName(name)) return std::nullopt;
    if (std::find(languages.begin(), languages.end(), name) == languages.end()) {
      languages.emplace_back(name);
    }
    start = end + 1;
  }
  if (std::find(languages.begin(), languages.end(), "eng") == languages.end()) {
    languages.emplace_back("eng");
  }
  return languages;
}

std::string joinOcrLanguages(const std::vector<std::string>& languages) {
  std::string joined;
  for (const std::string& l : languages) joined += (joined.empty() ? "" : "+") + l;
  return joined;
}

}  // namespace cfhost
