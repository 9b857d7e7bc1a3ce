// The token rules of the internet finders against the rules written out as
// plain loops: the first marker token that a domain ending follows, the
// words of an e-mail address among the first n tokens, and the marker-token
// test itself. The finders stop after the first marker token and the first
// token with an at sign; the loops below try every one, on token lists
// made of markers, endings, at signs, near misses and noise. The raw-text
// searches for "http" and for a "w" are checked against the library's.
#include <gtest/gtest.h>

#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "internet/domain_endings.h"
#include "internet/url_finder.h"
#include "internet/web_markers.h"

namespace cardfields {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

bool sameIgnoringCase(const std::string& a, const char* b) {
  if (a.size() != strlen(b)) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (lower(a[k]) != lower(b[k])) return false;
  }
  return true;
}

bool plainIsMarker(const std::string& t) {
  for (const char* m : {"website", "www", "wnw", "wwvv"}) {
    if (sameIgnoringCase(t, m)) return true;
  }
  return t.find("website") != std::string::npos ||
         t.find("www") != std::string::npos;
}

bool plainIsEnding(const std::string& t) {
  static const char* const kForms[] = {
      "tw", "hk", "cn", "de", "se", "jp", "sg", "tr", "kr", "nl",
      "fr", "it", "br", "be", "no", "ae", "ch", "sk", "sa", "uk",
      "my", "au", "ca", "id", "ml", "es", "pl", "dk", "hu", "pt",
      "fi", "cz", "ru", "com", "corn", "net", "edu", "org", "gov", "telco"};
  for (const char* f : kForms) {
    if (sameIgnoringCase(t, f)) return true;
  }
  return false;
}

// Every marker token i from `first` on, and for each every later token.
int plainMarkerWithEnding(const std::vector<std::string>& t, int first) {
  const int n = static_cast<int>(t.size());
  for (int i = first; i < n; ++i) {
    if (!plainIsMarker(t[i])) continue;
    for (int j = i + 1; j < n; ++j) {
      if (plainIsEnding(t[j])) return i;
    }
  }
  return -1;
}

// Every token a < n with an at sign, and for each every b with a < b < n.
bool plainEMailBefore(const std::vector<std::string>& t, int n) {
  for (int a = 0; a < n; ++a) {
    if (t[a].find('@') == std::string::npos) continue;
    for (int b = a + 1; b < n; ++b) {
      if (plainIsEnding(t[b])) return true;
    }
  }
  return false;
}

// A token record over the words, as the tokenizer leaves it.
struct Tokens {
  std::vector<std::string> words;
  LineTokens record{};
  explicit Tokens(std::vector<std::string> w) : words(std::move(w)) {
    record.tokenCount = static_cast<int16_t>(words.size());
    for (size_t k = 0; k < words.size(); ++k) {
      record.token[k] = words[k].data();
    }
  }
};

std::string pick(std::mt19937& rng, const std::vector<std::string>& from) {
  return from[rng() % from.size()];
}

// Random token lists of 0 to 30 words.
std::vector<std::vector<std::string>> tokenLists() {
  const std::vector<std::string> markers = {
      "www", "WWW", "Www", "website", "WebSite", "wnw", "WNW", "wwvv",
      "WWVV", "xwwwx", "mywebsite", "wwww", "ww", "wn", "wvv", "webs1te",
      "WEBSITEs", "w", "W"};
  const std::vector<std::string> endings = {
      "com", "COM", "corn", "tw", "TW", "no", "ru", "telco", "TelCo", "net",
      "gov", "edu", "org", "uk"};
  const std::vector<std::string> mails = {"ab@cd", "@", "x@", "@com",
                                          "a@b@c", "\xC0@"};
  const std::vector<std::string> noise = {
      "abc", "coms", "co", "t", "twx", "info", "12", "\xE9\xE8", "wa",
      "New", "Warsaw", "c0m", ".com", "com.", "tel"};
  std::mt19937 rng(20261222);
  std::vector<std::vector<std::string>> lists;
  for (int n = 0; n < 40000; ++n) {
    std::vector<std::string> words;
    const int count = static_cast<int>(rng() % 31);
    for (int k = 0; k < count; ++k) {
      switch (rng() % 4) {
        case 0: words.push_back(pick(rng, markers)); break;
        case 1: words.push_back(pick(rng, endings)); break;
        case 2: words.push_back(pick(rng, mails)); break;
        default: words.push_back(pick(rng, noise)); break;
      }
    }
    lists.push_back(words);
  }
  return lists;
}

