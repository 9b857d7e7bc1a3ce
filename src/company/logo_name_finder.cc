// The company name finder's main operation: the four steps in their fixed
// order. Each step sees the labels the earlier ones wrote.
#include "company/logo_name_finder.h"

#include "company/line_readings.h"
#include "text/line_text.h"

namespace cardfields {

// Passes one set of kept readings down the four steps, so that a line read early can be used again
// later. The overloads without a readings argument run a single step alone. Steps pass results on
// through `fields`; the phrase step's return value is dropped here.
void LogoNameFinder::findCompanyName(PageRef page, LayoutTree* tree,
                                     uint32_t orientation, FieldEntry* fields,
                                     int16_t language) {
  LineText kept[LineReadings::kMaxKept];
  // `readings` holds only a pointer into `kept`, so the array must outlive it and all four calls.
  LineReadings readings(kept, LineReadings::kMaxKept);
  matchDomainName(tree, fields, readings);
  checkAddressNeighbour(page, tree, orientation, fields, readings);
  findLogoByHeight(tree, fields, readings);
  matchCompanyPhrases(tree, fields, language, readings);
}

void LogoNameFinder::matchDomainName(LayoutTree* tree, FieldEntry* fields) {
  // With capacity 0 no slot is ever filled, so a null array is enough.
  LineReadings none(nullptr, 0);
  matchDomainName(tree, fields, none);
}

void LogoNameFinder::checkAddressNeighbour(PageRef page, LayoutTree* tree,
                                           uint32_t orientation,
                                           FieldEntry* fields) {
  LineReadings none(nullptr, 0);
  checkAddressNeighbour(page, tree, orientation, fields, none);
}

void LogoNameFinder::findLogoByHeight(LayoutTree* tree, FieldEntry* fields) {
  LineReadings none(nullptr, 0);
  findLogoByHeight(tree, fields, none);
}

int LogoNameFinder::matchCompanyPhrases(LayoutTree* tree, FieldEntry* fields,
                                        int16_t language) {
  LineReadings none(nullptr, 0);
  return matchCompanyPhrases(tree, fields, language, none);
}

}  // namespace cardfields
