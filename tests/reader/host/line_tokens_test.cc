// The host reads a line into the token record for FindCompKey; it must
// hand over exactly the words, positions and counts the library itself
// reads from the same line.
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader/host/line_tokens.h"
#include "text/line_text.h"

namespace {

// Turns a text into the node chain both readers walk, one node per byte. The next and firstChild
// pointers lead into the chars vector, so it must not be resized once built, and a copied Line
// would still point into the original's nodes.
struct Line {
  std::vector<LayoutNode> chars;
  LayoutNode line{};
  Line(const std::string& text, std::vector<int> unrecognised = {}) : chars(text.size()) {
    for (size_t i = 0; i < text.size(); ++i) {
      chars[i] = LayoutNode{};
      chars[i].code = static_cast<unsigned char>(text[i]);
      chars[i].recognised = 1;
      chars[i].next = i + 1 < text.size() ? &chars[i + 1] : nullptr;
    }
    // Each entry is a byte index into the text and is not range-checked, so it must be below the
    // text's length; in "Acme Trading", 4 is the blank.
    for (int u : unrecognised) chars[u].recognised = 0;
    line.firstChild = text.empty() ? nullptr : &chars[0];
  }
};

// Reads one line with both readers and compares the results. The ASSERT checks leave only this
// helper, so a calling loop still goes on to its next line.
void expectSameReading(const Line& l, const std::string& label) {
  cfhost::HostLineText host;
  cardfields::LineText lib;
  const bool hostOk = host.read(&l.line);
  const bool libOk = lib.read(&l.line);
  ASSERT_EQ(hostOk, libOk) << label;
  // When both refuse the line, that agreement is the whole result and the records are not
  // compared.
  if (!libOk) return;
  EXPECT_STREQ(host.copy, lib.copy) << label;
  const LineTokens& a = host.tokens;
  const LineTokens& b = lib.tokens;
  // The counts have to agree first, because the loop uses the host's count to decide for both
  // records which slots hold words.
  ASSERT_EQ(a.tokenCount, b.tokenCount) << label;
  EXPECT_EQ(a.length, b.length) << label;
  // Runs over 30 slots whatever the count, so a length, start or mark left behind in an unused
  // slot also shows up as a difference.
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(a.tokenLength[i], b.tokenLength[i]) << label << " token " << i;
    EXPECT_EQ(a.tokenStart[i], b.tokenStart[i]) << label << " token " << i;
    EXPECT_EQ(a.marks[i], b.marks[i]) << label;
    if (i < a.tokenCount) {
      EXPECT_STREQ(a.token[i], b.token[i]) << label << " token " << i;
    } else {
      EXPECT_EQ(a.token[i], nullptr) << label;
    }
  }
  EXPECT_EQ(a.reserved3, b.reserved3) << label;
}

TEST(HostLineReading, MatchesTheLibrarysReadingOfCardLines) {
  // The degree sign's literal is split before "C" because C is a hex digit and would otherwise be
  // taken into the \xB0 escape.
  const char* const kLines[] = {
      "(555) 123-4567", "J. Smith@acme.example.com", "No.12", "12.5 kg", "1..2",
      "Tel: 123", "www.acmewidgets.corn", "O'Brien & Sons, Ltd.", "\"Quoted\" [x] {y}",
      "a-b/c_d -e- /f", "A.B.C. 1.2.3 x.y", "S.A.R.L.", "Sp. z o.o.", "\xB0" "C 12\xB0",
      "Tel.: +49 (0)711 123456-0", "...", "-", "e.V.", "\xA3\xF3\x64\x9F.", "~:a\r\nb",
      "ab.cd", "abcd.e", "abcde.f", "1.a", "12.ab", "x", " ", ",,,", "end.",
  };
  for (const char* text : kLines) expectSameReading(Line(text), text);
}

TEST(HostLineReading, MatchesOnLongAndUnrecognisedLines) {
  std::string many;
  // 10 words of 3 bytes and 30 of 4, blanks included, make 150 bytes: more words than the 30 slots
  // compared, in a line of moderate length.
  for (int i = 0; i < 40; ++i) many += "w" + std::to_string(i) + " ";
  expectSameReading(Line(many), "40 words");
  expectSameReading(Line(std::string(300, 'a')), "300 characters");
  std::string longWords(250, 'b');
  longWords += " tail words here";
  expectSameReading(Line(longWords), "cut inside a word");
  expectSameReading(Line("Acme Trading", {4}), "unrecognised blank");
  expectSameReading(Line("Acme", {0}), "unrecognised first");
  expectSameReading(Line(""), "empty");
}

// Seeded random lines of the bytes the cleaning rules look at, with
// letters, digits and bytes above 127 around them, at the lengths where the
// rules and the limits change; some characters unrecognised, some codes
// with a high byte.
TEST(HostLineReading, MatchesOnRandomLines) {
  const std::string bytes = std::string("\"&()[]{}\n\r:~,'-/_. \tOoAz09") + "\xB0\xA3\xE9\x80\xFF";
  const int kLengths[] = {0, 1, 2, 3, 4, 5, 8, 13, 30, 61, 254, 255, 256, 300};
  // The fixed seed gives the same 400 x 14 = 5600 lines on each run. An added or removed draw
  // changes the lines after it.
  std::mt19937 rng(7);
  for (int round = 0; round < 400; ++round) {
    for (int length : kLengths) {
      std::string text;
      for (int i = 0; i < length; ++i) {
        // Mostly punctuation, dots and letters, so that runs and pairs occur.
        text += rng() % 3 == 0 ? static_cast<char>('a' + rng() % 26)
                               : bytes[rng() % bytes.size()];
      }
      std::vector<int> unrecognised;
      // The length check comes first because a modulo by zero is undefined.
      if (length > 0 && rng() % 4 == 0) unrecognised.push_back(static_cast<int>(rng() % length));
      Line l(text, unrecognised);
      // Sets a bit above the byte, so 'a' (0x61) becomes 0x161. The failure label shows only the
      // text, not this change or the unrecognised index.
      if (length > 0 && rng() % 8 == 0) l.chars[rng() % length].code |= 0x100;
      expectSameReading(l, "round " + std::to_string(round) + " length " +
                               std::to_string(length) + ": " + text);
    }
  }
}

TEST(HostLineReading, ResetTokensMatchesInitTokens) {
  LineTokens a, b;
  // The filler makes a field that only one of the two functions sets stand out.
  memset(&a, 0x5A, sizeof a);
  memset(&b, 0x5A, sizeof b);
  cfhost::resetTokens(a);
  cardfields::initTokens(b);
  EXPECT_EQ(a.length, b.length);
  EXPECT_EQ(a.tokenCount, b.tokenCount);
  EXPECT_EQ(memcmp(a.reserved0, b.reserved0, sizeof a.reserved0), 0);
  EXPECT_EQ(memcmp(a.marks, b.marks, sizeof a.marks), 0);
  // Compares the pointers themselves, not the words they lead to.
  EXPECT_EQ(memcmp(a.token, b.token, sizeof a.token), 0);
  EXPECT_EQ(memcmp(a.tokenLength, b.tokenLength, sizeof a.tokenLength), 0);
  EXPECT_EQ(memcmp(a.tokenStart, b.tokenStart, sizeof a.tokenStart), 0);
  EXPECT_EQ(memcmp(a.reserved2, b.reserved2, sizeof a.reserved2), 0);
  EXPECT_EQ(a.reserved3, b.reserved3);
}

}  // namespace
