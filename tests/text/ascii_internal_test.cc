// The case rule of every word comparison: A to Z fold to a to z and nothing
// else does. The cases sit on the edges a locale's or a code page's case
// folding would cross: the bytes beside A to Z, and capitals above 127.
#include "text/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cardfields::beginsWithLetters;
using cardfields::equalsIgnoringAsciiCase;
using cardfields::foldForLetter;
using cardfields::lowerAsciiCopy;
using cardfields::lowerAsciiText;

TEST(Ascii, LowersOnlyAToZ) {
  std::string text = "AZaz@[`{\xC9\xDD\xD7\x8A";
  lowerAsciiText(text.data());
  EXPECT_EQ(text, "azaz@[`{\xC9\xDD\xD7\x8A");

  char word[] = "ABCD";
  lowerAsciiCopy(word, 2, word);  // in place, cut after two bytes
  EXPECT_EQ(std::string(word), "ab");
}

TEST(Ascii, ComparesWordsIgnoringOnlyAsciiCase) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"WwW", "www", true},       {"", "", true},
      {"ww", "www", false},       {"www", "ww", false},
      {"\xC9TE", "\xC9te", true},  // bytes above 127 match exactly...
      {"\xC9TE", "\xE9te", false},  // ...and have no case
      {"@", "`", false},          {"[", "{", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(equalsIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " " << c.b;
    EXPECT_EQ(equalsIgnoringAsciiCase(c.b, c.a), c.equal) << c.b << " " << c.a;
  }
}

// The letter test's bit trick holds for every byte: only the letter and its
// capital read as the letter, and no byte above 127 does.
TEST(Ascii, LetterTestsReadEitherCaseOfTheLetterOnly) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      EXPECT_EQ(foldForLetter(c) == letter, c == letter || c == letter - 32)
          << letter << " " << b;
    }
  }
  struct Case {
    const char* text;
    const char* letters;
    bool begins;
  } cases[] = {
      {"WEBsite.de", "website", true}, {"web", "website", false},
      {"", "w", false},                {"x", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(beginsWithLetters(c.text, c.letters), c.begins)
        << c.text << " " << c.letters;
  }
}

}  // namespace
