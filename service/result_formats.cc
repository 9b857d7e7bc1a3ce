// Writing a read's answer.
#include "service/result_formats.h"

#include <stdexcept>

#include "service/overlay.h"

namespace cfservice {

// An empty name means JSON, which is what a request without ?format= gives. Names match exactly,
// case included, and acceptsPng has a say only for "overlay".
std::optional<Format> formatNamed(std::string_view name, bool acceptsPng) {
  if (name.empty() || name == "json") return Format::kJson;
  if (name == "vcard") return Format::kVCard;
  if (name == "csv") return Format::kCsv;
  if (name == "overlay") return acceptsPng ? Format::kOverlayPng : Format::kOverlaySvg;
  return std::nullopt;
}

Answer writeAnswer(const cardfields::Result& result, Format format, std::string_view image) {
  const OverlayInput overlay{&result.lines(), result.id(), image};
  switch (format) {
    case Format::kJson:
      return {"application/json", result.toJson()};
    case Format::kVCard:
      return {"text/vcard; charset=utf-8", result.toVCard()};
    case Format::kOverlaySvg:
      return {"image/svg+xml", overlaySvg(overlay)};
    case Format::kOverlayPng:
      return {"image/png", overlayPng(overlay)};
    case Format::kCsv:
      // The header goes before the one row, so each answer is a complete CSV table.
      return {"text/csv; charset=utf-8", cardfields::csvHeader() + result.toCsvRow()};
  }
  // Reached only for a value outside the enumeration; with no default case, compilers can warn
  // about a format left out.
  throw std::runtime_error("unknown format");
}

}  // namespace cfservice
