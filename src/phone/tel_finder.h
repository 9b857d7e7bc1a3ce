// The phone finder: labels telephone lines by template, splits text off in
// front of a number and sweeps lines a split left empty. TelFinderA serves
// language group A, TelFinderB group B; they differ only in their template
// lists and in the codes a composite language code stands for.
#ifndef CARDFIELDS_PHONE_TEL_FINDER_H_
#define CARDFIELDS_PHONE_TEL_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"
#include "phone/find_lists.h"
#include "phone/phone_pattern.h"
#include "phone/tel_templates.h"
#include "phone/template_search.h"

namespace cardfields {

class TelFinder {
 public:
  virtual ~TelFinder() = default;

  // The find template list for a language code; false when it has none.
  virtual bool telTemplates(int16_t code, TemplateList* list) const = 0;
  // A second template source that nothing consults; no list for any code.
  virtual bool tailMadeTemplates(int16_t code, TemplateList* list) const = 0;
  // Runs matchTelTemplates once per code that the composite `code` stands
  // for, in order; the first non-zero result, else 0 (at once for a code
  // without a sequence).
  virtual int matchBySequence(LayoutTree* tree, FieldEntry* fields,
                              LayoutNode* block, LayoutNode* line,
                              uint32_t orientation, int16_t code) = 0;

  // Walks the document and examines every candidate line: unassigned lines,
  // and for languages 5, 252 and 254 address lines of more than 30
  // characters. Returns the result of the last examination, 0 when no line
  // was a candidate.
  int32_t findPhoneLines(LayoutTree* tree, FieldEntry* fields,
                         uint32_t orientation, int16_t language);

  // Examines one line with one language code: labels it FIELD_TEL when a
  // template fits, splits the text in front of the number into a new line
  // before it, and then removes every empty line of the document. 1 when the
  // line was split or is the whole-pattern number, else 0. A code without a
  // list or a line outside 10 to 255 characters changes nothing.
  int matchTelTemplates(LayoutTree* tree, FieldEntry* fields,
                        LayoutNode* block, LayoutNode* line,
                        uint32_t orientation, int16_t code);

  // The number of characters at the end of `line` that the pattern suffix
  // `suffix` stands for, blanks between its parts included.
  int16_t tailLength(const LayoutNode* line, const char* suffix) const;
  // 10 x (number of `d` in `suffix`) / its length, in integer division.
  int digitRatio(const char* suffix) const;
  // The line's characters whose code is an ASCII digit.
  int countDigits(const LayoutNode* line) const;

 protected:
  // What one walk knows of the document between its matcher runs.
  struct Walk {
    // True from a sweep until the next split: only a split can leave a
    // line empty, so until then a sweep would find nothing to remove.
    bool noEmptyLines = false;
  };

  // The find list of a language code with its entries' shapes (the list
  // telTemplates reports), or null.
  virtual const FindList* findList(int16_t code) const = 0;
  // The find lists of the codes the composite `code` stands for, in order
  // (null for a code without a list); their number, 0 for a code without a
  // sequence.
  virtual int sequence(int16_t code, const FindList* const** lists) const = 0;

  // matchBySequence within `walk`.
  int matchSequence(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                    LayoutNode* line, uint32_t orientation, int16_t code,
                    Walk* walk);

 private:
  // The line's find pattern (with its character count), rows and measures,
  // made once for all runs of a sequence (the runs change at most the
  // line's code until one splits it, which ends the sequence). About 420
  // bytes on the stack of the run.
  struct LineScan {
    bool built = false;  // the fields below are made
    bool exact = false;  // the pattern is the whole-pattern entry
    bool searched = false;  // rows and measures are made: enough digits
    FindPattern pattern;
    PatternRows rows;
    PatternMeasures measures;
    // tailLength of the pattern from position tailFrom, kept for the later
    // runs of a sequence that find a number at the same place; -1: none.
    int tailFrom = -1;
    int tail = 0;

    // Makes the pattern, compares it with the whole-pattern entry and, when
    // it holds enough digits for a template, makes its rows and measures.
    void build(const LayoutNode* line);
    // A line outside 10 to 255 characters, which is not examined.
    bool outsideBounds() const;
    // True when no run can find anything on the line: it is not examined,
    // or its pattern is not the whole-pattern entry and holds too few
    // digits for any template.
    bool matchesNothing() const;
  };

  // One matcher run with `list` (null: the code has none) on a line whose
  // scan may already be made, within `walk`.
  int matchScanned(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                   LayoutNode* line, uint32_t orientation,
                   const FindList* list, LineScan* scan, Walk* walk);
  // Walks `entries` of the list (those the pattern has enough characters
  // for, one bit per entry) for the line whose pattern did not equal the
  // whole-pattern entry; the matcher's result.
  int matchList(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                LayoutNode* line, uint32_t orientation, const FindList& list,
                uint32_t entries, LineScan* scan);
  // Acts on template `index` found at position `p` above 0 while the line
  // had code `current`.
  int decide(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
             LayoutNode* line, uint32_t orientation, TemplateList list,
             int index, LineScan* scan, int p, uint16_t current);
  // The code of the split-off line `front`, the line having had `current`.
  uint16_t frontCode(LayoutNode* front, LayoutNode* line, TemplateList list,
                     int index, const FindPattern& pattern, int p,
                     uint16_t current) const;
};

class TelFinderA : public TelFinder {
 public:
  bool telTemplates(int16_t code, TemplateList* list) const override;
  bool tailMadeTemplates(int16_t code, TemplateList* list) const override;
  int matchBySequence(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                      LayoutNode* line, uint32_t orientation,
                      int16_t code) override;

 protected:
  const FindList* findList(int16_t code) const override;
  int sequence(int16_t code, const FindList* const** lists) const override;
};

class TelFinderB : public TelFinder {
 public:
  bool telTemplates(int16_t code, TemplateList* list) const override;
  bool tailMadeTemplates(int16_t code, TemplateList* list) const override;
  int matchBySequence(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                      LayoutNode* line, uint32_t orientation,
                      int16_t code) override;

 protected:
  const FindList* findList(int16_t code) const override;
  int sequence(int16_t code, const FindList* const** lists) const override;
};

// The shared implementation of tailMadeTemplates: no list for any code.
bool noTailMadeTemplates(int16_t code, TemplateList* list);

}  // namespace cardfields

#endif  // CARDFIELDS_PHONE_TEL_FINDER_H_
