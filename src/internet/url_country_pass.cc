// Pass two of the web-address finder: the score of a line without a field
// by the country codes it names, and the walk that labels a line on its
// score alone or because a neighbouring line is an e-mail line.
#include <string.h>

#include "internet/domain_endings.h"
#include "internet/line_reading.h"
#include "internet/url_finder.h"
#include "text/ascii.h"
#include "text/document.h"
#include "text/line_text.h"
#include "text/neighbour.h"

namespace cardfields {
namespace {

// The first neighbour's code is read this much lower when above kCodeFloor.
constexpr int kNeighbourCodeOffset = 100;
constexpr int kCodeFloor = 5100;

// True when `neighbour` exists and its code, adjusted when `adjust` is set,
// is FIELD_EMAIL.
bool isEMailLine(const FieldEntry* fields, const LayoutNode* neighbour,
                 bool adjust) {
  if (neighbour == nullptr) return false;
  int code = fields[neighbour->id].code;
  if (adjust && code > kCodeFloor) code -= kNeighbourCodeOffset;
  return code == FIELD_EMAIL;
}

// True when one of the four neighbours of `line` is an e-mail line: below
// and above by bit 0 of its direction class, then on its row. The searches
// stop at the first that answers.
bool besideEMailLine(PageRef page, const LayoutTree* tree,
                     const FieldEntry* fields, const LayoutNode* line,
                     uint32_t orientation) {
  const bool d = (fields[line->id].direction & 1) != 0;
  return isEMailLine(fields,
                     findColumnNeighbour(page, tree, line, orientation, d),
                     true) ||
         isEMailLine(fields,
                     findColumnNeighbour(page, tree, line, orientation, !d),
                     false) ||
         isEMailLine(fields, findRowNeighbour(page, tree, line, orientation, d),
                     false) ||
         isEMailLine(fields,
                     findRowNeighbour(page, tree, line, orientation, !d),
                     false);
}

}  // namespace

bool rawTextCannotScore(const char* raw, int length) {
  const char* dot = strchr(raw, '.');
  return rawTextCannotScore(raw, length,
                            dot == nullptr ? -1 : static_cast<int>(dot - raw));
}

int32_t URLFinder::scoreCountryCodes(const LayoutNode* line) {
  // A line scores only when its raw text holds a country ending as written,
  // a full stop and two lower-case letters: without a full stop followed by
  // a lower-case letter it is passed over before it is read in full. The
  // full reading is made from the raw text (whose length this test also
  // holds to at least kShortestScoredLine).
  char raw[kTextBufferSize];
  RawTextSigns signs;
  const int length = readRawText(line, raw, signs);
  if (rawTextCannotScore(raw, length, signs.firstDot)) return 0;
  LineText t;
  if (!readFromRawText(raw, length, t)) return 0;
  int count = 0;
  for (int i = 0; i < t.count(); ++i) {
    const char* token = t.token(i);
    if (equalsIgnoringAsciiCase(token, "no")) continue;
    const int k = findDomainEnding(token);
    if (k < 0 || !isCountryCode(URL_TLDS[k])) continue;
    if (strstr(t.copy, URL_TLDS[k].entry) != nullptr) ++count;
  }
  if (count == 0) return 0;
  if (strstr(t.copy, "ww") != nullptr) return count + 1;
  if (strchr(t.copy, '#') != nullptr) return 0;
  return count;
}

int32_t URLFinder::findByCountryCode(PageRef page, LayoutTree* tree,
                                     FieldEntry* fields, uint32_t orientation,
                                     const URLRun& run) {
  int32_t result = 0;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    FieldEntry& entry = fieldOf(fields, line);
    if (entry.code != FIELD_UNASSIGNED && entry.code != 0) continue;
    const int32_t score =
        run.unscored.holds(line) ? 0 : scoreCountryCodes(line);
    result = score;
    if (score == 2 ||
        (score != 0 &&
         besideEMailLine(page, tree, fields, line, orientation))) {
      entry.code = FIELD_URL;
    }
  }
  return result;
}

}  // namespace cardfields
