// Folds the query into a stack buffer while measuring it, then halves the
// group of entries of the query's length.
#include "word_search.h"

#include <cstring>

namespace lexorin {
namespace {

// Whether `key` (n bytes) is one of the `count` sorted records of n bytes at
// `records`.
bool containsRecord(const char* records, uint32_t count, const unsigned char* key,
                    uint32_t n) {
  uint32_t low = 0;
  uint32_t high = count;
  while (low < high) {
    const uint32_t mid = low + (high - low) / 2;
    const int order = std::memcmp(key, records + static_cast<size_t>(mid) * n, n);
    if (order == 0) return true;
    if (order < 0) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return false;
}

}  // namespace

int32_t searchWord(const WordFamily& family, const char* word, int32_t list) {
  if (word == nullptr || list < 0 || list >= family.slotCount) return 0;
  const WordList* wordList = family.slots[list];
  if (wordList == nullptr) return 0;

  // A word longer than the longest entry cannot be in the list, so at most
  // maxLength + 1 bytes are read; maxLength is at most 255.
  const FoldTable& fold = *family.fold;
  const uint32_t maxLength = wordList->maxLength;
  unsigned char folded[256];
  uint32_t n = 0;
  while (n <= maxLength) {
    const unsigned char c = static_cast<unsigned char>(word[n]);
    if (c == 0) break;
    folded[n] = fold[c];
    ++n;
  }
  if (n == 0 || n > maxLength) return 0;

  const uint32_t begin = wordList->groupStart[n];
  const uint32_t end = wordList->groupStart[n + 1];
  return containsRecord(wordList->words + begin, (end - begin) / n, folded, n) ? 1 : 0;
}

}  // namespace lexorin
