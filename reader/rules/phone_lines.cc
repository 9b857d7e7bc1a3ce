// Telephone lines labelled from the numbers in their text; a postcode
// beside its place is no number.
#include "reader/rules/address_countries.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/phone_numbers.h"
#include "reader/rules/phone_parts.h"

namespace cfhost {

namespace {

bool isLetterByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

bool isGapByte(char c) { return c == ' ' || c == '\t' || c == ',' || c == '-'; }

// The word of letters that starts at `from`, or "".
std::string_view wordAt(std::string_view line, size_t from) {
  size_t end = from;
  while (end < line.size() && isLetterByte(line[end])) ++end;
  return line.substr(from, end - from);
}

// A place name: a word of letters that is no telephone label ("Turku",
// "Singapore"; not "Tel", "Puh").
bool isPlaceWord(std::string_view word) {
  if (word.empty()) return false;
  bool label = false;
  labelType(foldLatin(word), &label);
  return !label;
}

}  // namespace

bool isPostcodeBesidePlace(std::string_view line, const FoundNumber& number) {
  if (!isPostcode(line.substr(number.start, number.length))) return false;
  // The place after it ("20288 Turku") or before it ("Singapore 048616").
  size_t after = number.start + number.length;
  while (after < line.size() && isGapByte(line[after])) ++after;
  if (isPlaceWord(wordAt(line, after))) return true;
  size_t before = number.start;
  while (before > 0 && isGapByte(line[before - 1])) --before;
  size_t start = before;
  while (start > 0 && isLetterByte(line[start - 1])) --start;
  return before < number.start && isPlaceWord(line.substr(start, before - start));
}

std::vector<FoundNumber> numbersWithoutPostcodes(std::string_view line, std::string_view region) {
  std::vector<FoundNumber> out;
  for (FoundNumber& n : findNumbers(line, region)) {
    if (!isPostcodeBesidePlace(line, n)) out.push_back(std::move(n));
  }
  return out;
}

void labelPhoneLines(HostDocument& doc, CodePage& page, std::string_view region,
                     const std::vector<bool>& given) {
  std::vector<LayoutNode*> lines = doc.lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if ((i < given.size() && given[i]) || doc.code(lines[i]) != FIELD_UNASSIGNED) continue;
    const std::string& text = doc.utf8Text(lines[i], page);
    const std::string folded = foldLatin(text);
    if (folded.find("www") != std::string::npos || folded.find("http") != std::string::npos) {
      continue;
    }
    if (!numbersWithoutPostcodes(text, region).empty()) doc.setCode(lines[i], FIELD_TEL);
  }
}

}  // namespace cfhost
