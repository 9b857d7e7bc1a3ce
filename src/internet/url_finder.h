// The web-address finder: labels web-address lines by their markers (pass
// one) or by country codes and neighbours (pass two), splitting a web
// address off the text in front of it.
#ifndef CARDFIELDS_INTERNET_URL_FINDER_H_
#define CARDFIELDS_INTERNET_URL_FINDER_H_

#include <stdint.h>

#include "cardfields/cardfields.h"

namespace cardfields {

class URLFinder {
 public:
  virtual ~URLFinder() = default;
  int32_t findByWebMarker(LayoutTree* tree, FieldEntry* fields,
                          uint32_t orientation);
  int32_t findByCountryCode(PageRef page, LayoutTree* tree, FieldEntry* fields,
                            uint32_t orientation);
};

}  // namespace cardfields

#endif  // CARDFIELDS_INTERNET_URL_FINDER_H_
