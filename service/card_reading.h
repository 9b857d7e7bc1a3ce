// The one place the service reads a card: a request body of a known kind
// (card JSON, hOCR, plain text, an image) to the host's result. It runs the
// host's processor and, for images, its scanner; one reader per worker
// thread, since both keep state from card to card.
//
// The card's language: ?language= when given (a name of the language table
// or a code); for an image, it also picks the recognizer's language
// (Tesseract's, with English beside it) when the table has one for it.
// An image without ?language= is recognised in English first; when the
// host settles the card's language from its numbers and domains (+49,
// .de) and that language has a recognizer language of its own, the image
// is recognised again in it, as if ?language= had named it.
#ifndef CARDFIELDS_SERVICE_CARD_READING_H_
#define CARDFIELDS_SERVICE_CARD_READING_H_

#include <stddef.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "reader/host/processor.h"
#include "reader/output/result.h"
#include "reader/recognizer/scanner.h"

namespace cfservice {

enum class InputKind { kCard, kHocr, kText, kImage };

// "card", "hocr", "text", "image"; null for another name.
std::optional<InputKind> inputKindNamed(std::string_view name);
// The kind of a Content-Type ("application/json; charset=utf-8",
// "image/png", ...); null for a type the service does not read.
std::optional<InputKind> inputKindOfType(std::string_view contentType);

struct ReadRequest {
  std::string_view body;
  InputKind kind = InputKind::kCard;
  std::optional<std::string> language;
  size_t maxImagePixels = 0;  // 0: no limit
};

// Why a body gave no result: `status` is the HTTP status that says so
// (400 bad input, 413 an image over the pixel limit).
class ReadError : public std::runtime_error {
 public:
  ReadError(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// The size of an image from its header, without decoding it. Throws
// ReadError(400) for bytes that are not a PNG, JPEG or TIFF image.
struct ImageSize {
  int width = 0, height = 0;
};
ImageSize imageSize(std::string_view bytes);

class CardReading {
 public:
  CardReading();
  ~CardReading();

  // Throws ReadError.
  cfhost::CardResult read(const ReadRequest& request);

 private:
  cfhost::Scanner& scanner(const std::string& languages);
  cfhost::CardResult readImage(const ReadRequest& request);
  // `recognizer`: the recognizer's language for the page, or empty.
  cfhost::CardResult fromPage(const cfhost::RecognizedPage& page, const ReadRequest& request,
                              const std::string& recognizer);

  cfhost::CardProcessor processor_;
  std::map<std::string, std::unique_ptr<cfhost::Scanner>> scanners_;
};

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_CARD_READING_H_
