// The plans read from the library's serialized metadata (its
// PhoneMetadataCollection): per region the general description and the
// description of each number type, each a national number pattern and its
// possible lengths, and the leading digits that tell regions of one calling
// code apart. The checks follow the library's own order: the general
// description first, then premium rate, toll free, shared cost, VoIP,
// personal, pager, UAN, voicemail, and fixed line and mobile last.
// The parse of a plain text follows the library's steps for such a text:
// the digits from the first to the last, viable with two digits alone or
// three or more; the international prefix, then a calling code; else the
// region's own calling code written first where what follows is a better
// number; the national prefix dropped where what stays has a possible
// length or is too long.
#include "reader/rules/number_plan.h"

#include <phonenumbers/phonemetadata.pb.h>
#include <re2/re2.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <set>

// The library's serialized metadata, exported by its shared library but
// declared in no installed header.
namespace i18n::phonenumbers {
int metadata_size();
const void* metadata_get();
}  // namespace i18n::phonenumbers

namespace cfhost {

namespace {

using i18n::phonenumbers::PhoneMetadata;
using i18n::phonenumbers::PhoneMetadataCollection;
using i18n::phonenumbers::PhoneNumberDesc;
using i18n::phonenumbers::PhoneNumberUtil;

// A regular expression of the plan, compiled on its first use.
class Pattern {
 public:
  explicit Pattern(std::string source) : source_(std::move(source)) {}
  ~Pattern() { delete re_.load(); }
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  bool empty() const { return source_.empty(); }

  // The compiled expression, or nullptr with `*error` set.
  const RE2* compile(std::string* error) const {
    const RE2* re = re_.load(std::memory_order_acquire);
    if (re != nullptr) return re;
    RE2::Options options;
    options.set_log_errors(false);
    auto* fresh = new RE2(source_, options);
    if (!fresh->ok()) {
      *error = fresh->error();
      delete fresh;
      return nullptr;
    }
    const RE2* expected = nullptr;
    if (re_.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) return fresh;
    delete fresh;  // another thread was first
    return expected;
  }

  // Whether the whole of `s` matches (`prefix`: a start of `s`).
  bool matches(std::string_view s, bool prefix, std::string_view where) const {
    return compiled(where).Match(s, 0, s.size(), prefix ? RE2::ANCHOR_START : RE2::ANCHOR_BOTH,
                                 nullptr, 0);
  }

  // The length of the match at the start of `s` (the first as Perl finds
  // it), or false.
  bool matchedPrefix(std::string_view s, std::string_view where, size_t* length) const {
    re2::StringPiece match;
    if (!compiled(where).Match(s, 0, s.size(), RE2::ANCHOR_START, &match, 1)) return false;
    *length = match.size();
    return true;
  }

 private:
  // The compiled expression; one that does not compile stops the process.
  const RE2& compiled(std::string_view where) const {
    const RE2* re = re_.load(std::memory_order_acquire);
    if (re != nullptr) return *re;
    std::string error;
    re = compile(&error);
    if (re == nullptr) {
      std::fprintf(stderr, "cardfields: the number plan of %.*s does not compile (%s): %s\n",
                   static_cast<int>(where.size()), where.data(), error.c_str(), source_.c_str());
      std::abort();
    }
    return *re;
  }

  std::string source_;
  mutable std::atomic<const RE2*> re_{nullptr};
};

// The lengths of a description as bits (bit n: length n); the library
// writes -1 for a type the region has none of.
uint32_t lengthBits(const google::protobuf::RepeatedField<int32_t>& lengths) {
  uint32_t bits = 0;
  for (int32_t n : lengths) {
    if (n >= 0 && n < 32) bits |= uint32_t{1} << n;
  }
  return bits;
}

bool hasLength(uint32_t bits, size_t length) { return length < 32 && (bits >> length) & 1; }

// One description: its pattern and lengths.
struct Desc {
  explicit Desc(const PhoneNumberDesc& d)
      : pattern(d.national_number_pattern()),
        listsLengths(d.possible_length_size() > 0),
        lengths(lengthBits(d.possible_length())),
        localLengths(lengthBits(d.possible_length_local_only())),
        firstLength(d.possible_length_size() > 0 ? d.possible_length(0) : -1),
        lastLength(d.possible_length_size() > 0 ? d.possible_length(d.possible_length_size() - 1)
                                                : -1) {}

