// The scan and hOCR commands.
#include "cli/recognizer_command.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "reader/card/card_reader.h"
#include "reader/card/card_writer.h"
#include "reader/card/languages.h"
#include "reader/recognizer/hocr_reader.h"
#include "reader/recognizer/ocr_languages.h"
#include "reader/recognizer/scanner.h"
#include "service/overlay.h"

namespace cfhost {

namespace {

constexpr int kOk = 0;
constexpr int kBadCard = 1;
constexpr int kUsage = 2;

// Reads a file, or standard input for "-".
bool readFile(const std::string& path, std::string* bytes, std::string* error) {
  if (path == "-") {
    std::ostringstream s;
    s << std::cin.rdbuf();
    *bytes = s.str();
    return true;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    *error = "is a folder, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot be opened";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    *error = "cannot be read";
    return false;
  }
  *bytes = s.str();
  return true;
}

std::string stem(const std::string& path) {
  return path == "-" ? "" : std::filesystem::path(path).stem().string();
}

// The card language a recognizer's language stands for, if the tables know it.
const LanguageProfile* profileOf(const std::string& recognizerLanguage) {
  if (const OcrLanguage* l = findOcrLanguage(recognizerLanguage)) {
    return findLanguage(l->cardLanguage);
  }
  return findLanguage(recognizerLanguage);
}

// Writes one card's result in the chosen format.
class Writer {
 public:
  Writer(const RecognizerRequest& request, std::ostream& out, std::ostream& err)
      : request_(request), out_(out), err_(err), several_(request.files.size() > 1) {}

  // The result, when the format needed one.
  std::optional<CardResult> card(const std::string& file, const Card& card,
                                 CardProcessor& processor) {
    for (const std::string& w : card.warnings) err_ << file << ": warning: " << w << "\n";
    const std::string& format = request_.format;
    if (format == "card") {
      out_ << (several_ ? cardJsonLine(card) + "\n" : cardJson(card));
      return std::nullopt;
    }
    CardResult result = processor.process(card);
    if (format == "text") {
      out_ << (several_ ? "==> " + file + " <==\n" : "") << toText(result)
           << (several_ ? "\n" : "");
    } else if (format == "vcard") {
      out_ << toVCard(result);
    } else if (several_) {
      nlohmann::ordered_json record;
      record["image"] = file;
      const nlohmann::ordered_json j = toJson(result);
      for (auto it = j.begin(); it != j.end(); ++it) record[it.key()] = *it;
      out_ << record.dump() << "\n";
    } else {
      out_ << toJson(result).dump(2) << "\n";
    }
    return result;
  }

  void error(const std::string& file, const std::string& message) {
    err_ << file << ": " << message << "\n";
    if (several_ && request_.format == "json") {
      nlohmann::ordered_json record;
      record["image"] = file;
      record["error"] = message;
      out_ << record.dump() << "\n";
    }
  }

