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
#include "reader/rules/line_words.h"
#include "reader/rules/phone_parts.h"

namespace cfhost {

namespace {

// How a line reads to the address parts: as the place of an address (a
// postcode for the region with a region or the country named), as a part
// of one (a box, an extended part alone, a postcode, a region, a numbered
// street with its place), or not at all.
enum class Reading { kNone, kPart, kPlace };

// The digits of a line.
size_t digitsOf(std::string_view text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// Whether `word` is a word of three letters or more, a full stop or comma
// after it aside ("Meir", "Leopoldstr.", "São").
bool isLetterWord(std::string_view word) {
  while (!word.empty() && (word.back() == '.' || word.back() == ',')) word.remove_suffix(1);
  size_t letters = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
      ++letters;
    } else if (c >= 0xC0) {
      ++letters;  // the lead byte of an accented letter
    } else if (c < 0x80 && c != '-' && c != '\'') {
      return false;
    }
  }
  return letters >= 3;
}

// A postcode of the card's country first on the line and a place of one to
// three capitalised words after it, nothing else ("2800 Mechelen", "B-8000
// Brugge", "0870 Oslo"): the place line of an address, whatever lines stand
// beside it.
bool isPostcodePlace(const std::string& utf8, const PostalAddress& a, std::string_view region) {
  if (a.postcode.empty() || a.countryCode != region || a.locality.empty() ||
      !a.street.empty() || !a.extended.empty() || !a.poBox.empty()) {
    return false;
  }
  const std::string text = withoutIcons(utf8);
  const size_t at = text.find(a.postcode);
  if (at == std::string::npos || text.find_first_of("0123456789") < at ||
      digitsOf(text) != digitsOf(a.postcode)) {
    return false;
  }
  const std::vector<std::string_view> words = spacedWords(a.locality);
  for (std::string_view w : words) {
    const unsigned char first = static_cast<unsigned char>(w[0]);
    if (!((first >= 'A' && first <= 'Z') || first >= 0xC0 || w.size() <= 3)) {
      return false;  // "Den Haag", "Lille Cedex", "København K"; not "bus 3"
    }
  }
  bool label = false;
  labelType(a.locality, &label);
  return words.size() >= 1 && words.size() <= 3 && !label && isLetterWord(a.locality.substr(0, a.locality.find(' ')));
}

// A street and its house number alone ("Meir 186", "Am Markt 166", "Paseo
// de Gracia, 123", "Leopoldstr. 49"): a word of letters that is no
// telephone label, and a number of at most five digits first or last.
bool isNumberedStreet(const PostalAddress& a) {
  if (a.street.empty() || !a.postcode.empty() || digitsOf(a.street) > 5) return false;
  const std::vector<std::string_view> words = spacedWords(a.street);
  if (words.size() < 2) return false;
  // No house number starts with a zero ("Logistik 0G" is a misread "OG").
  auto number = [](std::string_view w) { return !w.empty() && isAsciiDigit(w[0]) && w[0] != '0'; };
  bool label = false;
  labelType(a.street.substr(0, a.street.find_first_of("0123456789")), &label);
  return !label && (number(words.front()) || number(words.back())) &&
         std::any_of(words.begin(), words.end(), isLetterWord);
}

// A web address the recognizer cut at a blank: a common ending after a
// full stop and a blank at the line's end or before a path, or any ending
// before a path ("linkedin. com/in/jane", "acme. de").
bool isCutWebAddress(const std::string& folded) {
  for (std::string_view e : words::kWebEndings) {
    for (size_t at = folded.find(e); at != std::string::npos; at = folded.find(e, at + 1)) {
      const size_t end = at + e.size();
      const bool afterStop = at >= 2 && folded.compare(at - 2, 2, ". ") == 0;
      const bool beforePath = at >= 1 && (folded[at - 1] == '.' || folded[at - 1] == ' ') &&
                              end < folded.size() && folded[end] == '/';
      const bool wordEnd = end == folded.size() || folded[end] == '/';  // not "Av. de la Paz"
      if ((afterStop && wordEnd) || beforePath) return true;
    }
  }
  return false;
}

Reading readLine(const std::string& utf8, std::string_view region) {
  if (utf8.empty() || isOtherFieldLine(utf8) || isCutWebAddress(foldLatin(utf8))) {
    return Reading::kNone;
  }
  const PostalAddress a = splitAddress({utf8}, AddressContext{"", region});
  // A telephone number the recognizer cut ("M 472 44 4421"): a label and
  // more digits than a postcode and a house number.
  bool label = false;
  labelType(utf8.substr(0, utf8.find_first_of("0123456789")), &label);
  if (label && a.poBox.empty() && digitsOf(utf8) >= 7) return Reading::kNone;
  const bool named = a.countryCode == region && !region.empty() &&
                     foldLatin(utf8).find(foldLatin(a.country)) != std::string::npos;
  if (!a.postcode.empty() && (!a.region.empty() || named)) return Reading::kPlace;
  if (isPostcodePlace(utf8, a, region)) return Reading::kPlace;
  // "226 Queen's Road Central, Hong Kong": a numbered street and its
  // country.
  const bool country = isCountryLine(utf8) ||
                       (hasAsciiDigit(a.street) && a.countryCode != region && !a.country.empty() &&
                        foldLatin(utf8).find(foldLatin(a.country)) != std::string::npos);
  const bool part = !a.poBox.empty() || !a.postcode.empty() || !a.region.empty() ||
                    (!a.extended.empty() && a.street.empty()) ||
                    (hasAsciiDigit(a.street) && (!a.locality.empty() || named)) || country ||
                    isNumberedStreet(a);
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
      run.push_back(doc.utf8Text(lines[end], page));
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

// The nearest line above (`step` -1) or below (1) line `i` in its column:
// one whose span overlaps line i's and whose edge stands within one and a
// half line heights of it; scraps of one or two characters (an icon read
// alone) aside. -1 when there is none, or the lines have no boxes.
int columnNeighbour(HostDocument& doc, const std::vector<LayoutNode*>& lines, CodePage& page,
                    size_t i, int step) {
  const LayoutNode& a = *lines[i];
  const int height = a.bottom - a.top;
  if (height <= 0) return -1;
  int best = -1, bestGap = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    const LayoutNode& b = *lines[k];
    if (k == i || b.bottom - b.top <= 0 || std::min(a.right, b.right) <= std::max(a.left, b.left)) {
      continue;
    }
    const int gap = step > 0 ? b.top - a.bottom : a.top - b.bottom;
    if (gap < -height / 2 || gap > height * 3 / 2) continue;
    if (trimBlanks(doc.utf8Text(lines[k], page)).size() <= 2) continue;
    if (best < 0 || gap < bestGap) {
      best = static_cast<int>(k);
      bestGap = gap;
    }
  }
  return best;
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
           (code == FIELD_UNASSIGNED && isOtherFieldLine(doc.utf8Text(lines[k], page)));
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
      if (i < given.size() && given[i]) continue;
      const std::string text = doc.utf8Text(lines[i], page);
      // An e-mail line whose only "@" is an icon before it ("@ Paseo de
      // Gracia, 123") is read as any other line.
      const bool icon = doc.code(lines[i]) == FIELD_EMAIL &&
                        withoutIcons(text).find('@') == std::string::npos;
      if (doc.code(lines[i]) != FIELD_UNASSIGNED && !icon) continue;
      const Reading r = readLine(text, region);
      const auto digits = std::count_if(text.begin(), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
      const bool far = (digits > 0 && digits < 8) || isCountryLine(text);
      // Beside an address line in the card's order, or in its column.
      auto columnAddress = [&](int step) {
        const int k = columnNeighbour(doc, lines, page, i, step);
        return k >= 0 && doc.code(lines[k]) == FIELD_ADDRESS;
      };
      const bool beside = addressBeside(i, 1, far) || addressBeside(i, -1, far) ||
                          columnAddress(1) || columnAddress(-1);
      if (r == Reading::kNone || (r == Reading::kPart && !beside)) continue;
      doc.setCode(lines[i], FIELD_ADDRESS);
      changed = true;
    }
  }
}

}  // namespace cfhost