  Pattern pattern;
  bool listsLengths;
  uint32_t lengths;
  uint32_t localLengths;
  int firstLength;  // the lengths as the library lists them, in order
  int lastLength;
};

constexpr size_t kLongestParsedText = 250;
constexpr size_t kShortestNational = 2;
constexpr size_t kLongestNational = 17;

// The library's test of a national number's length against the general
// description.
enum class Length { kPossible, kLocalOnly, kTooShort, kTooLong, kInvalid };

// The descriptions in the order the type is decided, the general one
// first; fixed line and mobile last.
enum DescIndex {
  kGeneral, kPremiumRate, kTollFree, kSharedCost, kVoip, kPersonal, kPager, kUan,
  kVoicemail, kFixedLine, kMobile, kDescCount
};

constexpr PlanType kTypeOfDesc[] = {
    PhoneNumberUtil::UNKNOWN,   PhoneNumberUtil::PREMIUM_RATE,    PhoneNumberUtil::TOLL_FREE,
    PhoneNumberUtil::SHARED_COST, PhoneNumberUtil::VOIP,          PhoneNumberUtil::PERSONAL_NUMBER,
    PhoneNumberUtil::PAGER,     PhoneNumberUtil::UAN,             PhoneNumberUtil::VOICEMAIL};

}  // namespace

struct NumberPlan::Region {
  explicit Region(const PhoneMetadata& m)
      : id(m.id()),
        callingCode(m.country_code()),
        sameMobileAndFixedLine(m.same_mobile_and_fixed_line_pattern()),
        hasLeadingDigits(m.has_leading_digits()),
        leadingDigits(m.leading_digits()),
        internationalPrefix(m.international_prefix()),
        nationalPrefixForParsing(m.national_prefix_for_parsing()),
        transformsNationalPrefix(!m.national_prefix_transform_rule().empty()),
        descs{Desc(m.general_desc()), Desc(m.premium_rate()), Desc(m.toll_free()),
              Desc(m.shared_cost()),  Desc(m.voip()),         Desc(m.personal_number()),
              Desc(m.pager()),        Desc(m.uan()),          Desc(m.voicemail()),
              Desc(m.fixed_line()),   Desc(m.mobile())} {}

  // The library's test of a national number against one description: a
  // length it lists (where it lists any), then the whole pattern.
  bool matches(std::string_view national, DescIndex i) const {
    const Desc& d = descs[i];
    if (d.listsLengths && !hasLength(d.lengths, national.size())) return false;
    if (d.pattern.empty()) return false;
    return d.pattern.matches(national, false, id);
  }

  PlanType type(std::string_view national) const {
    if (!matches(national, kGeneral)) return PhoneNumberUtil::UNKNOWN;
    for (int i = kPremiumRate; i <= kVoicemail; ++i) {
      if (matches(national, static_cast<DescIndex>(i))) return kTypeOfDesc[i];
    }
    if (matches(national, kFixedLine)) {
      if (sameMobileAndFixedLine || matches(national, kMobile)) {
        return PhoneNumberUtil::FIXED_LINE_OR_MOBILE;
      }
      return PhoneNumberUtil::FIXED_LINE;
    }
    if (!sameMobileAndFixedLine && matches(national, kMobile)) return PhoneNumberUtil::MOBILE;
    return PhoneNumberUtil::UNKNOWN;
  }

