// The host's sequence of calls. The host reads a line's tokens for
// FindCompKey with the library's own line reader, compiled into the host.
#include "host_calls.h"

#include "text/line_text.h"

namespace cfbench {

// Gives all five calls the card's own language; a caller that wants them to differ fills a
// CallCodes itself.
CallCodes hostCodes(const cftest::GeneratedCard& card) {
  CallCodes c;
  c.tel = c.cortel = c.company = c.key = c.name = card.language;
  return c;
}

bool isPhoneCode(uint16_t code) { return code >= FIELD_TEL && code <= FIELD_TEL4; }

namespace {

// Reads line->next only after the visit returns, so a line linked in behind the current one during
// its visit is visited too.
template <typename Visit>
void forEachLine(LayoutTree* tree, Visit&& visit) {
  for (LayoutNode* block = tree->firstBlock; block != nullptr; block = block->next) {
    for (LayoutNode* line = block->firstChild; line != nullptr; line = line->next) {
      visit(line);
    }
  }
}

}  // namespace

int correctPhoneLines(CorpusCard& card, int32_t language) {
  FieldEntry* fields = card.fields();
  int corrected = 0;
  forEachLine(card.tree(), [&](LayoutNode* line) {
    const uint16_t code = fields[line->id].code;
    if (isPhoneCode(code) && CorTELByTemp(0, line, language, code) != 0) ++corrected;
  });
  return corrected;
}

int findCompanyKeys(CorpusCard& card, int32_t language) {
  FieldEntry* fields = card.fields();
  int marked = 0;
  forEachLine(card.tree(), [&](LayoutNode* line) {
    const uint16_t code = fields[line->id].code;
    if (code != FIELD_COMPANY && code != FIELD_UNASSIGNED) return;
    cardfields::LineText read;
    if (!read.read(line)) return;
    int16_t count = 0;
    // Only the marks left on the tokens are looked at below; count and index are passed because
    // the call takes them.
    int16_t index = -1;
    FindCompKey(&read.tokens, &count, &index, read.copy, language);
    for (int i = 0; i < read.tokens.tokenCount; ++i) {
      if (read.tokens.marks[i] != 0) {
        ++marked;
        if (code == FIELD_UNASSIGNED) fields[line->id].code = FIELD_COMPANY;
        // One marked word settles the line, so a line with three marked words adds 1, not 3.
        break;
      }
    }
  });
  return marked;
}

int runHostPipeline(CorpusCard& card, const CallCodes& codes) {
  LayoutTree* tree = card.tree();
  FieldEntry* fields = card.fields();
  int sum = FindEMailTemplet(tree, fields, 0);
  sum += FindURLTemplet(card.page(), tree, fields, 0);
  sum += FindTELTemplet(tree, fields, 0, codes.tel);
  // Picks its lines by telephone code, so it must follow FindTELTemplet to reach the lines coded
  // there.
  sum += correctPhoneLines(card, codes.cortel);
  sum += FindCompLogoName(card.page(), tree, 0, fields, codes.company);
  // May turn unassigned lines into company lines, so it runs before EnsureNameByEMail is given the
  // same fields.
  sum += findCompanyKeys(card, codes.key);
  sum += EnsureNameByEMail(card.pageRef(), tree, 0, fields, codes.name);
  return sum;
}

}  // namespace cfbench
