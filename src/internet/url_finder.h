// The web-address finder: labels web-address lines by their markers (pass
// one) or by country codes and neighbours (pass two), splitting a web
// address off the text in front of it.
//
// Pass one looks for a web marker ("website", "www", "wnw", "wwvv") that is
// followed later in the line by a word matching a domain ending of
// URL_TLDS; it splits off the text in front of the marker and also the text
// in front of an "http" standing in the later part of a line. Pass two runs
// only when pass one reports nothing: it scores lines without a field by
// their country codes and labels them on that evidence alone or because a
// neighbouring line is an e-mail line.
#ifndef CARDFIELDS_INTERNET_URL_FINDER_H_
#define CARDFIELDS_INTERNET_URL_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"
#include "internet/unscored_lines.h"

namespace cardfields {

// What one run of the finder (pass one, then pass two, as FindURLTemplet
// calls them) carries from pass to pass, on the caller's stack.
struct URLRun {
  // Lines pass one read and left unchanged whose raw text cannot score:
  // pass two scores them 0 without reading them again.
  UnscoredLines unscored;
};

class URLFinder {
 public:
  virtual ~URLFinder() = default;

  // Pass one over the document. A line that an examination changed and
  // that has a previous sibling is examined again at once under the code
  // it now has. Returns non-zero only when the last examination returned 1
  // on a line without a previous sibling. Notes in `run` the lines it read
  // and left unchanged whose raw text cannot score in pass two.
  int32_t findByWebMarker(LayoutTree* tree, FieldEntry* fields,
                          uint32_t orientation, URLRun& run);
  // Pass two over the document, after pass one of the same `run`. Returns
  // the score of the last line scored (0 when none was).
  int32_t findByCountryCode(PageRef page, LayoutTree* tree, FieldEntry* fields,
                            uint32_t orientation, const URLRun& run);

  // Pass one's examination of one line of `block`; `code` is the line's
  // field code as the walk read it. Returns 1 when it labelled or split
  // the line, 0 when it changed nothing (also when the pool refused a
  // split). Notes the line in `run` when its code is one pass two looks at
  // and its raw text cannot score; the caller drops the note when the
  // examination returns 1.
  int32_t examineMarkedLine(LayoutTree* tree, FieldEntry* fields,
                            LayoutNode* block, LayoutNode* line,
                            uint32_t orientation, uint16_t code, URLRun& run);
  // 1 when among the first `n` tokens a token containing "@" is followed by
  // one matching a domain ending; 0 otherwise, always for `n` below 2.
  int32_t hasEMailBefore(const LineTokens& tokens, int n);
  // Pass two's score of one line: its country codes that also stand with
  // their full stop in the raw text, plus 1 when the text holds "ww"; 0
  // when there is none, or when the text holds "#" and no "ww".
  int32_t scoreCountryCodes(const LayoutNode* line);
};

}  // namespace cardfields

#endif  // CARDFIELDS_INTERNET_URL_FINDER_H_