TEST(InternetTokenRules, FirstMarkerTokenAndEMailWordsAgreeWithEveryPair) {
  URLFinder finder;
  int disagreements = 0;
  for (const std::vector<std::string>& words : tokenLists()) {
    Tokens t(words);
    const int n = static_cast<int>(words.size());
    for (int first : {0, 1}) {
      if (markerWithEnding(t.record, first) !=
          plainMarkerWithEnding(words, first)) {
        ADD_FAILURE() << "marker, first " << first << ": "
                      << ::testing::PrintToString(words);
        ++disagreements;
      }
    }
    for (int before = 0; before <= n; ++before) {
      const bool expected = plainEMailBefore(words, before);
      if (atSignBeforeEnding(t.record, before) != expected ||
          (finder.hasEMailBefore(t.record, before) != 0) != expected) {
        ADD_FAILURE() << "e-mail before " << before << ": "
                      << ::testing::PrintToString(words);
        ++disagreements;
      }
    }
    if (disagreements > 5) break;
  }
}

TEST(InternetTokenRules, MarkerTokenTestAgreesOnEveryShortWord) {
  // Every word of up to three bytes over the letters of the markers in
  // both cases and a few others, and the marker words with a byte changed.
  const std::string alphabet = "wWnNvVeEbBsSiItTxX@.\xD7\xF7";
  std::vector<std::string> words = {""};
  for (int length = 1; length <= 3; ++length) {
    std::vector<std::string> longer;
    for (const std::string& w : words) {
      if (static_cast<int>(w.size()) != length - 1) continue;
      for (char c : alphabet) longer.push_back(w + c);
    }
    words.insert(words.end(), longer.begin(), longer.end());
  }
  for (std::string m : {"website", "WEBSITE", "wwvv", "wnw", "www"}) {
    for (size_t k = 0; k < m.size(); ++k) {
      for (char c : alphabet) {
        std::string v = m;
        v[k] = c;
        words.push_back(v);
        words.push_back("a" + v + "b");
      }
    }
  }
  for (const std::string& w : words) {
    EXPECT_EQ(isMarkerToken(w.c_str()), plainIsMarker(w))
        << ::testing::PrintToString(w);
  }
}

TEST(InternetTokenRules, RawTextSearchesAgreeWithTheLibrarySearches) {
  // Texts of 0 to 255 bytes over the letters of "http" and "www" in both
  // cases and their neighbours, so that partial and overlapping
  // occurrences ("htttp", "hhttp", "htt" at the end) come up often.
  const char alphabet[] = "htpHTPwWvx \xE8\xF7";
  std::mt19937 rng(20261222);
  for (int n = 0; n < 60000; ++n) {
    const int lengths[] = {0, 1, 3, 4, 5, 254, 255};
    const int length = n % 4 == 0 ? lengths[rng() % 7]
                                  : static_cast<int>(rng() % 24);
    std::string text;
    for (int k = 0; k < length; ++k) {
      text += alphabet[rng() % (sizeof alphabet - 1)];
    }
    const char* http = strstr(text.c_str(), "http");
    ASSERT_EQ(firstHttp(text.c_str()),
              http == nullptr ? -1 : static_cast<int>(http - text.c_str()))
        << ::testing::PrintToString(text);
    const char* h = strchr(text.c_str(), 'h');
    ASSERT_EQ(firstHttpFrom(text.c_str(), h == nullptr
                                              ? -1
                                              : static_cast<int>(h - text.c_str())),
              http == nullptr ? -1 : static_cast<int>(http - text.c_str()))
        << ::testing::PrintToString(text);
    ASSERT_EQ(holdsLetterW(text.c_str()),
              strpbrk(text.c_str(), "wW") != nullptr)
        << ::testing::PrintToString(text);
  }
}

TEST(InternetTokenRules, MarkerSearchFromTheFirstLetterAgreesWithTheLoweredSearch) {
  // Texts over the letters of the markers in both cases, so that runs of
  // "w", marker words cut short, overlapping and repeated markers come up
  // often, searched from every place: the search without a lowered copy
  // against the lowered copy searched.
  const char alphabet[] = "wWwWeEbBsSiItTnNvVx.\xD7\xF7";
  std::mt19937 rng(20261223);
  for (int n = 0; n < 20000; ++n) {
    const int length = n % 8 == 0 ? 240 + static_cast<int>(rng() % 16)
                                  : static_cast<int>(rng() % 20);
    std::string text;
    for (int k = 0; k < length; ++k) {
      text += alphabet[rng() % (sizeof alphabet - 1)];
    }
    if (n % 3 == 0) {
      const char* const words[] = {"website", "WebSite", "www", "WWW",
                                   "wwvv", "WWVV", "wnw", "WnW"};
      text.insert(rng() % (text.size() + 1), words[rng() % 8]);
    }
    for (int from = 0; from <= static_cast<int>(text.size()); ++from) {
      std::string lowered = text.substr(static_cast<size_t>(from));
      for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      }
      const int found = locateMarker(lowered.c_str());
      ASSERT_EQ(locateMarkerFrom(text.c_str(), from),
                found < 0 ? -1 : found + from)
          << ::testing::PrintToString(text) << " from " << from;
    }
  }
}

}  // namespace
}  // namespace cardfields
