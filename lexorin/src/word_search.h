// The lookup shared by the four exported operations: is a word, folded with
// its family's code page, an entry of one numbered list?
#ifndef LEXORIN_SRC_WORD_SEARCH_H_
#define LEXORIN_SRC_WORD_SEARCH_H_

#include <cstdint>

#include "word_tables.h"

namespace lexorin {

// 1 when `word` is in list `list` of `family`, else 0. 0 for a null or empty
// word, an unknown list and a word longer than the list's longest entry
// (so always for a word of more than 255 bytes). Reads at most the list's
// longest length + 1 bytes of `word`, never past its terminating NUL.
int32_t searchWord(const WordFamily& family, const char* word, int32_t list);

}  // namespace lexorin

#endif  // LEXORIN_SRC_WORD_SEARCH_H_
