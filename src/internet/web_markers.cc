// Marker tokens and marker words of the web-address finder.
#include "internet/web_markers.h"

#include <string.h>

#include "internet/ascii_words.h"
#include "internet/domain_endings.h"

namespace cardfields {

bool holdsLetterW(const char* text) {
  for (; *text != '\0'; ++text) {
    if ((*text | 0x20) == 'w') return true;
  }
  return false;
}

int firstHttp(const char* text) {
  // The first "h" that "ttp" follows.
  for (const char* h = strchr(text, 'h'); h != nullptr;
       h = strchr(h + 1, 'h')) {
    if (h[1] == 't' && h[2] == 't' && h[3] == 'p') {
      return static_cast<int>(h - text);
    }
  }
  return -1;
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

int locateMarker(const char* search) {
  static constexpr const char* kMarkers[] = {"website", "www", "wwvv", "wnw"};
  for (const char* marker : kMarkers) {
    const char* at = strstr(search, marker);
    if (at != nullptr) return static_cast<int>(at - search);
  }
  return -1;
}

}  // namespace cardfields
