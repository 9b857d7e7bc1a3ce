// The phone correction: rewrites brackets that recognition misread as ones
// (or as l, I, J, f or another character) at the start of a telephone line,
// or right after a short label ending in a colon. TelCorrectorA serves
// language group A, TelCorrectorB the correction's group B. Only character
// codes change, and only to '(' or ')'.
#ifndef CARDFIELDS_PHONE_TEL_CORRECTOR_H_
#define CARDFIELDS_PHONE_TEL_CORRECTOR_H_

#include <stdint.h>

#include "cardfields/cardfields.h"
#include "phone/phone_pattern.h"
#include "phone/tel_templates.h"

namespace cardfields {

class TelCorrector {
 public:
  // Tries the language codes that `code` stands for until one corrects the
  // line. 1 when the line was corrected, else 0. `reserved` is not read; of
  // `fieldCode` only the low 16 bits count (FIELD_TEL4 lines use their own
  // lists).
  virtual int32_t correct(uint32_t reserved, LayoutNode* line, int16_t code,
                          uint32_t fieldCode) = 0;
  virtual ~TelCorrector() = default;

  // Template lists and their masks, entry i of a mask list belonging to
  // entry i of its template list; false when the code has none.
  virtual bool correctionTemplates(int16_t code, TemplateList* list) const = 0;
  virtual bool tel4Templates(int16_t code, TemplateList* list) const = 0;
  virtual bool correctionMasks(int16_t code, TemplateList* list) const = 0;
  virtual bool tel4Masks(int16_t code, TemplateList* list) const = 0;

  // One attempt with one language code: on a line of fewer than 25
  // characters, the first template whose first occurrence in the correction
  // pattern stands at the start (in colon mode: right after the colon) has
  // its mask applied. 1 when that happened; 0 leaves the line unchanged.
  int tryCorrection(LayoutNode* line, int16_t code, uint32_t fieldCode);

  // Rewrites the characters that mask `index` marks, the match standing at
  // pattern position `p`. Returns 1.
  int applyMask(LayoutNode* line, int p, int16_t code, int index,
                uint32_t fieldCode);

 protected:
  // Tries each of `count` codes until one attempt returns 1.
  int32_t tryEach(LayoutNode* line, const int16_t* codes, int count,
                  uint32_t fieldCode);

 private:
  // The line's correction pattern, read by the first attempt that has a
  // list and shared by the later ones.
  struct LineReading {
    bool made = false;
    CorrectionPattern pattern;
  };

  // tryCorrection with the line's reading, which may already be made.
  int attempt(LayoutNode* line, int16_t code, uint32_t fieldCode,
              LineReading* reading);
};

class TelCorrectorA : public TelCorrector {
 public:
  int32_t correct(uint32_t reserved, LayoutNode* line, int16_t code,
                  uint32_t fieldCode) override;
  bool correctionTemplates(int16_t code, TemplateList* list) const override;
  bool tel4Templates(int16_t code, TemplateList* list) const override;
  bool correctionMasks(int16_t code, TemplateList* list) const override;
  bool tel4Masks(int16_t code, TemplateList* list) const override;
};

class TelCorrectorB : public TelCorrector {
 public:
  int32_t correct(uint32_t reserved, LayoutNode* line, int16_t code,
                  uint32_t fieldCode) override;
  bool correctionTemplates(int16_t code, TemplateList* list) const override;
  bool tel4Templates(int16_t code, TemplateList* list) const override;
  bool correctionMasks(int16_t code, TemplateList* list) const override;
  bool tel4Masks(int16_t code, TemplateList* list) const override;
};

}  // namespace cardfields

#endif  // CARDFIELDS_PHONE_TEL_CORRECTOR_H_
