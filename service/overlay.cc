// The overlay in SVG and PNG.
#include "service/overlay.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <memory>
#include <stdexcept>


namespace cfservice {

namespace {

// One colour per group of fields; "other" stands for every field the
// table does not name (none, unassigned, codes without a name).
const std::vector<FieldColour> kColours = {
    {"name", 0xd6, 0x27, 0x28},    {"title", 0xff, 0x7f, 0x0e},
    {"company", 0x94, 0x67, 0xbd}, {"address", 0x8c, 0x56, 0x4b},
    {"tel", 0x1f, 0x77, 0xb4},     {"email", 0x2c, 0xa0, 0x2c},
    {"url", 0x17, 0xbe, 0xcf},     {"other", 0x7f, 0x7f, 0x7f},
};

// The label beside the dashed sample in the legend's third row, in both SVG and PNG.
constexpr char kSplitLabel[] = "pieces of one recognised line";

struct Extent {
  int width = 0, height = 0;
};

// Legend and stroke sizes follow the page's width, so that a large scan
// and a small page read alike.
struct Metrics {
  // Integer division rounds down and the minimums keep small pages legible: a width of 1200 gives
  // stroke 3, row 40, swatch 20 and font 20, while a width of 300 falls back to 2, 24, 12 and 10.
  int stroke, row, swatch, font;
  explicit Metrics(int width)
      : stroke(std::max(2, width / 400)),
        row(std::max(24, width / 30)),
        swatch(std::max(12, width / 60)),
        font(std::max(10, width / 60)) {}
  // At width 1200 this adds 3 * 40 = 120 pixels; both renderers place their legend rows from the
  // card's bottom edge and rely on this total.
  int legendHeight() const { return 3 * row; }  // two rows of fields, one of the split mark
};

// Starts from a 100 by 60 minimum, which is what an empty list gives, and leaves 20 pixels past
// the furthest right and bottom edges. One box ending at (300, 40) gives 320 by 60.
Extent linesExtent(const std::vector<cardfields::Line>& lines) {
  Extent e{100, 60};
  for (const cardfields::Line& l : lines) {
    e.width = std::max(e.width, l.box.right + 20);
    e.height = std::max(e.height, l.box.bottom + 20);
  }
  return e;
}

// Drops every trailing digit, so "tel2" and "tel12" both become "tel". A name of digits alone ends
// up empty, matches no group and so takes the "other" colour.
std::string groupOf(const std::string& field) {
  std::string g = field;
  while (!g.empty() && g.back() >= '0' && g.back() <= '9') g.pop_back();
  return g;
}

std::string hex(const FieldColour& c) {
  // Room for '#', six hex digits and the terminating zero, no more.
  char s[8];
  snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
  return s;
}

// Makes text fit for element content and for attributes in double quotes, the only quoting this
// SVG uses, so the apostrophe is left alone. Card text, field names and the id must pass through
// here before they go into the markup.
std::string xmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Takes three bytes as one 24-bit number and writes it as four 6-bit digits, padding a short last
// group with '='. The single byte 0x4d gives n = 0x4d0000, digits 19 and 16, so "TQ==".
std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned char matters: a plain char of 0x80 or more may be negative, and its
    // sign bits would spill into the other bytes of n.
    uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

struct PixFree {
  // pixDestroy wants the pointer's address in order to null it; here that is only this by-value
  // copy.
  void operator()(PIX* p) const { pixDestroy(&p); }
};
using PixPtr = std::unique_ptr<PIX, PixFree>;

PixPtr decode(std::string_view image) {
  PixPtr pix(pixReadMem(reinterpret_cast<const l_uint8*>(image.data()), image.size()));
  if (!pix) throw std::runtime_error("the image cannot be decoded");
  return pix;
}

std::string encodePng(PIX* pix) {
  l_uint8* data = nullptr;
  size_t size = 0;
  // pixWriteMem allocates the buffer and hands it over, so it is copied and then released with
  // Leptonica's own lept_free.
  if (pixWriteMem(&data, &size, pix, IFF_PNG) != 0) {
    throw std::runtime_error("the overlay cannot be written as PNG");
  }
  std::string png(reinterpret_cast<const char*>(data), size);
  lept_free(data);
  return png;
}

// The image as a data URI an SVG viewer shows: PNG and JPEG as they are,
// TIFF converted to PNG.
std::string imageUri(std::string_view image, int format) {
  // The default branch costs a full decode, and covers the several TIFF codes Leptonica has, one
  // per compression. The decoded picture is a temporary that lives until the whole return
  // expression is evaluated, so the pointer from get() stays valid for encodePng.
  switch (format) {
    case IFF_PNG: return "data:image/png;base64," + base64(image);
    case IFF_JFIF_JPEG: return "data:image/jpeg;base64," + base64(image);
    default: return "data:image/png;base64," + base64(encodePng(decode(image).get()));
  }
}

struct Span {
  int left, top, right, bottom;
};

// Smallest rectangle around the group's boxes. The start is inside out, so the first box with
// coordinates from 0 to 32767 replaces all four edges.
Span unionOf(const std::vector<cardfields::Line>& lines, const std::vector<size_t>& group) {
  Span s{32767, 32767, 0, 0};
  for (size_t i : group) {
    const cardfields::Box& b = lines[i].box;
    s = {std::min<int>(s.left, b.left), std::min<int>(s.top, b.top),
         std::max<int>(s.right, b.right), std::max<int>(s.bottom, b.bottom)};
  }
  return s;
}

// The dashes of a split line's frame, for Leptonica, which draws only
// whole lines.
void dashedRect(PIX* pix, const Span& s, const Metrics& m) {
  const int dash = m.stroke * 3;
  auto dashed = [&](int x0, int y0, int x1, int y1) {
    const int length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // Steps by one dash and one equal gap, and cuts the last dash at the end of the side. With a
    // stroke of 2 the dash is 6, so a side of 16 gets dashes from 0 to 6 and 12 to 16.
    for (int d = 0; d < length; d += 2 * dash) {
      const int e = std::min(length, d + dash);
      pixRenderLineArb(pix, x0 + (x1 - x0) * d / std::max(1, length),
                       y0 + (y1 - y0) * d / std::max(1, length),
                       x0 + (x1 - x0) * e / std::max(1, length),
                       y0 + (y1 - y0) * e / std::max(1, length), std::max(1, m.stroke / 2), 0, 0, 0);
    }
  };
  dashed(s.left, s.top, s.right, s.top);
  dashed(s.left, s.bottom, s.right, s.bottom);
  dashed(s.left, s.top, s.left, s.bottom);
  dashed(s.right, s.top, s.right, s.bottom);
}

// Same block, a vertical overlap of more than half the smaller height, and no shared column. Boxes
// spanning 10 to 30 and 18 to 34 vertically overlap by 12, and 12 * 2 > 16 passes.
bool sameRow(const cardfields::Line& a, const cardfields::Line& b) {
  const int overlap = std::min(a.box.bottom, b.box.bottom) - std::max(a.box.top, b.box.top);
  const int smaller = std::min(a.box.bottom - a.box.top, b.box.bottom - b.box.top);
  return a.block == b.block && overlap * 2 > smaller &&
         (a.box.right < b.box.left || b.box.right < a.box.left);
}

}  // namespace

// The reference points into the static table, so callers may keep it. The fallback relies on
// "other" being the table's last entry.
const FieldColour& colourOfField(std::string_view field) {
  const std::string group = groupOf(std::string(field));
  for (const FieldColour& c : kColours) {
    if (c.group == group) return c;
  }
  return kColours.back();
}

const std::vector<FieldColour>& legendColours() { return kColours; }

// Each line not yet in a group gathers the later lines on its row; these are compared with that
// starting line, not with each other. Marking members as taken keeps the groups disjoint.
std::vector<std::vector<size_t>> splitLines(const std::vector<cardfields::Line>& lines) {
  std::vector<std::vector<size_t>> groups;
  std::vector<bool> taken(lines.size(), false);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (taken[i]) continue;
    std::vector<size_t> group{i};
    for (size_t j = i + 1; j < lines.size(); ++j) {
      if (!taken[j] && sameRow(lines[i], lines[j])) group.push_back(j);
    }
    if (group.size() < 2) continue;
    for (size_t k : group) taken[k] = true;
    // Input order need not be left to right, and both renderers join neighbours in this order,
    // from one box's right edge to the next one's left edge.
    std::sort(group.begin(), group.end(), [&](size_t a, size_t b) {
      return lines[a].box.left < lines[b].box.left;
    });
    groups.push_back(std::move(group));
  }
  return groups;
}

