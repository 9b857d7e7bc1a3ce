// The phone finder's walk, its matcher and the decision it takes on a
// template found behind other text: label the line, or split the text in
// front of the number off and choose the code of that new line.
#include "phone/tel_finder.h"

#include <string.h>

#include "phone/template_search.h"
#include "text/ascii.h"
#include "text/document.h"
#include "text/node_pool.h"

namespace cardfields {
namespace {

// Lines outside 10 to 255 characters are not examined.
constexpr int kMinChars = 10;
constexpr int kMaxChars = 255;

// The whole-pattern entry's length: a pattern of another length is not it.
constexpr int kExactLength = [] {
  int length = 0;
  while (TEL_EXACT[0][length] != '\0') ++length;
  return length;
}();

bool isComposite(int16_t language) {
  return language == 238 || (language >= 250 && language <= 254);
}

bool isCandidate(const FieldEntry& entry, int16_t language) {
  if (entry.code == FIELD_UNASSIGNED) return true;
  return entry.code == FIELD_ADDRESS && entry.charCount > 30 &&
         (language == 5 || language == 252 || language == 254);
}

// The number of character nodes of `line`, counted up to `limit`.
int countChars(const LayoutNode* line, int limit) {
  int n = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && n < limit;
       ch = successor(ch)) {
    ++n;
  }
  return n;
}

// Removes every line without characters, in every block. Runs about once
// per walk, so it is kept out of the matcher's run.
[[gnu::cold, gnu::noinline]] void sweepEmptyLines(LayoutTree* tree) {
  for (LayoutNode* block = tree->firstBlock; block != nullptr;
       block = block->next) {
    LayoutNode* line = block->firstChild;
    while (line != nullptr) {
      LayoutNode* following = line->next;
      if (line->firstChild == nullptr) removeLine(tree, line);
      line = following;
    }
  }
}

// `templ` with its first character replaced by '-', into `primed`.
void makePrimed(const char* templ, char* primed) {
  int k = 0;
  for (; templ[k] != '\0' && k < kPatternBufferSize - 1; ++k) {
    primed[k] = templ[k];
  }
  primed[k] = '\0';
  if (k > 0) primed[0] = '-';
}

// Whether the cut pattern of the split-off text holds a number too: entry
// index + k of the list, or the part of `primed` (entry index with its
// first character made '-') from k or from k + 1, for k = 0, 1, ... to the
// end of the list. The part from the end of `primed` is empty and occurs
// in every pattern.
bool frontHoldsNumber(TemplateList list, int index, const char* cut) {
  char primed[kPatternBufferSize];
  makePrimed(list[index], primed);
  const int primedLength = static_cast<int>(strlen(primed));
  for (int k = 0; !isListEnd(list[index + k]); ++k) {
    const int from = k < primedLength ? k : primedLength;
    const int next = k + 1 < primedLength ? k + 1 : primedLength;
    if (strstr(cut, list[index + k]) != nullptr ||
        strstr(cut, primed + from) != nullptr ||
        strstr(cut, primed + next) != nullptr) {
      return true;
    }
  }
  return false;
}

}  // namespace

int32_t TelFinder::findPhoneLines(LayoutTree* tree, FieldEntry* fields,
                                  uint32_t orientation, int16_t language) {
  int32_t result = 0;
  Walk walk;
  // An examined line keeps at least one character, so the sweep never
  // removes it and the walk can go on from it; a split puts its new line
  // before it, where the walk does not look again.
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    if (!isCandidate(fieldOf(fields, line), language)) continue;
    LayoutNode* block = line->parent;
    if (isComposite(language) || language == 5 || language == 134) {
      // 5 and 134 have no sequence: no run follows from them.
      result = matchSequence(tree, fields, block, line, orientation, language,
                             &walk);
    } else {
      LineScan scan;
      result = matchScanned(tree, fields, block, line, orientation,
                            findList(language), &scan, &walk);
    }
  }
  return result;
}

int TelFinder::matchSequence(LayoutTree* tree, FieldEntry* fields,
                             LayoutNode* block, LayoutNode* line,
                             uint32_t orientation, int16_t code, Walk* walk) {
  const FindList* const* lists = nullptr;
  const int count = sequence(code, &lists);
  // The runs change at most the line's code until one splits it, which
  // ends the sequence, so they share one scan of the line.
  LineScan scan;
  for (int k = 0; k < count; ++k) {
    const int result = matchScanned(tree, fields, block, line, orientation,
                                    lists[k], &scan, walk);
    if (result != 0) return result;
    // On a line that can match nothing the later runs give 0 and change
    // nothing: the run that made the scan has swept, or (outside 10 to
    // 255 characters) no run sweeps.
    if (scan.built && scan.matchesNothing()) return 0;
  }
  return 0;
}

int TelFinder::matchTelTemplates(LayoutTree* tree, FieldEntry* fields,
                                 LayoutNode* block, LayoutNode* line,
                                 uint32_t orientation, int16_t code) {
  LineScan scan;
  Walk walk;
  return matchScanned(tree, fields, block, line, orientation, findList(code),
                      &scan, &walk);
}

