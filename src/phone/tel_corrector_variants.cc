// The two phone correction variants: which language codes each tries for
// the code it is given, and which template and mask lists a code selects.
#include "phone/tel_corrector.h"

namespace cardfields {
namespace {

// These three codes share one set of lists; correct() below itself passes on only 5 and 3, so 43
// and 243 matter to direct calls of tryCorrection or applyMask.
bool isA5(int16_t code) { return code == 5 || code == 43 || code == 243; }

bool isB(int16_t code) {
  return code == 26 || code == 36 || code == 45 || code == 84;
}

}  // namespace

int32_t TelCorrectorA::correct(uint32_t, LayoutNode* line, int16_t code,
                               uint32_t fieldCode) {
  static constexpr int16_t kFive[] = {5};
  static constexpr int16_t kFiveThenThree[] = {5, 3};
  if (code == 250 || code == 251 || code == 252) {
    return tryEach(line, kFive, 1, fieldCode);
  }
  // Order counts: tryEach stops at the first code that corrects the line, so 3 is tried only when
  // 5 changed nothing. On a FIELD_TEL4 line the attempt with 3 finds no list and gives 0.
  if (code == 254) return tryEach(line, kFiveThenThree, 2, fieldCode);
  return 0;
}

bool TelCorrectorA::correctionTemplates(int16_t code,
                                        TemplateList* list) const {
  if (code == 3) {
    *list = COR_A3.data();
    return true;
  }
  if (isA5(code)) {
    *list = COR_A5.data();
    return true;
  }
  return false;
}

// Must accept the same codes as correctionTemplates: attempt() hands on the index of the matching
// template, and applyMask reports 1 with nothing rewritten when no mask list is found.
bool TelCorrectorA::correctionMasks(int16_t code, TemplateList* list) const {
  if (code == 3) {
    *list = COR_A3_MASKS.data();
    return true;
  }
  if (isA5(code)) {
    *list = COR_A5_MASKS.data();
    return true;
  }
  return false;
}

bool TelCorrectorA::tel4Templates(int16_t code, TemplateList* list) const {
  if (!isA5(code)) return false;
  *list = COR_TEL4.data();
  return true;
}

bool TelCorrectorA::tel4Masks(int16_t code, TemplateList* list) const {
  if (!isA5(code)) return false;
  *list = COR_TEL4_MASKS.data();
  return true;
}

int32_t TelCorrectorB::correct(uint32_t, LayoutNode* line, int16_t code,
                               uint32_t fieldCode) {
  static constexpr int16_t kComposite[] = {45};
  // The four codes select the same lists, so one attempt is enough; 253 has no list of its own and
  // goes in as 45.
  if (isB(code)) return tryEach(line, &code, 1, fieldCode);
  if (code == 253) return tryEach(line, kComposite, 1, fieldCode);
  return 0;
}

bool TelCorrectorB::correctionTemplates(int16_t code,
                                        TemplateList* list) const {
  if (!isB(code)) return false;
  *list = COR_B.data();
  return true;
}

bool TelCorrectorB::correctionMasks(int16_t code, TemplateList* list) const {
  if (!isB(code)) return false;
  *list = COR_B_MASKS.data();
  return true;
}

bool TelCorrectorB::tel4Templates(int16_t code, TemplateList* list) const {
  if (!isB(code)) return false;
  *list = COR_TEL4.data();
  return true;
}

// Keyed by isB like tel4Templates, so a template index found there also fits this mask list.
bool TelCorrectorB::tel4Masks(int16_t code, TemplateList* list) const {
  if (!isB(code)) return false;
  *list = COR_TEL4_MASKS.data();
  return true;
}

}  // namespace cardfields
