// The recognizer's languages: for each Tesseract language the card
// language it stands for by default (and so the language codes of the
// library's calls and the code page of the card's text), and the Debian
// package that holds its data. English is always recognised; the first
// language a user asks for decides the card's language.
#ifndef CARDFIELDS_READER_RECOGNIZER_OCR_LANGUAGES_H_
#define CARDFIELDS_READER_RECOGNIZER_OCR_LANGUAGES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cfhost {

struct OcrLanguage {
  std::string_view tesseract;    // "deu"
  std::string_view cardLanguage; // "de", a name of the host's language table
  std::string_view package;      // "tesseract-ocr-deu"
};

// The entry of a Tesseract language, or null.
const OcrLanguage* findOcrLanguage(std::string_view tesseract);

const OcrLanguage* ocrLanguagesBegin();
const OcrLanguage* ocrLanguagesEnd();

// The languages of a list such as "deu+eng" or "pol,deu", in order, with
// "eng" added at the end when missing. Nothing when the list is empty or
// holds an empty or malformed name (letters, digits and _ only).
std::optional<std::vector<std::string>> ocrLanguageList(std::string_view list);

// "deu+eng": the form Tesseract takes.
std::string joinOcrLanguages(const std::vector<std::string>& languages);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_OCR_LANGUAGES_H_
