// `cardfields lists WORD`: which lists of each word-list operation hold a
// word, with what a hit means to the finders.
#ifndef CARDFIELDS_CLI_LISTS_COMMAND_H_
#define CARDFIELDS_CLI_LISTS_COMMAND_H_

#include <string>
#include <vector>

namespace cfhost {

struct ListHit {
  std::string operation;  // "WordSearchID", ...
  int list = 0;
  std::string meaning;    // empty for a list the finders do not ask
};

// Asks lists 0 to 255 of the four operations for the code-page word.
std::vector<ListHit> findLists(const std::string& word);

}  // namespace cfhost

#endif  // CARDFIELDS_CLI_LISTS_COMMAND_H_
