// The field-name table.
#include "reader/card/field_names.h"

#include "cardfields/cardfields.h"

namespace cfhost {

namespace {

// One table serves both directions, scanned from the top, so the first matching row wins. Names
// must match exactly, case included: "Tel" finds nothing. The "code-N" text made for an unlisted
// code is not a table name, so fieldCodeOf gives nullopt for it and the number does not come back.
struct FieldName {
  std::string_view name;
  uint16_t code;
};

constexpr FieldName kFieldNames[] = {
    {"none", 0},
    {"tel", FIELD_TEL},
    {"tel2", FIELD_TEL2},
    {"tel3", FIELD_TEL3},
    {"tel4", FIELD_TEL4},
    {"email", FIELD_EMAIL},
    {"url", FIELD_URL},
    {"unassigned", FIELD_UNASSIGNED},
    {"name", FIELD_NAME},
    {"title", FIELD_TITLE},
    {"company", FIELD_COMPANY},
    {"address", FIELD_ADDRESS},
    {"title2", FIELD_TITLE2},
};

}  // namespace

std::optional<uint16_t> fieldCodeOf(std::string_view name) {
  for (const FieldName& f : kFieldNames) {
    if (f.name == name) return f.code;
  }
  return std::nullopt;
}

std::string fieldNameOf(uint16_t code) {
  for (const FieldName& f : kFieldNames) {
    if (f.code == code) return std::string(f.name);
  }
  return "code-" + std::to_string(code);
}

}  // namespace cfhost
