// Telephone numbers in a line of text, as the telephone-number library of
// the system (libphonenumber) finds them for the card's country: numbers
// that are valid for their region, written nationally or internationally.
// The host labels a line holding one as a phone line before the finders
// run, and cuts each number out of a line for its vCard TEL value.
#ifndef CARDFIELDS_READER_RULES_PHONE_NUMBERS_H_
#define CARDFIELDS_READER_RULES_PHONE_NUMBERS_H_

#include <string>
#include <string_view>
#include <vector>

namespace cfhost {

struct FoundNumber {
  size_t start = 0;   // byte offset in the UTF-8 line
  size_t length = 0;  // bytes
  std::string raw;    // the number as written
};

// The numbers of one UTF-8 line, in order; `region` is a two-letter region
// ("DE"), or empty for numbers in international form only.
std::vector<FoundNumber> findNumbers(std::string_view utf8, std::string_view region);

// The same, always through the matcher (findNumbers skips it where the
// answer is known); for tests that compare the two.
std::vector<FoundNumber> matchNumbers(std::string_view utf8, std::string_view region);

// Empties the calling thread's memo of the numbers found before, so that
// every text goes to the matcher again; for benchmarks that repeat a card
// and would otherwise time the memo's answers.
void forgetNumbers();

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_PHONE_NUMBERS_H_
