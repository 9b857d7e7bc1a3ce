// The contact of a card, put together from its labelled lines in card
// order: the name line split into its parts, the title and company lines,
// every number of the phone lines typed and in international form (a label
// on a line of its own before a number carries to it), consecutive address
// lines as one address in its components, the e-mail and web addresses and
// social profiles of every line that holds them, and the lines no value
// took as notes. Then the values that other values confirm are repaired
// (e-mail domains and web hosts, e-mail local parts by the name, broken
// e-mail addresses, e-mail and web addresses rebuilt from their lines where
// the name, the company or each other agree: rules/field_agreement.h),
// never made up. Each value carries the evidence of its
// line (who labelled it) and a confidence derived from that and from how
// well the value's rule could read it; docs/contact.md gives the table.
// The UID is a name-based UUID of the lines' text, so one card always
// gives one UID.
#ifndef CARDFIELDS_READER_HOST_CONTACT_BUILDER_H_
#define CARDFIELDS_READER_HOST_CONTACT_BUILDER_H_

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "reader/card/contact.h"

namespace cfhost {

// One line of a card's result.
struct ContactLine {
  std::string text;  // UTF-8
  uint16_t code = 0;
  int block = 0;
  Source source = Source::kHostRule;  // who gave it its field
};

struct ContactContext {
  std::string_view language;  // the card's language as chosen ("de")
  std::string_view region;    // the country of its numbers ("DE"), or ""
};

Contact buildContact(const std::vector<ContactLine>& lines, const ContactContext& context);

// "urn:uuid:" and a version-5 UUID of the lines' text, one line after the
// other with a line feed after each.
std::string contactUid(const std::vector<ContactLine>& lines);

// The confidence a value's source gives, before the value's own rule
// weighs in: 0.95 both, 0.9 card, 0.85 library, 0.75 host, 0.6 repair.
double sourceConfidence(Source source);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_HOST_CONTACT_BUILDER_H_
