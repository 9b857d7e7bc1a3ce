// The line reader in one walk against the reading in its separate steps
// (tests/text/reading_reference.h): on generated lines of every length that
// matters (0, 1, 2, 30, 254, 255, 256, 300 characters and random ones), with
// punctuation, bytes above 127, characters not recognised, codes with a high
// byte and NUL bytes anywhere, every buffer byte, the result and every member
// of the token record must be the same. Seeded, so every run reads the same
// lines.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "text/line_text.h"
#include "text/reading_reference.h"

namespace cardfields {
namespace {

// A line node with its character nodes linked through next, built from
// codes and recognised flags.
struct TestLine {
  LayoutNode line{};
  std::vector<LayoutNode> chars;

  TestLine(const std::vector<uint16_t>& codes, const std::vector<bool>& recognised)
      : chars(codes.size()) {
    for (size_t i = 0; i < codes.size(); ++i) {
      chars[i].code = codes[i];
      chars[i].recognised = recognised[i] ? 1 : 0;
      chars[i].next = i + 1 < codes.size() ? &chars[i + 1] : nullptr;
      chars[i].parent = &line;
    }
    line.firstChild = chars.empty() ? nullptr : &chars[0];
  }
};

struct Rng {
  uint64_t state;
  uint32_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state >> 33);
  }
};

// The bytes of a generated line: what the rules name, word bytes, blanks
// and tabs to make many tokens, bytes above 127.
const std::string kAlphabet = std::string("\"&()[]{}\n\r:~,'-/_. ..\t  aAOo09Zz@#+lI") +
                              "\xB0\xC9\xDF\x8A\xA3\xFF\xD7\xE9";

TestLine generateLine(Rng& rng, size_t length) {
  std::vector<uint16_t> codes(length);
  std::vector<bool> recognised(length);
  const uint32_t nulChance = rng.next() % 4 == 0 ? 40 : 0;  // some lines hold NUL bytes
  for (size_t i = 0; i < length; ++i) {
    uint16_t code = static_cast<uint8_t>(kAlphabet[rng.next() % kAlphabet.size()]);
    const uint32_t pick = rng.next() % 100;
    if (pick < 3) code |= 0x0100 * (1 + rng.next() % 255);  // a high byte is not read
    if (nulChance != 0 && rng.next() % nulChance == 0) code &= 0xFF00;
    codes[i] = code;
    recognised[i] = rng.next() % 25 != 0;
  }
  return TestLine(codes, recognised);
}

// Buffers of one reading, filled with the same garbage on both sides.
struct Reading {
  char text[kTextBufferSize];
  char copy[kTextBufferSize];
  uint8_t positions[kTextBufferSize];
  LineTokens tokens;

  explicit Reading(uint32_t seed) {
    for (int i = 0; i < kTextBufferSize; ++i) {
      text[i] = static_cast<char>('a' + (seed + i) % 23);
      copy[i] = static_cast<char>('A' + (seed + 3 * i) % 19);
      positions[i] = static_cast<uint8_t>(seed * 7 + i);
    }
    memset(&tokens, static_cast<int>(0xA0 + seed % 16), sizeof tokens);
  }
};

// Every member of two token records, token pointers as offsets into their
// own text buffers.
void expectSameTokens(const Reading& a, const Reading& b, const std::string& where) {
  const LineTokens& x = a.tokens;
  const LineTokens& y = b.tokens;
  ASSERT_EQ(x.length, y.length) << where;
  ASSERT_EQ(x.tokenCount, y.tokenCount) << where;
  ASSERT_EQ(0, memcmp(x.reserved0, y.reserved0, sizeof x.reserved0)) << where;
  ASSERT_EQ(0, memcmp(x.marks, y.marks, sizeof x.marks)) << where;
  ASSERT_EQ(0, memcmp(x.tokenLength, y.tokenLength, sizeof x.tokenLength)) << where;
  ASSERT_EQ(0, memcmp(x.tokenStart, y.tokenStart, sizeof x.tokenStart)) << where;
  ASSERT_EQ(0, memcmp(x.reserved2, y.reserved2, sizeof x.reserved2)) << where;
  ASSERT_EQ(x.reserved3, y.reserved3) << where;
  for (int i = 0; i < kMaxTokens; ++i) {
    const bool inX = x.token[i] >= a.text && x.token[i] < a.text + kTextBufferSize;
    const bool inY = y.token[i] >= b.text && y.token[i] < b.text + kTextBufferSize;
    ASSERT_EQ(inX, inY) << where << " token " << i;
    if (inX) {
      ASSERT_EQ(x.token[i] - a.text, y.token[i] - b.text) << where << " token " << i;
    } else {
      ASSERT_EQ(0, memcmp(&x.token[i], &y.token[i], sizeof x.token[i])) << where << " token " << i;
    }
  }
}

void expectSameReading(const Reading& a, const Reading& b, const std::string& where) {
  ASSERT_EQ(0, memcmp(a.text, b.text, sizeof a.text)) << where;
  ASSERT_EQ(0, memcmp(a.copy, b.copy, sizeof a.copy)) << where;
  ASSERT_EQ(0, memcmp(a.positions, b.positions, sizeof a.positions)) << where;
  expectSameTokens(a, b, where);
}

TEST(LineReadingReference, OneWalkReadsLikeTheSeparateSteps) {
  Rng rng{20261222};
  const size_t edges[] = {0, 1, 2, 30, 254, 255, 256, 300};
  for (int round = 0; round < 30000; ++round) {
    const size_t length =
        round < 800 ? edges[round % 8] : rng.next() % (round % 10 == 0 ? 300 : 40);
    const TestLine line = generateLine(rng, length);
    const std::string where = "round " + std::to_string(round);
    // With the record reset first, and on a record holding what it held.
    for (bool reset : {true, false}) {
      Reading fast(round);
      Reading plain(round);
      if (reset) {
        initTokens(fast.tokens);
        reference::referenceInitTokens(plain.tokens);
      }
      const bool got = extractLine(&line.line, fast.text, fast.copy, fast.positions, fast.tokens);
      const bool want = reference::referenceExtract(&line.line, plain.text, plain.copy,
                                                    plain.positions, plain.tokens);
      ASSERT_EQ(got, want) << where;
      expectSameReading(fast, plain, where);
    }
    Reading fast(round);
    Reading plain(round);
    ASSERT_EQ(rawLineText(&line.line, fast.text),
              reference::referenceRawText(&line.line, plain.text))
        << where;
    ASSERT_EQ(0, memcmp(fast.text, plain.text, sizeof fast.text)) << where;
  }
}

// The cut alone, on texts that are no cleaning's output: NULs inside the
// buffer, more than 30 words, only delimiters.
TEST(LineReadingReference, TokenizeCutsLikeTheStandardTokenizer) {
  Rng rng{7};
  const std::string alphabet = "ab, \t,x\xE9\x80";
  for (int round = 0; round < 20000; ++round) {
    Reading fast(round);
    Reading plain(round);
    const size_t length = round < 4 ? round : rng.next() % (round % 5 == 0 ? 255 : 80);
    for (size_t i = 0; i < length; ++i) {
      fast.text[i] = alphabet[rng.next() % alphabet.size()];
    }
    fast.text[length] = '\0';
    memcpy(plain.text, fast.text, sizeof fast.text);
    const std::string where = "round " + std::to_string(round);
    ASSERT_EQ(tokenize(fast.text, fast.tokens, fast.positions),
              reference::referenceTokenize(plain.text, plain.tokens, plain.positions))
        << where;
    expectSameReading(fast, plain, where);
  }
}

}  // namespace
}  // namespace cardfields
