// A line's full reading made from its raw text against LineText::read on
// the same line: the raw text, the tokens with their lengths and their
// starts in the line, the token record's counters, and the answer, on lines
// of 0 to 260 characters of punctuation the cleaning acts on, letters,
// digits, bytes above 127 and NUL bytes, with characters not recognised;
// and the at-sign test against a search of the raw text.
#include "internet/line_reading.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "support/card.h"
#include "support/card_generator.h"

namespace cardfields {
namespace {

const char kAlphabet[] =
    "aZ9O' .,-/_:~\"&()[]{}\t\r\n@#w\xB0\xE9\xFF\xC0\x80";

std::string randomLine(cftest::Rng& rng) {
  const int lengths[] = {0, 1, 2, 3, 10, 30, 254, 255, 256, 260};
  const int n = rng.chance(30) ? static_cast<int>(rng.pick(lengths))
                               : static_cast<int>(rng.below(40));
  std::string text;
  for (int k = 0; k < n; ++k) {
    text += rng.chance(2) ? '\0' : kAlphabet[rng.below(sizeof kAlphabet - 1)];
  }
  return text;
}

TEST(LineReadingFromRawText, EqualsTheReadingOfTheLine) {
  cftest::Rng rng(20261222);
  cftest::CardStorage storage;
  for (int n = 0; n < 20000; ++n) {
    cftest::Card card(storage);
    cftest::LineSpec spec;
    spec.text = randomLine(rng);
    for (size_t k = 0; k < spec.text.size(); ++k) {
      if (rng.chance(3)) spec.unrecognised.push_back(static_cast<int>(k));
    }
    const LayoutNode* line = card.line(spec);
    LineText read;
    memset(&read, 0x5A, sizeof read);
    const bool expected = read.read(line);
    char raw[kTextBufferSize];
    const int length = rawLineText(line, raw);
    EXPECT_EQ(rawTextHoldsAtSign(line), strchr(raw, '@') != nullptr);
    LineText made;
    memset(&made, 0x5A, sizeof made);
    SCOPED_TRACE(::testing::PrintToString(spec.text));
    ASSERT_EQ(readFromRawText(raw, length, made), expected);
    EXPECT_EQ(memcmp(made.copy, read.copy, sizeof read.copy), 0);
    EXPECT_EQ(made.tokens.tokenCount, read.tokens.tokenCount);
    EXPECT_EQ(made.tokens.length, read.tokens.length);
    for (int i = 0; i < kMaxTokens; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(made.tokens.tokenStart[i], read.tokens.tokenStart[i]);
      EXPECT_EQ(made.tokens.tokenLength[i], read.tokens.tokenLength[i]);
      EXPECT_EQ(made.tokens.marks[i], read.tokens.marks[i]);
      if (i < read.count()) {
        ASSERT_STREQ(made.token(i), read.token(i));
      } else {
        EXPECT_EQ(made.tokens.token[i], nullptr);
      }
    }
    if (HasFailure()) return;
  }
}

TEST(LineReadingFromRawText, AtSignCountsOnlyWithinTheRawText) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> unrecognised;
    bool holds;
  } cases[] = {
      {"no characters", "", {}, false},
      {"one at sign", "@", {}, true},
      {"the 255th character", std::string(254, 'a') + "@", {}, true},
      {"the 256th character", std::string(255, 'a') + "@", {}, false},
      {"after a NUL byte", std::string("ab\0@", 4), {}, false},
      {"not recognised, a blank", "ab@cd", {2}, false},
      {"a NUL byte not recognised is a blank", std::string("a\0@", 3), {1},
       true},
      {"bytes one bit away", "\xC0`\x01\x80 ", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cftest::Card card;
    cftest::LineSpec spec;
    spec.text = c.text;
    spec.unrecognised = c.unrecognised;
    EXPECT_EQ(rawTextHoldsAtSign(card.line(spec)), c.holds);
  }
}

}  // namespace
}  // namespace cardfields
