// The number recognizer: one scan of the line for the matcher's candidates
// (digit blocks joined by at most four punctuation characters, led by at
// most two opening brackets or plus signs, an extension after them), the
// matcher's checks (no Latin letter, per cent or currency sign touching a
// candidate, no slash-separated date, brackets that pair), and its splits
// of a candidate that is not one number (at slashes, brackets, dashes, full
// stops and blanks). Each span's digits become a number by the rules of the
// region's plan that reading needs (calling code after a plus or the
// international prefix, the national prefix, Italian leading zeros), and
// the library's possible-length and validity checks decide, answered from
// its plans (rules/number_plan.h) without its regular expressions. Regions
// whose national prefix takes more than one fixed digit string go to the
// library's own parse.
// The host asks for the same line several times a card (telephone
// labelling, the language choice, the values), so each thread keeps the
// numbers of the lines it was asked for last.
#include "reader/rules/phone_numbers.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <array>
#include <list>
#include <memory>
#include <set>
#include <unordered_map>

#include "reader/card/plain_text.h"
#include "reader/rules/number_plan.h"

namespace cfhost {

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

const PhoneNumberUtil& util() { return *PhoneNumberUtil::GetInstance(); }
const NumberPlan& numberPlan() { return NumberPlan::instance(); }

// One character of the line.
struct Char {
  char32_t cp = 0;
  size_t at = 0;   // byte offset
  size_t len = 0;  // bytes
  int digit = -1;  // its value as a decimal digit (a confusion included)
};

// Decodes UTF-8; a byte that does not start a well-formed sequence stands
// for itself (U+FFFD), so offsets stay in the line.
void decode(std::string_view s, std::vector<Char>& out) {
  out.clear();
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    if (n == 0 || i + n > s.size()) n = 0;
    for (size_t k = 1; k < n; ++k) {
      const unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) {
        n = 0;
        break;
      }
      cp = (cp << 6) | (t & 0x3F);
    }
    if (n == 0) {
      out.push_back({0xFFFD, i, 1});
      ++i;
      continue;
    }
    out.push_back({cp, i, n});
    i += n;
  }
}

// The zeros of the blocks of decimal digits (Unicode Nd) a card may hold.
constexpr char32_t kDigitZeros[] = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
    0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
    0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
    0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

int digitValue(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9' ? static_cast<int>(c - '0') : -1;
  for (char32_t zero : kDigitZeros) {
    if (c >= zero && c < zero + 10) return static_cast<int>(c - zero);
  }
  return -1;
}

bool isLead(char32_t c) {
  return c == '(' || c == '[' || c == '+' || c == 0xFF08 || c == 0xFF3B || c == 0xFF0B;
}

bool isPlus(char32_t c) { return c == '+' || c == 0xFF0B; }

bool isOpening(char32_t c) { return c == '(' || c == '[' || c == 0xFF08 || c == 0xFF3B; }
bool isClosing(char32_t c) { return c == ')' || c == ']' || c == 0xFF09 || c == 0xFF3D; }

