// The telephone numbers of one line, typed and in international form: each
// number the telephone-number library parses for the card's region becomes
// E.164 ("+33612345678", an extension apart), and is told mobile from fixed
// where the numbering plan does. The printed label decides fax, mobile,
// voice or pager: matched as whole words in every supported language, from
// a table kept as data; a label on the line before, or one the library
// split off into a line of its own, carries to the number. Nothing but the
// number stays in its printed value; a number that cannot be parsed stays
// text, typed by its label.
#ifndef CARDFIELDS_READER_RULES_PHONE_PARTS_H_
#define CARDFIELDS_READER_RULES_PHONE_PARTS_H_

#include <string_view>
#include <vector>

#include "reader/card/contact.h"

namespace cfhost {

struct PhoneContext {
  std::string_view region;       // "DE", or "" for international form only
  std::string_view labelBefore;  // a label line before this one ("Fax:"),
                                 // or ""
};

// The numbers of a UTF-8 line with a phone code, in order; evidence is left
// for the caller.
std::vector<Phone> splitPhones(std::string_view line, const PhoneContext& context);

// The E.164 form of a number left as text (its `e164` empty), where the
// number library reads its printed text as a valid number of `region`
// ("" for none), or as a number of a possible length where it is written
// in international form, with the extension it reads; a phone with an
// E.164 form keeps it. A text of digits and plain marks is read by the
// library's plan (rules/number_plan.h), any other by the library.
void fillInternationalForm(Phone& phone, std::string_view region);

// The phone type a label names ("Fax", "Mob.", "Cel", "M", "Tel."), as whole
// words; `known` is false when the text holds no label word.
PhoneType labelType(std::string_view label, bool* known);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_PHONE_PARTS_H_
