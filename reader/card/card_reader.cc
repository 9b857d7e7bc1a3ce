// The card reader. JSON syntax is nlohmann/json's (card_json.h builds the
// document); this file checks the document against the card format and
// says where it is wrong.
#include "reader/card/card_reader.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "reader/card/card_json.h"
#include "reader/card/card_reader_parts.h"
#include "reader/card/field_names.h"
#include "reader/card/languages.h"

namespace cfhost {

using nlohmann::json;

CodePage& CodePages::get(int codePage) {
  std::unique_ptr<CodePage>& page = pages_[codePage];
  if (!page) page = std::make_unique<CodePage>(codePage);
  return *page;
}

int Card::lineCount() const {
  int n = 0;
  for (const CardBlock& b : blocks) n += static_cast<int>(b.lines.size());
  return n;
}

int Card::nodeCount() const {
  int n = static_cast<int>(blocks.size());
  for (const CardBlock& b : blocks) {
    for (const CardLine& l : b.lines) n += 1 + static_cast<int>(l.chars.size());
  }
  return n;
}

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& what) {
  throw CardError(path.empty() ? what : path + ": " + what);
}

std::string arenaMessage() {
  return "the card needs more than the " + std::to_string(kArenaNodes) +
         " nodes of the arena (one per block, line and character)";
}

std::string typeName(const json& j) {
  if (j.is_number_integer()) return "an integer";
  if (j.is_number_float()) return "a fractional number";
  if (j.is_string()) return "a string";
  if (j.is_boolean()) return "a boolean";
  if (j.is_null()) return "null";
  if (j.is_array()) return "an array";
  return "an object";
}

