// The card writer. A language given as a code is written as a number, a
// language name as a string; the code page is always written, since a
// recognizer language may choose one that the language name would not.
#include "reader/card/card_writer.h"

#include <nlohmann/json.hpp>

#include "reader/card/languages.h"

namespace cfhost {

namespace {

using nlohmann::ordered_json;

ordered_json boxJson(const Box& b) { return ordered_json::array({b.left, b.top, b.right, b.bottom}); }

ordered_json lineJson(const CardLine& line) {
  ordered_json j;
  j["text"] = line.text;
  j["box"] = boxJson(line.box);
  ordered_json chars = ordered_json::array();
  for (const CardChar& c : line.chars) {
    ordered_json ch;
    ch["box"] = c.box ? boxJson(*c.box) : ordered_json(nullptr);
    if (!c.recognised) ch["recognised"] = false;
    chars.push_back(std::move(ch));
  }
  j["chars"] = std::move(chars);
  if (line.field) j["field"] = *line.field;
  if (line.active != 1) j["active"] = line.active;
  if (line.direction != 1) j["direction"] = line.direction;
  return j;
}

// The members before the blocks, in the order of the format's table.
ordered_json headJson(const Card& card) {
  ordered_json j;
  if (!card.id.empty()) j["id"] = card.id;
  const std::optional<CardLanguage> language = resolveLanguage(card.language);
  if (language && language->isCode) {
    j["language"] = language->codes.tel;
  } else {
    j["language"] = card.language;
  }
  j["codePage"] = card.codePage;
  if (!language || language->codes != card.codes) {
    j["codes"] = {{"tel", card.codes.tel},         {"cortel", card.codes.cortel},
                  {"company", card.codes.company}, {"key", card.codes.key},
                  {"name", card.codes.name}};
  }
  j["page"] = {{"width", card.pageWidth}, {"height", card.pageHeight}};
  j["orientation"] = card.orientation;
  return j;
}

}  // namespace

std::string cardJson(const Card& card) {
  const ordered_json head = headJson(card);
  std::string out = "{\n";
  for (auto it = head.begin(); it != head.end(); ++it) {
    out += "  " + ordered_json(it.key()).dump() + ": " + it->dump() + ",\n";
  }
  out += "  \"blocks\": [";
  for (size_t b = 0; b < card.blocks.size(); ++b) {
    const CardBlock& block = card.blocks[b];
    out += std::string(b ? "," : "") + "\n    {\"type\": " + std::to_string(block.type) +
           ", \"lines\": [";
    for (size_t l = 0; l < block.lines.size(); ++l) {
      out += std::string(l ? "," : "") + "\n      " + lineJson(block.lines[l]).dump();
    }
    out += "\n    ]}";
  }
  out += "\n  ]\n}\n";
  return out;
}

std::string cardJsonLine(const Card& card) {
  ordered_json j = headJson(card);
  ordered_json blocks = ordered_json::array();
  for (const CardBlock& block : card.blocks) {
    ordered_json lines = ordered_json::array();
    for (const CardLine& line : block.lines) lines.push_back(lineJson(line));
    blocks.push_back({{"type", block.type}, {"lines", std::move(lines)}});
  }
  j["blocks"] = std::move(blocks);
  return j.dump();
}

}  // namespace cfhost
