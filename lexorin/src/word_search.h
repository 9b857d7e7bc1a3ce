// The lookup shared by the four exported operations: is a word, folded with
// its family's code page, an entry of one numbered list?
#ifndef LEXORIN_SRC_WORD_SEARCH_H_
#define LEXORIN_SRC_WORD_SEARCH_H_

#include <cstdint>

#include "prefix_filter.h"
#include "word_tables.h"

namespace lexorin {

// 1 when `word` (at least one byte, not null) is an entry of `list`, else
// 0, whatever its prefix filter says: the word is folded, hashed and looked
// up in the index. Reads at most the list's longest length + 1 bytes of
// `word`, never past its terminating NUL.
int32_t probeWord(const WordList& wordList, const FoldTable& fold, const char* word);

// 1 when `word` is in list `list` of `family`, else 0. 0 for a null or empty
// word, an unknown list and a word longer than the list's longest entry
// (so always for a word of more than 255 bytes). Reads at most the larger of
// 3 and the list's longest length + 1 bytes of `word`, never past its
// terminating NUL.
//
// The word's first three folded bytes are tested against the list's prefix
// filter first; most words are answered there.
inline int32_t searchWord(const WordFamily& family, const char* word, int32_t list) {
  // One unsigned comparison takes out negative and too large list numbers.
  if (word == nullptr ||
      static_cast<uint32_t>(list) >= static_cast<uint32_t>(family.slotCount)) {
    return 0;
  }
  const WordList* wordList = family.slots[list];
  if (wordList == nullptr) return 0;
  const FoldTable& fold = *family.fold;
  // Folding maps only NUL to NUL, so b1 and b2 are 0 exactly past the end.
  const uint32_t b0 = fold[static_cast<unsigned char>(word[0])];
  if (b0 == 0) return 0;
  const uint32_t b1 = fold[static_cast<unsigned char>(word[1])];
  const uint32_t b2 = b1 != 0 ? fold[static_cast<unsigned char>(word[2])] : 0;
  if (!prefixBitSet(wordList->prefixFilter, wordList->prefixBits, prefixKey(b0, b1, b2))) {
    return 0;
  }
  return probeWord(*wordList, fold, word);
}

}  // namespace lexorin

#endif  // LEXORIN_SRC_WORD_SEARCH_H_
