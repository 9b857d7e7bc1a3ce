// The first labelling. Words are the tokens the library itself would read
// from the line, so a rule here sees what the finders see.
#include "reader/rules/prelabel.h"

#include <re2/re2.h>

#include <algorithm>
#include <optional>

#include "cardfields/cardfields.h"
#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"
#include "reader/host/line_tokens.h"
#include "reader/rules/host_words.h"

namespace cfhost {

namespace {

// The name lists the name confirmation also asks.
bool isNameWord(const char* word) {
  static const int kGeneral[] = {
      LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, LEXORIN_GENERAL_EAST_ASIAN_NAMES,
      LEXORIN_GENERAL_SOUTH_ASIAN_NAMES,   LEXORIN_GENERAL_INDONESIAN_NAMES,
      LEXORIN_GENERAL_ENGLISH_SURNAMES,    LEXORIN_GENERAL_AFRICAN_NAMES,
      LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES, LEXORIN_GENERAL_TURKIC_NAMES};
  static const int kWestern[] = {
      LEXORIN_WESTERN_FRENCH_NAMES, LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES,
      LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES, LEXORIN_WESTERN_GERMAN_NAMES};
  for (int list : kGeneral) {
    if (WordSearchID(word, list) != 0) return true;
  }
  for (int list : kWestern) {
    if (WordSearchEupID(word, list) != 0) return true;
  }
  return false;
}

bool isPlaceWord(const char* word) {
  return WordSearchID(word, LEXORIN_GENERAL_PLACE_WORDS) != 0;
}

bool isCompanyWord(const char* word) {
  return WordSearchID(word, LEXORIN_GENERAL_COMPANY_DESIGNATORS) != 0 ||
         WordSearchID(word, LEXORIN_GENERAL_COMPANY_KEYWORDS) != 0;
}

bool isUpper(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
         c == 0x8A || c == 0x8C || c == 0x8D || c == 0x8E || c == 0x8F ||
         c == 0xA3 || c == 0xA5 || c == 0xAA || c == 0xAF;
}

bool isLetterByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 ||
         c == 0x8A || c == 0x8C || c == 0x8D || c == 0x8E || c == 0x8F ||
         c == 0x9A || c == 0x9C || c == 0x9D || c == 0x9E || c == 0x9F ||
         c == 0xA3 || c == 0xA5 || c == 0xAA || c == 0xAF || c == 0xB3 ||
         c == 0xB9 || c == 0xBA || c == 0xBF;
}

// A capital, then letters and apostrophes.
bool nameShaped(const std::string& w) {
  if (w.empty() || !isUpper(static_cast<unsigned char>(w[0]))) return false;
  return std::all_of(w.begin() + 1, w.end(), [](char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    return isLetterByte(c) || c == '\'';
  });
}

// A house number: digits, optionally with one letter ("12a").
bool isHouseNumber(const std::string& w) {
  if (w.empty() || w.size() > 6 || !(w[0] >= '0' && w[0] <= '9')) return false;
  size_t i = 0;
  while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i;
  return i == w.size() ||
         (i + 1 == w.size() && isLetterByte(static_cast<unsigned char>(w[i])));
}

// `table` is sorted.
bool contains(const std::vector<std::string>& table, const std::string& w) {
  return std::binary_search(table.begin(), table.end(), w);
}

// The words of `list` that the page can hold, in its bytes, lower case.
std::vector<std::string> convert(CodePage& page, words::WordList list) {
  std::vector<std::string> out;
  for (std::string_view word : list) {
    std::vector<std::string> lost;
    std::string w = page.fromUtf8(std::string(word), &lost);
    if (lost.empty()) out.push_back(lowerBytes(w));  // words the page can hold
  }
  return out;
}

std::vector<std::string> sorted(std::vector<std::string> words) {
  std::sort(words.begin(), words.end());
  return words;
}

using Readings = std::optional<std::vector<std::string>>;

// What WordReadings::any answers, with the word's readings made at most
// once into `cache` for the line's further questions.
template <typename Known>
bool anyReading(const WordReadings& readings, const std::string& word, Readings& cache,
                Known known) {
  if (known(word)) return true;
  if (!cache) cache = readings.of(word);
  return std::any_of(cache->begin() + 1, cache->end(), known);
}

}  // namespace

// The words of one line as the library reads them, and what the rules
// learn of each word, made once when a rule first asks.
struct Prelabeler::LineWords {
  std::vector<std::string> words, lowered;
  std::vector<Readings> readings, loweredReadings;
  std::vector<WordFacts*> facts;  // entries of the labeller's facts_