  Length testLength(size_t n) const {
    const Desc& g = descs[kGeneral];
    if (g.firstLength == -1) return Length::kInvalid;
    if (hasLength(g.localLengths, n)) return Length::kLocalOnly;
    const int length = static_cast<int>(n);
    if (g.firstLength == length) return Length::kPossible;
    if (g.firstLength > length) return Length::kTooShort;
    if (g.lastLength < length) return Length::kTooLong;
    return hasLength(g.lengths, n) ? Length::kPossible : Length::kInvalid;
  }

  // The general pattern alone, without the lengths.
  bool matchesGeneralPattern(std::string_view national) const {
    const Pattern& p = descs[kGeneral].pattern;
    return !p.empty() && p.matches(national, false, id);
  }

  // The national prefix dropped from the start of the digits where the
  // plan's prefix for parsing matches there, unless the digits match the
  // general pattern and what stays does not.
  void dropNationalPrefix(std::string& digits) const {
    if (digits.empty() || nationalPrefixForParsing.empty()) return;
    size_t length = 0;
    if (!nationalPrefixForParsing.matchedPrefix(digits, id, &length)) return;
    if (matchesGeneralPattern(digits) &&
        !matchesGeneralPattern(std::string_view(digits).substr(length))) {
      return;
    }
    digits.erase(0, length);
  }

  // The international prefix dropped from the start of the digits where
  // it is there and no 0 follows it.
  bool dropInternationalPrefix(std::string& digits) const {
    size_t length = 0;
    if (!internationalPrefix.matchedPrefix(digits, id, &length)) return false;
    if (length < digits.size() && digits[length] == '0') return false;
    digits.erase(0, length);
    return true;
  }