std::string overlaySvg(const OverlayInput& input) {
  const std::vector<cardfields::Line>& lines = *input.lines;
  Extent page = linesExtent(lines);
  l_int32 format = 0;
  if (!input.image.empty()) {
    // Only the header is read: it replaces the page size taken from the lines, and gives the
    // format by which imageUri chooses between embedding and converting.
    l_int32 bps = 0, spp = 0, cmap = 0;
    if (pixReadHeaderMem(reinterpret_cast<const l_uint8*>(input.image.data()),
                         input.image.size(), &format, &page.width, &page.height, &bps, &spp,
                         &cmap) != 0) {
      throw std::runtime_error("the image cannot be decoded");
    }
  }
  const Metrics m(page.width);
  const int total = page.height + m.legendHeight();
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(page.width) +
         "\" height=\"" + std::to_string(total) + "\" viewBox=\"0 0 " +
         std::to_string(page.width) + " " + std::to_string(total) + "\">\n";
  svg += "<title>" + xmlEscape(input.id.empty() ? std::string_view("card") : input.id) + ": fields</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  if (!input.image.empty()) {
    svg += "<image x=\"0\" y=\"0\" width=\"" + std::to_string(page.width) + "\" height=\"" +
           std::to_string(page.height) + "\" href=\"" + imageUri(input.image, format) + "\"/>\n";
  }
  svg += "<g class=\"lines\" fill=\"none\" stroke-width=\"" + std::to_string(m.stroke) + "\">\n";
  for (const cardfields::Line& l : lines) {
    const std::string field = l.field;
    // Box edges are inclusive, so left 10 and right 19 make a width of 10. SVG viewers commonly
    // show the nested title as a tooltip.
    svg += "<rect class=\"line\" data-field=\"" + xmlEscape(field) + "\" x=\"" +
           std::to_string(l.box.left) + "\" y=\"" + std::to_string(l.box.top) + "\" width=\"" +
           std::to_string(l.box.right - l.box.left + 1) + "\" height=\"" +
           std::to_string(l.box.bottom - l.box.top + 1) + "\" stroke=\"" +
           hex(colourOfField(field)) + "\"><title>" + xmlEscape(field + ": " + l.text) +
           "</title></rect>\n";
  }
  for (const std::vector<size_t>& group : splitLines(lines)) {
    const Span s = unionOf(lines, group);
    // The frame sits two strokes outside the pieces, clear of their own boxes. Its colour and
    // dashes are set on the inner group and shared with the joining lines; the stroke width and
    // the absence of fill are inherited from the outer one.
    const int pad = m.stroke * 2;
    svg += "<g class=\"split\" stroke=\"#000000\" stroke-dasharray=\"" +
           std::to_string(m.stroke * 3) + "\">\n<rect x=\"" + std::to_string(s.left - pad) +
           "\" y=\"" + std::to_string(s.top - pad) + "\" width=\"" +
           std::to_string(s.right - s.left + 2 * pad) + "\" height=\"" +
           std::to_string(s.bottom - s.top + 2 * pad) + "\"/>\n";
    for (size_t k = 0; k + 1 < group.size(); ++k) {
      const cardfields::Box& a = lines[group[k]].box;
      const cardfields::Box& b = lines[group[k + 1]].box;
      svg += "<line x1=\"" + std::to_string(a.right) + "\" y1=\"" +
             std::to_string((a.top + a.bottom) / 2) + "\" x2=\"" + std::to_string(b.left) +
             "\" y2=\"" + std::to_string((b.top + b.bottom) / 2) + "\"/>\n";
    }
    svg += "</g>\n";
  }
  svg += "</g>\n<g class=\"legend\" font-family=\"sans-serif\" font-size=\"" +
         std::to_string(m.font) + "\">\n";
  // Four of the eight colours per row. At width 1200 a cell is 300 wide, so entry 5 lands in
  // column 1 of the second row: x = 300 + 6 = 306, y = page height + 40. An odd number of colours
  // would spill into the third row, where the split mark goes.
  const int cell = page.width / static_cast<int>(kColours.size() / 2);
  for (size_t i = 0; i < kColours.size(); ++i) {
    const int x = static_cast<int>(i % (kColours.size() / 2)) * cell + m.stroke * 2;
    const int y = page.height + static_cast<int>(i / (kColours.size() / 2)) * m.row;
    svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + (m.row - m.swatch) / 2) +
           "\" width=\"" + std::to_string(m.swatch) + "\" height=\"" + std::to_string(m.swatch) +
           "\" fill=\"" + hex(kColours[i]) + "\"/><text x=\"" +
           std::to_string(x + m.swatch + m.swatch / 2) + "\" y=\"" +
           std::to_string(y + (m.row + m.font) / 2 - 2) + "\">" + std::string(kColours[i].group) +
           "</text>\n";
  }
  const int markY = page.height + 2 * m.row;
  svg += "<rect x=\"" + std::to_string(m.stroke * 2) + "\" y=\"" +
         std::to_string(markY + (m.row - m.swatch) / 2) + "\" width=\"" +
         std::to_string(3 * m.swatch) + "\" height=\"" + std::to_string(m.swatch) +
         "\" fill=\"none\" stroke=\"#000000\" stroke-dasharray=\"" + std::to_string(m.stroke * 3) +
         "\"/><text x=\"" + std::to_string(m.stroke * 2 + 3 * m.swatch + m.swatch / 2) + "\" y=\"" +
         std::to_string(markY + (m.row + m.font) / 2 - 2) + "\">" + kSplitLabel +
         "</text>\n</g>\n</svg>\n";
  return svg;
}

