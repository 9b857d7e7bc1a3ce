// A contact as a vCard 4.0 (RFC 6350): UID, FN as printed, N in its five
// components, ORG with the department, TITLE, ROLE, typed TEL values
// (a tel: URI in E.164 with its extension where the number library read
// the number, the printed text where it could not), EMAIL, URL,
// SOCIALPROFILE (RFC 9554) with X-SOCIALPROFILE for older readers, ADR in
// its components with the printed lines as LABEL, and NOTE for the lines
// no value took. Lines folded at 75 octets, CRLF line ends.
#ifndef CARDFIELDS_READER_OUTPUT_VCARD_H_
#define CARDFIELDS_READER_OUTPUT_VCARD_H_

#include <string>

#include "reader/card/contact.h"

namespace cfhost {

std::string contactVCard(const Contact& contact);

// Helpers, exposed for tests.
std::string vcardEscape(const std::string& text);
std::string vcardFold(const std::string& line);
// A parameter value: as it is, or quoted with RFC 6868's ^-escapes when it
// holds a colon, semicolon, comma, quote or line end.
std::string vcardParam(const std::string& value);
// A number's TEL parameters and value:
// "TYPE=work,cell;VALUE=uri:tel:+33612345678", ";ext=12" after an
// extension, "TYPE=work,fax;VALUE=text:852-2345-678O" for an unread one.
std::string vcardTel(const Phone& phone);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_OUTPUT_VCARD_H_