  std::string id;
  int callingCode;
  bool sameMobileAndFixedLine;
  bool hasLeadingDigits;
  Pattern leadingDigits;
  Pattern internationalPrefix;
  Pattern nationalPrefixForParsing;
  bool transformsNationalPrefix;
  Desc descs[kDescCount];
};

NumberPlan::NumberPlan() {
  PhoneMetadataCollection collection;
  if (!collection.ParseFromArray(i18n::phonenumbers::metadata_get(),
                                 i18n::phonenumbers::metadata_size())) {
    std::fprintf(stderr, "cardfields: the telephone-number library's metadata does not parse\n");
    std::abort();
  }
  std::vector<const Region*> nonGeographic(1000, nullptr);
  for (const PhoneMetadata& m : collection.metadata()) {
    if (m.id() == "ZZ") continue;
    regions_.push_back(std::make_unique<Region>(m));
    const Region* r = regions_.back().get();
    if (r->id == "001") {
      if (r->callingCode > 0 && r->callingCode < 1000) nonGeographic[r->callingCode] = r;
    } else if (r->id.size() == 2 && r->id[0] >= 'A' && r->id[0] <= 'Z' && r->id[1] >= 'A' &&
               r->id[1] <= 'Z') {
      byLetters_[(r->id[0] - 'A') * 26 + (r->id[1] - 'A')] = r;
    }
  }
  // The regions of each calling code in the library's own order.
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  std::set<int> codes;
  util.GetSupportedCallingCodes(&codes);
  for (int code : codes) {
    if (code <= 0 || code >= 1000) continue;
    std::list<std::string> ids;
    util.GetRegionCodesForCountryCallingCode(code, &ids);
    for (const std::string& id : ids) {
      const Region* r = id == "001" ? nonGeographic[code] : region(id, code);
      if (r != nullptr) byCallingCode_[code].push_back(r);
    }
  }
}

NumberPlan::~NumberPlan() = default;

// Never destroyed: threads still running at exit may ask it.
const NumberPlan& NumberPlan::instance() {
  static const NumberPlan* const plan = new NumberPlan();
  return *plan;
}

// The metadata the library takes for `id` and a calling code: the calling
// code's for "001", else the region's.
const NumberPlan::Region* NumberPlan::region(std::string_view id, int callingCode) const {
  if (id == "001") {
    if (callingCode <= 0 || callingCode >= 1000) return nullptr;
    for (const Region* r : byCallingCode_[callingCode]) {
      if (r->id == "001") return r;
    }
    return nullptr;
  }
  if (id.size() != 2 || id[0] < 'A' || id[0] > 'Z' || id[1] < 'A' || id[1] > 'Z') return nullptr;
  return byLetters_[(id[0] - 'A') * 26 + (id[1] - 'A')];
}

const NumberPlan::Region* NumberPlan::mainRegion(int callingCode) const {
  if (!knownCallingCode(callingCode)) return nullptr;
  return byCallingCode_[callingCode].front();
}

// The region among those of the calling code: the only one, else the
// first whose leading digits start the number or, where a region has none,
// whose plan gives it a type.
const NumberPlan::Region* NumberPlan::regionOfNumber(const PlanNumber& number) const {
  if (!knownCallingCode(number.callingCode)) return nullptr;
  const std::vector<const Region*>& list = byCallingCode_[number.callingCode];
  if (list.size() == 1) return list.front();
  for (const Region* r : list) {
    if (r->hasLeadingDigits) {
      if (r->leadingDigits.matches(number.national, true, r->id)) return r;
    } else if (r->type(number.national) != PhoneNumberUtil::UNKNOWN) {
      return r;
    }
  }
  return nullptr;
}

bool NumberPlan::knownCallingCode(int code) const {
  return code > 0 && code < 1000 && !byCallingCode_[code].empty();
}

bool NumberPlan::isPossible(const PlanNumber& number) const {
  const Region* r = mainRegion(number.callingCode);
  if (r == nullptr) return false;
  const Length length = r->testLength(number.national.size());
  return length == Length::kPossible || length == Length::kLocalOnly;
}

bool NumberPlan::isValid(const PlanNumber& number) const {
  const Region* r = regionOfNumber(number);
  return r != nullptr && r->type(number.national) != PhoneNumberUtil::UNKNOWN;
}

bool NumberPlan::isValidForRegion(const PlanNumber& number, std::string_view id) const {
  const Region* r = region(id, number.callingCode);
  if (r == nullptr || r->callingCode != number.callingCode) return false;
  return r->type(number.national) != PhoneNumberUtil::UNKNOWN;
}

PlanType NumberPlan::type(const PlanNumber& number) const {
  const Region* r = regionOfNumber(number);
  return r == nullptr ? PhoneNumberUtil::UNKNOWN : r->type(number.national);
}

std::string_view NumberPlan::regionOf(const PlanNumber& number) const {
  const Region* r = regionOfNumber(number);
  return r == nullptr ? std::string_view("ZZ") : std::string_view(r->id);
}

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The texts the plan reads: ASCII digits, blanks and ( ) - . / alone, a
// plus at most before the first digit.
bool isPlainNumberText(std::string_view text) {
  if (text.size() > kLongestParsedText) return false;
  bool digitSeen = false;
  bool plusSeen = false;
  for (char c : text) {
    if (c == '+') {
      if (digitSeen || plusSeen) return false;
      plusSeen = true;
    } else if (isAsciiDigit(c)) {
      digitSeen = true;
    } else if (c != ' ' && c != '(' && c != ')' && c != '-' && c != '.' && c != '/') {
      return false;
    }
  }
  return true;
}

}  // namespace

// The calling code that starts `digits` (none starts with 0), dropped from
// them; 0 when there is none.
int NumberPlan::dropCallingCode(std::string& digits) const {
  if (digits.empty() || digits[0] == '0') return 0;
  int code = 0;
  for (size_t n = 1; n <= 3 && n <= digits.size(); ++n) {
    code = code * 10 + (digits[n - 1] - '0');
    if (knownCallingCode(code)) {
      digits.erase(0, n);
      return code;
    }
  }
  return 0;
}

