// The company name finder's main operation: the four steps in their fixed
// order. Each step sees the labels the earlier ones wrote.
#include "company/logo_name_finder.h"

#include "text/line_text.h"

namespace cardfields {

void LogoNameFinder::findCompanyName(PageRef page, LayoutTree* tree,
                                     uint32_t orientation, FieldEntry* fields,
                                     int16_t language) {
  LineText kept[LineReadings::kMaxKept];
  LogoNameRun run{LineReadings(kept, LineReadings::kMaxKept)};
  matchDomainName(tree, fields, run);
  checkAddressNeighbour(page, tree, orientation, fields, run);
  findLogoByHeight(tree, fields, run);
  matchCompanyPhrases(tree, fields, language, run);
}

}  // namespace cardfields