 private:
  const RecognizerRequest& request_;
  std::ostream& out_;
  std::ostream& err_;
  bool several_;
};

Options cardOptions(const RecognizerRequest& request, std::ostream& err) {
  Options options = request.card;
  if (options.trace) options.trace = [&err](const std::string& t) { err << t; };
  return options;
}

// The overlay's form from the file's extension, null for another one.
std::optional<bool> overlayIsPng(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  if (ext == ".png" || ext == ".PNG") return true;
  if (ext == ".svg" || ext == ".SVG") return false;
  return std::nullopt;
}

bool writeOverlay(const std::string& path, const CardResult& result, const std::string& image,
                  std::ostream& err) {
  const cfservice::OverlayInput input{&result, image};
  std::string picture;
  try {
    picture = *overlayIsPng(path) ? cfservice::overlayPng(input) : cfservice::overlaySvg(input);
  } catch (const std::runtime_error& e) {
    err << "cardfields scan: --overlay " << path << ": " << e.what() << "\n";
    return false;
  }
  std::ofstream out(path, std::ios::binary);
  out << picture;
  out.close();
  if (!out) {
    err << "cardfields scan: --overlay " << path << " cannot be written\n";
    return false;
  }
  return true;
}

}  // namespace

std::optional<CardSettings> cardSettings(const RecognizerRequest& request,
                                         const std::string& recognizerLanguage) {
  const LanguageProfile* recognized = profileOf(recognizerLanguage);
  if (recognized == nullptr) recognized = findLanguage("eng");
  CardSettings s;
  s.language = std::string(recognized->name);
  s.codes = recognized->codes;
  s.codePage = recognized->codePage;
  if (request.language) {
    const std::optional<CardLanguage> given = resolveLanguage(*request.language);
    if (!given) return std::nullopt;
    s.language = given->language;
    s.codes = given->codes;
    if (!given->isCode) s.codePage = given->codePage;
  }
  s.orientation = request.orientation.value_or(0);
  return s;
}

int runScan(const RecognizerRequest& request, std::ostream& out, std::ostream& err) {
  const std::optional<std::vector<std::string>> languages =
      ocrLanguageList(request.ocrLanguages);
  if (!languages) {
    err << "cardfields scan: --ocr-lang \"" << request.ocrLanguages
        << "\" is not a list of recognizer languages such as deu or pol+deu\n";
    return kUsage;
  }
  const std::optional<CardSettings> settings = cardSettings(request, languages->front());
  if (!settings) {
    err << "cardfields scan: unknown language \"" << *request.language << "\" (known: "
        << languageNames() << ", or a language code)\n";
    return kUsage;
  }
  if (!request.language && profileOf(languages->front()) == nullptr) {
    err << "cardfields scan: the recognizer language \"" << languages->front()
        << "\" has no card language of its own; give one with --language\n";
    return kUsage;
  }
  if (!request.overlay.empty() && (request.files.size() != 1 || !overlayIsPng(request.overlay))) {
    err << "cardfields scan: --overlay takes one image and a file ending in .png or .svg\n";
    return kUsage;
  }
  std::string why;
  std::unique_ptr<Scanner> scanner = Scanner::start(*languages, &why);
  if (!scanner) {
    const OcrLanguage* known = nullptr;
    for (const std::string& l : *languages) {
      if (why.find("\"" + l + "\"") != std::string::npos) known = findOcrLanguage(l);
    }
    err << "cardfields scan: " << why
        << (known ? " (install the Debian package " + std::string(known->package) + ")" : "")
        << "\n";
    return kUsage;
  }
  CardProcessor processor(cardOptions(request, err));
  Writer writer(request, out, err);
  int status = kOk;
  for (const std::string& file : request.files) {
    std::string bytes, error;
    if (!readFile(file, &bytes, &error)) {
      writer.error(file, error);
      status = kBadCard;
      continue;
    }
    try {
      const RecognizedPage page = scanner->scan(bytes);
      CardSettings s = *settings;
      s.id = stem(file);
      const Card card = cardFromPage(page, s, processor.codePages().get(s.codePage));
      std::optional<CardResult> result = writer.card(file, card, processor);
      if (!request.overlay.empty()) {
        if (!result) result = processor.process(card);
        if (!writeOverlay(request.overlay, *result, bytes, err)) status = kBadCard;
      }
    } catch (const CardError& e) {
      writer.error(file, e.what());
      status = kBadCard;
    }
  }
  return status;
}

int runHocr(const RecognizerRequest& request, std::ostream& out, std::ostream& err) {
  if (request.language && !resolveLanguage(*request.language)) {
    err << "cardfields parse: unknown language \"" << *request.language << "\" (known: "
        << languageNames() << ", or a language code)\n";
    return kUsage;
  }
  const std::string& file = request.files.at(0);
  std::string text, error;
  if (!readFile(file, &text, &error)) {
    err << "cardfields: " << file << " " << error << "\n";
    return kUsage;
  }
  CardProcessor processor(cardOptions(request, err));
  Writer writer(request, out, err);
  try {
    const RecognizedPage page = readHocr(text);
    CardSettings s = *cardSettings(request, page.language);
    s.id = stem(file);
    writer.card(file, cardFromPage(page, s, processor.codePages().get(s.codePage)), processor);
  } catch (const CardError& e) {
    writer.error(file, e.what());
    return kBadCard;
  }
  return kOk;
}

}  // namespace cfhost
