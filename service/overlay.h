// The overlay picture of a result: the card (the image it was read from,
// or a white page the size of its lines) with each line's box drawn in the
// colour of its field, the pieces of a line the finders split apart drawn
// dashed and joined, and a legend of the fields below the card. As SVG
// (written here, the image embedded) or as PNG (drawn with Leptonica).
#ifndef CARDFIELDS_SERVICE_OVERLAY_H_
#define CARDFIELDS_SERVICE_OVERLAY_H_

#include <stddef.h>

#include <string>
#include <string_view>
#include <vector>

#include "cardfields/reader.hpp"

namespace cfservice {

struct FieldColour {
  std::string_view group;  // "tel", ..., the legend's label
  unsigned char r, g, b;
};

// The colour of a field name as result JSON writes it ("tel2" is "tel").
const FieldColour& colourOfField(std::string_view field);
// Every colour, in the legend's order.
const std::vector<FieldColour>& legendColours();

// Indexes of the lines that are pieces of one recognised line (same
// block, same row, side by side), each group left to right.
std::vector<std::vector<size_t>> splitLines(const std::vector<cardfields::Line>& lines);

struct OverlayInput {
  const std::vector<cardfields::Line>* lines = nullptr;  // a result's
  std::string_view id;                                    // the card's, for the title
  // The card's image (PNG, JPEG or TIFF), or empty for a white page.
  std::string_view image;
};

// Throws std::runtime_error when the image cannot be decoded.
std::string overlaySvg(const OverlayInput& input);
std::string overlayPng(const OverlayInput& input);

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_OVERLAY_H_
