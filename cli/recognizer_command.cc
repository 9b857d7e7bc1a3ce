// The scan, hOCR and text commands.
#include "cli/recognizer_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "cli/program_io.h"
#include "service/overlay.h"

namespace cfhost {

namespace {

constexpr int kOk = 0;
constexpr int kBadCard = 1;
constexpr int kUsage = 2;
constexpr int kInputOutput = 2;  // an input that cannot be read, an output not written

// A record of JSON Lines: file names need not be UTF-8, and a byte that
// is not becomes U+FFFD there.
std::string dumpRecord(const nlohmann::ordered_json& record) {
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string stem(const std::string& path) {
  return path == "-" ? "" : std::filesystem::path(path).stem().string();
}

// `record`'s members, then those of the JSON object `json` (one line).
std::string joinedRecord(const nlohmann::ordered_json& record, const std::string& json) {
  const std::string head = dumpRecord(record);
  return head.substr(0, head.size() - 1) + "," + json.substr(1);
}

// Writes one card's result in the chosen format.
class Writer {
 public:
  Writer(const RecognizerRequest& request, std::ostream& out, std::ostream& err)
      : request_(request), out_(out), err_(err), several_(request.files.size() > 1) {}

  // False, after an error message and record, when the result could not
  // be written (a writer's answer is empty then).
  bool card(const std::string& file, const cardfields::Result& result) {
    for (const std::string& w : result.warnings()) err_ << file << ": warning: " << w << "\n";
    const std::string& format = request_.format;
    std::string body;
    if (format == "card") {
      body = several_ ? result.toCardJsonLine() + "\n" : result.toCardJson();
    } else if (format == "text") {
      const std::string text = result.toText();
      body = text.empty() ? "" : (several_ ? "==> " + file + " <==\n" : "") + text +
                                     (several_ ? "\n" : "");
    } else if (format == "vcard") {
      body = result.toVCard();
    } else if (format == "csv") {
      // One header for all the images, a row for each.
      body = result.toCsvRow();
      if (!body.empty() && !headerWritten_) body = cardfields::csvHeader() + body;
    } else if (several_) {
      const std::string json = result.toJsonLine();
      nlohmann::ordered_json record;
      record["image"] = file;
      body = json.empty() ? "" : joinedRecord(record, json) + "\n";
    } else {
      body = result.toJson();
    }
    if (body.empty() || body == "\n") {
      error(file, "the result could not be written");
      return false;
    }
    if (format == "csv") headerWritten_ = true;
    out_ << body;
    return true;
  }

  void error(const std::string& file, const std::string& message) {
    err_ << file << ": " << message << "\n";
    if (several_ && request_.format == "json") {
      nlohmann::ordered_json record;
      record["image"] = file;
      record["error"] = message;
      out_ << dumpRecord(record) << "\n";
    }
  }

 private:
  const RecognizerRequest& request_;
  std::ostream& out_;
  std::ostream& err_;
  bool several_;
  bool headerWritten_ = false;
};

// The overlay's form from the file's extension, null for another one.
std::optional<bool> overlayIsPng(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  if (ext == ".png" || ext == ".PNG") return true;
  if (ext == ".svg" || ext == ".SVG") return false;
  return std::nullopt;
}

// The overlay of the card's lines on its image into `path`: its status, 0,
// 1 when it cannot be drawn, 2 when it cannot be written.
int writeOverlay(const std::string& path, const cardfields::Result& result,
                 const std::string& image, std::ostream& err) {
  const cfservice::OverlayInput input{&result.lines(), result.id(), image};
  std::string picture;
  try {
    picture = *overlayIsPng(path) ? cfservice::overlayPng(input) : cfservice::overlaySvg(input);
  } catch (const std::runtime_error& e) {
    err << "cardfields scan: --overlay " << path << ": " << e.what() << "\n";
    return kBadCard;
  }
  std::ofstream out(path, std::ios::binary);
  out << picture;
  out.close();
  if (!out) {
    err << "cardfields scan: --overlay " << path << " cannot be written\n";
    return kInputOutput;
  }
  return kOk;
}

}  // namespace

int runScan(const RecognizerRequest& request, std::ostream& out, std::ostream& err) {
  if (!request.overlay.empty() && (request.files.size() != 1 || !overlayIsPng(request.overlay))) {
    err << "cardfields scan: --overlay takes one image and a file ending in .png or .svg\n";
    return kUsage;
  }
  const cardfields::Reader reader(request.reader);
  const std::string missing = reader.prepare(cardfields::Input::kImage);
  if (!missing.empty()) {
    err << "cardfields scan: " << missing << "\n";
    return kUsage;
  }
  Writer writer(request, out, err);
  int status = kOk;
  for (const std::string& file : request.files) {
    std::string bytes, error;
    bool tooLarge = false;
    if (readWholeInput(file, request.reader.maxImageBytes, false, bytes, &tooLarge, error) ==
        InputFile::kError) {
      writer.error(file, error);
      status = std::max(status, kInputOutput);
      continue;
    }
    if (tooLarge) {
      writer.error(file, error);
      status = std::max(status, kBadCard);
      continue;
    }
    const cardfields::Result result = reader.read(bytes, cardfields::Input::kImage, stem(file));
    if (!result.ok()) {
      writer.error(file, result.error());
      status = std::max(status, kBadCard);
    } else if (!writer.card(file, result)) {
      status = std::max(status, kBadCard);
    } else if (!request.overlay.empty()) {
      status = std::max(status, writeOverlay(request.overlay, result, bytes, err));
    }
  }
  return status;
}

int runPage(const RecognizerRequest& request, cardfields::Input input, std::ostream& out,
            std::ostream& err) {
  const cardfields::Reader reader(request.reader);
  if (!reader.ok()) {
    err << "cardfields parse: " << reader.error() << "\n";
    return kUsage;
  }
  const std::string& file = request.files.at(0);
  std::string text, error;
  bool tooLarge = false;
  if (readWholeInput(file, request.reader.maxInputBytes, true, text, &tooLarge, error) ==
      InputFile::kError) {
    err << "cardfields: " << error << "\n";
    return kInputOutput;
  }
  if (tooLarge) {
    err << "cardfields: " << error << "\n";
    return kBadCard;
  }
  Writer writer(request, out, err);
  const cardfields::Result result = reader.read(text, input, stem(file));
  if (!result.ok()) {
    writer.error(file, result.error());
    return kBadCard;
  }
  return writer.card(file, result) ? kOk : kBadCard;
}

}  // namespace cfhost
