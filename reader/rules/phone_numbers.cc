// The number matcher with validating leniency, behind two shortcuts that
// give the matcher's own answer without running it: a text without a
// decimal digit holds no number (every candidate the matcher considers
// holds one), and a text asked for again with the same region gets the
// numbers found before.
// The host asks for the same line several times a card (telephone
// labelling, the language choice, the vCard values), so each thread keeps
// the numbers of the texts it matched last.
#include "reader/rules/phone_numbers.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <unordered_map>

namespace cfhost {

namespace {

// False when no character of the text is a decimal digit: none of ASCII's
// but 0 to 9, and none below U+0660 (Arabic-Indic zero, the first decimal
// digit after ASCII's); other characters count as digits here, and so does
// anything that is not UTF-8.
bool mayHoldNumber(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= '0' && c <= '9') return true;
    if (c < 0x80) continue;
    // Two-byte forms reach U+07FF; below U+0660 they lead with C2 to D8,
    // or D9 followed by a byte below A0.
    if (c < 0xC2 || c > 0xD9 || i + 1 == utf8.size()) return true;
    const unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
    if (next < 0x80 || next > 0xBF || (c == 0xD9 && next >= 0xA0)) return true;
    ++i;
  }
  return false;
}

// The numbers of recent texts by region and text. Emptied when it reaches
// kMaxEntries, so that a long batch of distinct lines keeps it small.
class NumberMemo {
 public:
  static constexpr size_t kMaxEntries = 1024;

  const std::vector<FoundNumber>& get(std::string_view utf8, std::string_view region) {
    key_.assign(region);
    key_.push_back('\n');
    key_.append(utf8);
    auto it = found_.find(key_);
    if (it != found_.end()) return it->second;
    if (found_.size() >= kMaxEntries) found_.clear();
    return found_.emplace(key_, matchNumbers(utf8, region)).first->second;
  }

  void clear() { found_.clear(); }

 private:
  std::string key_;
  std::unordered_map<std::string, std::vector<FoundNumber>> found_;
};

NumberMemo& threadMemo() {
  thread_local NumberMemo memo;
  return memo;
}

}  // namespace

std::vector<FoundNumber> matchNumbers(std::string_view utf8, std::string_view region) {
  using i18n::phonenumbers::PhoneNumberMatch;
  using i18n::phonenumbers::PhoneNumberMatcher;
  using i18n::phonenumbers::PhoneNumberUtil;
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  const std::string text(utf8);
  PhoneNumberMatcher matcher(util, text, region.empty() ? "ZZ" : std::string(region),
                             PhoneNumberMatcher::VALID, 8);
  std::vector<FoundNumber> found;
  while (matcher.HasNext()) {
    PhoneNumberMatch m;
    matcher.Next(&m);
    found.push_back({static_cast<size_t>(m.start()), static_cast<size_t>(m.length()),
                     m.raw_string()});
  }
  return found;
}

std::vector<FoundNumber> findNumbers(std::string_view utf8, std::string_view region) {
  if (!mayHoldNumber(utf8)) return {};
  return threadMemo().get(utf8, region);
}

void forgetNumbers() { threadMemo().clear(); }

}  // namespace cfhost
