// The line cleaning against a plain rule-by-rule reference: the cleaner
// reads its actions from a byte table, and must give the same text, the
// same positions and the same terminator on every input, including the
// bytes above 127 and NUL-free texts of every length up to 255.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "text/char_class.h"
#include "text/line_text.h"
#include "text/reading_reference.h"

namespace cardfields {

using reference::referenceClean;

TEST(CleanTextReference, AgreesWithTheRulesOnRandomTexts) {
  // Punctuation the rules name, letters and digits around them, blanks,
  // and bytes above 127.
  const std::string alphabet =
      std::string("\"&()[]{}\n\r:~,'-/_. ..aAOo09Zz@#+") + "\xB0\xC9\xDF\x8A\xA3\xFF\xD7";
  uint64_t state = 99;
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state >> 33);
  };
  for (int round = 0; round < 200000; ++round) {
    const int length = 1 + static_cast<int>(next() % (round < 1000 ? 255 : 12));
    char a[kTextBufferSize];
    char b[kTextBufferSize];
    uint8_t pa[kTextBufferSize];
    uint8_t pb[kTextBufferSize];
    for (int i = 0; i < length; ++i) {
      a[i] = alphabet[next() % alphabet.size()];
      pa[i] = pb[i] = static_cast<uint8_t>(next());
    }
    // Bytes past the text: the cleaner must leave them as they are, apart
    // from the terminator it writes after a dropped character.
    for (int i = length; i < kTextBufferSize; ++i) a[i] = static_cast<char>('A' + i % 7);
    a[length] = '\0';
    memcpy(b, a, sizeof a);
    referenceClean(a, length, pa);
    cleanText(b, length, pb);
    ASSERT_EQ(0, memcmp(a, b, sizeof a)) << "round " << round;
    ASSERT_EQ(0, memcmp(pa, pb, static_cast<size_t>(length))) << "round " << round;
  }
}

}  // namespace cardfields
