// The card reader. JSON syntax is nlohmann/json's (card_json.h builds the
// document); this file checks the document against the card format and
// says where it is wrong.
#include "reader/card/card_reader.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "reader/card/card_json.h"
#include "reader/card/card_reader_parts.h"

namespace cfhost {

using nlohmann::json;

namespace {

// Reads a card's text in up to two attempts: readCard checks the size and tries
// readWellFormedCard, and if that returns false hands the same text to readCardInFull, which
// parses it into a JSON document and either reads it or throws an error saying what is wrong.
// readChecked walks that document from blocks to lines to characters, passing the path down for
// the messages. It counts nodes on the way and stops once they exceed kArenaNodes.
std::string arenaMessage() {
  return "the card needs more than the " + std::to_string(kArenaNodes) +
         " nodes of the arena (one per block, line and character)";
}

// `expected` is the length of the line's text as utf8Length gives it. Requiring an equal count
// keeps record i matched to character i.
std::vector<CardChar> readChars(const json& j, const std::string& path,
                                size_t expected) {
  if (!j.is_array()) failAt(path, "expected an array, got " + jsonTypeName(j));
  if (j.size() != expected) {
    failAt(path, "has " + std::to_string(j.size()) + " entries but the text has " +
                   std::to_string(expected) + " characters");
  }
  std::vector<CardChar> chars(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string at = elementPath(path, i);
    checkMembers(j[i], at, CardObject::kChar);
    // A null box means the same as none, and is how the card writer writes a character without
    // one.
    if (j[i].contains("box") && !j[i]["box"].is_null()) {
      chars[i].box = readBox(j[i]["box"], memberPath(at, "box"));
    }
    if (j[i].contains("recognised")) {
      chars[i].recognised = readBool(j[i]["recognised"], memberPath(at, "recognised"));
    }
  }
  return chars;
}

// The line's own box wins over the character boxes, and nothing here requires those to lie inside
// it. Without it the line takes the box enclosing its characters, and fails if none of them has
// one.
CardLine readLine(const json& j, const std::string& path) {
  checkMembers(j, path, CardObject::kLine);
  if (!j.contains("text")) failAt(memberPath(path, "text"), "missing");
  CardLine line;
  line.text = readString(j["text"], memberPath(path, "text"));
  if (line.text.find('\0') != std::string::npos) {
    failAt(memberPath(path, "text"), "holds a NUL character (U+0000), which would end "
                               "the line's text for the library");
  }
  const size_t length = utf8Length(line.text);
  std::optional<Box> box;
  if (j.contains("box")) box = readBox(j["box"], memberPath(path, "box"));
  if (j.contains("chars")) {
    line.chars = readChars(j["chars"], memberPath(path, "chars"), length);
    if (!box) box = enclosingBox(line.chars);
  }
  if (!box) failAt(path, "needs a box or character boxes");
  line.box = *box;
  // Even boxes are made only when `chars` is absent. Where it is given, a character without a box
  // stays without one.
  if (!j.contains("chars")) line.chars = evenChars(line.box, length);
  if (j.contains("field")) line.field = readField(j["field"], memberPath(path, "field"));
  if (j.contains("active")) {
    line.active = readCoordinate(j["active"], memberPath(path, "active"));
  }
  if (j.contains("direction")) {
    line.direction = static_cast<uint8_t>(
        integerIn(j["direction"], memberPath(path, "direction"),
                  rangeOf(CardObject::kLine, "direction")));
  }
  return line;
}

Card readChecked(const json& j, const CardOverrides& overrides);

}  // namespace

std::string tooLargeMessage(const std::string& what, uint64_t bytes, uint64_t limit) {
  return what + " is " + std::to_string(bytes) + " bytes, more than the limit of " +
         std::to_string(limit) + " bytes";
}

// The size limit is tested only here; readCardInFull takes text of any length and applies just the
// depth and value limits.
Card readCard(std::string_view text, const CardOverrides& overrides,
              const CardLimits& limits) {
  if (text.size() > limits.maxBytes) {
    throw CardError(tooLargeMessage("the card", text.size(), limits.maxBytes));
  }
  Card card;
  // After false the card may be partly filled, so it is dropped and the full reading starts from a
  // fresh one.
  if (readWellFormedCard(text, overrides, card, limits)) return card;
  return readCardInFull(text, overrides, limits);
}

Card readCardInFull(std::string_view text, const CardOverrides& overrides,
                    const CardLimits& limits) {
  // Stands outside the try, so the handler can look up the id in the document. Parse errors
  // therefore pass through without a card id.
  json j = parseCardJson(text, limits.maxDepth, limits.maxValues);
  try {
    return readChecked(j, overrides);
  } catch (const CardError& e) {
    // The failing member may be the id itself or the card may not be an object, so both are tested
    // before the id is attached; otherwise the first error goes on unchanged.
    if (j.is_object() && j.contains("id") && j["id"].is_string()) {
      throw CardError(e.what(), j["id"].get<std::string>());
    }
    throw;
  }
}

namespace {

// `blocks` and each block's `lines` must be present, but either may be an empty array. The first
// fault found ends the reading.
Card readChecked(const json& j, const CardOverrides& overrides) {
  checkMembers(j, "", CardObject::kCard);
  Card card;
  readCardHeader(j, overrides, card);
  if (!j.contains("blocks")) failAt("blocks", "missing");
  const json& blocks = j["blocks"];
  if (!blocks.is_array()) failAt("blocks", "expected an array, got " + jsonTypeName(blocks));
  int nodes = 0;
  for (size_t b = 0; b < blocks.size(); ++b) {
    const std::string at = elementPath("blocks", b);
    checkMembers(blocks[b], at, CardObject::kBlock);
    CardBlock block;
    if (blocks[b].contains("type")) {
      block.type = static_cast<int32_t>(
          integerIn(blocks[b]["type"], memberPath(at, "type"),
                    rangeOf(CardObject::kBlock, "type")));
    }
    if (!blocks[b].contains("lines")) failAt(memberPath(at, "lines"), "missing");
    const json& lines = blocks[b]["lines"];
    if (!lines.is_array()) {
      failAt(memberPath(at, "lines"), "expected an array, got " + jsonTypeName(lines));
    }
    // The block is counted before its lines are read, so a block too many is named itself rather
    // than its first line.
    if (++nodes > kArenaNodes) failAt(at, arenaMessage());
    for (size_t l = 0; l < lines.size(); ++l) {
      const std::string lineAt = elementPath(memberPath(at, "lines"), l);
      block.lines.push_back(readLine(lines[l], lineAt));
      // A line is counted once it has been read, so the one that crosses the limit is built before
      // it is refused. With a limit of 8192, one block with one line holds at most 8190
      // characters: 1 + 1 + 8190.
      nodes += 1 + static_cast<int>(block.lines.back().chars.size());
      if (nodes > kArenaNodes) {
        failAt(lineAt, arenaMessage());
      }
    }
    card.blocks.push_back(std::move(block));
  }
  return card;
}

}  // namespace

}  // namespace cfhost
