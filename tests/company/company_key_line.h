// A token record filled the way a host fills it for FindCompKey: the words
// lie one after the other in a text buffer, each ended by a NUL as the
// tokenizer leaves them, with their lengths and start positions, the other
// slots empty. The two counters start at a caller value that shows whether
// the finder wrote them.
//
//   cftest::KeyLine line({"Acme", "GmbH"});
//   line.run(2);
//   EXPECT_EQ(line.marked(), (std::vector<int>{1}));
#ifndef CARDFIELDS_TESTS_COMPANY_COMPANY_KEY_LINE_H_
#define CARDFIELDS_TESTS_COMPANY_COMPANY_KEY_LINE_H_

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "gtest/gtest.h"

namespace cftest {

// The keywordIndex a KeyLine starts with: no token has this index.
inline constexpr int16_t kCallerIndex = 77;

class KeyLine {
 public:
  explicit KeyLine(const std::vector<std::string>& words) {
    size_t size = 256;
    for (const std::string& w : words) size += w.size() + 1;
    text_.assign(size, '\0');
    memset(&tokens_, 0, sizeof tokens_);
    memset(tokens_.tokenStart, 255, sizeof tokens_.tokenStart);
    tokens_.reserved3 = 1;
    size_t offset = 0;
    for (size_t k = 0; k < words.size() && k < 30; ++k) {
      memcpy(&text_[offset], words[k].data(), words[k].size());
      tokens_.token[k] = &text_[offset];
      tokens_.tokenLength[k] = static_cast<uint8_t>(words[k].size());
      tokens_.tokenStart[k] = static_cast<uint8_t>(offset);
      offset += words[k].size() + 1;
    }
    tokens_.tokenCount =
        static_cast<int16_t>(words.size() < 30 ? words.size() : 30);
    tokens_.length = static_cast<uint16_t>(offset > 0 ? offset - 1 : 0);
  }

  KeyLine(const KeyLine&) = delete;
  KeyLine& operator=(const KeyLine&) = delete;

  LineTokens& tokens() { return tokens_; }
  int16_t count = 0;
  int16_t index = kCallerIndex;

  // FindCompKey on this record; returns its result.
  int32_t run(int32_t language, const char* lineText = "") {
    return FindCompKey(&tokens_, &count, &index, lineText, language);
  }

  // The slots whose mark is not 0, in order.
  std::vector<int> marked() const {
    std::vector<int> out;
    for (int k = 0; k < 30; ++k) {
      if (tokens_.marks[k] != 0) out.push_back(k);
    }
    return out;
  }

 private:
  std::string text_;
  LineTokens tokens_;
};

// One line, what the finder must leave in its record, and the line text
// (read by the Turkish rules only).
struct KeyCase {
  const char* name;
  std::vector<std::string> words;
  std::vector<int> marked;
  int count;
  int index;  // kCallerIndex when no mark may be counted
  std::string lineText = "";
};

// Runs every case with `language` on a fresh record whose counters start
// at 0 and kCallerIndex, against the word lists in force.
inline void expectCases(const std::vector<KeyCase>& cases, int32_t language) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", language " +
                 std::to_string(language));
    KeyLine line(c.words);
    EXPECT_EQ(line.run(language, c.lineText.c_str()), 1);
    EXPECT_EQ(line.marked(), c.marked);
    EXPECT_EQ(line.count, c.count);
    EXPECT_EQ(line.index, c.index);
  }
}

}  // namespace cftest

#endif  // CARDFIELDS_TESTS_COMPANY_COMPANY_KEY_LINE_H_
