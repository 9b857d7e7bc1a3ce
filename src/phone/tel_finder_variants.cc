// The two phone finder variants: the template list of each language code,
// and the codes each composite language code stands for, in the order they
// are tried, with their lists.
#include "phone/tel_finder.h"

namespace cardfields {
namespace {

// The find list of each language code, as each variant's telTemplates
// reports it.
constexpr const FindList* findListA(int16_t code) {
  switch (code) {
    case 0: return &FIND_TEL_A0;
    case 1: return &FIND_TEL_A1;
    case 2: return &FIND_TEL_A2;
    case 3: return &FIND_TEL_A3;
    // Three codes share one list, so sequences 252 and 254, which name 5, 243 and 43 in a row,
    // hold the same pointer three times.
    case 5:
    case 43:
    case 243: return &FIND_TEL_A5;
    case 25: return &FIND_TEL_A25;
    case 27: return &FIND_TEL_A27;
    case 116: return &FIND_TEL_A116;
    case 134: return &FIND_TEL_A134;
    case 138: return &FIND_TEL_A138;
    // A composite code such as 252 also ends here: it has a sequence but no list of its own, so
    // telTemplates answers false for it.
    default: return nullptr;
  }
}

// Codes 43 and 243 lead to a different list than in group A, and 5 has none here, so the two
// switches can't be merged.
constexpr const FindList* findListB(int16_t code) {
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

// Sequence 254 fills all 12 places; a longer one needs this raised, or the static_assert in
// sequenceOf stops the build.
constexpr int kLongestSequence = 12;

// The codes a composite code stands for, in the order they are tried, and
// the find list of each, chosen when the library is built.
struct Sequence {
  int16_t code;
  // Readers must stop at this count: the unused tail is zero and null, yet 0 is a real language
  // code and null can stand for a code without a list.
  int count;
  int16_t codes[kLongestSequence];
  const FindList* lists[kLongestSequence];
};

template <size_t N>
constexpr Sequence sequenceOf(int16_t code, const int16_t (&codes)[N],
                              const FindList* (*select)(int16_t)) {
  static_assert(N <= kLongestSequence);
  // The empty braces zero both arrays, so places from N on hold 0 and null.
  Sequence s{code, static_cast<int>(N), {}, {}};
  for (size_t k = 0; k < N; ++k) {
    s.codes[k] = codes[k];
    s.lists[k] = select(codes[k]);
  }
  return s;
}

// Order decides the result, since the first non-zero run ends a sequence. For 251 the lists of 27,
// 3, 0 and 2 are tried in that order; 252 puts 5, 243 and 43 before the same four.
constexpr Sequence kSequencesA[] = {
    sequenceOf(250, {138, 116}, findListA),
    sequenceOf(251, {27, 3, 0, 2}, findListA),
    sequenceOf(252, {5, 243, 43, 27, 3, 0, 2}, findListA),
    sequenceOf(254, {5, 243, 43, 138, 116, 134, 27, 3, 1, 0, 2, 25}, findListA),
};

constexpr Sequence kSequencesB[] = {
    sequenceOf(238, {57, 86}, findListB),
    sequenceOf(253, {45, 243, 84, 152, 26, 57, 86}, findListB),
};

// Hands out a pointer into the constant table, so the caller frees nothing and may keep it. With a
// result of 0, `*lists` is left unwritten.
template <int N>
int findSequence(const Sequence (&table)[N], int16_t code,
                 const FindList* const** lists) {
  for (const Sequence& s : table) {
    if (s.code == code) {
      *lists = s.lists;
      return s.count;
    }
  }
  return 0;
}

}  // namespace

bool noTailMadeTemplates(int16_t, TemplateList*) { return false; }

const FindList* TelFinderA::findList(int16_t code) const {
  return findListA(code);
}

bool TelFinderA::telTemplates(int16_t code, TemplateList* list) const {
  const FindList* found = findList(code);
  // On false `*list` keeps its old value, so callers must check the result before walking it.
  if (found == nullptr) return false;
  *list = found->templates;
  return true;
}

bool TelFinderA::tailMadeTemplates(int16_t code, TemplateList* list) const {
  return noTailMadeTemplates(code, list);
}

int TelFinderA::sequence(int16_t code, const FindList* const** lists) const {
  return findSequence(kSequencesA, code, lists);
}

int TelFinderA::matchBySequence(LayoutTree* tree, FieldEntry* fields,
                                LayoutNode* block, LayoutNode* line,
                                uint32_t orientation, int16_t code) {
  // A new walk starts with noEmptyLines false, so nothing learned about empty lines in an earlier
  // call is relied on.
  Walk walk;
  return matchSequence(tree, fields, block, line, orientation, code, &walk);
}

const FindList* TelFinderB::findList(int16_t code) const {
  return findListB(code);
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

// Group A's composite codes are absent from this table: 252 gives 0 here.
int TelFinderB::sequence(int16_t code, const FindList* const** lists) const {
  return findSequence(kSequencesB, code, lists);
}

int TelFinderB::matchBySequence(LayoutTree* tree, FieldEntry* fields,
                                LayoutNode* block, LayoutNode* line,
                                uint32_t orientation, int16_t code) {
  Walk walk;
  return matchSequence(tree, fields, block, line, orientation, code, &walk);
}

}  // namespace cardfields
