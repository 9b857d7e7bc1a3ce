// The company name finder's main operation: the four steps in their fixed
// order. Each step sees the labels the earlier ones wrote.
#include "company/logo_name_finder.h"

namespace cardfields {

void LogoNameFinder::findCompanyName(PageRef page, LayoutTree* tree,
                                     uint32_t orientation, FieldEntry* fields,
                                     int16_t language) {
  matchDomainName(tree, fields);
  checkAddressNeighbour(page, tree, orientation, fields);
  findLogoByHeight(tree, fields);
  matchCompanyPhrases(tree, fields, language);
}

}  // namespace cardfields
