// The checks of a card's members that both readings share, each failing
// with the member's path, and the reading of the card's header.
#include "reader/card/card_reader_parts.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "reader/card/field_names.h"
#include "reader/card/languages.h"

namespace cfhost {

using nlohmann::json;

// Turns JSON values into checked card values, or throws CardError with the path of the member at
// fault. The small checks take a value and its path; integers are tested for type, then range, and
// only then narrowed, so the casts lose nothing. Callers extend the path with memberPath and
// elementPath as they descend. readCardHeader runs these checks over what stands outside the
// blocks and applies the overrides. An empty path means the card itself, whose message goes out
// without a prefix.
[[noreturn]] void failAt(const std::string& path, const std::string& what) {
  throw CardError(path.empty() ? what : path + ": " + what);
}


std::string jsonTypeName(const json& j) {
  if (j.is_number_integer()) return "an integer";
  if (j.is_number_float()) return "a fractional number";
  if (j.is_string()) return "a string";
  if (j.is_boolean()) return "a boolean";
  if (j.is_null()) return "null";
  if (j.is_array()) return "an array";
  return "an object";
}

// A member of the card itself gets no leading dot: "" and "id" give "id", "page" and "width" give
// "page.width".
std::string memberPath(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

std::string elementPath(const std::string& path, size_t i) {
  return path + "[" + std::to_string(i) + "]";
}

// Checks names only: a member that is absent is for the caller to notice, and values are not
// looked at. The library keeps an object's keys sorted, so of several unknown members the first in
// key order is named, not the first in the text.
void checkMembers(const json& j, const std::string& path, CardObject object) {
  if (!j.is_object()) failAt(path, "expected an object, got " + jsonTypeName(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (findCardMember(object, it.key()) == nullptr) {
      failAt(memberPath(path, it.key()), "unknown member");
    }
  }
}

// A value the library holds as fractional is refused even when it is whole, such as 3.0.
int64_t integerIn(const json& j, const std::string& path, const IntegerRange& range) {
  if (!j.is_number_integer()) {
    failAt(path, "expected an integer, got " + jsonTypeName(j));
  }
  // Integers beyond 64 bits parse as unsigned or fractional numbers.
  if (j.is_number_unsigned() &&
      j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    // This has to come before the signed conversion, where 18446744073709551615 would become -1
    // and pass as a coordinate. The message uses dump() because the value does not fit an int64_t.
    failAt(path, j.dump() + " is outside " + std::string(range.words));
  }
  int64_t v = j.get<int64_t>();
  if (!range.holds(v)) failAt(path, std::to_string(v) + " is outside " + std::string(range.words));
  return v;
}

// The range is exactly that of int16_t, so the cast keeps the value. readLine reads `active`
// through this too.
int16_t readCoordinate(const json& j, const std::string& path) {
  return static_cast<int16_t>(
      integerIn(j, path, kCoordinateRange));
}

// The size is tested before any element is read, since indexing a const array past its end is
// undefined. Equal edges are accepted: evenColumn counts both, so left 10 and right 10 make a box
// one pixel wide.
Box readBox(const json& j, const std::string& path) {
  if (!j.is_array() || j.size() != 4) {
    failAt(path, "expected an array of four integers [left, top, right, bottom]");
  }
  static const char* const kEdges[] = {"left", "top", "right", "bottom"};
  int16_t v[4];
  for (int i = 0; i < 4; ++i) {
    // The edge's name follows its index, as in "blocks[0].lines[2].box[2] (right)".
    v[i] = readCoordinate(j[i], path + "[" + std::to_string(i) + "] (" + kEdges[i] + ")");
  }
  Box box{v[0], v[1], v[2], v[3]};
  if (box.right < box.left) {
    failAt(path, "right " + std::to_string(box.right) + " is less than left " +
                   std::to_string(box.left));
  }
  if (box.bottom < box.top) {
    failAt(path, "bottom " + std::to_string(box.bottom) + " is less than top " +
                   std::to_string(box.top));
  }
  return box;
}

std::string readString(const json& j, const std::string& path) {
  if (!j.is_string()) failAt(path, "expected a string, got " + jsonTypeName(j));
  return j.get<std::string>();
}

bool readBool(const json& j, const std::string& path) {
  if (!j.is_boolean()) failAt(path, "expected true or false, got " + jsonTypeName(j));
  return j.get<bool>();
}

uint16_t readField(const json& j, const std::string& path) {
  if (j.is_string()) {
    std::optional<uint16_t> code = fieldCodeOf(j.get<std::string>());
    if (!code) {
      failAt(path, "unknown field name \"" + j.get<std::string>() +
                     "\" (known: tel, tel2, tel3, tel4, email, url, "
                     "unassigned, name, title, title2, company, address, none)");
    }
    return *code;
  }
  if (j.is_number_integer()) {
    return static_cast<uint16_t>(
        integerIn(j, path, rangeOf(CardObject::kLine, "field")));
  }
  // No return is needed after this, as failAt is [[noreturn]].
  failAt(path, "expected a field name or code, got " + jsonTypeName(j));
}

namespace {

// Later steps overrule earlier ones: the language (override, else the card's, else en-US) sets all
// five codes and the code page, then `codes` replaces single codes, then the card's `codePage`,
// then the override's. A card with language 7 and codes {"tel": 9} ends with tel 9, the other four
// codes 7 and code page 1252.
void readLanguage(const json& card, const CardOverrides& overrides, Card& out) {
  const LanguageProfile* profile = findLanguage("en-US");
  out.language = "en-US";
  std::optional<json> given;
  if (overrides.language) {
    const std::optional<CardLanguage> l = resolveLanguage(*overrides.language);
    // A code becomes a JSON integer and anything else stays a string, so an override passes the
    // same checks below as the card's own member and fails under the same path, "language". The
    // card's own language is then not looked at.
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
        failAt("language", "unknown language \"" + out.language + "\" (known: " +
                             known + ", or a language code)");
      }
    } else if (j.is_number_integer()) {
      int32_t code = static_cast<int32_t>(
          integerIn(j, "language", rangeOf(CardObject::kCard, "language")));
      out.language = std::to_string(code);
      out.codes = {code, code, code, code, code};
      out.codePage = 1252;
      // Drops the en-US default, which would otherwise overwrite the codes just set.
      profile = nullptr;
    } else {
      failAt("language", "expected a language name or code, got " + jsonTypeName(j));
    }
  }
  if (profile != nullptr) {
    out.codes = profile->codes;
    out.codePage = profile->codePage;
  }
  if (card.contains("codes")) {
    const json& c = card["codes"];
    checkMembers(c, "codes", CardObject::kCodes);
    // A key the card leaves out keeps the language's code. Each key passed here must be an integer
    // member of kCodes in kCardMembers, because rangeOf dereferences the entry it finds.
    auto code = [&](const char* key, int32_t& slot) {
      if (!c.contains(key)) return;
      slot = static_cast<int32_t>(
          integerIn(c[key], memberPath("codes", key), rangeOf(CardObject::kCodes, key)));
    };
    code("tel", out.codes.tel);
    code("cortel", out.codes.cortel);
    code("company", out.codes.company);
    code("key", out.codes.key);
    code("name", out.codes.name);
  }
  if (card.contains("codePage")) {
    const json& j = card["codePage"];
    // The type is tested first: get on a string would throw the library's own exception instead of
    // a CardError.
    if (!j.is_number_integer() || !isSupportedCodePage(j.get<int64_t>())) {
      failAt("codePage", "unknown code page " + j.dump() + " (known: 1250, 1252, 1254)");
    }
    out.codePage = static_cast<int>(j.get<int64_t>());
  }
  // Comes after the card's value has been checked, so a bad `codePage` in the card fails even when
  // it is overridden.
  if (overrides.codePage) out.codePage = *overrides.codePage;
}

}  // namespace

// With n = 0 the result is empty and evenColumn, which divides by n, is not called. A box from 0
// to 9 shared by three characters gives columns 0-2, 3-5 and 6-9.
std::vector<CardChar> evenChars(const Box& box, size_t n) {
  std::vector<CardChar> chars(n);
  for (size_t i = 0; i < n; ++i) chars[i].box = evenColumn(box, i, n);
  return chars;
}

// The first box found is the start and later ones widen it; starting from a default Box would pull
// the point 0,0 into the result. Characters without a box are skipped.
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

// Members the card leaves out keep the defaults of Card, such as the 1000 by 600 page. readChecked
// has already refused unknown members by the time this runs.
void readCardHeader(const json& j, const CardOverrides& overrides, Card& card) {
  // These two must be strings if present, but their text is not kept.
  for (const char* note : {"$schema", "comment"}) {
    if (j.contains(note)) readString(j[note], note);
  }
  if (j.contains("id")) card.id = readString(j["id"], "id");
  if (j.contains("page")) {
    checkMembers(j["page"], "page", CardObject::kPage);
    // A page must give both sizes: one alone is an error and is not completed from the default.
    if (!j["page"].contains("width")) failAt("page.width", "missing");
    if (!j["page"].contains("height")) failAt("page.height", "missing");
    card.pageWidth = static_cast<uint16_t>(
        integerIn(j["page"]["width"], "page.width", rangeOf(CardObject::kPage, "width")));
    card.pageHeight = static_cast<uint16_t>(
        integerIn(j["page"]["height"], "page.height", rangeOf(CardObject::kPage, "height")));
  }
  if (j.contains("orientation")) {
    card.orientation = static_cast<uint32_t>(
        integerIn(j["orientation"], "orientation", rangeOf(CardObject::kCard, "orientation")));
  }
  if (overrides.orientation) card.orientation = *overrides.orientation;
  readLanguage(j, overrides, card);
}

}  // namespace cfhost
