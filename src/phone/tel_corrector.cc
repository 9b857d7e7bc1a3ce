// One correction attempt: find where a correction template must stand in
// the line's correction pattern, and rewrite the characters its mask marks.
#include "phone/tel_corrector.h"

#include <string.h>

#include "phone/phone_pattern.h"
#include "phone/template_search.h"

namespace cardfields {
namespace {

// Lines of this many characters or more are not corrected.
constexpr int kMaxChars = 25;

bool isTel4(uint32_t fieldCode) { return (fieldCode & 0xFFFF) == FIELD_TEL4; }

}  // namespace

int32_t TelCorrector::tryEach(LayoutNode* line, const int16_t* codes,
                              int count, uint32_t fieldCode) {
  // An attempt that returns 0 changes nothing, so the attempts read the
  // line once.
  LineReading reading;
  for (int k = 0; k < count; ++k) {
    if (attempt(line, codes[k], fieldCode, &reading) == 1) return 1;
  }
  return 0;
}

int TelCorrector::tryCorrection(LayoutNode* line, int16_t code,
                                uint32_t fieldCode) {
  LineReading reading;
  return attempt(line, code, fieldCode, &reading);
}

int TelCorrector::attempt(LayoutNode* line, int16_t code, uint32_t fieldCode,
                          LineReading* reading) {
  TemplateList list = nullptr;
  const bool found = isTel4(fieldCode) ? tel4Templates(code, &list)
                                       : correctionTemplates(code, &list);
  if (!found) return 0;
  // The pattern of at most 25 characters: a line that has that many is
  // not examined.
  CorrectionPattern& pattern = reading->pattern;
  if (!reading->made) {
    correctionPattern(line, &pattern, kMaxChars);
    reading->made = true;
  }
  if (pattern.chars >= kMaxChars) return 0;

  const int required = pattern.colonMode ? pattern.colonPos + 1 : 0;
  // Templates are never empty: none stands at or beyond the pattern's end.
  if (required >= pattern.length) return 0;
  const char lead = pattern.text[required];
  for (int i = 0; !isListEnd(list[i]); ++i) {
    // Most templates do not even begin where they must stand. Only the
    // first occurrence counts, even if a later one stands right.
    if (list[i][0] == lead && firstOccursAt(pattern, list[i], required)) {
      return applyMask(line, required, code, i, fieldCode);
    }
  }
  return 0;
}

int TelCorrector::applyMask(LayoutNode* line, int p, int16_t code, int index,
                            uint32_t fieldCode) {
  TemplateList masks = nullptr;
  const bool found = isTel4(fieldCode) ? tel4Masks(code, &masks)
                                       : correctionMasks(code, &masks);
  if (!found) return 1;
  const char* mask = masks[index];
  const int length = static_cast<int>(strlen(mask));

  LayoutNode* ch = line->firstChild;
  // Walks to the character of the next pattern position.
  auto nextPositioned = [&ch]() {
    while (ch != nullptr && leftOutOfPattern(ch)) ch = ch->next;
    return ch;
  };
  for (int passed = 0; passed < p && nextPositioned() != nullptr; ++passed) {
    ch = ch->next;
  }
  for (int j = 0; j < length && nextPositioned() != nullptr; ++j) {
    if (mask[j] == '1') ch->code = '(';
    if (mask[j] == '2') ch->code = ')';
    ch = ch->next;
  }
  return 1;
}

}  // namespace cardfields
