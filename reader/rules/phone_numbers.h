// Telephone numbers in a line of text, valid for the card's country by the
// numbering plans of the system's telephone-number library
// (libphonenumber), written nationally or internationally. The host labels
// a line holding one as a phone line before the finders run, cuts each
// number out of a line for its value, and the phone rules type it.
//
// The recognizer scans the line once for digit runs of the shape a number
// has, and gives only those spans to the library's validity check: it does
// not run the library's text matcher. It takes the matcher's candidates,
// its checks of the characters around a candidate and its splits of a
// candidate that is not one number, so that on ordinary lines it finds what
// the matcher with validating leniency finds. Beyond the matcher, it reads
// the recognizer's confusions of O for 0 and l or I for 1 inside a digit
// run, and it takes no bare run of at most five digits for a number (a
// postcode, which some plans would read as a short number).
#ifndef CARDFIELDS_READER_RULES_PHONE_NUMBERS_H_
#define CARDFIELDS_READER_RULES_PHONE_NUMBERS_H_

#include <string>
#include <string_view>
#include <vector>

namespace cfhost {

struct FoundNumber {
  size_t start = 0;       // byte offset in the UTF-8 line
  size_t length = 0;      // bytes
  std::string raw;        // the number as written, its extension included
  std::string e164;       // "+49301234567"
  std::string extension;  // "12", or ""
};

// What the numbering plan says a number is.
enum class NumberKind { kFixed, kMobile, kFixedOrMobile, kPager, kOther };

// The numbers of one UTF-8 line, in order; `region` is a two-letter region
// ("DE"), or empty for numbers in international form only.
std::vector<FoundNumber> findNumbers(std::string_view utf8, std::string_view region);

// The same through the library's text matcher over the whole line, for the
// tests and benchmarks that compare the two.
std::vector<FoundNumber> matchNumbers(std::string_view utf8, std::string_view region);

// The kind the numbering plan gives a number found above.
NumberKind numberKind(const FoundNumber& number);

// Empties the calling thread's memo of the lines asked for last (the host
// asks for a line several times a card), so that every line is scanned
// again; for benchmarks that repeat a card.
void forgetNumbers();

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_PHONE_NUMBERS_H_
