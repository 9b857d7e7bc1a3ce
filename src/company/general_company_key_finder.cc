// The general keyword rules: which tokens of a line are company designators
// or keywords in English and Indonesian card text. Words of the
// designator and keyword lists count unless the line is a job title, or the
// word stands in an address (a street, a post box, an industrial park, a city
// and state) or beside numbers; designators split into single letters ("p t",
// "p l c", "f s b") are found by their letters.
#include <string.h>

#include "company/company_key_finder.h"
#include "company/company_key_tokens.h"
#include "company/company_key_words.h"
#include "text/char_class.h"
#include "text/wordlist.h"

namespace cardfields {

namespace {

constexpr KeyForm kOpeningTitleWords[] = {"vice", "asst", "representative",
                                          "~"};
constexpr KeyForm kTitleWords[] = {"editor",   "chief",     "director",
                                   "chairman", "professor", "~"};
constexpr KeyForm kFirstTitleWords[] = {"manager", "supervisor", "councilor",
                                        "counselor", "~"};
constexpr KeyForm kStreetWords[] = {"rd", "st", "~"};
constexpr KeyForm kEstateWords[] = {"park", "estate", "zone", "~"};
constexpr KeyForm kIndustryWords[] = {"industrial", "industry", "~"};

struct LetterPair {
  KeyForm first;
  KeyForm second;
};
constexpr LetterPair kLetterPairs[] = {{"p", "t"}, {"p", "c"}, {"p", "d"},
                                       {"c", "v"}, {"s", "c"}, {"~", "~"}};

// "president" in any letter case but all capitals.
bool isPresidentTitle(const KeyWords& w, int k) {
  return w.is(k, "president") && strcmp(w.word(k), "PRESIDENT") != 0;
}

// A line of at least two tokens that opens with a job title.
bool isTitleLine(const KeyWords& w, int n) {
  return w.isAny<kOpeningTitleWords>(0) || (w.is(0, "executive") && n == 2) ||
         w.isAny<kTitleWords>(0) || w.isAny<kTitleWords>(1) ||
         w.isAny<kFirstTitleWords>(0) || isPresidentTitle(w, 0) ||
         isPresidentTitle(w, 1);
}

bool isKeyword(const KeyWords& w, int k) {
  return WordSearchID(w.word(k), LEXORIN_GENERAL_COMPANY_DESIGNATORS) != 0 ||
         WordSearchID(w.word(k), LEXORIN_GENERAL_COMPANY_KEYWORDS) != 0 ||
         w.is(k, "lnc") || w.is(k, "limiled");
}

bool lineHasPlaceWord(const KeyWords& w, int n) {
  for (int i = 0; i < n; ++i) {
    if (WordSearchID(w.word(i), LEXORIN_GENERAL_PLACE_WORDS) != 0) return true;
  }
  return false;
}

enum class Verdict { kStop, kSkip, kMark };

// What becomes of keyword token k: stop the scan, pass it over, or mark it.
// The tests run in this order; the first that holds decides.
Verdict judgeKeyword(const LineTokens& t, const KeyWords& w, int n, int k) {
  const bool hasNext = k + 1 < n;
  const char* next = hasNext ? w.word(k + 1) : "";
  const char* prev = k >= 1 ? w.word(k - 1) : "";
  // A state before a zip code, a co-founder, a number before "fa".
  if (hasNext && w.is(k, "nv") && isNumberWord(next)) return Verdict::kStop;
  if (w.is(k, "co") && hasNext && w.is(k + 1, "founder")) {
    return Verdict::kStop;
  }
  if (k >= 1 && w.is(k, "fa") && isNumberWord(prev)) return Verdict::kStop;
  // A street name, "rep of", Las Vegas NV.
  if (hasNext && w.isAny<kStreetWords>(k + 1)) return Verdict::kStop;
  if (hasNext && w.is(k, "rep") && w.is(k + 1, "of")) return Verdict::kStop;
  if (k >= 2 && w.is(k, "nv") && w.is(k - 2, "las") && w.is(k - 1, "vegas")) {
    return Verdict::kStop;
  }
  // Before two numbers, or the letters "s a r l": not this word.
  if (k + 2 < n && isNumberWord(next) && isNumberWord(w.word(k + 2))) {
    return Verdict::kSkip;
  }
  if (k + 3 < n && w.is(k, "s") && w.is(k + 1, "a") && w.is(k + 2, "r") &&
      w.is(k + 3, "l")) {
    return Verdict::kSkip;
  }
  // An address, an industrial estate, a post box.
  if (hasNext && w.is(k + 1, "address")) return Verdict::kStop;
  if (hasNext && w.isAny<kEstateWords>(k + 1) && w.isAny<kIndustryWords>(k)) {
    return Verdict::kStop;
  }
  if (hasNext && w.is(k, "pd") && w.is(k + 1, "box")) return Verdict::kStop;
  // Only while a next token exists: a place word, a two-token line ending
  // in a single character, a line ending in "usa" that names a place.
  if (hasNext) {
    if (k >= 1 && WordSearchID(w.word(k), LEXORIN_GENERAL_PLACE_WORDS) != 0) {
      return Verdict::kSkip;
    }
    if (n == 2 && t.tokenLength[1] == 1) return Verdict::kStop;
    if (w.is(n - 1, "usa") && lineHasPlaceWord(w, n)) return Verdict::kStop;
  }
  // Jakarta Pusat, company headquarters.
  if (k >= 1 && w.is(k, "pusat") && w.is(k - 1, "jakarta")) {
    return Verdict::kStop;
  }
  if (hasNext && w.is(k, "company") && w.is(k + 1, "headquarters")) {
    return Verdict::kStop;
  }
  return Verdict::kMark;
}

// A designator read as two letters, such as "p t": marks the second.
void markLetterPair(LineTokens& t, const KeyWords& w, int n, int k,
                    int16_t* count, int16_t* index) {
  // Every pair opens with a single letter.
  if (k + 1 >= n || w.shortLength(k) != 1) return;
  for (const LetterPair* p = kLetterPairs; !p->first.isEnd(); ++p) {
    if (w.is(k, p->first) && w.is(k + 1, p->second)) {
      markKeyword(t, count, index, k + 1);
      return;
    }
  }
}

// "f s b" or "p l c" from token k on: marks the third letter.
void markLetterTriple(LineTokens& t, const KeyWords& w, int n, int k,
                      int16_t* count, int16_t* index) {
  if (k + 2 >= n) return;
  if ((w.is(k, "f") && w.is(k + 1, "s") && w.is(k + 2, "b")) ||
      (w.is(k, "p") && w.is(k + 1, "l") && w.is(k + 2, "c"))) {
    markKeyword(t, count, index, k + 2);
  }
}

}  // namespace

int32_t GeneralCompanyKeyFinder::findKeywords(LineTokens* tokens,
                                              int16_t* keywordCount,
                                              int16_t* keywordIndex) {
  LineTokens& t = *tokens;
  const KeyWords words(t);
  const int n = words.count();
  if (n >= 2 && isTitleLine(words, n)) return 1;
  for (int k = 0; k < n; ++k) {
    if (isKeyword(words, k)) {
      const Verdict verdict = judgeKeyword(t, words, n, k);
      if (verdict == Verdict::kStop) return 1;
      if (verdict == Verdict::kSkip) continue;
      markKeyword(t, keywordCount, keywordIndex, k);
    } else {
      markLetterPair(t, words, n, k, keywordCount, keywordIndex);
    }
    markLetterTriple(t, words, n, k, keywordCount, keywordIndex);
  }
  return 1;
}

}  // namespace cardfields
