// The vCard values of one line: a line can hold two fields ("Tel 030 12345
// · Fax 030 12346", "T +33 1 23 45 67 89  anne@lumiere.fr", "info@x.de |
// www.x.de") when the finders labelled it as one of them. Each telephone
// number the telephone-number library finds becomes its own TEL entry with
// the label words before it; an address word beside a number, and a web
// word beside an e-mail address, become their own values too.
#ifndef CARDFIELDS_READER_OUTPUT_FIELD_VALUES_H_
#define CARDFIELDS_READER_OUTPUT_FIELD_VALUES_H_

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

namespace cfhost {

struct LineValues {
  std::vector<std::string> telephones;  // label and number, one a number
  std::vector<std::string> emails;      // the text holding the address
  std::vector<std::string> urls;        // the text holding the web address
};

// The values of a UTF-8 line with a phone, e-mail or web-address code.
LineValues cutValues(const std::string& utf8, uint16_t code, std::string_view region);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_OUTPUT_FIELD_VALUES_H_
