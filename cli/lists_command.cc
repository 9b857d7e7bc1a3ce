// The lists command.
#include "cli/lists_command.h"

#include <stdint.h>

#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"

namespace cfhost {

namespace {

// Finds the word lists that hold a word by asking four library lookups about list numbers 0 to
// 255, and pairs each hit with what it means to the finders. The table is keyed by operation and
// list number together, and the operation number is also the index into the two parallel arrays in
// findLists, so the arrays' order and the table's first column must change together. A list that
// answers but has no row is still reported, with an empty meaning.
struct Meaning {
  int operation;  // 0 general, 1 Western, 2 East, 3 Turkish
  int list;
  const char* meaning;
};

constexpr Meaning kMeanings[] = {
    {0, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "company designator or keyword"},
    {0, LEXORIN_GENERAL_COMPANY_KEYWORDS, "company designator or keyword"},
    {0, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "word that ends a company name"},
    {0, LEXORIN_GENERAL_PLACE_WORDS, "place word"},
    {0, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "name word; acceptable short e-mail local part"},
    {0, LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES, "name word"},
    {0, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "name word"},
    {0, LEXORIN_GENERAL_TURKIC_NAMES, "name word"},
    {0, LEXORIN_GENERAL_ENGLISH_SURNAMES, "name word"},
    {0, LEXORIN_GENERAL_SOUTH_ASIAN_NAMES, "name word"},
    {0, LEXORIN_GENERAL_INDONESIAN_NAMES, "name word"},
    {0, LEXORIN_GENERAL_AFRICAN_NAMES, "name word"},
    {0, LEXORIN_GENERAL_ONE_WORD_PHRASES, "one-word company phrase; mail domain label"},
    {0, LEXORIN_GENERAL_TWO_WORD_PHRASES, "two-word company phrase"},
    {0, LEXORIN_GENERAL_THREE_WORD_PHRASES, "three-word company phrase"},
    {1, LEXORIN_WESTERN_FRENCH_FORMS, "French or Belgian company form"},
    {1, LEXORIN_WESTERN_GERMAN_FORMS, "German company form"},
    {1, LEXORIN_WESTERN_DUTCH_FORMS, "Dutch company form"},
    {1, LEXORIN_WESTERN_SPANISH_FORMS, "Spanish company form"},
    {1, LEXORIN_WESTERN_ITALIAN_FORMS, "Italian company form"},
    {1, LEXORIN_WESTERN_AS_FORMS, "AS-family company form"},
    {1, LEXORIN_WESTERN_FRENCH_NAMES, "name word"},
    {1, LEXORIN_WESTERN_GERMAN_NAMES, "name word"},
    {1, LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES, "name word"},
    {1, LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES, "name word"},
    {2, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "Central- or East-European company form"},
    {2, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "Central- or East-European company form"},
    {3, LEXORIN_TURKISH_FORMS, "Turkish company form"},
    {3, LEXORIN_TURKISH_ONE_WORD_PHRASES, "Turkish one-word company phrase"},
    {3, LEXORIN_TURKISH_TWO_WORD_PHRASES, "Turkish two-word company phrase"},
};

using Lookup = int32_t (*)(const char*, int32_t);

}  // namespace

// Hits come out by operation, then by rising list number, as the loops run; a word that no list
// holds gives an empty vector, not an error.
std::vector<ListHit> findLists(const std::string& word) {
  static const Lookup kOps[] = {WordSearchID, WordSearchEupID, WordSearchEstEupID,
                                WordSearchTurkyID};
  static const char* const kNames[] = {"WordSearchID", "WordSearchEupID",
                                       "WordSearchEstEupID", "WordSearchTurkyID"};
  std::vector<ListHit> hits;
  for (int op = 0; op < 4; ++op) {
    for (int list = 0; list < 256; ++list) {
      // Any nonzero answer counts as a hit; the value itself is dropped.
      if (kOps[op](word.c_str(), list) == 0) continue;
      ListHit hit{kNames[op], list, ""};
      // Both numbers must match, because the operations number their lists independently: a hit
      // with op 3 is compared only with the rows that start with 3. The scan does not stop at a
      // match, so of two rows with the same pair the later one would win.
      for (const Meaning& m : kMeanings) {
        if (m.operation == op && m.list == list) hit.meaning = m.meaning;
      }
      hits.push_back(hit);
    }
  }
  return hits;
}

}  // namespace cfhost
