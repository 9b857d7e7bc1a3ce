// The baseline's reading of a card: the day's script a competent engineer
// writes without the library. Line by line: libphonenumber's matcher for the
// numbers (validating leniency, the card's country as the default region),
// typed by the label before each number and written in E.164 form; regular
// expressions for e-mail, web addresses and social profiles; word lists for
// legal forms, departments and titles; the line above the title taken as the
// name (else the line that spells the e-mail's local part), split into its
// parts with lists of prefixes, degrees and particles; the lines with a
// postcode, a street word or a post-office box as the address, split at the
// postcode into locality and region.
#ifndef CARDFIELDS_EVAL_BASELINE_CONTACT_H_
#define CARDFIELDS_EVAL_BASELINE_CONTACT_H_

#include <string>
#include <utility>
#include <vector>

namespace baseline {

struct Phone {
  std::string type;   // "voice", "fax" or "cell"
  std::string e164;   // "+4930123456", or "" when it cannot be formatted
  std::string ext;    // the extension's digits
  std::string text;   // as printed
};

struct Address {
  std::vector<std::string> lines;  // as printed
  std::string pobox, extended, street, locality, region, postcode, country;
};

struct Name {
  std::string family, given, additional, prefix, suffix;
};

struct Contact {
  std::string fn, org, dept, title;
  Name n;
  std::vector<Phone> phones;
  std::vector<std::string> emails, urls;
  std::vector<std::pair<std::string, std::string>> profiles;  // (service, value)
  Address address;
};

// Reads the lines of one card; `region` is the card's country ("DE").
Contact readCard(const std::vector<std::string>& lines, const std::string& region);

// The parts of a printed name ("Dr. Jan de Vries, MBA").
Name splitName(const std::string& printed);

}  // namespace baseline

#endif  // CARDFIELDS_EVAL_BASELINE_CONTACT_H_