// Blanks of the Unicode class Z.
bool isBlank(char32_t c) {
  return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The punctuation a number may hold between its digit blocks.
bool isPunctuation(char32_t c) {
  switch (c) {
    case '-': case '.': case '/': case '(': case ')': case '[': case ']': case '~':
    case 0xAD: case 0x200B: case 0x2060: case 0x2053: case 0x223C: case 0x2212:
    case 0x30FC: case 0xFF5E: case 0xFF08: case 0xFF09: case 0xFF3B: case 0xFF3D:
      return true;
    default:
      return isBlank(c) || (c >= 0x2010 && c <= 0x2015) || (c >= 0xFF0D && c <= 0xFF0F);
  }
}

bool isLatinLetter(char32_t c) {
  if (isAsciiLetter(c)) return true;
  if (c < 0xAA) return false;
  if (c <= 0xFF) return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
  return c <= 0x24F || (c >= 0x300 && c <= 0x36F) || (c >= 0x1E00 && c <= 0x1EFF);
}

// Per cent and currency signs.
bool isInvalidPunctuation(char32_t c) {
  return c == '%' || c == '$' || (c >= 0xA2 && c <= 0xA5) || (c >= 0x20A0 && c <= 0x20CF) ||
         c == 0xFF04 || c == 0xFFE0 || c == 0xFFE1 || c == 0xFFE5 || c == 0xFFE6;
}

// The recognizer's confusions of a letter for a digit.
int confusedDigit(char32_t c) {
  if (c == 'O' || c == 'o') return 0;
  if (c == 'l' || c == 'I') return 1;
  return -1;
}

// Gives the confusion letters that stand inside a digit run their digit: a
// letter next to a digit and to no other letter.
void markDigits(std::vector<Char>& chars) {
  for (Char& c : chars) c.digit = digitValue(c.cp);
  for (size_t i = 0; i < chars.size(); ++i) {
    const int d = confusedDigit(chars[i].cp);
    if (d < 0) continue;
    const bool digitBefore = i > 0 && chars[i - 1].digit >= 0;
    const bool digitAfter = i + 1 < chars.size() && digitValue(chars[i + 1].cp) >= 0;
    const bool letterBefore = i > 0 && isAsciiLetter(chars[i - 1].cp) && chars[i - 1].digit < 0;
    const bool letterAfter = i + 1 < chars.size() && isAsciiLetter(chars[i + 1].cp) &&
                             confusedDigit(chars[i + 1].cp) < 0;
    if ((digitBefore || digitAfter) && !letterBefore && !letterAfter) chars[i].digit = d;
  }
}

// The regions whose national prefix is one fixed digit string (or none),
// read here; the others go to the library's parse.
constexpr std::string_view kPlainRegions[] = {
    "AT", "AU", "BE", "CA", "CH", "CZ", "DE", "DK", "ES", "FI", "FR", "GB", "HK", "IE",
    "IN", "IT", "JP", "NL", "NO", "PL", "PT", "SE", "SG", "TR", "TW", "US"};

// What the recognizer needs of the card's region.
struct RegionPlan {
  std::string region;  // "DE"; "ZZ" for international numbers only
  bool plain = false;
  int callingCode = 0;
  std::string callingCodeDigits;  // "49"
  std::string nationalPrefix;  // "0", or ""
  bool prefixRequired = false;
  bool sharedCallingCode = false;  // other regions have the same one
  std::string_view idd;  // "00"
};

RegionPlan planOf(std::string_view region) {
  RegionPlan p;
  p.region = region.empty() ? "ZZ" : std::string(region);
  if (region.empty()) {
    p.plain = true;
    return p;
  }
  p.plain = std::find(std::begin(kPlainRegions), std::end(kPlainRegions), region) !=
            std::end(kPlainRegions);
  p.callingCode = util().GetCountryCodeForRegion(p.region);
  p.callingCodeDigits = std::to_string(p.callingCode);
  std::list<std::string> sharing;
  util().GetRegionCodesForCountryCallingCode(p.callingCode, &sharing);
  p.sharedCallingCode = sharing.size() > 1;
  util().GetNddPrefixForRegion(p.region, true, &p.nationalPrefix);
  const bool nanp = util().IsNANPACountry(p.region);
  p.prefixRequired = !p.nationalPrefix.empty() && !nanp;
  p.idd = nanp ? "011" : p.region == "AU" ? "0011" : p.region == "JP" ? "010" : "00";
  return p;
}

// The plans of the regions asked for, per thread (the language choice asks
// for a line in every region it knows).
const RegionPlan& regionPlan(std::string_view region) {
  thread_local std::vector<std::unique_ptr<RegionPlan>> plans;
  const std::string_view key = region.empty() ? "ZZ" : region;
  for (const std::unique_ptr<RegionPlan>& p : plans) {
    if (p->region == key) return *p;
  }
  if (plans.size() >= 64) plans.clear();  // the plans of one scan at most are in use
  plans.push_back(std::make_unique<RegionPlan>(planOf(region)));
  return *plans.back();
}

// The most digits a national number has (the library's limit).
constexpr size_t kLongestNationalNumber = 17;

// The number of a calling code and national digits (at most
// kLongestNationalNumber), leading zeros kept as the library keeps them.
PhoneNumber makeNumber(int callingCode, std::string_view national) {
  PhoneNumber n;
  n.set_country_code(callingCode);
  uint64_t value = 0;
  for (char c : national) value = value * 10 + static_cast<uint64_t>(c - '0');
  n.set_national_number(value);
  if (national.size() > 1 && national[0] == '0') {
    n.set_italian_leading_zero(true);
    int zeros = 0;
    while (zeros + 1 < static_cast<int>(national.size()) && national[zeros] == '0') ++zeros;
    if (zeros > 1) n.set_number_of_leading_zeros(zeros);
  }
  return n;
}

// The library's validity, asked of its plan (rules/number_plan.h) first
// for the region's own plan where the number has the region's calling code
// (the library otherwise finds the region among all that share the code),
// then for all.
bool validNumber(int callingCode, std::string_view national, const RegionPlan* plan = nullptr) {
  const PlanNumber n{callingCode, national};
  if (!numberPlan().isPossible(n)) return false;
  if (plan != nullptr && plan->callingCode == callingCode) {
    if (numberPlan().isValidForRegion(n, plan->region)) return true;
    if (!plan->sharedCallingCode) return false;
  }
  return numberPlan().isValid(n);
}

// What the recognizer needs of each calling code: whether the library
// knows it, and the national prefix of its main region ("0", or ""). Read
// from the library once.
struct CallingCode {
  bool known = false;
  std::string nationalPrefix;
};

const std::array<CallingCode, 1000>& callingCodes() {
  static const std::array<CallingCode, 1000> codes = [] {
    std::array<CallingCode, 1000> c;
    std::set<int> supported;
    util().GetSupportedCallingCodes(&supported);
    for (int code : supported) {
      if (code <= 0 || code >= 1000) continue;
      c[code].known = true;
      std::string region;
      util().GetRegionCodeForCountryCode(code, &region);
      if (region != "ZZ") util().GetNddPrefixForRegion(region, true, &c[code].nationalPrefix);
    }
    return c;
  }();
  return codes;
}

// The calling code that starts `digits` (calling codes are prefix-free),
// or 0.
int leadingCallingCode(std::string_view digits, size_t* length) {
  if (digits.empty() || digits[0] == '0') return 0;
  int code = 0;
  for (size_t n = 1; n <= 3 && n <= digits.size(); ++n) {
    code = code * 10 + (digits[n - 1] - '0');
    if (callingCodes()[code].known) {
      *length = n;
      return code;
    }
  }
  return 0;
}

// A number in international form: the calling code, then the national
// number, a national prefix after it dropped where what stays is possible.
bool internationalNumber(std::string_view digits, PhoneNumber* out,
                         const RegionPlan* plan = nullptr) {
  size_t ccLength = 0;
  const int code = leadingCallingCode(digits, &ccLength);
  if (code == 0) return false;
  std::string_view national = digits.substr(ccLength);
  if (national.size() < 2 || national.size() > kLongestNationalNumber) return false;
  const std::string& prefix = callingCodes()[code].nationalPrefix;
  if (!prefix.empty() && national.size() > prefix.size() &&
      national.compare(0, prefix.size(), prefix) == 0) {
    const std::string_view stripped = national.substr(prefix.size());
    if (numberPlan().isPossible({code, stripped})) {
      *out = makeNumber(code, stripped);
      return validNumber(code, stripped, plan);
    }
  }
  *out = makeNumber(code, national);
  return validNumber(code, national, plan);
}

// Whether the region's plan lets a valid national number stand without
// its national prefix. The plan decides by the number's format, which the
// library keeps to itself; it is asked through its matcher, once per
// region, length and first two digits (the formats go by the leading
// digits, the first two deciding all the plans read here), per thread.
bool writtenWithoutPrefix(std::string_view digits, const RegionPlan& plan) {
  thread_local std::unordered_map<std::string, bool> answers;
  std::string key = plan.region;
  key += static_cast<char>('A' + digits.size());
  key += digits.substr(0, 2);
  auto it = answers.find(key);
  if (it != answers.end()) return it->second;
  if (answers.size() >= 4096) answers.clear();
  const std::string text(digits);
  i18n::phonenumbers::PhoneNumberMatcher matcher(
      util(), text, plan.region, i18n::phonenumbers::PhoneNumberMatcher::VALID, 1);
  return answers[key] = matcher.HasNext();
}

// A national number of the region: the national prefix dropped where what
// stays is possible, required where the region's numbers are written with
// it.
bool nationalNumber(std::string_view digits, const RegionPlan& plan, PhoneNumber* out) {
  const std::string_view prefix = plan.nationalPrefix;
  if (digits.size() > prefix.size() + kLongestNationalNumber) return false;
  if (!prefix.empty() && digits.size() > prefix.size() &&
      digits.compare(0, prefix.size(), prefix) == 0) {
    const std::string_view stripped = digits.substr(prefix.size());
    if (numberPlan().isPossible({plan.callingCode, stripped})) {
      *out = makeNumber(plan.callingCode, stripped);
      return validNumber(plan.callingCode, stripped, &plan);
    }
  }
  if (digits.size() < 2 || digits.size() > kLongestNationalNumber) return false;
  *out = makeNumber(plan.callingCode, digits);
  return validNumber(plan.callingCode, digits, &plan) &&
         (!plan.prefixRequired || writtenWithoutPrefix(digits, plan));
}

// The number that `digits` ("+" first for the international form) reads
// as in the region, as the validating matcher accepts it: international
// after a plus or the international prefix, else national, else the
// region's own calling code written without its plus.
bool readNumber(std::string_view digits, const RegionPlan& plan, PhoneNumber* out) {
  if (!digits.empty() && digits[0] == '+') {
    return internationalNumber(digits.substr(1), out, &plan);
  }
  if (plan.callingCode == 0) return false;
  if (digits.size() > plan.idd.size() && digits.compare(0, plan.idd.size(), plan.idd) == 0 &&
      digits[plan.idd.size()] != '0') {
    return internationalNumber(digits.substr(plan.idd.size()), out, &plan);
  }
  if (nationalNumber(digits, plan, out)) return true;
  return digits.compare(0, plan.callingCodeDigits.size(), plan.callingCodeDigits) == 0 &&
         internationalNumber(digits, out, &plan);
}

// One attempt at a span of the line: chars [from, to).
struct Attempt {
  const std::vector<Char>& chars;
  const RegionPlan& plan;
  int triesLeft = 8;
};

// The digits of chars [from, to), "+" first where a plus leads them.
std::string spanDigits(const std::vector<Char>& chars, size_t from, size_t to) {
  std::string digits;
  bool leading = true;
  for (size_t i = from; i < to; ++i) {
    if (chars[i].digit >= 0) {
      digits.push_back(static_cast<char>('0' + chars[i].digit));
      leading = false;
    } else if (leading && isPlus(chars[i].cp) && digits.empty()) {
      digits = "+";
    }
  }
  return digits;
}

// Brackets as the matcher lets them stand: an opening one at most at the
// start, then groups closed by a bracket, at most three more bracketed
// groups after the first unbracketed part.
bool bracketsPair(const std::vector<Char>& chars, size_t from, size_t to) {
  int depth = 0;
  int groups = 0;
  for (size_t i = from; i < to; ++i) {
    if (isOpening(chars[i].cp)) {
      if (depth > 0) return false;
      ++depth;
      if (i != from) ++groups;
    } else if (isClosing(chars[i].cp)) {
      if (depth == 0 && i != from && groups > 0) return false;
      depth = 0;
    }
  }
  return groups <= 3;
}

// A slash-separated date ("12/03/2024") anywhere in the span.
bool holdsSlashDate(const std::vector<Char>& chars, size_t from, size_t to) {
  for (size_t i = from + 1; i < to; ++i) {
    if (chars[i].cp != '/' || digitValue(chars[i - 1].cp) < 0) continue;
    size_t j = i + 1;
    while (j < to && digitValue(chars[j].cp) >= 0) ++j;
    const size_t middle = j - i - 1;
    if (middle == 0 || middle > 2 || j >= to || chars[j].cp != '/') continue;
    if (middle == 2 && digitValue(chars[i + 1].cp) > 3) continue;
    if (j + 2 < to && digitValue(chars[j + 1].cp) >= 0 && digitValue(chars[j + 2].cp) >= 0) {
      return true;
    }
  }
  return false;
}

constexpr size_t kLongestPostcode = 5;

// The matcher's test of one span and its parse: the span [from, to) is one
// valid number of the region, with no Latin letter, per cent or currency
// sign touching it.
bool verify(Attempt& a, size_t from, size_t to, PhoneNumber* number, size_t end = 0) {
  if (from >= to || !bracketsPair(a.chars, from, to)) return false;
  if (end < to) end = to;  // where the span ends with its extension
  if (from > 0 && !isLead(a.chars[from].cp)) {
    const char32_t before = a.chars[from - 1].cp;
    if (isInvalidPunctuation(before) || (isLatinLetter(before) && a.chars[from - 1].digit < 0)) {
      return false;
    }
  }
  if (end < a.chars.size()) {
    const char32_t after = a.chars[end].cp;
    if (isInvalidPunctuation(after) || (isLatinLetter(after) && a.chars[end].digit < 0)) {
      return false;
    }
  }
  const std::string digits = spanDigits(a.chars, from, to);
  // A bare run of at most five digits is a postcode or a house number on a
  // card, though a plan may hold short numbers of its length.
  if (digits.empty()) return false;
  if (digits.size() <= kLongestPostcode && digits[0] != '+' &&
      static_cast<size_t>(to - from) == digits.size()) {
    return false;
  }
  if (a.plan.plain) return readNumber(digits, a.plan, number);
  // Another region's plan: the library's parse, on the digits.
  if (util().Parse(digits, a.plan.region, number) != PhoneNumberUtil::NO_PARSING_ERROR) {
    return false;
  }
  std::string national;
  util().GetNationalSignificantNumber(*number, &national);
  return numberPlan().isValid({number->country_code(), national});
}

// Drops characters that cannot end a number (neither digit nor letter nor
// "#") from the end of [from, to).
size_t trimEnd(const std::vector<Char>& chars, size_t from, size_t to) {
  while (to > from) {
    const Char& c = chars[to - 1];
    const bool letter = isAsciiLetter(c.cp) || (c.cp >= 0x80 && !isPunctuation(c.cp));
    if (c.digit >= 0 || letter || c.cp == '#') break;
    --to;
  }
  return to;
}

struct Span {
  size_t from = 0;
  size_t to = 0;
};

// Where a split of a candidate falls: the split mark at `at`, the part it
// gives [part, end).
struct Split {
  size_t at = 0;
  size_t part = 0;
  size_t end = 0;
};

// The matcher's splits, in its order, each the first at or after `i`.
bool slashSplit(const std::vector<Char>& c, size_t i, size_t to, Split* s) {
  for (; i < to; ++i) {
    if (c[i].cp != '/') continue;
    size_t j = i;
    while (j < to && c[j].cp == '/') ++j;
    *s = {i, j, to};  // the rest after the slashes
    return true;
  }
  return false;
}

bool bracketSplit(const std::vector<Char>& c, size_t i, size_t to, Split* s) {
  for (; i < to; ++i) {
    if (c[i].cp != '(') continue;
    size_t j = i + 1;
    while (j < to && c[j].cp != '(') ++j;
    *s = {i, i, j};  // the bracket and what follows up to the next one
    return true;
  }
  return false;
}

bool blankDashSplit(const std::vector<Char>& c, size_t i, size_t to, Split* s) {
  for (; i + 1 < to; ++i) {
    const bool blankDash = isBlank(c[i].cp) && c[i + 1].cp == '-';
    const bool dashBlank = c[i].cp == '-' && isBlank(c[i + 1].cp);
    if (!blankDash && !dashBlank) continue;
    size_t j = i + 2;
    while (j < to && isBlank(c[j].cp)) ++j;
    if (j >= to) return false;
    *s = {i, j, to};  // the rest
    return true;
  }
  return false;
}

bool longDashSplit(const std::vector<Char>& c, size_t i, size_t to, Split* s) {
  for (; i < to; ++i) {
    if (!((c[i].cp >= 0x2012 && c[i].cp <= 0x2015) || c[i].cp == 0xFF0D)) continue;
    size_t j = i + 1;
    while (j < to && isBlank(c[j].cp)) ++j;
    if (j >= to) return false;
    *s = {i, j, to};  // the rest
    return true;
  }
  return false;
}

bool fullStopSplit(const std::vector<Char>& c, size_t i, size_t to, Split* s) {
  for (; i < to; ++i) {
    if (c[i].cp != '.') continue;
    size_t j = i;
    while (j < to && c[j].cp == '.') ++j;
    while (j < to && isBlank(c[j].cp)) ++j;
    if (j >= to || c[j].cp == '.') continue;
    size_t k = j;
    while (k < to && c[k].cp != '.') ++k;
    *s = {i, j, k};  // up to the next full stop
    return true;
  }
  return false;
}

bool blankSplit(const std::vector<Char>& c, size_t i, size_t to, Split* s) {
  for (; i < to; ++i) {
    if (!isBlank(c[i].cp)) continue;
    size_t j = i;
    while (j < to && isBlank(c[j].cp)) ++j;
    if (j >= to) return false;
    size_t k = j;
    while (k < to && !isBlank(c[k].cp)) ++k;
    *s = {i, j, k};  // the word after the blanks
    return true;
  }
  return false;
}

using SplitFinder = bool (*)(const std::vector<Char>&, size_t, size_t, Split*);
constexpr SplitFinder kSplits[] = {slashSplit,    bracketSplit,  blankDashSplit,
                                   longDashSplit, fullStopSplit, blankSplit};

// A candidate that is not one number: with each split in turn, the part
// before its first mark, then each part it gives, as the matcher tries
// them; the span that is a number, if any.
bool splitMatch(Attempt& a, Span candidate, Span* found, PhoneNumber* number) {
  auto attempt = [&](size_t from, size_t to) {
    if (a.triesLeft <= 0) return false;
    to = trimEnd(a.chars, from, to);
    if (verify(a, from, to, number)) {
      *found = {from, to};
      return true;
    }
    --a.triesLeft;
    return false;
  };
  for (SplitFinder split : kSplits) {
    size_t i = candidate.from;
    bool first = true;
    Split s;
    while (a.triesLeft > 0 && i < candidate.to && split(a.chars, i, candidate.to, &s)) {
      if (first && attempt(candidate.from, s.at)) return true;
      first = false;
      if (attempt(s.part, s.end)) return true;
      i = std::max(s.end, s.at + 1);
    }
  }
  return false;
}

// The extension after a number ending before `to`: blanks, a label ("ext",
// "ext.", "extn", "x", "#"), blanks, up to seven digits; the end of the
// extension, or `to` when there is none.
size_t extensionEnd(const std::vector<Char>& c, size_t to, std::string* extension) {
  size_t i = to;
  while (i < c.size() && isBlank(c[i].cp)) ++i;
  auto lower = [&](size_t k) {
    const char32_t ch = c[k].cp;
    return ch >= 'A' && ch <= 'Z' ? ch + 32 : ch;
  };
  size_t j = i;
  if (j < c.size() && (lower(j) == 'x' || c[j].cp == '#')) {
    ++j;
  } else if (j + 2 < c.size() && lower(j) == 'e' && lower(j + 1) == 'x' && lower(j + 2) == 't') {
    j += 3;
    if (j < c.size() && lower(j) == 'n') ++j;
    if (j < c.size() && (c[j].cp == '.' || c[j].cp == ':')) ++j;
  } else {
    return to;
  }
  if (j < c.size() && isAsciiLetter(c[j].cp)) return to;
  while (j < c.size() && isBlank(c[j].cp)) ++j;
  size_t k = j;
  std::string digits;
  while (k < c.size() && digitValue(c[k].cp) >= 0 && digits.size() < 7) {
    digits.push_back(static_cast<char>('0' + digitValue(c[k].cp)));
    ++k;
  }
  if (digits.empty() || (k < c.size() && (digitValue(c[k].cp) >= 0 || isLatinLetter(c[k].cp)))) {
    return to;
  }
  *extension = digits;
  return k;
}

// The next candidate at or after `i`: [from, to) of its number part.
bool nextCandidate(const std::vector<Char>& c, size_t i, Span* out) {
  for (; i < c.size(); ++i) {
    size_t start = i;
    if (isLead(c[i].cp)) {
      // At most two leads, each followed by at most four punctuation marks.
      size_t j = i;
      int leads = 0;
      while (j < c.size() && leads < 2 && isLead(c[j].cp)) {
        ++leads;
        ++j;
        int marks = 0;
        while (j < c.size() && marks < 4 && isPunctuation(c[j].cp) && !isLead(c[j].cp)) {
          ++marks;
          ++j;
        }
      }
      if (j >= c.size() || c[j].digit < 0) continue;
      start = i;
      i = j;
    } else if (c[i].digit < 0) {
      continue;
    }
    // Digit blocks joined by at most four punctuation marks.
    size_t end = i;
    size_t j = i;
    while (j < c.size()) {
      if (c[j].digit >= 0) {
        ++j;
        end = j;
        continue;
      }
      size_t k = j;
      int marks = 0;
      while (k < c.size() && marks < 4 && isPunctuation(c[k].cp)) {
        ++marks;
        ++k;
      }
      if (k == j || k >= c.size() || c[k].digit < 0) break;
      j = k;
    }
    *out = {start, end};
    return true;
  }
  return false;
}

std::vector<FoundNumber> scanNumbers(std::string_view utf8, std::string_view region) {
  thread_local std::vector<Char> chars;
  decode(utf8, chars);
  markDigits(chars);
  Attempt a{chars, regionPlan(region)};
  std::vector<FoundNumber> found;
  size_t i = 0;
  Span candidate;
  while (a.triesLeft > 0 && nextCandidate(chars, i, &candidate)) {
    std::string extension;
    const size_t whole = extensionEnd(chars, candidate.to, &extension);
    PhoneNumber number;
    Span match = candidate;
    bool ok = false;
    if (!holdsSlashDate(chars, candidate.from, candidate.to)) {
      ok = verify(a, candidate.from, candidate.to, &number, whole);
      if (ok) {
        match.to = whole;
      } else if (whole != candidate.to) {
        extension.clear();
        ok = verify(a, candidate.from, candidate.to, &number);
      }
      if (!ok) {
        extension.clear();
        ok = splitMatch(a, candidate, &match, &number);
      }
    }
    if (!ok) {
      --a.triesLeft;
      i = candidate.to;
      continue;
    }
    FoundNumber f;
    f.start = chars[match.from].at;
    const size_t endByte = match.to < chars.size() ? chars[match.to].at : utf8.size();
    f.length = endByte - f.start;
    f.raw = std::string(utf8.substr(f.start, f.length));
    number.clear_extension();
    util().Format(number, PhoneNumberUtil::E164, &f.e164);
    f.extension = extension;
    found.push_back(std::move(f));
    i = match.to;
  }
  return found;
}

// False when no character of the text is a decimal digit (a confusion
// letter counts only next to one): none of ASCII's but 0 to 9, and none
// below U+0660 (Arabic-Indic zero, the first decimal digit after ASCII's);
// other characters count as digits here, and so does anything that is not
// UTF-8.
bool mayHoldNumber(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= '0' && c <= '9') return true;
    if (c < 0x80) continue;
    if (c < 0xC2 || c > 0xD9 || i + 1 == utf8.size()) return true;
    const unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
    if (next < 0x80 || next > 0xBF || (c == 0xD9 && next >= 0xA0)) return true;
    ++i;
  }
  return false;
}

