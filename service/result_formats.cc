// Writing a read's answer.
#include "service/result_formats.h"

#include <stdexcept>

#include "service/overlay.h"

namespace cfservice {

std::optional<Format> formatNamed(std::string_view name, bool acceptsPng) {
  if (name.empty() || name == "json") return Format::kJson;
  if (name == "vcard") return Format::kVCard;
  if (name == "csv") return Format::kCsv;
  if (name == "overlay") return acceptsPng ? Format::kOverlayPng : Format::kOverlaySvg;
  return std::nullopt;
}

bool formatWritten(Format format) { return format != Format::kCsv; }

Answer writeAnswer(const cfhost::CardResult& result, Format format, std::string_view image) {
  const OverlayInput overlay{&result, image};
  switch (format) {
    case Format::kJson:
      return {"application/json",
              cfhost::toJson(result).dump(2, ' ', false,
                                          nlohmann::ordered_json::error_handler_t::replace) +
                  "\n"};
    case Format::kVCard:
      return {"text/vcard; charset=utf-8", cfhost::toVCard(result)};
    case Format::kOverlaySvg:
      return {"image/svg+xml", overlaySvg(overlay)};
    case Format::kOverlayPng:
      return {"image/png", overlayPng(overlay)};
    case Format::kCsv:
      break;
  }
  throw std::runtime_error("the format is not written by this build");
}

}  // namespace cfservice
