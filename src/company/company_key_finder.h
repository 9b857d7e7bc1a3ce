// The company keyword finders: mark the company-form words of one line's
// tokens. GeneralCompanyKeyFinder serves selector 1, the European finder
// every other language code.
//
// Marking contract shared by every rule: marking token j sets marks[j] to 1
// and, as the rule says, sets *keywordIndex to a token index and adds to
// *keywordCount. The finders start from the caller's marks and counters and
// never clear them; only clearWeakMarks withdraws marks. *keywordIndex is
// written only when a rule counts a mark, so it keeps the caller's value
// when nothing is found.
//
// The record is the host's: a tokenCount above 30 is read as 30 and a
// negative one as 0, a null token pointer below tokenCount reads as an empty
// word, and no rule reads or writes past the 30 slots of the record.
#ifndef CARDFIELDS_COMPANY_COMPANY_KEY_FINDER_H_
#define CARDFIELDS_COMPANY_COMPANY_KEY_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

class JoinedKeyWords;

class CompanyKeyFinder {
 public:
  virtual ~CompanyKeyFinder() = default;
};

// English designators with some Indonesian ones: the title guard, one scan
// of the tokens with the designator, keyword and place lists, and the letter
// pairs and triples such as "p t" and "p l c".
class GeneralCompanyKeyFinder : public CompanyKeyFinder {
 public:
  // Returns 1.
  int32_t findKeywords(LineTokens* tokens, int16_t* keywordCount,
                       int16_t* keywordIndex);
};

// The European legal forms. findKeywords rejects lines that open or close
// with a word never found on a company line, then runs the rule sets in the
// order the language code gives; each rule set sees the marks of the ones
// before it.
class EuropeanCompanyKeyFinder : public CompanyKeyFinder {
 public:
  // language 2 and 3: list words and the German, French, Italian, Spanish,
  // AS and Dutch forms; 3 then the Turkish forms on `lineText`. Every other
  // code: list words, the East-European forms, then clearWeakMarks.
  // Returns 1.
  int32_t findKeywords(LineTokens* tokens, int16_t* keywordCount,
                       int16_t* keywordIndex, const char* lineText,
                       int16_t language);

  // Orders `token`, lower-cased with the code-page 1250 mapping, against
  // the lower-case `literal`: by length first, then byte by byte as
  // unsigned values. 0 when equal.
  int16_t foldCompare(const char* token, const char* literal);

  // The rule sets take the line's tokens as findKeywords read them once
  // (`words`, read from `tokens`) and write the marks into `tokens`.

  // Tokens of the designator list, unless followed by an address word.
  void markListKeywords(const JoinedKeyWords& words, LineTokens* tokens,
                        int16_t* keywordCount, int16_t* keywordIndex);
  // List 16, "gmbh", and the joined "mbh", "gmbh" and "ev".
  void markGermanForms(const JoinedKeyWords& words, LineTokens* tokens,
                       int16_t* keywordCount, int16_t* keywordIndex);
  // List 1, the letters "s a" and "s n c", and a line opening "banque de".
  void markFrenchForms(const JoinedKeyWords& words, LineTokens* tokens,
                       int16_t* keywordCount, int16_t* keywordIndex);
  // List 63, "sri", the letters "s c r l" and the joined srl/spa/snc forms.
  void markItalianForms(const JoinedKeyWords& words, LineTokens* tokens,
                        int16_t* keywordCount, int16_t* keywordIndex);
  // List 51 and the joined sau/sae/slu/src and "sa"/"sl".
  void markSpanishForms(const JoinedKeyWords& words, LineTokens* tokens,
                        int16_t* keywordCount, int16_t* keywordIndex);
  // List 70 and the capitals "A" "S" as two tokens.
  void markASForms(const JoinedKeyWords& words, LineTokens* tokens,
                   int16_t* keywordCount, int16_t* keywordIndex);
  // List 31 and the joined "bv" and "nv".
  void markDutchForms(const JoinedKeyWords& words, LineTokens* tokens,
                      int16_t* keywordCount, int16_t* keywordIndex);
  // The Turkish markers in the line text, Turkish forms list, a last token
  // "sti" or "stl" and the letters "a s" and "t a s" (s with or without
  // its cedilla).
  void markTurkishForms(const JoinedKeyWords& words, LineTokens* tokens,
                        int16_t* keywordCount, int16_t* keywordIndex,
                        const char* lineText);
  // Central- and East-European forms lists and the joined "sc", "sa", "z o o"
  // forms.
  void markEastEuropeanForms(const JoinedKeyWords& words, LineTokens* tokens,
                             int16_t* keywordCount, int16_t* keywordIndex);
  // Withdraws every mark of a line whose marks look accidental: a lone mark
  // on a two-letter first token, or, from seven tokens on, an unmarked
  // number after the last mark.
  void clearWeakMarks(LineTokens* tokens, int16_t* keywordCount,
                      int16_t* keywordIndex);
};

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_COMPANY_KEY_FINDER_H_