// The calling code of digits written without a plus: after the region's
// international prefix, or the region's own written first where what
// follows is a better number (`*code` 0 where neither); false where the
// text is no number.
bool NumberPlan::nationalCallingCode(const Region& home, std::string& digits, int* code) const {
  *code = 0;
  if (home.dropInternationalPrefix(digits)) {
    if (digits.size() <= kShortestNational) return false;
    *code = dropCallingCode(digits);
    return *code != 0;
  }
  const std::string own = std::to_string(home.callingCode);
  if (digits.compare(0, own.size(), own) != 0) return true;
  std::string rest = digits.substr(own.size());
  home.dropNationalPrefix(rest);
  if ((!home.matchesGeneralPattern(digits) && home.matchesGeneralPattern(rest)) ||
      home.testLength(digits.size()) == Length::kTooLong) {
    digits = std::move(rest);
    *code = home.callingCode;
  }
  return true;
}

TextReading NumberPlan::parse(std::string_view text, std::string_view regionId, int* callingCode,
                              std::string* national) const {
  if (!isPlainNumberText(text)) return TextReading::kAskLibrary;
  // The number from its plus or first digit to its last digit: viable
  // with two digits and nothing else, or three digits or more.
  const size_t first = text.find_first_of("+0123456789");
  const size_t last = text.find_last_of("0123456789");
  if (last == std::string_view::npos) return TextReading::kNoNumber;
  const std::string_view written = text.substr(first, last + 1 - first);
  const bool plus = written[0] == '+';
  std::string digits;
  for (char c : written) {
    if (isAsciiDigit(c)) digits.push_back(c);
  }
  if (written.size() < kShortestNational ||
      (digits.size() < 3 && (plus || written.size() != 2))) {
    return TextReading::kNoNumber;
  }
  int code = 0;
  const Region* plan = nullptr;
  if (plus) {
    // A code the library does not know sends it back to the digits.
    code = dropCallingCode(digits);
    if (code == 0) return TextReading::kAskLibrary;
    plan = mainRegion(code);
  } else {
    // Without a plus, a text needs a region of the library's.
    const Region* home = regionId == "001" ? nullptr : region(regionId, 0);
    if (home == nullptr) return TextReading::kNoNumber;
    if (home->transformsNationalPrefix || home->internationalPrefix.empty()) {
      return TextReading::kAskLibrary;
    }
    if (!nationalCallingCode(*home, digits, &code)) return TextReading::kNoNumber;
    plan = code != 0 ? mainRegion(code) : home;
    if (code == 0) code = home->callingCode;
  }
  if (plan->transformsNationalPrefix) return TextReading::kAskLibrary;
  if (digits.size() < kShortestNational) return TextReading::kNoNumber;
  std::string withoutPrefix = digits;
  plan->dropNationalPrefix(withoutPrefix);
  const Length length = plan->testLength(withoutPrefix.size());
  if (length == Length::kPossible || length == Length::kTooLong) digits = std::move(withoutPrefix);
  if (digits.size() < kShortestNational || digits.size() > kLongestNational) {
    return TextReading::kNoNumber;
  }
  *callingCode = code;
  *national = std::move(digits);
  return TextReading::kNumber;
}

std::vector<std::string> NumberPlan::compileAll() const {
  std::vector<std::string> errors;
  auto check = [&](const Region& r, const Pattern& p) {
    std::string error;
    if (!p.empty() && p.compile(&error) == nullptr) errors.push_back(r.id + ": " + error);
  };
  for (const std::unique_ptr<Region>& r : regions_) {
    check(*r, r->leadingDigits);
    check(*r, r->internationalPrefix);
    check(*r, r->nationalPrefixForParsing);
    for (const Desc& d : r->descs) check(*r, d.pattern);
  }
  return errors;
}

}  // namespace cfhost
