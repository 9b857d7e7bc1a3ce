// Recognizer-aware word matching for the first labelling: a word as the
// recognizer read it, and the spellings it may stand for when the
// recognizer took one character (or pair) for another that looks alike:
// l, I and 1; O, 0 and o; rn and m; ł read as t, ż as z, ş as s, ı as i.
// So "Inzynier" is found as "Inżynier", "Wi1liam" as "William" and
// "GrnbH" as "GmbH". The library's own rules are not touched: only the
// host's word tests go through the readings.
#ifndef CARDFIELDS_READER_RULES_WORD_READINGS_H_
#define CARDFIELDS_READER_RULES_WORD_READINGS_H_

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "reader/card/code_page.h"

namespace cfhost {

// At most this many confusions are undone in one word, and only in words
// of at least kMinReadingLength bytes: a short word has too many neighbours.
inline constexpr int kMaxConfusions = 2;
inline constexpr size_t kMinReadingLength = 4;

class WordReadings {
 public:
  // The confusion table converted to `page`'s bytes once; pairs whose
  // characters the page lacks are left out.
  explicit WordReadings(CodePage& page);

  // `word` (code-page bytes) as read, then each spelling with one or two
  // confusions undone, every spelling once.
  std::vector<std::string> of(const std::string& word) const;

  // Whether `known` holds for the word or for one of its readings.
  bool any(const std::string& word, const std::function<bool(const std::string&)>& known) const;

 private:
  // What was read, and what may have been printed, in the page's bytes.
  std::vector<std::pair<std::string, std::string>> pairs_;
};

// `word` (UTF-8) with one or two confusions of the table undone, and the
// ones a name's letters suffer besides (! for l or i, ii or i for ü), every
// spelling once, those with one confusion first, the word itself not among
// them ("Koztowska" gives "Kozłowska", "Ziircher" "Zürcher").
std::vector<std::string> nameReadings(const std::string& word);

// The spellings of a short word of the legal forms (UTF-8, "0G", "pic",
// "S.A.P.l.", "Pry Lid", "SAINV"), which the table above leaves alone, with
// one character undone that the recognizer read for another: 0 for O, 1 for
// l or I, i for l or t, l for I, ! for l, 5 or $ for S, e for c, r for t, I
// for a slash. Each spelling once, the word itself not among them.
std::vector<std::string> shortReadings(const std::string& word);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_WORD_READINGS_H_