std::string member(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

std::string element(const std::string& path, size_t i) {
  return path + "[" + std::to_string(i) + "]";
}

void checkObject(const json& j, const std::string& path,
                 std::initializer_list<const char*> allowed) {
  if (!j.is_object()) fail(path, "expected an object, got " + typeName(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* a : allowed) known = known || it.key() == a;
    if (!known) fail(member(path, it.key()), "unknown member");
  }
}

int64_t integerIn(const json& j, const std::string& path, int64_t lo,
                  int64_t hi, const std::string& range) {
  if (!j.is_number_integer()) {
    fail(path, "expected an integer, got " + typeName(j));
  }
  // Integers beyond 64 bits parse as unsigned or fractional numbers.
  if (j.is_number_unsigned() &&
      j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    fail(path, j.dump() + " is outside " + range);
  }
  int64_t v = j.get<int64_t>();
  if (v < lo || v > hi) fail(path, std::to_string(v) + " is outside " + range);
  return v;
}

int16_t coordinate(const json& j, const std::string& path) {
  return static_cast<int16_t>(
      integerIn(j, path, -32768, 32767, "the 16-bit range -32768 to 32767"));
}

Box readBox(const json& j, const std::string& path) {
  if (!j.is_array() || j.size() != 4) {
    fail(path, "expected an array of four integers [left, top, right, bottom]");
  }
  static const char* const kEdges[] = {"left", "top", "right", "bottom"};
  int16_t v[4];
  for (int i = 0; i < 4; ++i) {
    v[i] = coordinate(j[i], path + "[" + std::to_string(i) + "] (" + kEdges[i] + ")");
  }
  Box box{v[0], v[1], v[2], v[3]};
  if (box.right < box.left) {
    fail(path, "right " + std::to_string(box.right) + " is less than left " +
                   std::to_string(box.left));
  }
  if (box.bottom < box.top) {
    fail(path, "bottom " + std::to_string(box.bottom) + " is less than top " +
                   std::to_string(box.top));
  }
  return box;
}

std::string readString(const json& j, const std::string& path) {
  if (!j.is_string()) fail(path, "expected a string, got " + typeName(j));
  return j.get<std::string>();
}

bool readBool(const json& j, const std::string& path) {
  if (!j.is_boolean()) fail(path, "expected true or false, got " + typeName(j));
  return j.get<bool>();
}

uint16_t readField(const json& j, const std::string& path) {
  if (j.is_string()) {
    std::optional<uint16_t> code = fieldCodeOf(j.get<std::string>());
    if (!code) {
      fail(path, "unknown field name \"" + j.get<std::string>() +
                     "\" (known: tel, tel2, tel3, tel4, email, url, "
                     "unassigned, name, title, title2, company, address, none)");
    }
    return *code;
  }
  if (j.is_number_integer()) {
    return static_cast<uint16_t>(
        integerIn(j, path, 0, 65535, "the field codes 0 to 65535"));
  }
  fail(path, "expected a field name or code, got " + typeName(j));
}

std::vector<CardChar> readChars(const json& j, const std::string& path,
                                size_t expected) {
  if (!j.is_array()) fail(path, "expected an array, got " + typeName(j));
  if (j.size() != expected) {
    fail(path, "has " + std::to_string(j.size()) + " entries but the text has " +
                   std::to_string(expected) + " characters");
  }
  std::vector<CardChar> chars(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string at = element(path, i);
    checkObject(j[i], at, {"box", "recognised"});
    if (j[i].contains("box") && !j[i]["box"].is_null()) {
      chars[i].box = readBox(j[i]["box"], member(at, "box"));
    }
    if (j[i].contains("recognised")) {
      chars[i].recognised = readBool(j[i]["recognised"], member(at, "recognised"));
    }
  }
  return chars;
}

CardLine readLine(const json& j, const std::string& path, CodePage& page,
                  std::vector<std::string>& warnings) {
  checkObject(j, path, {"text", "box", "chars", "field", "active", "direction"});
  if (!j.contains("text")) fail(member(path, "text"), "missing");
  CardLine line;
  line.text = readString(j["text"], member(path, "text"));
  if (line.text.find('\0') != std::string::npos) {
    fail(member(path, "text"), "holds a NUL character (U+0000), which would end "
                               "the line's text for the library");
  }
  std::vector<std::string> unmappable;
  line.bytes = page.fromUtf8(line.text, &unmappable);
  for (const std::string& c : unmappable) {
    warnings.push_back(unmappableWarning(member(path, "text"), c, page.number()));
  }
  std::optional<Box> box;
  if (j.contains("box")) box = readBox(j["box"], member(path, "box"));
  if (j.contains("chars")) {
    line.chars = readChars(j["chars"], member(path, "chars"), line.bytes.size());
    if (!box) box = enclosingBox(line.chars);
  }
  if (!box) fail(path, "needs a box or character boxes");
  line.box = *box;
  if (!j.contains("chars")) line.chars = evenChars(line.box, line.bytes.size());
  if (j.contains("field")) line.field = readField(j["field"], member(path, "field"));
  if (j.contains("active")) {
    line.active = coordinate(j["active"], member(path, "active"));
  }
  if (j.contains("direction")) {
    line.direction = static_cast<uint8_t>(
        integerIn(j["direction"], member(path, "direction"), 1, 4, "1 to 4"));
  }
  return line;
}

void readLanguage(const json& card, const CardOverrides& overrides, Card& out) {
  const LanguageProfile* profile = findLanguage("en-US");
  out.language = "en-US";
  std::optional<json> given;
  if (overrides.language) {
    const std::optional<CardLanguage> l = resolveLanguage(*overrides.language);
    given = l && l->isCode ? json(l->codes.tel) : json(*overrides.language);
  } else if (card.contains("language")) {
    given = card["language"];
  }
  if (given) {
    const json& j = *given;
    if (j.is_string()) {
      out.language = j.get<std::string>();
      profile = findLanguage(out.language);
      if (profile == nullptr) {
        std::string known;
        for (const LanguageProfile* p = languagesBegin(); p != languagesEnd(); ++p) {
          known += (known.empty() ? "" : ", ") + std::string(p->name);
        }
        fail("language", "unknown language \"" + out.language + "\" (known: " +
                             known + ", or a language code)");
      }
    } else if (j.is_number_integer()) {
      int32_t code = static_cast<int32_t>(
          integerIn(j, "language", -32768, 32767, "the 16-bit range -32768 to 32767"));
      out.language = std::to_string(code);
      out.codes = {code, code, code, code, code};
      out.codePage = 1252;
      profile = nullptr;
    } else {
      fail("language", "expected a language name or code, got " + typeName(j));
    }
  }
  if (profile != nullptr) {
    out.codes = profile->codes;
    out.codePage = profile->codePage;
  }
  if (card.contains("codes")) {
    const json& c = card["codes"];
    checkObject(c, "codes", {"tel", "cortel", "company", "key", "name"});
    auto code = [&](const char* key, int32_t& slot) {
      if (!c.contains(key)) return;
      slot = static_cast<int32_t>(integerIn(c[key], member("codes", key), -32768,
                                            32767, "the 16-bit range -32768 to 32767"));
    };
    code("tel", out.codes.tel);
    code("cortel", out.codes.cortel);
    code("company", out.codes.company);
    code("key", out.codes.key);
    code("name", out.codes.name);
  }
  if (card.contains("codePage")) {
    const json& j = card["codePage"];
    if (!j.is_number_integer() || !isSupportedCodePage(j.get<int64_t>())) {
      fail("codePage", "unknown code page " + j.dump() + " (known: 1250, 1252, 1254)");
    }
    out.codePage = static_cast<int>(j.get<int64_t>());
  }
  if (overrides.codePage) out.codePage = *overrides.codePage;
}

Card readChecked(const json& j, CodePages& pages, const CardOverrides& overrides);

}  // namespace

// Even boxes for `n` characters inside `box`, left to right. With more
// characters than pixels a column can be empty; its character still gets
// the one pixel it starts at, so that no box is inside out.
std::vector<CardChar> evenChars(const Box& box, size_t n) {
  std::vector<CardChar> chars(n);
  const int width = box.right - box.left + 1;
  for (size_t i = 0; i < n; ++i) {
    const int k = static_cast<int>(i), count = static_cast<int>(n);
    const int left = box.left + k * width / count;
    const int right = std::max(left, box.left + (k + 1) * width / count - 1);
    chars[i].box = Box{static_cast<int16_t>(left), box.top, static_cast<int16_t>(right),
                       box.bottom};
  }
  return chars;
}

