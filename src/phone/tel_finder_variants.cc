// The two phone finder variants: the template list of each language code,
// and the codes each composite language code stands for, in the order they
// are tried.
#include "phone/tel_finder.h"

namespace cardfields {
namespace {

struct Sequence {
  int16_t code;
  int count;
  int16_t codes[12];
};

constexpr Sequence kSequencesA[] = {
    {250, 2, {138, 116}},
    {251, 4, {27, 3, 0, 2}},
    {252, 7, {5, 243, 43, 27, 3, 0, 2}},
    {254, 12, {5, 243, 43, 138, 116, 134, 27, 3, 1, 0, 2, 25}},
};

constexpr Sequence kSequencesB[] = {
    {238, 2, {57, 86}},
    {253, 7, {45, 243, 84, 152, 26, 57, 86}},
};

template <int N>
const Sequence* findSequence(const Sequence (&table)[N], int16_t code) {
  for (const Sequence& s : table) {
    if (s.code == code) return &s;
  }
  return nullptr;
}

}  // namespace

bool noTailMadeTemplates(int16_t, TemplateList*) { return false; }

bool TelFinderA::telTemplates(int16_t code, TemplateList* list) const {
  switch (code) {
    case 0: *list = TEL_A0; return true;
    case 1: *list = TEL_A1; return true;
    case 2: *list = TEL_A2; return true;
    case 3: *list = TEL_A3; return true;
    case 5:
    case 43:
    case 243: *list = TEL_A5; return true;
    case 25: *list = TEL_A25; return true;
    case 27: *list = TEL_A27; return true;
    case 116: *list = TEL_A116; return true;
    case 134: *list = TEL_A134; return true;
    case 138: *list = TEL_A138; return true;
    default: return false;
  }
}

bool TelFinderA::tailMadeTemplates(int16_t code, TemplateList* list) const {
  return noTailMadeTemplates(code, list);
}

int TelFinderA::matchBySequence(LayoutTree* tree, FieldEntry* fields,
                                LayoutNode* block, LayoutNode* line,
                                uint32_t orientation, int16_t code) {
  const Sequence* s = findSequence(kSequencesA, code);
  if (s == nullptr) return 0;
  return runSequence(tree, fields, block, line, orientation, s->codes,
                     s->count);
}

bool TelFinderB::telTemplates(int16_t code, TemplateList* list) const {
  switch (code) {
    case 26: *list = TEL_B26; return true;
    case 43:
    case 243: *list = TEL_B43; return true;
    case 45: *list = TEL_B45; return true;
    case 57: *list = TEL_B57; return true;
    case 84: *list = TEL_B84; return true;
    case 86: *list = TEL_B86; return true;
    case 152: *list = TEL_B152; return true;
    default: return false;
  }
}

bool TelFinderB::tailMadeTemplates(int16_t code, TemplateList* list) const {
  return noTailMadeTemplates(code, list);
}

int TelFinderB::matchBySequence(LayoutTree* tree, FieldEntry* fields,
                                LayoutNode* block, LayoutNode* line,
                                uint32_t orientation, int16_t code) {
  const Sequence* s = findSequence(kSequencesB, code);
  if (s == nullptr) return 0;
  return runSequence(tree, fields, block, line, orientation, s->codes,
                     s->count);
}

}  // namespace cardfields