// The numbers of the lines asked for last, by region and text: a ring of
// kEntries whose strings keep their room.
class NumberMemo {
 public:
  static constexpr size_t kEntries = 64;

  const std::vector<FoundNumber>& get(std::string_view utf8, std::string_view region) {
    const uint64_t key = keyOf(utf8, region);
    for (const Entry& e : entries_) {
      if (e.used && e.key == key && e.region == region && e.text == utf8) return e.found;
    }
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % kEntries;
    e.used = true;
    e.key = key;
    e.region.assign(region);
    e.text.assign(utf8);
    e.found = scanNumbers(utf8, region);
    return e.found;
  }

  void clear() {
    for (Entry& e : entries_) e.used = false;
  }

 private:
  // A hash of the region and the text (FNV-1a), compared first.
  static uint64_t keyOf(std::string_view utf8, std::string_view region) {
    uint64_t h = 0xcbf29ce484222325u;
    auto add = [&h](std::string_view s) {
      for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
      h = (h ^ 0xFF) * 0x100000001b3u;  // no byte of UTF-8 is 0xFF
    };
    add(region);
    add(utf8);
    return h;
  }

  struct Entry {
    bool used = false;
    uint64_t key = 0;
    std::string region;
    std::string text;
    std::vector<FoundNumber> found;
  };
  std::array<Entry, kEntries> entries_;
  size_t next_ = 0;
};

