// The number matcher with validating leniency.
#include "phone_numbers.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

namespace cfhost {

std::vector<FoundNumber> findNumbers(std::string_view utf8, std::string_view region) {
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

}  // namespace cfhost
