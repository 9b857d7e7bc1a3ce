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

const FindList* TelFinderA::findList(int16_t code) const {
  switch (code) {
    case 0: return &FIND_TEL_A0;
    case 1: return &FIND_TEL_A1;
    case 2: return &FIND_TEL_A2;
    case 3: return &FIND_TEL_A3;
    case 5:
    case 43:
    case 243: return &FIND_TEL_A5;
    case 25: return &FIND_TEL_A25;
    case 27: return &FIND_TEL_A27;
    case 116: return &FIND_TEL_A116;
    case 134: return &FIND_TEL_A134;
    case 138: return &FIND_TEL_A138;
    default: return nullptr;
  }
}

bool TelFinderA::telTemplates(int16_t code, TemplateList* list) const {
  const FindList* found = findList(code);
  if (found == nullptr) return false;
  *list = found->templates;
  return true;
}

bool TelFinderA::tailMadeTemplates(int16_t code, TemplateList* list) const {
  return noTailMadeTemplates(code, list);
}

int TelFinderA::sequence(int16_t code, const int16_t** codes) const {
  const Sequence* s = findSequence(kSequencesA, code);
  if (s == nullptr) return 0;
  *codes = s->codes;
  return s->count;
}

int TelFinderA::matchBySequence(LayoutTree* tree, FieldEntry* fields,
                                LayoutNode* block, LayoutNode* line,
                                uint32_t orientation, int16_t code) {
  Walk walk;
  return matchSequence(tree, fields, block, line, orientation, code, &walk);
}

const FindList* TelFinderB::findList(int16_t code) const {
  switch (code) {
    case 26: return &FIND_TEL_B26;
    case 43:
    case 243: return &FIND_TEL_B43;
    case 45: return &FIND_TEL_B45;
    case 57: return &FIND_TEL_B57;
    case 84: return &FIND_TEL_B84;
    case 86: return &FIND_TEL_B86;
    case 152: return &FIND_TEL_B152;
    default: return nullptr;
  }
}

bool TelFinderB::telTemplates(int16_t code, TemplateList* list) const {
  const FindList* found = findList(code);
  if (found == nullptr) return false;
  *list = found->templates;
  return true;
}

bool TelFinderB::tailMadeTemplates(int16_t code, TemplateList* list) const {
  return noTailMadeTemplates(code, list);
}

int TelFinderB::sequence(int16_t code, const int16_t** codes) const {
  const Sequence* s = findSequence(kSequencesB, code);
  if (s == nullptr) return 0;
  *codes = s->codes;
  return s->count;
}

int TelFinderB::matchBySequence(LayoutTree* tree, FieldEntry* fields,
                                LayoutNode* block, LayoutNode* line,
                                uint32_t orientation, int16_t code) {
  Walk walk;
  return matchSequence(tree, fields, block, line, orientation, code, &walk);
}

}  // namespace cardfields
