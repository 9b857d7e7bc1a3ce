// The readings of a word through the recognizer's confusions: which
// spellings a misread word is tried as, in which code pages, and where the
// readings stop (short words, more than two confusions).
#include "reader/rules/word_readings.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(WordReadings, UndoesTheRecognizersConfusions) {
  struct Case {
    int codePage;
    const char* read;   // UTF-8
    const char* meant;  // UTF-8
    bool found;
  } cases[] = {
      {1250, "Inzynier", "Inżynier", true},    // ż read as z
      {1250, "Wroctaw", "Wrocław", true},      // ł read as t
      {1250, "KOZtOWSKA", "KOZłOWSKA", true},
      {1254, "satis", "satış", true},          // ş and ı, two in one word
      {1254, "Ozkan", "Özkan", false},         // Ö and O are not in the table
      {1252, "Wi1liam", "William", true},      // 1 for l
      {1252, "HeIga", "Helga", true},          // I for l
      {1252, "GrnbH", "GmbH", true},           // rn for m
      {1252, "Ernma", "Emma", true},
      {1252, "0.0.", "o.o.", true},            // zeros for the letter o
      {1252, "J0HNSON", "JOHNSON", true},
      {1252, "Wroctaw", "Wrocław", false},     // the page has no ł
      {1252, "Wi11iarn", "William", false},    // three confusions
      {1252, "Te1", "Tel", false},             // too short to be read again
  };
  for (const Case& c : cases) {
    cfhost::CodePage page(c.codePage);
    const cfhost::WordReadings readings(page);
    const std::string read = page.fromUtf8(c.read, nullptr);
    const std::vector<std::string> all = readings.of(read);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), read) << c.read;
    const bool found =
        std::find(all.begin(), all.end(), page.fromUtf8(c.meant, nullptr)) != all.end();
    EXPECT_EQ(found, c.found) << c.read << " as " << c.meant << " (code page " << c.codePage
                              << ")";
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size())
        << c.read << ": a spelling twice";
  }
}

TEST(WordReadings, AsksTheWordAsReadFirstAndStopsAtTheFirstMatch) {
  cfhost::CodePage page(1252);
  const cfhost::WordReadings readings(page);
  std::vector<std::string> asked;
  auto known = [&](const std::string& w) {
    asked.push_back(w);
    return w == "William";
  };
  EXPECT_TRUE(readings.any("William", known));
  EXPECT_EQ(asked, std::vector<std::string>{"William"});
  asked.clear();
  EXPECT_TRUE(readings.any("Wi1liam", known));
  EXPECT_EQ(asked.front(), "Wi1liam");
  EXPECT_EQ(asked.back(), "William");
  EXPECT_FALSE(readings.any("Wi11iarn", known));
}

}  // namespace
