// The number matcher with validating leniency, behind two shortcuts that
// give the matcher's own answer without running it: a text of ASCII bytes
// without a decimal digit holds no number (every candidate the matcher
// considers holds a digit, and other scripts' digits are not ASCII), and a
// text asked for again with the same region gets the numbers found before.
// The host asks for the same line several times a card (telephone
// labelling, the language choice, the vCard values), so each thread keeps
// the numbers of the texts it matched last.
#include "phone_numbers.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <unordered_map>

namespace cfhost {

namespace {

bool mayHoldNumber(std::string_view utf8) {
  for (const char c : utf8) {
    if ((c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80) return true;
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

 private:
  std::string key_;
  std::unordered_map<std::string, std::vector<FoundNumber>> found_;
};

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
  thread_local NumberMemo memo;
  return memo.get(utf8, region);
}

}  // namespace cfhost
