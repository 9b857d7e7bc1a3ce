// The host's first labelling, done before the library runs, for lines the
// card gives no field code: address lines (street words, place words from
// the word lists, postcodes, house numbers) get FIELD_ADDRESS, job titles
// FIELD_TITLE, a line of two or three capitalised words of which at least
// one is a name word of the word lists FIELD_NAME; everything else stays
// FIELD_UNASSIGNED. Lines with an at sign or a web marker are left to the
// library's finders. Title, street, place, name and company-form words are
// matched through the recognizer's confusions (word_readings.h), so that
// "Inzynier" is a title word. docs/card-format.md describes the rules.
#ifndef CARDFIELDS_READER_RULES_PRELABEL_H_
#define CARDFIELDS_READER_RULES_PRELABEL_H_

#include <stdint.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "reader/card/code_page.h"
#include "reader/host/host_document.h"
#include "reader/rules/word_readings.h"

namespace cfhost {

class Prelabeler {
 public:
  // Word tables are converted to `page` once.
  explicit Prelabeler(CodePage& page);

  // The field of one line's code-page text. What the rules learn of a word
  // is the word's alone (the word lists do not change), so it is kept for
  // the word's next line, across cards; a labeller serves one thread at a
  // time, as the processor that owns it does.
  uint16_t classify(const std::string& bytes) const;

  // Labels every FIELD_UNASSIGNED line of the document whose card line gave
  // no field (`given[i]` tells that for the i-th line in document order).
  void label(HostDocument& doc, const std::vector<bool>& given) const;

 private:
  struct LineWords;
  // A word's answers: -1 until a rule asks, then 0 or 1; `shape` is 0 when
  // no reading is shaped like a name word, 1 for an initial, 2 otherwise.
  struct WordFacts {
    int8_t title = -1, street = -1, place = -1, company = -1, shape = -1, name = -1;
  };
  // classify with the records of a line's characters and words given, so
  // that a card's lines reuse them.
  uint16_t classify(const std::string& bytes, std::vector<LayoutNode>& chars,
                    LineWords& words) const;
  bool isTitle(LineWords& line) const;
  bool isTitleWord(LineWords& line, size_t i) const;
  bool isAddress(const std::string& raw, LineWords& line) const;
  bool isName(LineWords& line) const;
  int nameShape(LineWords& line, size_t i) const;
  bool readsAsName(LineWords& line, size_t i) const;

  WordReadings readings_;
  std::vector<std::string> titleWords_;   // sorted, for binary search
  std::vector<std::string> streetWords_;  // sorted
  std::vector<std::string> streetSuffixes_;
  mutable std::unordered_map<std::string, WordFacts> facts_;
};

// ASCII and code-page capitals lowered, byte by byte.
std::string lowerBytes(const std::string& bytes);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_PRELABEL_H_
