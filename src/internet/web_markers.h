// The web markers of the web-address finder: which words are marker
// tokens, the first marker token that a domain ending follows, where a
// marker word stands in a line's lowered text, and the searches of the raw
// text for the letter every marker holds and for "http".
#ifndef CARDFIELDS_INTERNET_WEB_MARKERS_H_
#define CARDFIELDS_INTERNET_WEB_MARKERS_H_

#include <string.h>

#include "cardfields/cardfields.h"

namespace cardfields {

// True when `token` equals "website", "www", "wnw" or "wwvv" ignoring the
// case of A to Z, or contains "website" or "www" in exact case.
bool isMarkerToken(const char* token);

// The first marker token from index `first` on that a later token matching
// a domain ending follows; -1 when there is none.
int markerWithEnding(const LineTokens& tokens, int first);

// True when `text` holds a "w" or a "W", which every marker word holds in
// any case.
bool holdsLetterW(const char* text);

// The index of the first "http" in `text` (exact case), or -1.
int firstHttp(const char* text);
// The same, given the index of the first "h" in `text` (-1: none); inline,
// so that a text without an "h" costs no call.
inline int firstHttpFrom(const char* text, int firstH) {
  // The first "h" that "ttp" follows.
  if (firstH < 0) return -1;
  for (const char* h = text + firstH; h != nullptr; h = strchr(h + 1, 'h')) {
    if (h[1] == 't' && h[2] == 't' && h[3] == 'p') {
      return static_cast<int>(h - text);
    }
  }
  return -1;
}

// The index in the lowered `search` text of the first "website"; failing
// that of "www", "wwvv", "wnw", tried in this order whatever their
// positions. -1 when none occurs.
int locateMarker(const char* search);
// The same search made in `text` from index `from` on without lowering a
// copy: locateMarker on the lowered text from `from` on, plus `from`.
int locateMarkerFrom(const char* text, int from);

}  // namespace cardfields

#endif  // CARDFIELDS_INTERNET_WEB_MARKERS_H_
