// The forms a read's answer takes (?format=): the result JSON, a vCard, a
// CSV (the header and the card's row), the overlay picture (SVG, or PNG
// when asked).
#ifndef CARDFIELDS_SERVICE_RESULT_FORMATS_H_
#define CARDFIELDS_SERVICE_RESULT_FORMATS_H_

#include <optional>
#include <string>
#include <string_view>

#include "cardfields/reader.hpp"

namespace cfservice {

enum class Format { kJson, kVCard, kCsv, kOverlaySvg, kOverlayPng };

// The format of a ?format= value; `acceptsPng` picks the overlay's PNG
// form. Null for an unknown name.
std::optional<Format> formatNamed(std::string_view name, bool acceptsPng);

struct Answer {
  std::string contentType;
  std::string body;
};

// `image` is the request's image, or empty for the other kinds. Throws
// std::runtime_error when the answer cannot be written.
Answer writeAnswer(const cardfields::Result& result, Format format, std::string_view image);

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_RESULT_FORMATS_H_