std::string overlayPng(const OverlayInput& input) {
  const std::vector<cardfields::Line>& lines = *input.lines;
  PixPtr card;
  if (!input.image.empty()) {
    PixPtr decoded = decode(input.image);
    card.reset(pixConvertTo32(decoded.get()));
  } else {
    const Extent e = linesExtent(lines);
    card.reset(pixCreate(e.width, e.height, 32));
    // pixCreate gives zeroed, that is black, pixels; setting all bits turns the page white. A null
    // from here or from the conversion above is caught by the one check below.
    if (card) pixSetAll(card.get());
  }
  if (!card) throw std::runtime_error("the overlay cannot be drawn");
  const int width = pixGetWidth(card.get()), height = pixGetHeight(card.get());
  const Metrics m(width);
  PixPtr pix(pixCreate(width, height + m.legendHeight(), 32));
  if (!pix) throw std::runtime_error("the overlay cannot be drawn");
  // White first, then the card is copied to the top-left corner, which leaves the legend's strip
  // white.
  pixSetAll(pix.get());
  pixRasterop(pix.get(), 0, 0, width, height, PIX_SRC, card.get(), 0, 0);

  auto boxOf = [](int l, int t, int r, int b) { return boxCreate(l, t, r - l + 1, b - t + 1); };
  for (const cardfields::Line& l : lines) {
    const FieldColour& c = colourOfField(l.field);
    BOX* box = boxOf(l.box.left, l.box.top, l.box.right, l.box.bottom);
    pixRenderBoxArb(pix.get(), box, m.stroke, c.r, c.g, c.b);
    boxDestroy(&box);
  }
  for (const std::vector<size_t>& group : splitLines(lines)) {
    const Span s = unionOf(lines, group);
    const int pad = m.stroke * 2;
    dashedRect(pix.get(), {s.left - pad, s.top - pad, s.right + pad, s.bottom + pad}, m);
    for (size_t k = 0; k + 1 < group.size(); ++k) {
      const cardfields::Box& a = lines[group[k]].box;
      const cardfields::Box& b = lines[group[k + 1]].box;
      pixRenderLineArb(pix.get(), a.right, (a.top + a.bottom) / 2, b.left, (b.top + b.bottom) / 2,
                       std::max(1, m.stroke / 2), 0, 0, 0);
    }
  }
  // The legend: a swatch and the group's name for every colour. The
  // bitmap fonts come in even sizes from 4 to 20.
  L_BMF* font = bmfCreate(nullptr, std::clamp(m.font / 6 * 2, 4, 20));
  const int per = static_cast<int>(kColours.size() / 2);
  const int cell = width / per;
  for (size_t i = 0; i < kColours.size(); ++i) {
    const FieldColour& c = kColours[i];
    const int x = static_cast<int>(i % per) * cell + m.stroke * 2;
    const int y = height + static_cast<int>(i / per) * m.row;
    l_uint32 value = 0;
    composeRGBPixel(c.r, c.g, c.b, &value);
    BOX* swatch = boxCreate(x, y + (m.row - m.swatch) / 2, m.swatch, m.swatch);
    pixSetInRectArbitrary(pix.get(), swatch, value);
    boxDestroy(&swatch);
    // Without a font the legend keeps its swatches and loses only its words; the picture is still
    // returned.
    if (font) {
      l_int32 w = 0, overflow = 0;
      pixSetTextline(pix.get(), font, std::string(c.group).c_str(), 0x00000000,
                     x + m.swatch + m.swatch / 2, y + (m.row + m.swatch) / 2, &w, &overflow);
    }
  }
  // Unlike markY in the SVG, this already includes the centring offset: it is the sample's top
  // edge, not the row's.
  const int markY = height + 2 * m.row + (m.row - m.swatch) / 2;
  dashedRect(pix.get(), {m.stroke * 2, markY, m.stroke * 2 + 3 * m.swatch, markY + m.swatch}, m);
  if (font) {
    l_int32 w = 0, overflow = 0;
    pixSetTextline(pix.get(), font, kSplitLabel, 0x00000000, m.stroke * 2 + 3 * m.swatch + m.swatch / 2,
                   height + 2 * m.row + (m.row + m.swatch) / 2, &w, &overflow);
  }
  if (font) bmfDestroy(&font);
  return encodePng(pix.get());
}

}  // namespace cfservice