int TelFinder::matchScanned(LayoutTree* tree, FieldEntry* fields,
                            LayoutNode* block, LayoutNode* line,
                            uint32_t orientation, const FindList* list,
                            LineScan* scan, Walk* walk) {
  if (list == nullptr) return 0;
  // One walk over the characters counts them and builds the pattern; a
  // line outside 10 to 255 characters is then not examined.
  if (!scan->built) scan->build(line);
  if (scan->outsideBounds()) return 0;

  int result = 0;
  if (scan->exact) {
    fieldOf(fields, line).code = FIELD_TEL;
    result = 1;
  } else if (scan->searched) {
    // The entries the pattern has enough characters for: the others occur
    // in neither form.
    const uint32_t entries = coveredEntries(*list, scan->measures);
    if (entries != 0) {
      result = matchList(tree, fields, block, line, orientation, *list,
                         entries, scan);
    }
  }
  // Only a split can leave a line empty (a refused one changes nothing),
  // and a split makes the result 1: until then the sweeps after the
  // walk's first would find nothing to remove.
  if (result != 0 || !walk->noEmptyLines) {
    sweepEmptyLines(tree);
    walk->noEmptyLines = true;
  }
  return result;
}

void TelFinder::LineScan::build(const LayoutNode* line) {
  findPattern(line, &pattern);
  exact = pattern.length == kExactLength &&
          equalsIgnoringAsciiCase(pattern.text, TEL_EXACT[0]);
  // A pattern with fewer digits than any template holds holds none.
  searched = pattern.symbols[patternSymbol('d')] >= kFewestTemplateDigits;
  if (searched) {
    rows = PatternRows::made(pattern);
    measures = measuresOf(pattern);
  }
  built = true;
}

bool TelFinder::LineScan::outsideBounds() const {
  return pattern.chars < kMinChars || pattern.chars > kMaxChars;
}

bool TelFinder::LineScan::matchesNothing() const {
  return outsideBounds() || (!exact && !searched);
}

int TelFinder::matchList(LayoutTree* tree, FieldEntry* fields,
                         LayoutNode* block, LayoutNode* line,
                         uint32_t orientation, const FindList& list,
                         uint32_t entries, LineScan* scan) {
  // Nothing writes the line's code while the walk goes on.
  const uint16_t current = fieldOf(fields, line).code;
  // In list order.
  for (uint32_t left = entries; left != 0; left &= left - 1) {
    const int i = __builtin_ctz(left);
    const int p = templateOccurrence(scan->pattern, scan->rows, list.shapes[i],
                                     list.templates[i]);
    if (p < 0) continue;
    if (p > 0) {
      return decide(tree, fields, block, line, orientation, list.templates, i,
                    scan, p, current);
    }
    if (current == FIELD_UNASSIGNED) {
      fieldOf(fields, line).code = FIELD_TEL;
      return 0;
    }
  }
  return 0;
}

int TelFinder::decide(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                      LayoutNode* line, uint32_t orientation,
                      TemplateList list, int index, LineScan* scan, int p,
                      uint16_t current) {
  const FindPattern& pattern = scan->pattern;
  const int count = pattern.chars;
  const char* suffix = pattern.text + p;
  if (scan->tailFrom != p) {
    scan->tail = tailLength(line, suffix);
    scan->tailFrom = p;
  }
  int tail = scan->tail;
  if (current == FIELD_ADDRESS) tail -= 1;
  const int head = count - tail;

  if (current == FIELD_TEL) {
    if (head < 8 && pattern.leadDigits > 4) return 0;
  } else if (current == FIELD_UNASSIGNED) {
    if (head < 8 && pattern.leadDigits > 2 && !pattern.colonSeen) {
      fieldOf(fields, line).code = FIELD_TEL;
      return 0;
    }
  } else if (current == FIELD_ADDRESS) {
    const int threshold = 3 * count / 10;
    const bool split =
        (head >= threshold && tail <= 25) || digitRatio(suffix) >= 7;
    if (!split) return 0;
  } else {
    return 0;
  }

  // A refused split (no node or no line id left) writes no code at all.
  if (!splitLine(tree, fields, block, line, static_cast<int16_t>(head),
                 orientation)) {
    return 0;
  }
  LayoutNode* front = line->prev;
  fieldOf(fields, line).code = FIELD_TEL;
  fieldOf(fields, front).code =
      frontCode(front, line, list, index, pattern, p, current);
  return 1;
}

uint16_t TelFinder::frontCode(LayoutNode* front, LayoutNode* line,
                              TemplateList list, int index,
                              const FindPattern& pattern, int p,
                              uint16_t current) const {
  if (current != FIELD_ADDRESS) {
    const int digits = countDigits(front);
    const int left = countChars(line, kMaxChars + 1);
    if (left > 0 && 10 * digits / left > 2) {
      // The pattern up to the match is that of the split-off text.
      char cut[kPatternBufferSize];
      memcpy(cut, pattern.text, static_cast<size_t>(p));
      cut[p] = '\0';
      if (frontHoldsNumber(list, index, cut)) {
        return FIELD_TEL;
      }
    }
  }
  if (current == FIELD_TEL && pattern.leadDigits < 5) return FIELD_UNASSIGNED;
  return current;
}

}  // namespace cardfields