std::optional<Box> enclosingBox(const std::vector<CardChar>& chars) {
  std::optional<Box> box;
  for (const CardChar& c : chars) {
    if (!c.box) continue;
    if (!box) {
      box = *c.box;
      continue;
    }
    box->left = std::min(box->left, c.box->left);
    box->top = std::min(box->top, c.box->top);
    box->right = std::max(box->right, c.box->right);
    box->bottom = std::max(box->bottom, c.box->bottom);
  }
  return box;
}

std::string unmappableWarning(const std::string& textPath, const std::string& character,
                              int codePage) {
  return textPath + ": \"" + character + "\" (" + codePointName(character) +
         ") is not in code page " + std::to_string(codePage) + "; read as \"?\"";
}

void readCardHeader(const json& j, const CardOverrides& overrides, Card& card) {
  for (const char* note : {"$schema", "comment"}) {
    if (j.contains(note)) readString(j[note], note);
  }
  if (j.contains("id")) card.id = readString(j["id"], "id");
  if (j.contains("page")) {
    checkObject(j["page"], "page", {"width", "height"});
    if (!j["page"].contains("width")) fail("page.width", "missing");
    if (!j["page"].contains("height")) fail("page.height", "missing");
    card.pageWidth = static_cast<uint16_t>(
        integerIn(j["page"]["width"], "page.width", 1, 65535, "1 to 65535"));
    card.pageHeight = static_cast<uint16_t>(
        integerIn(j["page"]["height"], "page.height", 1, 65535, "1 to 65535"));
  }
  if (j.contains("orientation")) {
    card.orientation = static_cast<uint32_t>(
        integerIn(j["orientation"], "orientation", 0, 3, "0 to 3"));
  }
  if (overrides.orientation) card.orientation = *overrides.orientation;
  readLanguage(j, overrides, card);
}

std::string tooLargeMessage(size_t bytes, size_t limit) {
  return "the card is " + std::to_string(bytes) + " bytes, more than the limit of " +
         std::to_string(limit) + " bytes";
}

Card readCard(std::string_view text, CodePages& pages, const CardOverrides& overrides,
              const CardLimits& limits) {
  if (text.size() > limits.maxBytes) throw CardError(tooLargeMessage(text.size(), limits.maxBytes));
  Card card;
  if (readWellFormedCard(text, pages, overrides, card, limits)) return card;
  return readCardInFull(text, pages, overrides, limits);
}

Card readCardInFull(std::string_view text, CodePages& pages, const CardOverrides& overrides,
                    const CardLimits& limits) {
  json j = parseCardJson(text, limits.maxDepth);
  try {
    return readChecked(j, pages, overrides);
  } catch (const CardError& e) {
    if (j.is_object() && j.contains("id") && j["id"].is_string()) {
      throw CardError(e.what(), j["id"].get<std::string>());
    }
    throw;
  }
}

namespace {

Card readChecked(const json& j, CodePages& pages, const CardOverrides& overrides) {
  checkObject(j, "", {"$schema", "comment", "id", "page", "orientation",
                      "language", "codes", "codePage", "blocks"});
  Card card;
  readCardHeader(j, overrides, card);
  if (!j.contains("blocks")) fail("blocks", "missing");
  const json& blocks = j["blocks"];
  if (!blocks.is_array()) fail("blocks", "expected an array, got " + typeName(blocks));
  CodePage& page = pages.get(card.codePage);
  int nodes = 0;
  for (size_t b = 0; b < blocks.size(); ++b) {
    const std::string at = element("blocks", b);
    checkObject(blocks[b], at, {"type", "lines"});
    CardBlock block;
    if (blocks[b].contains("type")) {
      block.type = static_cast<int32_t>(
          integerIn(blocks[b]["type"], member(at, "type"),
                    std::numeric_limits<int32_t>::min(),
                    std::numeric_limits<int32_t>::max(), "the 32-bit range"));
    }
    if (!blocks[b].contains("lines")) fail(member(at, "lines"), "missing");
    const json& lines = blocks[b]["lines"];
    if (!lines.is_array()) {
      fail(member(at, "lines"), "expected an array, got " + typeName(lines));
    }
    if (++nodes > kArenaNodes) fail(at, arenaMessage());
    for (size_t l = 0; l < lines.size(); ++l) {
      const std::string lineAt = element(member(at, "lines"), l);
      block.lines.push_back(readLine(lines[l], lineAt, page, card.warnings));
      nodes += 1 + static_cast<int>(block.lines.back().chars.size());
      if (nodes > kArenaNodes) {
        fail(lineAt, arenaMessage());
      }
    }
    card.blocks.push_back(std::move(block));
  }
  return card;
}

}  // namespace

}  // namespace cfhost
