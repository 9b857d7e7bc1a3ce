// Folds the query into a stack buffer while measuring it, then probes the
// list's index from the query's home slot until it meets the entry or an
// empty slot. (The prefix filter in front of it is inline, in the header.)
#include "word_search.h"

#include <cstring>

#include "word_hash.h"

namespace lexorin {
namespace {

// The prefix filter's reading of the query relies on this.
constexpr bool foldsOnlyNulToNul(const FoldTable& fold) {
  for (int b = 1; b < 256; ++b) {
    if (fold[b] == 0) return false;
  }
  return fold[0] == 0;
}
static_assert(foldsOnlyNulToNul(kFold1250) && foldsOnlyNulToNul(kFold1252) &&
              foldsOnlyNulToNul(kFold1254));

// Whether the n bytes at a equal the n bytes at b, eight at a time; both
// ranges may be read up to 7 bytes past their end (the word tables end in
// 8 bytes of padding, the query buffer in 8 zero bytes).
inline bool sameBytes(const char* a, const unsigned char* b, uint32_t n) {
  uint32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x;
    uint64_t y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  if (i == n) return true;
  const uint64_t tail = loadBigEndian(reinterpret_cast<const unsigned char*>(a) + i) ^
                        loadBigEndian(b + i);
  return (tail >> (8 * (8 - (n - i)))) == 0;
}

}  // namespace

int32_t probeWord(const WordList& wordList, const FoldTable& fold, const char* word) {
  // A word longer than the longest entry cannot be in the list, so at most
  // maxLength + 1 bytes are read; maxLength is at most 255. The buffer keeps
  // 8 spare bytes, zeroed after the word, for the hash and the comparison.
  const uint32_t maxLength = wordList.maxLength;
  unsigned char folded[256 + 8];
  uint32_t n = 0;
  while (n <= maxLength) {
    const unsigned char c = static_cast<unsigned char>(word[n]);
    if (c == 0) break;
    folded[n] = fold[c];
    ++n;
  }
  if (n == 0 || n > maxLength) return 0;
  std::memset(folded + n, 0, 8);

  // The index is at most three quarters full, so an empty slot ends every
  // probe sequence.
  const uint32_t mask = (1u << wordList.indexBits) - 1;
  for (uint32_t slot = homeSlot(wordHash(folded, n), wordList.indexBits);;
       slot = (slot + 1) & mask) {
    const uint32_t entry = wordList.index[slot];
    if (entry == 0) return 0;
    if ((entry >> kSlotLengthShift) == n &&
        sameBytes(wordList.words + (entry & kSlotOffsetMask) - 1, folded, n)) {
      return 1;
    }
  }
}

}  // namespace lexorin
