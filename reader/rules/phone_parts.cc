// The numbers of a phone line: each number the recognizer finds
// (rules/phone_numbers.h) is one value, in E.164 form with its extension
// apart, typed by the label words printed before it (the table of
// lexorin/lists/host/phone-labels.txt, whole words), else by the label of
// the number before it on the line, else by the label line before, else by
// what the numbering plan says it is. A line whose number the recognizer
// cannot read gives its text without the label, typed the same way.
#include "reader/rules/phone_parts.h"

#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <string>
#include <utility>

#include "reader/rules/host_words.h"
#include "reader/rules/number_plan.h"
#include "reader/rules/phone_numbers.h"

namespace cfhost {

namespace {

// Decodes the UTF-8 character at `i`; `*length` its bytes (1 for a byte
// that does not start one).
char32_t codePointAt(std::string_view s, size_t i, size_t* length) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 1;
  *length = i + n <= s.size() ? n : 1;
  if (*length == 1) return c;
  char32_t cp = n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Letters for the label words: ASCII letters and every character from
// U+00C0 on but the signs, blanks and punctuation of the Latin-1,
// general-punctuation, CJK-symbol and full-width-form blocks.
bool isWordCharacter(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x206F) return false;
  if (c >= 0x3000 && c <= 0x303F) return false;
  if (c >= 0xFF00 && c <= 0xFF20) return false;
  return true;
}

// Lower case for ASCII, Latin-1 and Latin Extended-A, in UTF-8.
void appendLower(char32_t c, std::string& out) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
    c += 0x20;
  } else if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
    c |= 1;
  } else if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && (c & 1)) {
    c += 1;
  }
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The label table by word: ("fax", PhoneType::kFax), sorted.
using LabelEntry = std::pair<std::string_view, PhoneType>;

std::vector<LabelEntry> readLabelTable() {
  std::vector<LabelEntry> table;
  for (std::string_view entry : words::kPhoneLabels) {
    const size_t blank = entry.find(' ');
    const std::string_view type = entry.substr(0, blank);
    const PhoneType t = type == "fax"     ? PhoneType::kFax
                        : type == "cell"  ? PhoneType::kCell
                        : type == "pager" ? PhoneType::kPager
                                          : PhoneType::kVoice;
    table.emplace_back(entry.substr(blank + 1), t);
  }
  std::sort(table.begin(), table.end());
  return table;
}

const std::vector<LabelEntry>& labelTable() {
  static const std::vector<LabelEntry> table = readLabelTable();
  return table;
}

// The rank of a type where one label names several: fax, pager, cell,
// voice.
int rank(PhoneType t) {
  switch (t) {
    case PhoneType::kFax: return 3;
    case PhoneType::kPager: return 2;
    case PhoneType::kCell: return 1;
    case PhoneType::kVoice: return 0;
  }
  return 0;
}

// Blanks and the marks that stand between a label and its number.
bool isLabelSeparator(char c) {
  return c == ' ' || c == '\t' || c == ':' || c == '|' || c == ',' || c == ';' ||
         c == '/' || c == '-' || c == '=';
}

std::string trimLabel(std::string_view s) {
  for (;;) {
    if (!s.empty() && isLabelSeparator(s.front())) {
      s.remove_prefix(1);
    } else if (!s.empty() && isLabelSeparator(s.back())) {
      s.remove_suffix(1);
    } else if (s.size() >= 2 && (s.substr(s.size() - 2) == "\xC2\xB7" ||
                                 s.substr(s.size() - 2) == "\xC2\xA0")) {
      s.remove_suffix(2);
    } else if (s.size() >= 2 && (s.substr(0, 2) == "\xC2\xB7" || s.substr(0, 2) == "\xC2\xA0")) {
      s.remove_prefix(2);
    } else if (s.size() >= 3 && s.substr(s.size() - 3) == "\xEF\xBC\x9A") {  // full-width colon
      s.remove_suffix(3);
    } else {
      break;
    }
  }
  return std::string(s);
}

// A number's type: the label's, where it names other than voice, else
// what the numbering plan says (mobile, pager), else voice; a number the
// plan gives as fixed or mobile stays voice.
PhoneType planType(const FoundNumber& n, PhoneType labelled) {
  if (labelled != PhoneType::kVoice) return labelled;
  switch (numberKind(n)) {
    case NumberKind::kMobile: return PhoneType::kCell;
    case NumberKind::kPager: return PhoneType::kPager;
    default: return PhoneType::kVoice;
  }
}

