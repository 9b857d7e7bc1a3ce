// Names of the contact's enumerations, as the writers spell them.
#include "reader/card/contact.h"

namespace cfhost {

// Both functions map an enumerator to a string literal, so the returned views stay valid for the
// whole run. A value outside the enumerators falls to the last return, the same default that
// Evidence and Phone start with.
std::string_view sourceName(Source source) {
  switch (source) {
    case Source::kCard: return "card";
    case Source::kLibrary: return "library";
    case Source::kHostRule: return "host";
    case Source::kBoth: return "both";
    case Source::kRepair: return "repair";
  }
  return "host";
}

std::string_view phoneTypeName(PhoneType type) {
  switch (type) {
    case PhoneType::kVoice: return "voice";
    case PhoneType::kFax: return "fax";
    case PhoneType::kCell: return "cell";
    case PhoneType::kPager: return "pager";
  }
  return "voice";
}

}  // namespace cfhost
