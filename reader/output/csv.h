// Contacts as CSV (RFC 4180, UTF-8, CRLF line ends) for address-book and
// CRM imports: one header row, then one row per card, with the columns
// such imports read: the name's parts, organisation, department, title,
// three e-mail addresses, numbers by type (E.164 where read, else as
// printed), two web addresses, one column per social service, the first
// address in its parts, and notes (further numbers, addresses and the lines
// no value took).
#ifndef CARDFIELDS_READER_OUTPUT_CSV_H_
#define CARDFIELDS_READER_OUTPUT_CSV_H_

#include <string>

#include "reader/card/contact.h"

namespace cfhost {

// The header row, with its line end.
std::string csvHeader();
// One card's row, with its line end; `card` is the card's name, or "".
std::string csvRow(const Contact& contact, const std::string& card);

// A field quoted where RFC 4180 needs it (a comma, quote or line end).
std::string csvField(const std::string& text);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_OUTPUT_CSV_H_
