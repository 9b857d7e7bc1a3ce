// Pass one of the web-address finder: the walk that examines lines again
// after they changed, the "http" split, the split at the marker, and the
// code of the text split off in front of it.
#include <string.h>

#include "internet/domain_endings.h"
#include "internet/line_reading.h"
#include "internet/url_finder.h"
#include "internet/web_markers.h"
#include "text/document.h"
#include "text/line_text.h"
#include "text/node_pool.h"

namespace cardfields {
namespace {

// Lines whose raw text is shorter are not examined.
constexpr int kShortestExaminedLine = 10;
// E-mail and web-address lines whose entry counts fewer characters lose
// their label.
constexpr int kShortestLabelledLine = 10;
// Text in front of a marker keeps or gets a real field from this length on.
constexpr int kShortestKeptPrefix = 8;
// A FIELD_URL line is searched for a further address from this character
// and from its second token on.
constexpr int kLabelledSkipChars = 3;
constexpr int kLabelledSkipTokens = 1;

// The index past which an "http" is split off: the length times the
// single-precision factor, truncated toward zero.
constexpr int httpThreshold(int length) {
  return static_cast<int>(static_cast<float>(length) * 0.33333334f);
}

// For every length a line can have the threshold is a third of the length.
constexpr bool thresholdIsAThird() {
  for (int length = 0; length <= kMaxLineChars; ++length) {
    if (httpThreshold(length) != length / 3) return false;
  }
  return true;
}
static_assert(thresholdIsAThird());

bool isExaminedCode(uint16_t code) {
  return code == 0 || code == FIELD_TEL || code == FIELD_TEL2 ||
         code == FIELD_EMAIL || code == FIELD_URL ||
         code == FIELD_UNASSIGNED || code == FIELD_ADDRESS;
}

// The index of the first occurrence of `word` in `text`, or -1.
int firstIndex(const char* text, const char* word) {
  const char* at = strstr(text, word);
  return at == nullptr ? -1 : static_cast<int>(at - text);
}

// The index in the raw text of the marker word that the lowered search text
// (the raw text from `skip` on) holds first in the marker order, or -1.
// Every marker word begins with a "w", so a search text with no "w" or "W"
// holds none, and one with a "w" or "W" is searched only from the first of
// them on.
int markerIndex(const char* raw, int skip, const RawTextSigns& signs) {
  int start = signs.firstW;
  if (start >= 0 && start < skip) {
    const char* w = strpbrk(raw + skip, "wW");
    start = w == nullptr ? -1 : static_cast<int>(w - raw);
  }
  return start < 0 ? -1 : locateMarkerFrom(raw, start);
}

// True when the first `length` bytes of a text hold a word whose first
// occurrence in the text is at `first` (-1: none) and which is `size`
// bytes long: the first occurrence is the one that ends soonest.
bool prefixHolds(int first, int size, int length) {
  return first >= 0 && first + size <= length;
}

}  // namespace

int32_t URLFinder::hasEMailBefore(const LineTokens& tokens, int n) {
  return atSignBeforeEnding(tokens, n) ? 1 : 0;
}

int32_t URLFinder::examineMarkedLine(LayoutTree* tree, FieldEntry* fields,
                                     LayoutNode* block, LayoutNode* line,
                                     uint32_t orientation, uint16_t code,
                                     URLRun& run) {
  // The characters are walked once, for the raw text; the walk notes where
  // its first "h", "w" or "W" and full stop stand. The "http" and the
  // marker are found in it from there; a line that can be split at neither
  // is not read further, and the full reading is made from the raw text.
  char raw[kTextBufferSize];
  RawTextSigns signs;
  const int length = readRawText(line, raw, signs);
  if ((code == 0 || code == FIELD_UNASSIGNED) &&
      rawTextCannotScore(raw, length, signs.firstDot)) {
    run.unscored.remember(line);
  }
  if (length < kShortestExaminedLine) return 0;
  const bool labelled = code == FIELD_URL;
  const int skip = labelled ? kLabelledSkipChars : 0;
  const int http = firstHttpFrom(raw, signs.firstH);
  // An "http" in the later part of the line starts a line of its own.
  const bool httpSplit = !labelled && http > httpThreshold(length);
  const int m = httpSplit ? -1 : markerIndex(raw, skip, signs);
  if (!httpSplit && m < 0) return 0;
  LineText t;
  if (!readFromRawText(raw, length, t)) return 0;

  if (httpSplit) {
    if (!splitLine(tree, fields, block, line, static_cast<int16_t>(http),
                   orientation)) {
      return 0;
    }
    const bool email = hasEMailBefore(t.tokens, t.count() - 1) != 0;
    fieldOf(fields, line->prev).code =
        email ? static_cast<uint16_t>(FIELD_EMAIL) : code;
    return 1;
  }

  const int i =
      markerWithEnding(t.tokens, labelled ? kLabelledSkipTokens : 0);
  if (i < 0) return 0;
  // The prefix: the raw text in front of the marker, less the skipped
  // characters of a web-address line.
  const int prefixLength = m - skip;
  const bool holdsHttp = prefixHolds(http, 4, prefixLength);
  if (m > 0 && !splitLine(tree, fields, block, line, static_cast<int16_t>(m),
                          orientation)) {
    return 0;
  }
  if (!holdsHttp && m >= kShortestKeptPrefix &&
      (!labelled || prefixHolds(firstIndex(raw, "www"), 3, prefixLength))) {
    fieldOf(fields, line->prev).code =
        hasEMailBefore(t.tokens, i) != 0
            ? static_cast<uint16_t>(FIELD_EMAIL)
            : code;
  }
  // Otherwise a new line keeps the FIELD_UNASSIGNED that the split gave it.
  fieldOf(fields, line).code = FIELD_URL;
  return 1;
}

int32_t URLFinder::findByWebMarker(LayoutTree* tree, FieldEntry* fields,
                                   uint32_t orientation, URLRun& run) {
  int32_t result = 0;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    LayoutNode* block = line->parent;
    FieldEntry& entry = fieldOf(fields, line);
    const uint16_t code = entry.code;
    if ((code == FIELD_EMAIL || code == FIELD_URL) &&
        entry.charCount < kShortestLabelledLine) {
      entry.code = FIELD_UNASSIGNED;
      continue;
    }
    if (!isExaminedCode(code)) continue;
    result = examineMarkedLine(tree, fields, block, line, orientation, code,
                               run);
    if (result == 1) run.unscored.forget(line);
    if (result == 1 && line->prev != nullptr) {
      // Judge the changed line again, under the code it now has.
      result = 0;
      line = line->prev;
    }
  }
  return result;
}

}  // namespace cardfields
