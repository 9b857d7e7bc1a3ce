// Reading a line: raw text, cleaning, tokens with their positions in the
// line, the token record's reset, and the plain text of a line.
#include "text/line_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/card.h"

namespace {

using cardfields::cleanText;
using cardfields::extractLine;
using cardfields::initTokens;
using cardfields::LineText;
using cardfields::plainLineText;
using cardfields::tokenize;
using cftest::Card;
using cftest::LineDraft;

struct Token {
  std::string text;
  int start;
  bool operator==(const Token&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Token& t) {
  return out << '"' << t.text << "\"@" << t.start;
}

std::vector<Token> tokensOf(const LineText& lt) {
  std::vector<Token> out;
  for (int i = 0; i < lt.count(); ++i) {
    out.push_back({lt.token(i), lt.tokens.tokenStart[i]});
    EXPECT_EQ(lt.tokens.tokenLength[i], std::strlen(lt.token(i)));
  }
  return out;
}

TEST(LineText, CleaningAndTokens) {
  struct Case {
    const char* text;
    std::vector<Token> tokens;
  } cases[] = {
      // brackets: dropped at the ends, blanks inside; hyphen after a digit
      {"(555) 123-4567", {{"555", 1}, {"123", 6}, {"4567", 10}}},
      {"[ab]", {{"ab", 1}}},
      {"a&b\"c", {{"a", 0}, {"b", 2}, {"c", 4}}},
      {"x{y}z", {{"x", 0}, {"y", 2}, {"z", 4}}},
      {"10\xB0" "C", {{"10", 0}, {"C", 3}}},
      // an initial and an e-mail address: every full stop after a letter breaks
      {"J. Smith@acme.example.com",
       {{"J", 0}, {"Smith@acme", 3}, {"example", 14}, {"com", 22}}},
      {"No.12", {{"No", 0}, {"12", 3}}},
      // a stop between digits goes; so does a stop before one letter at the end
      {"12.5 kg", {{"125", 0}, {"kg", 5}}},
      {"1.a", {{"1a", 0}}},
      // only an ASCII letter before a stop breaks the word
      {"\xE9.ab", {{"\xE9" "ab", 0}}},
      {"1.ab", {{"1", 0}, {"ab", 2}}},
      {"1..2", {{"1", 0}, {"2", 3}}},
      // more than three characters since the last break: the stop breaks
      {"1234.5", {{"1234", 0}, {"5", 5}}},
      {"123.5", {{"1235", 0}}},
      {".com", {{"com", 1}}},
      // colon, tilde, line feed and carriage return vanish
      {"Tel: 123", {{"Tel", 0}, {"123", 5}}},
      {"a~b\nc\rd", {{"abcd", 0}}},
      {",a,b", {{"a", 1}, {"b", 3}}},
      {"a\tb", {{"a", 0}, {"b", 2}}},
      // an apostrophe stays after a capital O only
      {"O'Brien D'Arcy 'x", {{"O'Brien", 0}, {"D", 8}, {"Arcy", 10}, {"x", 16}}},
      // hyphen, slash, underscore: a break after a letter or digit, else gone
      {"a-b/c_d", {{"a", 0}, {"b", 2}, {"c", 4}, {"d", 6}}},
      {"-ab-", {{"ab", 1}}},
      {"a--b", {{"a", 0}, {"b", 3}}},
      {"\xE9-x", {{"\xE9", 0}, {"x", 2}}},
      {"x.-y", {{"x", 0}, {"y", 3}}},
      {"info@acme", {{"info@acme", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Card card;
    LineText lt;
    const LayoutNode* line = card.line(c.text);
    EXPECT_TRUE(lt.read(line));
    EXPECT_EQ(tokensOf(lt), c.tokens);
    EXPECT_EQ(std::string(lt.copy), c.text);
    EXPECT_EQ(lt.tokens.tokenCount, static_cast<int16_t>(c.tokens.size()));
  }
}

TEST(LineText, CleanedLengthAndPositions) {
  struct Case {
    const char* raw;
    const char* cleaned;
    std::vector<int> positions;
  } cases[] = {
      {"(555) 123-4567", "555  123 4567", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"ab.", "ab", {0, 1}},          // a stop at the end is dropped ...
      {"abcd.", "abcd ", {0, 1, 2, 3, 4}},  // ... unless the run is long
      {"x:y", "xy", {0, 2}},
      {"abc:d.", "abcd ", {0, 1, 2, 4, 5}},  // a dropped colon keeps the run
      {"a,b", "a b", {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    char text[256];
    uint8_t positions[256];
    const int n = static_cast<int>(std::strlen(c.raw));
    std::memcpy(text, c.raw, n + 1);
    for (int i = 0; i < n; ++i) positions[i] = static_cast<uint8_t>(i);
    cleanText(text, n, positions);
    EXPECT_EQ(std::string(text), c.cleaned);
    EXPECT_EQ(std::vector<int>(positions, positions + c.positions.size()), c.positions);

    Card card;
    LineText lt;
    lt.read(card.line(c.raw));
    EXPECT_EQ(lt.tokens.length, std::strlen(c.cleaned));
  }
}

TEST(LineText, CharacterCodes) {
  Card card;
  LineDraft draft;
  draft.text = "abXcd";
  draft.unrecognised = {2};  // reads as a blank whatever its code holds
  LayoutNode* line = card.line(draft);
  line->firstChild->code = 0x141;  // the low byte is the text byte
  LineText lt;
  ASSERT_TRUE(lt.read(line));
  EXPECT_EQ(std::string(lt.copy), "Ab cd");
  EXPECT_EQ(tokensOf(lt), (std::vector<Token>{{"Ab", 0}, {"cd", 3}}));
}

TEST(LineText, NoTextLeavesCopyAndTokensAlone) {
  Card card;
  LayoutNode* empty = card.emptyLine();
  LayoutNode* zeroFirst = card.line("ab");
  zeroFirst->firstChild->code = 0;  // text ends at its first byte
  for (const LayoutNode* line : {empty, zeroFirst}) {
    char text[256] = "old";
    char copy[256] = "kept";
    uint8_t positions[256] = {};
    LineTokens tokens;
    initTokens(tokens);
    tokens.tokenCount = 7;
    tokens.length = 9;
    EXPECT_FALSE(extractLine(line, text, copy, positions, tokens));
    EXPECT_STREQ(copy, "kept");
    EXPECT_EQ(tokens.tokenCount, 7);
    EXPECT_EQ(tokens.length, 9);
  }
  // Only delimiters: no token, but the copy and the length are set.
  LineText lt;
  EXPECT_FALSE(lt.read(card.line(", ,")));
  EXPECT_STREQ(lt.copy, ", ,");
  EXPECT_EQ(lt.tokens.tokenCount, 0);
  EXPECT_EQ(lt.tokens.length, 3);
}

TEST(LineText, ALineContributesAtMost255Characters) {
  Card card;
  LineText lt;
  ASSERT_TRUE(lt.read(card.line(std::string(300, 'x'))));
  EXPECT_EQ(std::strlen(lt.copy), 255u);
  ASSERT_EQ(lt.count(), 1);
  EXPECT_EQ(lt.tokens.tokenLength[0], 255);

  // A delimiter beyond character 255 is never seen.
  std::string text = std::string(254, 'a') + "b c";
  ASSERT_TRUE(lt.read(card.line(text)));
  EXPECT_EQ(lt.count(), 1);
  EXPECT_EQ(std::string(lt.token(0)), std::string(254, 'a') + "b");
}

TEST(LineText, AtMostThirtyTokensAndTheRestKeepsItsDelimiters) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "w" + std::to_string(i) + " ";
  Card card;
  LineText lt;
  ASSERT_TRUE(lt.read(card.line(text)));
  ASSERT_EQ(lt.count(), 30);
  EXPECT_STREQ(lt.token(29), "w29");
  EXPECT_EQ(lt.tokens.tokenStart[29], text.find("w29"));
  const char* rest = lt.token(29) + 4;  // past the terminator written for w29
  EXPECT_EQ(std::string(rest, 8), "w30 w31 ");
}

TEST(LineText, InitTokensResetsEveryMember) {
  LineTokens tokens;
  std::memset(&tokens, 0xAB, sizeof tokens);
  initTokens(tokens);
  EXPECT_EQ(tokens.length, 0);
  EXPECT_EQ(tokens.tokenCount, 0);
  for (uint8_t b : tokens.reserved0) EXPECT_EQ(b, 0);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(tokens.marks[i], 0);
    EXPECT_EQ(tokens.token[i], nullptr);
    EXPECT_EQ(tokens.tokenLength[i], 0);
    EXPECT_EQ(tokens.tokenStart[i], 255);
  }
  for (uint32_t w : tokens.reserved2) EXPECT_EQ(w, 0u);
  EXPECT_EQ(tokens.reserved3, 1u);
}

TEST(LineText, TokenizeIgnoresANullOrEmptyText) {
  LineTokens tokens;
  initTokens(tokens);
  tokens.length = 5;
  uint8_t positions[4] = {};
  char empty[1] = {'\0'};
  EXPECT_EQ(tokenize(nullptr, tokens, positions), 0);
  EXPECT_EQ(tokenize(empty, tokens, positions), 0);
  EXPECT_EQ(tokens.length, 5);
  char blanks[] = "  ,\t";
  EXPECT_EQ(tokenize(blanks, tokens, positions), 0);
  EXPECT_EQ(tokens.length, 4);
  EXPECT_EQ(tokens.tokenCount, 0);
}

TEST(LineText, PlainTextIgnoresRecognitionAndBlanksLineFeeds) {
  Card card;
  LineDraft draft;
  draft.text = "ab\ncd";
  draft.unrecognised = {0};
  LayoutNode* line = card.line(draft);
  line->firstChild->next->next->next->code = 0x10A;  // not a line feed as a whole
  char text[256];
  EXPECT_EQ(plainLineText(line, text), 1);
  EXPECT_EQ(std::string(text), "ab \n" "d");

  EXPECT_EQ(plainLineText(card.line(std::string(300, 'y')), text), 1);
  EXPECT_EQ(std::strlen(text), 255u);
  EXPECT_EQ(plainLineText(card.emptyLine(), text), 1);
  EXPECT_STREQ(text, "");
}

}  // namespace
