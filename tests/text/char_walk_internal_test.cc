// The character walks take the record after a character in memory when its
// next points there, and follow next otherwise. A line built by the test
// card has its characters one after another; the same line with its
// characters scattered (runs in both directions, at gaps, in shuffled
// order) must read the same through every walk: the line reading, the raw
// texts and the at-sign test, the phone patterns, the company texts and the
// e-mail local part, on lines of 0 to 260 characters (around the runs of
// eight and the 255 limit) with NUL bytes and characters not recognised.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "company/company_text.h"
#include "internet/line_reading.h"
#include "person/local_part.h"
#include "phone/phone_pattern.h"
#include "support/card.h"
#include "support/card_generator.h"
#include "text/line_text.h"

namespace cardfields {
namespace {

const char kAlphabet[] = "aZ9O1l' .,-/_:~\"()@#wWh\xB0\xE9\xFF";

std::string randomText(cftest::Rng& rng) {
  const int lengths[] = {0, 1, 7, 8, 9, 16, 247, 248, 254, 255, 256, 257, 260};
  const int n = rng.chance(30) ? static_cast<int>(rng.pick(lengths))
                               : static_cast<int>(rng.below(40));
  std::string text;
  for (int k = 0; k < n; ++k) {
    text += rng.chance(1) ? '\0' : kAlphabet[rng.below(sizeof kAlphabet - 1)];
  }
  return text;
}

// A copy of `line` whose characters stand in `pool` in runs of 1 to 12,
// each run ascending or descending, the runs shuffled and apart. The copies
// keep every member but the links.
LayoutNode* scatteredCopy(const LayoutNode* line, std::vector<LayoutNode>& pool,
                          LayoutNode& copy, cftest::Rng& rng) {
  std::vector<const LayoutNode*> chars;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr; ch = ch->next) {
    chars.push_back(ch);
  }
  struct Run {
    size_t first, count;
    bool down;
  };
  std::vector<Run> runs;
  for (size_t i = 0; i < chars.size();) {
    const size_t count = std::min<size_t>(1 + rng.below(12), chars.size() - i);
    runs.push_back({i, count, rng.chance(30)});
    i += count;
  }
  std::vector<size_t> order(runs.size());
  for (size_t r = 0; r < order.size(); ++r) order[r] = r;
  for (size_t r = order.size(); r > 1; --r) std::swap(order[r - 1], order[rng.below(r)]);
  pool.assign(3 * chars.size() + 16, LayoutNode{});
  std::vector<LayoutNode*> slot(chars.size());
  size_t at = 1 + rng.below(2);
  for (size_t r : order) {
    for (size_t j = 0; j < runs[r].count; ++j) {
      const size_t i = runs[r].down ? runs[r].first + runs[r].count - 1 - j
                                    : runs[r].first + j;
      slot[i] = &pool[at++];
    }
    at += rng.below(3);
  }
  copy = *line;
  copy.firstChild = chars.empty() ? nullptr : slot[0];
  for (size_t i = 0; i < chars.size(); ++i) {
    *slot[i] = *chars[i];
    slot[i]->parent = &copy;
    slot[i]->prev = i > 0 ? slot[i - 1] : nullptr;
    slot[i]->next = i + 1 < chars.size() ? slot[i + 1] : nullptr;
  }
  return &copy;
}

void expectSameReading(const LayoutNode* a, const LayoutNode* b) {
  LineText ta, tb;
  memset(&ta, 0x5A, sizeof ta);
  memset(&tb, 0x5A, sizeof tb);
  ASSERT_EQ(ta.read(a), tb.read(b));
  EXPECT_EQ(memcmp(&ta, &tb, offsetof(LineText, tokens)), 0);
  EXPECT_EQ(ta.tokens.tokenCount, tb.tokens.tokenCount);
  for (int i = 0; i < ta.count(); ++i) {
    EXPECT_EQ(ta.token(i) - ta.text, tb.token(i) - tb.text);
    EXPECT_EQ(ta.tokens.tokenStart[i], tb.tokens.tokenStart[i]);
  }
}

void expectSamePatterns(const LayoutNode* a, const LayoutNode* b) {
  FindPattern fa, fb;
  findPattern(a, &fa);
  findPattern(b, &fb);
  EXPECT_STREQ(fa.text, fb.text);
  EXPECT_EQ(fa.length, fb.length);
  EXPECT_EQ(fa.chars, fb.chars);
  EXPECT_EQ(fa.leadDigits, fb.leadDigits);
  EXPECT_EQ(fa.colonSeen, fb.colonSeen);
  for (int s = 0; s < kPatternSymbols; ++s) {
    EXPECT_EQ(fa.symbols[s], fb.symbols[s]);
    EXPECT_EQ(fa.rows[s], fb.rows[s]);
  }
  CorrectionPattern ca, cb;
  correctionPattern(a, &ca);
  correctionPattern(b, &cb);
  EXPECT_STREQ(ca.text, cb.text);
  EXPECT_EQ(ca.chars, cb.chars);
  EXPECT_EQ(ca.colonMode, cb.colonMode);
  EXPECT_EQ(ca.colonPos, cb.colonPos);
}

void expectSameTexts(const LayoutNode* a, const LayoutNode* b) {
  char ra[kTextBufferSize], rb[kTextBufferSize];
  ASSERT_EQ(rawLineText(a, ra), rawLineText(b, rb));
  EXPECT_STREQ(ra, rb);
  EXPECT_EQ(rawTextHoldsAtSign(a), rawTextHoldsAtSign(b));
  RawTextSigns sa, sb;
  ASSERT_EQ(readRawText(a, ra, sa), readRawText(b, rb, sb));
  EXPECT_STREQ(ra, rb);
  EXPECT_EQ(sa.firstH, sb.firstH);
  EXPECT_EQ(sa.firstW, sb.firstW);
  EXPECT_EQ(sa.firstDot, sb.firstDot);
  for (LineBytes which : {LineBytes::kAll, LineBytes::kVisible}) {
    ASSERT_EQ(copyLineBytes(a, which, ra), copyLineBytes(b, which, rb));
    EXPECT_STREQ(ra, rb);
    EXPECT_EQ(lineBytesHold(a, which, '@'), lineBytesHold(b, which, '@'));
    bool stopA = false, stopB = false;
    ra[0] = rb[0] = '\0';
    EXPECT_EQ(labelAfter(a, which, '@', ra, &stopA),
              labelAfter(b, which, '@', rb, &stopB));
    EXPECT_STREQ(ra, rb);
    EXPECT_EQ(stopA, stopB);
  }
  LocalPart pa, pb;
  const bool read = readLocalPart(a, pa);
  ASSERT_EQ(read, readLocalPart(b, pb));
  if (read) {
    EXPECT_STREQ(pa.text, pb.text);
    EXPECT_EQ(pa.length, pb.length);
    EXPECT_EQ(pa.shortText - pa.text, pb.shortText - pb.text);
  }
}

TEST(CharWalk, ScatteredCharactersReadAsCharactersInOrder) {
  cftest::Rng rng(20270102);
  cftest::CardStorage storage;
  std::vector<LayoutNode> pool;
  for (int n = 0; n < 4000; ++n) {
    cftest::Card card(storage);
    cftest::LineDraft draft;
    draft.text = randomText(rng);
    for (size_t k = 0; k < draft.text.size(); ++k) {
      if (rng.chance(3)) draft.unrecognised.push_back(static_cast<int>(k));
    }
    const LayoutNode* line = card.line(draft);
    LayoutNode copy;
    const LayoutNode* scattered = scatteredCopy(line, pool, copy, rng);
    SCOPED_TRACE(::testing::PrintToString(draft.text));
    expectSameReading(line, scattered);
    expectSamePatterns(line, scattered);
    expectSameTexts(line, scattered);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace cardfields
