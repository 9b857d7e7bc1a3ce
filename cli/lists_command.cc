// The lists command.
#include "cli/lists_command.h"

#include <stdint.h>

#include "cardfields/lexorin.h"

namespace cfhost {

namespace {

struct Meaning {
  int operation;  // 0 general, 1 Western, 2 East, 3 Turkish
  int list;
  const char* meaning;
};

constexpr Meaning kMeanings[] = {
    {0, 1, "company designator or keyword"},
    {0, 78, "company designator or keyword"},
    {0, 2, "word that ends a company name"},
    {0, 6, "place word"},
    {0, 12, "name word; acceptable short e-mail local part"},
    {0, 13, "name word"}, {0, 14, "name word"}, {0, 32, "name word"},
    {0, 33, "name word"}, {0, 60, "name word"}, {0, 83, "name word"},
    {0, 84, "name word"},
    {0, 95, "one-word company phrase; mail domain label"},
    {0, 96, "two-word company phrase"},
    {0, 97, "three-word company phrase"},
    {1, 1, "French or Belgian company form"},
    {1, 16, "German company form"},
    {1, 31, "Dutch company form"},
    {1, 51, "Spanish company form"},
    {1, 63, "Italian company form"},
    {1, 70, "AS-family company form"},
    {1, 14, "name word"}, {1, 33, "name word"}, {1, 48, "name word"},
    {1, 74, "name word"},
    {2, 22, "Central- or East-European company form"},
    {2, 7, "Central- or East-European company form"},
    {3, 7, "Turkish company form"},
    {3, 12, "Turkish one-word company phrase"},
    {3, 13, "Turkish two-word company phrase"},
};

using Lookup = int32_t (*)(const char*, int32_t);

}  // namespace

std::vector<ListHit> findLists(const std::string& word) {
  static const Lookup kOps[] = {WordSearchID, WordSearchEupID, WordSearchEstEupID,
                                WordSearchTurkyID};
  static const char* const kNames[] = {"WordSearchID", "WordSearchEupID",
                                       "WordSearchEstEupID", "WordSearchTurkyID"};
  std::vector<ListHit> hits;
  for (int op = 0; op < 4; ++op) {
    for (int list = 0; list < 256; ++list) {
      if (kOps[op](word.c_str(), list) == 0) continue;
      ListHit hit{kNames[op], list, ""};
      for (const Meaning& m : kMeanings) {
        if (m.operation == op && m.list == list) hit.meaning = m.meaning;
      }
      hits.push_back(hit);
    }
  }
  return hits;
}

}  // namespace cfhost
