// The one place the service reads a card: a request body of a known kind
// (card JSON, hOCR, plain text, an image) through the reader library, with
// the request's language. One CardReading per worker thread: it keeps a
// reader for each language asked (a reader keeps its converters, word
// tables and recognizer from card to card).
//
// The card's language: ?language= when given (a name of the language table
// or a code); for an image it also picks the recognizer's language
// (Tesseract's, with English beside it) when the table has one for it.
// An image without ?language= is recognised in English first; when the
// card's numbers and domains (+49, .de) settle a language that has a
// recognizer language of its own, the image is recognised again in it, as
// if ?language= had named it.
#ifndef CARDFIELDS_SERVICE_CARD_READING_H_
#define CARDFIELDS_SERVICE_CARD_READING_H_

#include <stddef.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cardfields/reader.hpp"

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
  // Throws ReadError; the result is ok().
  cardfields::Result read(const ReadRequest& request);

 private:
  // The reader for a card language ("auto" for none) and the recognizer
  // languages of an image ("eng", "deu+eng").
  const cardfields::Reader& reader(const std::string& language, const std::string& recognizer);
  cardfields::Result readImage(const ReadRequest& request);

  std::map<std::string, std::unique_ptr<cardfields::Reader>> readers_;
};

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_CARD_READING_H_
