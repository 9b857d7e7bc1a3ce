// The parts of a printed address. First form: the printed lines are the
// street component, the country is the context's region.
#include "reader/rules/address_parts.h"

namespace cfhost {

PostalAddress splitAddress(const std::vector<std::string>& lines,
                           const AddressContext& context) {
  PostalAddress address;
  address.lines = lines;
  for (size_t i = 0; i < lines.size(); ++i) {
    address.street += (i ? ", " : "") + lines[i];
  }
  address.countryCode = std::string(context.region);
  return address;
}

}  // namespace cfhost
