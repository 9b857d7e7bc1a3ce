// Marker tokens and marker words of the web-address finder.
#include "internet/web_markers.h"

#include <string.h>

#include "internet/domain_endings.h"
#include "text/ascii.h"

namespace cardfields {

bool holdsLetterW(const char* text) {
  for (; *text != '\0'; ++text) {
    if (foldForLetter(*text) == 'w') return true;
  }
  return false;
}

int firstHttp(const char* text) {
  const char* h = strchr(text, 'h');
  return firstHttpFrom(text, h == nullptr ? -1 : static_cast<int>(h - text));
}

bool isMarkerToken(const char* token) {
  // Every marker word, in any case, holds a "w" or a "W".
  if (!holdsLetterW(token)) return false;
  return equalsIgnoringAsciiCase(token, "website") ||
         equalsIgnoringAsciiCase(token, "www") ||
         equalsIgnoringAsciiCase(token, "wnw") ||
         equalsIgnoringAsciiCase(token, "wwvv") ||
         strstr(token, "website") != nullptr ||
         strstr(token, "www") != nullptr;
}

int markerWithEnding(const LineTokens& tokens, int first) {
  // Only the first marker token needs to be tried: the tokens after a
  // later one are all after the first one too.
  const int n = tokens.tokenCount;
  for (int i = first; i < n; ++i) {
    if (!isMarkerToken(tokens.token[i])) continue;
    for (int j = i + 1; j < n; ++j) {
      if (findDomainEnding(tokens.token[j]) >= 0) return i;
    }
    return -1;
  }
  return -1;
}

int locateMarkerFrom(const char* text, int from) {
  // One walk over the places that hold a "w" or "W", where every marker
  // word begins, telling the words apart by the letter that follows: the
  // first "website" is the answer wherever it stands; failing it, the first
  // of the others in the marker order. (A NUL read by foldForLetter is a
  // blank, so no letter test passes the end of the text.)
  int www = -1, wwvv = -1, wnw = -1;
  for (const char* p = text + from; *p != '\0'; ++p) {
    if (foldForLetter(*p) != 'w') continue;
    const int at = static_cast<int>(p - text);
    const char second = foldForLetter(p[1]);
    if (second == 'e') {
      if (beginsWithLetters(p + 2, "bsite")) return at;
    } else if (second == 'w') {
      if (www < 0 && foldForLetter(p[2]) == 'w') www = at;
      if (wwvv < 0 && beginsWithLetters(p + 2, "vv")) wwvv = at;
    } else if (second == 'n') {
      if (wnw < 0 && foldForLetter(p[2]) == 'w') wnw = at;
    }
  }
  return www >= 0 ? www : wwvv >= 0 ? wwvv : wnw;
}

int locateMarker(const char* search) {
  static constexpr const char* kMarkers[] = {"website", "www", "wwvv", "wnw"};
  for (const char* marker : kMarkers) {
    const char* at = strstr(search, marker);
    if (at != nullptr) return static_cast<int>(at - search);
  }
  return -1;
}

}  // namespace cardfields
