// The one word cut the rules share: runs between separators of one or more
// bytes, empty runs dropped, views into the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/rules/line_words.h"

namespace {

using cfhost::blankWords;
using cfhost::splitWords;

// Blanks, and the two bytes of U+00B7 as one separator.
size_t blankOrDotAt(std::string_view s, size_t i) {
  if (s[i] == ' ') return 1;
  return s.compare(i, 2, "\xC2\xB7") == 0 ? 2 : 0;
}

TEST(LineWords, CutsAtSeparatorsAndDropsEmptyRuns) {
  const struct {
    std::string text;
    std::vector<std::string_view> words;
  } cases[] = {
      {"", {}},
      {" \t ", {}},
      {"one", {"one"}},
      {"  Jane \t Doe  ", {"Jane", "Doe"}},
      {"a\tb c", {"a", "b", "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(blankWords(c.text), c.words) << "'" << c.text << "'";
}

TEST(LineWords, SpacedWordsKeepTabsInside) {
  EXPECT_EQ(cfhost::spacedWords(" Den\tHaag  2511 "),
            (std::vector<std::string_view>{"Den\tHaag", "2511"}));
}

TEST(LineWords, SeparatorsOfSeveralBytesAreSkippedWhole) {
  const struct {
    std::string text;
    std::vector<std::string_view> words;
  } cases[] = {
      {"Sales\xC2\xB7" "Berlin", {"Sales", "Berlin"}},
      {"\xC2\xB7\xC2\xB7x\xC2\xB7", {"x"}},
      {"a \xC2\xB7 b", {"a", "b"}},
      {"caf\xC3\xA9 \xC2", {"caf\xC3\xA9", "\xC2"}},  // a cut-off separator is a word
  };
  for (const auto& c : cases) EXPECT_EQ(splitWords(c.text, blankOrDotAt), c.words);
}

TEST(LineWords, WordsPointIntoTheText) {
  const std::string text = "ab cd";
  const std::vector<std::string_view> w = blankWords(text);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[1].data(), text.data() + 3);
}

}  // namespace
