// The general keyword rules: which tokens of a line are company designators
// or keywords in English and Indonesian card text. Words of the general
// lists 1 and 78 count unless the line is a job title, or the word stands in
// an address (a street, a post box, an industrial park, a city and state)
// or beside numbers; designators split into single letters ("p t",
// "p l c", "f s b") are found by their letters.
#include <string.h>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "text/char_class.h"
#include "wordlist/wordlist.h"

namespace cardfields {

namespace {

constexpr int32_t kDesignatorList = 1;
constexpr int32_t kKeywordList = 78;
constexpr int32_t kPlaceList = 6;

constexpr const char* kOpeningTitleWords[] = {"vice", "asst",
                                              "representative", "~"};
constexpr const char* kTitleWords[] = {"editor",   "chief",     "director",
                                       "chairman", "professor", "~"};
constexpr const char* kFirstTitleWords[] = {"manager", "supervisor",
                                            "councilor", "counselor", "~"};
constexpr const char* kStreetWords[] = {"rd", "st", "~"};
constexpr const char* kEstateWords[] = {"park", "estate", "zone", "~"};
constexpr const char* kIndustryWords[] = {"industrial", "industry", "~"};

struct LetterPair {
  const char* first;
  const char* second;
};
constexpr LetterPair kLetterPairs[] = {
    {"p", "t"}, {"p", "c"}, {"p", "d"}, {"c", "v"}, {"s", "c"}, {"~", "~"}};

// "president" in any letter case but all capitals.
bool isPresidentTitle(const char* word) {
  return isWord(word, "president") && strcmp(word, "PRESIDENT") != 0;
}

// A line of at least two tokens that opens with a job title.
bool isTitleLine(const LineTokens& t, int n) {
  const char* first = keyToken(t, 0);
  const char* second = keyToken(t, 1);
  return isAnyWord(first, kOpeningTitleWords) ||
         (isWord(first, "executive") && n == 2) ||
         isAnyWord(first, kTitleWords) || isAnyWord(second, kTitleWords) ||
         isAnyWord(first, kFirstTitleWords) || isPresidentTitle(first) ||
         isPresidentTitle(second);
}

bool isKeyword(const char* word) {
  return WordSearchID(word, kDesignatorList) != 0 ||
         WordSearchID(word, kKeywordList) != 0 || isWord(word, "lnc") ||
         isWord(word, "limiled");
}

bool lineHasPlaceWord(const LineTokens& t, int n) {
  for (int i = 0; i < n; ++i) {
    if (WordSearchID(keyToken(t, i), kPlaceList) != 0) return true;
  }
  return false;
}

enum class Verdict { kStop, kSkip, kMark };

// What becomes of keyword token k: stop the scan, pass it over, or mark it.
// The tests run in this order; the first that holds decides.
Verdict judgeKeyword(const LineTokens& t, int n, int k) {
  const char* word = keyToken(t, k);
  const bool hasNext = k + 1 < n;
  const char* next = hasNext ? keyToken(t, k + 1) : "";
  const char* prev = k >= 1 ? keyToken(t, k - 1) : "";
  // A state before a zip code, a co-founder, a number before "fa".
  if (hasNext && isWord(word, "nv") && isNumberWord(next)) {
    return Verdict::kStop;
  }
  if (isWord(word, "co") && hasNext && isWord(next, "founder")) {
    return Verdict::kStop;
  }
  if (k >= 1 && isWord(word, "fa") && isNumberWord(prev)) {
    return Verdict::kStop;
  }
  // A street name, "rep of", Las Vegas NV.
  if (hasNext && isAnyWord(next, kStreetWords)) return Verdict::kStop;
  if (hasNext && isWord(word, "rep") && isWord(next, "of")) {
    return Verdict::kStop;
  }
  if (k >= 2 && isWord(word, "nv") && isWord(keyToken(t, k - 2), "las") &&
      isWord(prev, "vegas")) {
    return Verdict::kStop;
  }
  // Before two numbers, or the letters "s a r l": not this word.
  if (k + 2 < n && isNumberWord(next) && isNumberWord(keyToken(t, k + 2))) {
    return Verdict::kSkip;
  }
  if (k + 3 < n && isWord(word, "s") && isWord(next, "a") &&
      isWord(keyToken(t, k + 2), "r") && isWord(keyToken(t, k + 3), "l")) {
    return Verdict::kSkip;
  }
  // An address, an industrial estate, a post box.
  if (hasNext && isWord(next, "address")) return Verdict::kStop;
  if (hasNext && isAnyWord(next, kEstateWords) &&
      isAnyWord(word, kIndustryWords)) {
    return Verdict::kStop;
  }
  if (hasNext && isWord(word, "pd") && isWord(next, "box")) {
    return Verdict::kStop;
  }
  // Only while a next token exists: a place word, a two-token line ending
  // in a single character, a line ending in "usa" that names a place.
  if (hasNext) {
    if (k >= 1 && WordSearchID(word, kPlaceList) != 0) return Verdict::kSkip;
    if (n == 2 && t.tokenLength[1] == 1) return Verdict::kStop;
    if (isWord(keyToken(t, n - 1), "usa") && lineHasPlaceWord(t, n)) {
      return Verdict::kStop;
    }
  }
  // Jakarta Pusat, company headquarters.
  if (k >= 1 && isWord(word, "pusat") && isWord(prev, "jakarta")) {
    return Verdict::kStop;
  }
  if (hasNext && isWord(word, "company") && isWord(next, "headquarters")) {
    return Verdict::kStop;
  }
  return Verdict::kMark;
}

// A designator read as two letters, such as "p t": marks the second.
void markLetterPair(LineTokens& t, int n, int k, int16_t* count,
                    int16_t* index) {
  if (k + 1 >= n) return;
  const char* word = keyToken(t, k);
  const char* next = keyToken(t, k + 1);
  for (const LetterPair* p = kLetterPairs; strcmp(p->first, "~") != 0; ++p) {
    if (isWord(word, p->first) && isWord(next, p->second)) {
      markKeyword(t, count, index, k + 1);
      return;
    }
  }
}

// "f s b" or "p l c" from token k on: marks the third letter.
void markLetterTriple(LineTokens& t, int n, int k, int16_t* count,
                      int16_t* index) {
  if (k + 2 >= n) return;
  const char* a = keyToken(t, k);
  const char* b = keyToken(t, k + 1);
  const char* c = keyToken(t, k + 2);
  if ((isWord(a, "f") && isWord(b, "s") && isWord(c, "b")) ||
      (isWord(a, "p") && isWord(b, "l") && isWord(c, "c"))) {
    markKeyword(t, count, index, k + 2);
  }
}

}  // namespace

int32_t GeneralCompanyKeyFinder::findKeywords(LineTokens* tokens,
                                              int16_t* keywordCount,
                                              int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const int n = keyTokenCount(t);
  if (n >= 2 && isTitleLine(t, n)) return 1;
  for (int k = 0; k < n; ++k) {
    if (isKeyword(keyToken(t, k))) {
      const Verdict verdict = judgeKeyword(t, n, k);
      if (verdict == Verdict::kStop) return 1;
      if (verdict == Verdict::kSkip) continue;
      markKeyword(t, keywordCount, keywordIndex, k);
    } else {
      markLetterPair(t, n, k, keywordCount, keywordIndex);
    }
    markLetterTriple(t, n, k, keywordCount, keywordIndex);
  }
  return 1;
}

}  // namespace cardfields
