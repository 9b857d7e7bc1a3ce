// The numbering plans of the system's telephone-number library
// (libphonenumber), read once per process from the library's own metadata,
// and the library's checks of a number answered from them: whether the
// number has a possible length, whether it is valid (for its calling code
// or for one region), its type, and the region it belongs to where several
// share a calling code. Every answer is the library's (PhoneNumberUtil's
// IsPossibleNumber, IsValidNumber, IsValidNumberForRegion, GetNumberType,
// GetRegionCodeForNumber) for the same number; the plan only matches the
// per-type national number patterns with RE2 in place of the library's
// regular-expression engine.
//
// A number is its calling code and its national significant number as
// written, leading zeros in place ("+39 06 1234 5678" is 39 and
// "0612345678").
//
// The plan also reads a number from text as the library's Parse does, for
// the texts that are digits and blanks, brackets, dashes, full stops and
// slashes alone, a plus before them; other texts it leaves to the library.
//
// The plan is immutable once built and may be asked from any thread. A
// pattern is compiled on its first use; a pattern RE2 cannot compile is a
// fault of the build's library and stops the process with a message
// (compileAll finds such a pattern ahead).
#ifndef CARDFIELDS_READER_RULES_NUMBER_PLAN_H_
#define CARDFIELDS_READER_RULES_NUMBER_PLAN_H_

#include <phonenumbers/phonenumberutil.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cfhost {

struct PlanNumber {
  int callingCode = 0;
  std::string_view national;  // ASCII digits
};

using PlanType = i18n::phonenumbers::PhoneNumberUtil::PhoneNumberType;

// What the plan makes of a text for the library's Parse.
enum class TextReading {
  kNumber,      // Parse reads the number given
  kNoNumber,    // Parse fails
  kAskLibrary,  // a text or a region the plan does not read
};

class NumberPlan {
 public:
  // The process's plan, built on the first call.
  static const NumberPlan& instance();

  ~NumberPlan();
  NumberPlan(const NumberPlan&) = delete;
  NumberPlan& operator=(const NumberPlan&) = delete;

  // Whether the library knows the calling code.
  bool knownCallingCode(int code) const;

  // IsPossibleNumber: a length the plan of the calling code's main region
  // allows (its local-only lengths included).
  bool isPossible(const PlanNumber& number) const;

  // IsValidNumber: valid in the region the number belongs to.
  bool isValid(const PlanNumber& number) const;

  // IsValidNumberForRegion: `region` ("DE", or "001" for the calling codes
  // of no country) has the number's calling code and its plan a type for
  // the number.
  bool isValidForRegion(const PlanNumber& number, std::string_view region) const;

  // GetNumberType.
  PlanType type(const PlanNumber& number) const;

  // GetRegionCodeForNumber: the region ("US", "001"), or "ZZ".
  std::string_view regionOf(const PlanNumber& number) const;

  // PhoneNumberUtil::Parse of `text` for `region` ("DE"; "" or another
  // text for none): for a text of at most 250 ASCII digits, blanks and the
  // marks ( ) - . / (no letter, no extension), a plus at most before its
  // first digit, in a region whose plan and the plan of the calling code
  // the text names change no national prefix into other digits, the
  // outcome, and for kNumber the number's calling code and national
  // significant number; kAskLibrary for any other text or region, and for
  // a plus before a calling code the library does not know.
  TextReading parse(std::string_view text, std::string_view region, int* callingCode,
                    std::string* national) const;

  // Compiles every pattern of every region; the patterns RE2 does not
  // compile, each with its region and RE2's message (empty when all do).
  std::vector<std::string> compileAll() const;

  struct Region;

 private:
  NumberPlan();
  const Region* region(std::string_view id, int callingCode) const;
  const Region* mainRegion(int callingCode) const;
  const Region* regionOfNumber(const PlanNumber& number) const;
  int dropCallingCode(std::string& digits) const;
  bool nationalCallingCode(const Region& home, std::string& digits, int* code) const;

  std::vector<std::unique_ptr<Region>> regions_;
  // By calling code: its regions, the main one first, as the library
  // lists them.
  std::array<std::vector<const Region*>, 1000> byCallingCode_;
  // The geographic regions by their two letters.
  std::array<const Region*, 26 * 26> byLetters_{};
};

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_NUMBER_PLAN_H_
