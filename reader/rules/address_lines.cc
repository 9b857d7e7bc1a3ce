// Address lines the labelling left out of an address: after the finders, a
// line that the address parts read as an address's place ("Osaka
// 530-0001, Japan") becomes an address line, and so does a line beside an
// address line that they read as a box, an extended part ("Bâtiment B",
// "4F"), a postcode for the card's country, a place with one of the
// country's regions ("Itaim Bibi - São Paulo - SP") or a numbered street
// with its place, so that the contact gets the address whole.
#include <algorithm>

#include "reader/card/field_names.h"
#include "reader/card/plain_text.h"
#include "reader/rules/address_countries.h"
#include "reader/rules/address_parts.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"

namespace cfhost {

namespace {

// How a line reads to the address parts: as the place of an address (a
// postcode for the region with a region or the country named), as a part
// of one (a box, an extended part alone, a postcode, a region, a numbered
// street with its place), or not at all.
enum class Reading { kNone, kPart, kPlace };

Reading readLine(const std::string& utf8, std::string_view region) {
  if (utf8.empty() || isOtherFieldLine(utf8)) return Reading::kNone;
  const PostalAddress a = splitAddress({utf8}, AddressContext{"", region});
  const bool named = a.countryCode == region && !region.empty() &&
                     foldLatin(utf8).find(foldLatin(a.country)) != std::string::npos;
  if (!a.postcode.empty() && (!a.region.empty() || named)) return Reading::kPlace;
  // "226 Queen's Road Central, Hong Kong": a numbered street and its
  // country.
  const bool country = isCountryLine(utf8) ||
                       (hasAsciiDigit(a.street) && a.countryCode != region && !a.country.empty() &&
                        foldLatin(utf8).find(foldLatin(a.country)) != std::string::npos);
  const bool part = !a.poBox.empty() || !a.postcode.empty() || !a.region.empty() ||
                    (!a.extended.empty() && a.street.empty()) ||
                    (hasAsciiDigit(a.street) && (!a.locality.empty() || named)) || country;
  return part ? Reading::kPart : Reading::kNone;
}


// Address lines in a run of their own that hold no digit and in which the
// address parts find no box, region or country ("R&D Center", a name or a
// company a word list took for a place), or that all belong to other
// fields ("Mobile: 098-291-198"), go back to unassigned.
void dropPlacelessRuns(HostDocument& doc, CodePage& page, std::string_view region,
                       const std::vector<LayoutNode*>& lines, const std::vector<bool>& given) {
  for (size_t i = 0; i < lines.size();) {
    if (doc.code(lines[i]) != FIELD_ADDRESS) {
      ++i;
      continue;
    }
    size_t end = i;
    std::vector<std::string> run;
    bool mine = true;
    while (end < lines.size() && doc.code(lines[end]) == FIELD_ADDRESS) {
      run.push_back(page.toUtf8(HostDocument::text(lines[end])));
      mine = mine && !(end < given.size() && given[end]);
      ++end;
    }
    const bool digits = std::any_of(run.begin(), run.end(), [](const std::string& l) {
      return hasAsciiDigit(l);
    });
    const bool named = std::any_of(run.begin(), run.end(), [](const std::string& l) {
      return !countryNamed(foldLatin(l)).empty();
    });
    const bool others = std::all_of(run.begin(), run.end(), [](const std::string& l) {
      return isOtherFieldLine(l);
    });
    // The address parts only where the rest leaves the run placeless.
    auto noBoxNorRegion = [&] {
      const PostalAddress a = splitAddress(run, AddressContext{"", region});
      return a.poBox.empty() && a.region.empty();
    };
    if (mine && (others || (!digits && !named && noBoxNorRegion()))) {
      for (size_t k = i; k < end; ++k) doc.setCode(lines[k], FIELD_UNASSIGNED);
    }
    i = end;
  }
}

}  // namespace

void continueAddressLines(HostDocument& doc, CodePage& page, std::string_view region,
                          const std::vector<bool>& given) {
  const std::vector<LayoutNode*> lines = doc.lines();
  dropPlacelessRuns(doc, page, region, lines, given);
  // The nearest line before or after `i` (`step` -1 or 1) that is not of
  // another field is an address line: a second column or a line of
  // contacts may stand between the lines of one address.
  auto otherField = [&](size_t k) {
    const uint16_t code = doc.code(lines[k]);
    return code == FIELD_EMAIL || code == FIELD_URL || isPhoneField(code) ||
           (code == FIELD_UNASSIGNED && isOtherFieldLine(page.toUtf8(HostDocument::text(lines[k]))));
  };
  // Only a line with a number shorter than a telephone number's or a
  // country's name reaches past them ("Sveavägen 241", "Deutschland"; not
  // a title "Försäljning Norden", nor "F22 363 3881").
  auto addressBeside = [&](size_t i, int step, bool far) {
    for (size_t k = i + step; k < lines.size(); k += step) {
      if (!otherField(k)) return doc.code(lines[k]) == FIELD_ADDRESS;
      if (!far) return false;
    }
    return false;
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t i = 0; i < lines.size(); ++i) {
      if ((i < given.size() && given[i]) || doc.code(lines[i]) != FIELD_UNASSIGNED) continue;
      const std::string text = page.toUtf8(HostDocument::text(lines[i]));
      const Reading r = readLine(text, region);
      const auto digits = std::count_if(text.begin(), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
      const bool far = (digits > 0 && digits < 8) || isCountryLine(text);
      const bool beside = addressBeside(i, 1, far) || addressBeside(i, -1, far);
      if (r == Reading::kNone || (r == Reading::kPart && !beside)) continue;
      doc.setCode(lines[i], FIELD_ADDRESS);
      changed = true;
    }
  }
}

}  // namespace cfhost
