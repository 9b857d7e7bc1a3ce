// The prefix filter in front of the index changes no answer: every entry's
// key bit is set, and the exported operations answer exactly as membership
// of the folded word in the list's own entries says, for every entry and for
// many generated words that are not entries (prefixes and extensions of
// entries, entries with a changed byte past the third, words that share an
// entry's first three bytes, random words with bytes above 127, words of 1,
// 2, 3, 254, 255 and 256 bytes).
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cardfields/lexorin.h"
#include "gtest/gtest.h"
#include "prefix_filter.h"
#include "word_tables.h"

namespace {

using lexorin::FoldTable;
using lexorin::WordFamily;
using lexorin::WordList;
using Operation = int32_t (*)(const char*, int32_t);

struct Family {
  const WordFamily* family;
  Operation op;
};

const Family kFamilies[] = {
    {&lexorin::kGeneralFamily, WordSearchID},
    {&lexorin::kWesternFamily, WordSearchEupID},
    {&lexorin::kEasternFamily, WordSearchEstEupID},
    {&lexorin::kTurkishFamily, WordSearchTurkyID},
};

std::vector<std::string> entriesOf(const WordList& list) {
  std::vector<std::string> out;
  for (uint32_t length = 1; length <= list.maxLength; ++length) {
    const uint32_t begin = list.groupStart[length];
    const uint32_t end = list.groupStart[length + 1];
    for (uint32_t at = begin; at < end; at += length) out.emplace_back(list.words + at, length);
  }
  return out;
}

std::string folded(const std::string& word, const FoldTable& fold) {
  std::string out = word;
  for (char& c : out) c = static_cast<char>(fold[static_cast<unsigned char>(c)]);
  return out;
}

uint32_t keyOf(const std::string& w) {
  auto at = [&w](size_t i) -> uint32_t {
    return i < w.size() ? static_cast<unsigned char>(w[i]) : 0u;
  };
  return lexorin::prefixKey(at(0), at(1), at(2));
}

// One byte for a generated word: mostly letters, some digits, blanks and
// bytes above 127 (never NUL).
char randomByte(std::mt19937& rng) {
  static const std::string common = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 '@";
  const uint32_t pick = rng() % 8;
  if (pick == 0) return static_cast<char>(0x80 + rng() % 128);
  return common[rng() % common.size()];
}

TEST(LexorinPrefixFilter, EveryEntryKeyIsSet) {
  for (const Family& f : kFamilies) {
    for (int32_t li = 0; li < f.family->listCount; ++li) {
      const WordList& list = f.family->lists[li];
      ASSERT_GE(list.prefixBits, 6u) << list.source;
      ASSERT_LE(list.prefixBits, 31u) << list.source;
      size_t missing = 0;
      for (const std::string& entry : entriesOf(list)) {
        if (!lexorin::prefixBitSet(list.prefixFilter, list.prefixBits, keyOf(entry))) {
          if (++missing <= 5) ADD_FAILURE() << list.source << ": \"" << entry << "\"";
        }
      }
      EXPECT_EQ(missing, 0u) << list.source;
    }
  }
}

// Seeded: the same words every run.
TEST(LexorinPrefixFilter, AnswersLikeTheEntrySetForEntriesAndNonEntries) {
  std::mt19937 rng(20261222);
  for (const Family& f : kFamilies) {
    const FoldTable& fold = *f.family->fold;
    for (int32_t li = 0; li < f.family->listCount; ++li) {
      const WordList& list = f.family->lists[li];
      const std::vector<std::string> entries = entriesOf(list);
      const std::set<std::string> members(entries.begin(), entries.end());
      std::vector<std::string> words;
      for (const std::string& e : entries) {
        words.push_back(e);
        for (size_t n = 1; n < e.size() && n <= 4; ++n) words.push_back(e.substr(0, n));
        words.push_back(e + randomByte(rng));
        if (e.size() > 3) {
          std::string changed = e;
          const size_t at = 3 + rng() % (e.size() - 3);
          changed[at] = randomByte(rng);
          words.push_back(changed);
        }
        std::string samePrefix = e.substr(0, 3);
        const size_t tail = rng() % 10;
        for (size_t i = 0; i < tail; ++i) samePrefix += randomByte(rng);
        words.push_back(samePrefix);
      }
      for (int i = 0; i < 3000; ++i) {
        std::string w;
        const size_t n = 1 + rng() % 12;
        for (size_t k = 0; k < n; ++k) w += randomByte(rng);
        words.push_back(w);
      }
      for (size_t n : {254u, 255u, 256u}) {
        words.push_back(std::string(n, 'a'));
        if (entries.back().size() < n) {
          words.push_back(entries.back() + std::string(n - entries.back().size(), 'x'));
        }
      }
      size_t wrong = 0;
      for (const std::string& w : words) {
        const int32_t expected = members.count(folded(w, fold)) != 0 ? 1 : 0;
        if (f.op(w.c_str(), list.number) != expected && ++wrong <= 5) {
          ADD_FAILURE() << list.source << ": \"" << w << "\" expected " << expected;
        }
      }
      EXPECT_EQ(wrong, 0u) << list.source;
    }
  }
}

}  // namespace
