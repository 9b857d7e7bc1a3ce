// The host's word tables as the build compiles them in from their files:
// every entry kept in file order and in UTF-8, comments and blank lines left
// out, entries of several words kept whole.
#include <gtest/gtest.h>

#include "reader/rules/host_words.h"

namespace {

using cfhost::words::WordList;

TEST(HostWords, TablesHoldTheFilesEntriesWithoutCommentsOrBlanks) {
  const std::pair<const char*, WordList> tables[] = {
      {"title", cfhost::words::kTitleWords},       {"street", cfhost::words::kStreetWords},
      {"endings", cfhost::words::kStreetEndings},  {"particles", cfhost::words::kNameParticles},
      {"prefixes", cfhost::words::kNamePrefixWords}, {"countries", cfhost::words::kCountryNamesCoded},
      {"web", cfhost::words::kWebEndings},
  };
  for (const auto& [name, table] : tables) {
    ASSERT_FALSE(table.empty()) << name;
    for (std::string_view entry : table) {
      EXPECT_FALSE(entry.empty()) << name;
      EXPECT_NE(entry.front(), '#') << name << ": " << entry;
      EXPECT_NE(entry.front(), ' ') << name << ": " << entry;
      EXPECT_NE(entry.back(), ' ') << name << ": " << entry;
    }
  }
  EXPECT_EQ(cfhost::words::kTitleWords.front(), "manager");  // file order
  EXPECT_TRUE(cfhost::words::holds(cfhost::words::kTitleWords, "geschäftsführer"));
  EXPECT_TRUE(cfhost::words::holds(cfhost::words::kCountryNamesCoded, "NL the netherlands"));
  EXPECT_FALSE(cfhost::words::holds(cfhost::words::kTitleWords, "Manager"));
}

}  // namespace
