// A line's full reading made from its raw text against LineText::read on
// the same line: the raw text, the tokens with their lengths and their
// starts in the line, the token record's counters, and the answer, on lines
// of 0 to 260 characters of punctuation the cleaning acts on, letters,
// digits, bytes above 127 and NUL bytes, with characters not recognised;
// the at-sign test against a search of the raw text; and the raw-text walk
// that notes where its signs first stand against rawLineText and plain
// searches of its text.
#include "internet/line_reading.h"

#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>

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
    cftest::LineDraft draft;
    draft.text = randomLine(rng);
    for (size_t k = 0; k < draft.text.size(); ++k) {
      if (rng.chance(3)) draft.unrecognised.push_back(static_cast<int>(k));
    }
    const LayoutNode* line = card.line(draft);
    LineText read;
    memset(&read, 0x5A, sizeof read);
    const bool expected = read.read(line);
    char raw[kTextBufferSize];
    const int length = rawLineText(line, raw);
    EXPECT_EQ(rawTextHoldsAtSign(line), strchr(raw, '@') != nullptr);
    LineText made;
    memset(&made, 0x5A, sizeof made);
    SCOPED_TRACE(::testing::PrintToString(draft.text));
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
    cftest::LineDraft draft;
    draft.text = c.text;
    draft.unrecognised = c.unrecognised;
    EXPECT_EQ(rawTextHoldsAtSign(card.line(draft)), c.holds);
  }
}

// The index of the first byte of `set` in `text`, or -1.
int firstOf(const char* text, const char* set) {
  const char* at = strpbrk(text, set);
  return at == nullptr ? -1 : static_cast<int>(at - text);
}

TEST(RawTextWalk, EqualsTheRawTextAndItsFirstSigns) {
  // Lines of every length around the walk's runs of eight and around the
  // limit, over the signs it stops at, their neighbours in the code page
  // (a capital H, "w" less 0x20 is "W", "." plus 0x80), NUL bytes and
  // characters not recognised (which read as blanks, whatever their code).
  const char kSigns[] = "hwW.Hx \xAE\xE8\xF7\xC8\xD7";
  cftest::Rng rng(20261223);
  cftest::CardStorage storage;
  std::vector<int> lengths;
  for (int n = 0; n <= 34; ++n) lengths.push_back(n);
  for (int n = 240; n <= 264; ++n) lengths.push_back(n);
  for (int round = 0; round < 40; ++round) {
    for (const int n : lengths) {
      cftest::Card card(storage);
      cftest::LineDraft draft;
      for (int k = 0; k < n; ++k) {
        draft.text += kSigns[rng.below(sizeof kSigns - 1)];
        if (rng.chance(5)) draft.unrecognised.push_back(k);
      }
      if (n > 0 && rng.chance(30)) draft.text[rng.below(n)] = '\0';
      // Now and then the only sign of its kind at the last place the text
      // holds, or one place past it.
      if (n > 0 && rng.chance(20)) {
        std::replace(draft.text.begin(), draft.text.end(), 'h', 'x');
        draft.text[std::min(n, 255 + static_cast<int>(rng.below(2))) - 1] = 'h';
      }
      const LayoutNode* line = card.line(draft);
      char expected[kTextBufferSize];
      const int length = rawLineText(line, expected);
      char raw[kTextBufferSize];
      memset(raw, 0x5A, sizeof raw);
      RawTextSigns signs;
      SCOPED_TRACE(::testing::PrintToString(draft.text));
      ASSERT_EQ(readRawText(line, raw, signs), length);
      ASSERT_EQ(memcmp(raw, expected, static_cast<size_t>(length) + 1), 0);
      EXPECT_EQ(signs.firstH, firstOf(expected, "h"));
      EXPECT_EQ(signs.firstW, firstOf(expected, "wW"));
      EXPECT_EQ(signs.firstDot, firstOf(expected, "."));
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace cardfields