  // Empty, for the next line, keeping the room made.
  void clear() {
    words.clear();
    lowered.clear();
    readings.clear();
    loweredReadings.clear();
    facts.clear();
  }
  void reserve(size_t n) {
    words.reserve(n);
    lowered.reserve(n);
    readings.reserve(n);
    loweredReadings.reserve(n);
    facts.reserve(n);
  }
  void add(std::string word, WordFacts& known) {
    lowered.push_back(lowerBytes(word));
    words.push_back(std::move(word));
    readings.emplace_back();
    loweredReadings.emplace_back();
    facts.push_back(&known);
  }
  const std::vector<std::string>& readingsOf(const WordReadings& r, size_t i) {
    if (!readings[i]) readings[i] = r.of(words[i]);
    return *readings[i];
  }
};

std::string lowerBytes(const std::string& bytes) {
  std::string s = bytes;
  for (char& ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
      c += 0x20;
    } else if (c >= 0x8A && c <= 0x8F) {
      c += 0x10;
    } else if (c == 0xA3) {
      c = 0xB3;
    } else if (c == 0xA5) {
      c = 0xB9;
    } else if (c == 0xAA) {
      c = 0xBA;
    } else if (c == 0xAF) {
      c = 0xBF;
    }
    ch = static_cast<char>(c);
  }
  return s;
}

Prelabeler::Prelabeler(CodePage& page)
    : readings_(page),
      titleWords_(sorted(convert(page, words::kTitleWords))),
      streetWords_(sorted(convert(page, words::kStreetWords))),
      streetSuffixes_(convert(page, words::kStreetEndings)) {}

bool Prelabeler::isTitle(LineWords& line) const {
  if (line.lowered.size() > 6) return false;
  for (const std::string& w : line.lowered) {
    if (std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
  }
  for (size_t i = 0; i < line.lowered.size(); ++i) {
    if (isTitleWord(line, i)) return true;
  }
  return false;
}

bool Prelabeler::isTitleWord(LineWords& line, size_t i) const {
  int8_t& title = line.facts[i]->title;
  if (title < 0) {
    title = anyReading(readings_, line.lowered[i], line.loweredReadings[i],
                       [&](const std::string& w) { return contains(titleWords_, lowerBytes(w)); });
  }
  return title != 0;
}

bool Prelabeler::isAddress(const std::string& raw, LineWords& line) const {
  const std::vector<std::string>& words = line.words;
  for (size_t i = 0; i < line.lowered.size(); ++i) {
    const std::string& w = line.lowered[i];
    int8_t& street = line.facts[i]->street;
    if (street < 0) {
      street = anyReading(readings_, w, line.loweredReadings[i], [&](const std::string& r) {
        return contains(streetWords_, lowerBytes(r));
      });
    }
    if (street != 0) return true;
    for (const std::string& suffix : streetSuffixes_) {
      if (w.size() >= suffix.size() + 3 &&
          w.compare(w.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return true;
      }
    }
  }
  int digits = 0;
  for (char c : raw) digits += (c >= '0' && c <= '9');
  bool letterWord = false, place = false, allPlaces = !words.empty(), number = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    int8_t& known = line.facts[i]->place;
    if (known < 0) {
      // A word without capitals (a number) has the readings of its lowered form.
      Readings& cache = w == line.lowered[i] ? line.loweredReadings[i] : line.readings[i];
      known = anyReading(readings_, w, cache,
                         [](const std::string& r) { return isPlaceWord(r.c_str()); });
    }
    const bool isPlace = known != 0;
    place = place || isPlace;
    allPlaces = allPlaces && isPlace;
    number = number || isHouseNumber(w);
    letterWord = letterWord || (w.size() > 1 && isLetterByte(static_cast<unsigned char>(w[0])));
  }
  // Postcodes: 5 digits (with a ZIP+4 tail), 4 digits and two capitals, two
  // and three digits joined by a hyphen, three and two digits, and the
  // British outward and inward codes. A line with more digits than a
  // postcode and a house number holds a telephone number instead.
  static const RE2 kPostcode(
      R"((^|[^0-9A-Za-z])([0-9]{5}(-[0-9]{4})?|[0-9]{4} ?[A-Z]{2}|[0-9]{2}-[0-9]{3}|[0-9]{3} [0-9]{2}|[A-Z]{1,2}[0-9][A-Z0-9]? ?[0-9][A-Z]{2})($|[^0-9A-Za-z]))",
      RE2::Latin1);
  const bool postcode = digits <= 9 && RE2::PartialMatch(raw, kPostcode);
  if (postcode && letterWord) return true;
  if (place && (number || postcode)) return true;
  return allPlaces && words.size() <= 3;
}

// The word as read, or the first reading of it shaped like a name word
// ("Wi1liam" as "William"): none (0), an initial (1), a longer word (2).
int Prelabeler::nameShape(LineWords& line, size_t i) const {
  const std::vector<std::string>& readings = line.readingsOf(readings_, i);
  const auto shaped = std::find_if(readings.begin(), readings.end(), nameShaped);
  if (shaped == readings.end()) return 0;
  return shaped->size() == 1 ? 1 : 2;
}

// Whether the word's name-shaped reading, or a reading of that, is a name
// word of the lists.
bool Prelabeler::readsAsName(LineWords& line, size_t i) const {
  const std::vector<std::string>& readings = line.readingsOf(readings_, i);
  const auto shaped = std::find_if(readings.begin(), readings.end(), nameShaped);
  const auto isName = [](const std::string& r) { return isNameWord(r.c_str()); };
  // The readings of the word as read are at hand; another shape's are made.
  return shaped == readings.begin() ? std::any_of(readings.begin(), readings.end(), isName)
                                    : readings_.any(*shaped, isName);
}

bool Prelabeler::isName(LineWords& line) const {
  const std::vector<std::string>& words = line.words;
  if (words.size() < 2 || words.size() > 3) return false;
  bool nameWord = false;
  int initials = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    WordFacts& known = *line.facts[i];
    if (known.shape < 0) known.shape = static_cast<int8_t>(nameShape(line, i));
    if (known.shape == 0) return false;
    if (known.shape == 1) ++initials;
    if (known.company < 0) {
      known.company = anyReading(readings_, words[i], line.readings[i], [](const std::string& r) {
        return isCompanyWord(r.c_str());
      });
    }
    if (known.company != 0 || isTitleWord(line, i)) return false;
    if (known.shape == 2 && known.name < 0) known.name = readsAsName(line, i);
    nameWord = nameWord || (known.shape == 2 && known.name != 0);
  }
  return nameWord && initials <= 1;
}