// Whether the text holds a decimal digit.
bool holdsDigit(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length of the label words that lead `text` (the words of the table
// and the separators between them).
size_t leadingLabelLength(std::string_view text) {
  size_t i = 0;
  size_t end = 0;
  while (i < text.size()) {
    size_t n = 0;
    const char32_t c = codePointAt(text, i, &n);
    if (!isWordCharacter(c)) {
      const bool mark = c < 0x80 ? c == '.' || isLabelSeparator(static_cast<char>(c))
                                 : c == 0xB7 || c == 0xFF1A;
      if (!mark) break;
      i += n;
      continue;
    }
    size_t j = i;
    while (j < text.size()) {
      size_t m = 0;
      if (!isWordCharacter(codePointAt(text, j, &m))) break;
      j += m;
    }
    bool known = false;
    labelType(text.substr(i, j - i), &known);
    if (!known) break;
    i = j;
    while (i < text.size() && (text[i] == '.' || isLabelSeparator(text[i]))) ++i;
    end = i;
  }
  return end;
}

}  // namespace

PhoneType labelType(std::string_view label, bool* known) {
  const std::vector<LabelEntry>& table = labelTable();
  PhoneType best = PhoneType::kVoice;
  *known = false;
  std::string word;
  size_t i = 0;
  while (i <= label.size()) {
    size_t n = 1;
    const char32_t c = i < label.size() ? codePointAt(label, i, &n) : 0;
    if (i < label.size() && isWordCharacter(c)) {
      appendLower(c, word);
    } else if (!word.empty()) {
      auto it = std::lower_bound(table.begin(), table.end(), LabelEntry{word, PhoneType::kVoice},
                                 [](const LabelEntry& a, const LabelEntry& b) {
                                   return a.first < b.first;
                                 });
      if (it != table.end() && it->first == word) {
        if (!*known || rank(it->second) > rank(best)) best = it->second;
        *known = true;
      }
      word.clear();
    }
    i += n;
  }
  return best;
}

void fillInternationalForm(Phone& phone, std::string_view region) {
  using i18n::phonenumbers::PhoneNumber;
  using i18n::phonenumbers::PhoneNumberUtil;
  if (!phone.e164.empty()) return;
  const NumberPlan& plan = NumberPlan::instance();
  // A number written in international form needs only the plan's length.
  const bool international = phone.printed.find('+') != std::string::npos;
  auto accepted = [&](const PlanNumber& n) {
    return plan.isValid(n) || (international && plan.isPossible(n));
  };
  int callingCode = 0;
  std::string national;
  switch (plan.parse(phone.printed, region, &callingCode, &national)) {
    case TextReading::kNoNumber:
      return;
    case TextReading::kNumber:
      if (accepted({callingCode, national})) {
        phone.e164 = "+" + std::to_string(callingCode) + national;
      }
      return;
    case TextReading::kAskLibrary:
      break;
  }
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  PhoneNumber number;
  const std::string from = region.empty() ? "ZZ" : std::string(region);
  if (util.Parse(phone.printed, from, &number) != PhoneNumberUtil::NO_PARSING_ERROR) return;
  util.GetNationalSignificantNumber(number, &national);
  if (!accepted({number.country_code(), national})) return;
  util.Format(number, PhoneNumberUtil::E164, &phone.e164);
  if (number.has_extension()) phone.extension = number.extension();
}

std::vector<Phone> splitPhones(std::string_view line, const PhoneContext& context) {
  std::vector<Phone> out;
  bool beforeKnown = false;
  const PhoneType beforeType = labelType(context.labelBefore, &beforeKnown);
  bool carriedKnown = beforeKnown;
  PhoneType carried = beforeType;
  std::string carriedLabel = beforeKnown ? trimLabel(context.labelBefore) : "";
  size_t labelStart = 0;
  for (const FoundNumber& n : findNumbers(line, context.region)) {
    Phone phone;
    phone.printed = n.raw;
    const std::string label = trimLabel(line.substr(labelStart, n.start - labelStart));
    bool known = false;
    const PhoneType type = labelType(label, &known);
    if (known) {
      carried = type;
      carriedKnown = true;
      carriedLabel = label;
    }
    phone.label = carriedKnown ? carriedLabel : label;
    phone.type = planType(n, carriedKnown ? carried : PhoneType::kVoice);
    phone.e164 = n.e164;
    phone.extension = n.extension;
    phone.region = std::string(context.region);
    labelStart = n.start + n.length;
    out.push_back(std::move(phone));
  }
  if (!out.empty() || !holdsDigit(line)) return out;
  // No number the plan reads: the text after its label words.
  const size_t labelLength = leadingLabelLength(line);
  Phone phone;
  phone.printed = trimLabel(line.substr(labelLength));
  const std::string label = trimLabel(line.substr(0, labelLength));
  bool known = false;
  const PhoneType type = labelType(label, &known);
  phone.label = known ? label : carriedLabel;
  phone.type = known ? type : carried;
  phone.region = std::string(context.region);
  out.push_back(std::move(phone));
  return out;
}

}  // namespace cfhost
