// Step 2 of the company name finder: a company name is often printed just
// above or below the address. The neighbour of an address line, on the side
// its direction class gives, is the company line when it has two or more
// words and its last word is one that ends company names (a word of the
// company name endings list).
#include "company/line_readings.h"
#include "company/logo_name_finder.h"
#include "text/document.h"
#include "text/line_text.h"
#include "text/neighbour.h"
#include "text/wordlist.h"

namespace cardfields {
namespace {

bool endsLikeCompanyName(const LayoutNode* line, LineReadings& readings) {
  LineText spare;
  const LineText* words = readings.read(line, spare, true);
  if (words == nullptr || words->count() < 2) return false;
  return WordSearchID(words->token(words->count() - 1),
                      LEXORIN_GENERAL_COMPANY_NAME_ENDINGS) != 0;
}

}  // namespace

void LogoNameFinder::checkAddressNeighbour(PageRef page, LayoutTree* tree,
                                           uint32_t orientation,
                                           FieldEntry* fields,
                                           LogoNameRun& run) {
  LineReadings& readings = run.readings;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    const FieldEntry& entry = fieldOf(fields, line);
    if (entry.code != FIELD_ADDRESS) continue;
    const bool side = (entry.direction & 1) != 0;
    LayoutNode* neighbour =
        findColumnNeighbour(page, tree, line, orientation, side);
    if (neighbour == nullptr) continue;
    FieldEntry& candidate = fieldOf(fields, neighbour);
    if (candidate.code != FIELD_UNASSIGNED) continue;
    if (!endsLikeCompanyName(neighbour, readings)) continue;
    candidate.code = FIELD_COMPANY;
    return;
  }
}

}  // namespace cardfields
