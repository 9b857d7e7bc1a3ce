// Folds the query into a stack buffer while measuring it, then searches the
// group of entries of the query's length. The search compares the first
// eight bytes of the entries as one big-endian number, branch-free, and
// compares the rest only among the entries that share those eight bytes.
#include "word_search.h"

#include <cstring>

namespace lexorin {
namespace {

// The first min(n, 8) bytes at p as a big-endian number, zero-filled on the
// right. Reads 8 bytes; the word tables end in 8 bytes of padding, so every
// record can be read this way.
inline uint64_t prefixAt(const char* p, uint64_t mask) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return __builtin_bswap64(v) & mask;
}

bool containsRecord(const char* records, uint32_t count, const unsigned char* key,
                    uint32_t n) {
  if (count == 0) return false;
  const uint64_t mask = n >= 8 ? ~uint64_t{0} : ~uint64_t{0} << (8 * (8 - n));
  const uint64_t wanted = prefixAt(reinterpret_cast<const char*>(key), mask);
  // The last record whose prefix is not above the wanted one.
  const char* last = records;
  size_t length = count;
  while (length > 1) {
    const size_t half = length / 2;
    const char* probe = last + half * n;
    last = prefixAt(probe, mask) <= wanted ? probe : last;
    length -= half;
  }
  if (n <= 8) return prefixAt(last, mask) == wanted;
  // Longer words: the records with the wanted prefix end at `last`.
  for (const char* record = last;; record -= n) {
    if (prefixAt(record, mask) != wanted) return false;
    if (std::memcmp(record + 8, key + 8, n - 8) == 0) return true;
    if (record == records) return false;
  }
}

}  // namespace

int32_t searchWord(const WordFamily& family, const char* word, int32_t list) {
  if (word == nullptr || list < 0 || list >= family.slotCount) return 0;
  const WordList* wordList = family.slots[list];
  if (wordList == nullptr) return 0;

  // A word longer than the longest entry cannot be in the list, so at most
  // maxLength + 1 bytes are read; maxLength is at most 255. The buffer keeps
  // 8 spare bytes so that its prefix can be read like a record's.
  const FoldTable& fold = *family.fold;
  const uint32_t maxLength = wordList->maxLength;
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

  const uint32_t begin = wordList->groupStart[n];
  const uint32_t end = wordList->groupStart[n + 1];
  return containsRecord(wordList->words + begin, (end - begin) / n, folded, n) ? 1 : 0;
}

}  // namespace lexorin
