// The numbers of a phone line. First form: each number the number finder
// cuts is one value, typed by label words anywhere on the line.
#include "reader/rules/phone_parts.h"

#include <string>

#include "reader/rules/phone_numbers.h"

namespace cfhost {

namespace {

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

}  // namespace

PhoneType labelType(std::string_view label, bool* known) {
  const std::string lower = lowerAscii(label);
  *known = true;
  if (lower.find("fax") != std::string::npos) return PhoneType::kFax;
  for (const char* cell : {"mobile", "mob", "cell", "handy", "gsm"}) {
    if (lower.find(cell) != std::string::npos) return PhoneType::kCell;
  }
  *known = lower.find("tel") != std::string::npos;
  return PhoneType::kVoice;
}

std::vector<Phone> splitPhones(std::string_view line, const PhoneContext& context) {
  std::vector<Phone> out;
  size_t labelStart = 0;
  for (const FoundNumber& n : findNumbers(line, context.region)) {
    Phone phone;
    phone.printed = n.raw;
    phone.label = std::string(line.substr(labelStart, n.start - labelStart));
    bool known = false;
    phone.type = labelType(phone.label, &known);
    if (!known) phone.type = labelType(context.labelBefore, &known);
    phone.region = std::string(context.region);
    labelStart = n.start + n.length;
    out.push_back(std::move(phone));
  }
  return out;
}

}  // namespace cfhost