NumberMemo& threadMemo() {
  thread_local NumberMemo memo;
  return memo;
}

}  // namespace

std::vector<FoundNumber> matchNumbers(std::string_view utf8, std::string_view region) {
  using i18n::phonenumbers::PhoneNumberMatch;
  using i18n::phonenumbers::PhoneNumberMatcher;
  const std::string text(utf8);
  PhoneNumberMatcher matcher(util(), text, region.empty() ? "ZZ" : std::string(region),
                             PhoneNumberMatcher::VALID, 8);
  std::vector<FoundNumber> found;
  while (matcher.HasNext()) {
    PhoneNumberMatch m;
    matcher.Next(&m);
    FoundNumber f{static_cast<size_t>(m.start()), static_cast<size_t>(m.length()),
                  m.raw_string(), "", m.number().extension()};
    PhoneNumber n = m.number();
    n.clear_extension();
    util().Format(n, PhoneNumberUtil::E164, &f.e164);
    found.push_back(std::move(f));
  }
  return found;
}

std::vector<FoundNumber> findNumbers(std::string_view utf8, std::string_view region) {
  if (!mayHoldNumber(utf8)) return {};
  return threadMemo().get(utf8, region);
}

NumberKind numberKind(const FoundNumber& number) {
  // The E.164 form holds the calling code and the national number as they
  // are, so the number is made from them without reading it again.
  const std::string_view digits = std::string_view(number.e164).substr(1);
  size_t ccLength = 0;
  const int code = number.e164.size() < 3 ? 0 : leadingCallingCode(digits, &ccLength);
  if (code == 0) return NumberKind::kOther;
  switch (numberPlan().type({code, digits.substr(ccLength)})) {
    case PhoneNumberUtil::FIXED_LINE: return NumberKind::kFixed;
    case PhoneNumberUtil::MOBILE: return NumberKind::kMobile;
    case PhoneNumberUtil::FIXED_LINE_OR_MOBILE: return NumberKind::kFixedOrMobile;
    case PhoneNumberUtil::PAGER: return NumberKind::kPager;
    default: return NumberKind::kOther;
  }
}

void forgetNumbers() { threadMemo().clear(); }

}  // namespace cfhost
