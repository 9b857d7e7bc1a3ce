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

int countChars(const LayoutNode* line, int limit) {
  int n = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && n < limit;
       ch = ch->next) {
    ++n;
  }
  return n;
}

}  // namespace

int32_t TelCorrector::tryEach(LayoutNode* line, const int16_t* codes,
                              int count, uint32_t fieldCode) {
  for (int k = 0; k < count; ++k) {
    if (tryCorrection(line, codes[k], fieldCode) == 1) return 1;
  }
  return 0;
}

int TelCorrector::tryCorrection(LayoutNode* line, int16_t code,
                                uint32_t fieldCode) {
  TemplateList list = nullptr;
  const bool found = isTel4(fieldCode) ? tel4Templates(code, &list)
                                       : correctionTemplates(code, &list);
  if (!found) return 0;
  if (countChars(line, kMaxChars) >= kMaxChars) return 0;

  CorrectionPattern pattern;
  correctionPattern(line, &pattern);
  const int required = pattern.colonMode ? pattern.colonPos + 1 : 0;
  for (int i = 0; !isListEnd(list[i]); ++i) {
    // Only the first occurrence counts, even if a later one stands right.
    if (firstOccursAt(pattern, list[i], required)) {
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