uint16_t Prelabeler::classify(const std::string& bytes) const {
  std::vector<LayoutNode> chars;
  LineWords words;
  return classify(bytes, chars, words);
}

uint16_t Prelabeler::classify(const std::string& bytes, std::vector<LayoutNode>& chars,
                              LineWords& words) const {
  if (bytes.find('@') != std::string::npos) return FIELD_UNASSIGNED;
  const std::string lower = lowerBytes(bytes);
  if (lower.find("www") != std::string::npos ||
      lower.find("http") != std::string::npos) {
    return FIELD_UNASSIGNED;
  }
  // Read the words the way the library reads them.
  LayoutNode line{};
  chars.assign(bytes.size(), LayoutNode{});  // zeroed
  for (size_t i = 0; i < bytes.size(); ++i) {
    chars[i].code = static_cast<unsigned char>(bytes[i]);
    chars[i].recognised = 1;
    chars[i].next = i + 1 < bytes.size() ? &chars[i + 1] : nullptr;
  }
  line.firstChild = bytes.empty() ? nullptr : &chars[0];
  HostLineText read;
  if (!read.read(&line)) return FIELD_UNASSIGNED;
  // A bound on the words kept: past it the labeller starts afresh.
  constexpr size_t kMaxKnownWords = 1 << 14;
  if (facts_.size() > kMaxKnownWords) facts_.clear();
  words.clear();
  words.reserve(read.tokens.tokenCount > 0 ? static_cast<size_t>(read.tokens.tokenCount) : 0);
  for (int i = 0; i < read.tokens.tokenCount; ++i) {
    std::string word(read.tokens.token[i]);
    WordFacts& known = facts_[word];
    words.add(std::move(word), known);
  }
  if (isTitle(words)) return FIELD_TITLE;
  if (isAddress(read.copy, words)) return FIELD_ADDRESS;
  if (isName(words)) return FIELD_NAME;
  return FIELD_UNASSIGNED;
}

void Prelabeler::label(HostDocument& doc, const std::vector<bool>& given) const {
  std::vector<LayoutNode*> lines = doc.lines();
  std::vector<LayoutNode> chars;
  LineWords words;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i < given.size() && given[i]) continue;
    if (doc.code(lines[i]) != FIELD_UNASSIGNED) continue;
    doc.setCode(lines[i], classify(HostDocument::text(lines[i]), chars, words));
  }
}

}  // namespace cfhost
