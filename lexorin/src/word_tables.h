// The shape of the constant word tables that the list generator writes.
//
// A family (general, Western-European, East-European, Turkish) holds numbered
// lists in one code page. A list keeps its folded entries in one byte string
// without separators, grouped by length: the entries of length L lie in
// words[groupStart[L], groupStart[L + 1]), each L bytes, in strictly
// ascending byte order, and 8 zero bytes follow the last group.
//
// An index of 2^indexBits slots, filled by linear probing from each entry's
// home slot (word_hash.h) and never more than three quarters full, finds an
// entry in one or a few probes: a slot is 0 when empty, else the entry's
// length times 2^24 plus its offset in `words` plus 1. The groups are what
// the index points into, and the order in which the generator fills it.
//
// The prefix filter (prefix_filter.h) holds a bit for the first three folded
// bytes of every entry, so that most words that are in no list are answered
// before they are measured, hashed and probed.
// Nothing is read at run time and nothing is ever written.
#ifndef LEXORIN_SRC_WORD_TABLES_H_
#define LEXORIN_SRC_WORD_TABLES_H_

#include <cstdint>

#include "case_fold.h"

namespace lexorin {

struct WordList {
  int32_t number;                 // the list number the finders ask
  uint32_t count;                 // entries in the list
  uint32_t maxLength;             // longest entry in bytes, 1 to 255
  const char* words;              // the groups, shortest first, then 8 zeros
  const uint32_t* groupStart;     // maxLength + 2 byte offsets into words
  const uint32_t* index;          // 2^indexBits slots
  uint32_t indexBits;
  const char* source;             // the list file, relative to lists/
  const uint64_t* prefixFilter;   // 2^prefixBits bits, 64 to a word
  uint32_t prefixBits;
};

constexpr uint32_t kSlotLengthShift = 24;
constexpr uint32_t kSlotOffsetMask = (1u << kSlotLengthShift) - 1;

struct WordFamily {
  const char* name;
  CodePage codePage;
  const FoldTable* fold;
  const WordList* lists;          // listCount lists, ascending numbers
  int32_t listCount;
  const WordList* const* slots;   // slots[n] is list n, or null
  int32_t slotCount;              // largest list number + 1
};

// Written by the list generator.
extern const WordFamily kGeneralFamily;   // code page 1252
extern const WordFamily kWesternFamily;   // code page 1252
extern const WordFamily kEasternFamily;   // code page 1250
extern const WordFamily kTurkishFamily;   // code page 1254

}  // namespace lexorin

#endif  // LEXORIN_SRC_WORD_TABLES_H_
