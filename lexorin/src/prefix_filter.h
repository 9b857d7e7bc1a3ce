// The prefix filter of a list: one bit for each key its entries' first three
// folded bytes can give, shared by the list generator (which sets the bits)
// and the lookup (which tests one bit before it folds, hashes and probes).
//
// A key is the first three folded bytes of a word, a byte past the end of a
// shorter word counting as 0. A query matches an entry only when every
// folded byte is equal, so a query whose key bit is clear is in no list;
// that is most of the words the finders ask about.
#ifndef LEXORIN_SRC_PREFIX_FILTER_H_
#define LEXORIN_SRC_PREFIX_FILTER_H_

#include <cstdint>

namespace lexorin {

// The key of the folded bytes b0, b1, b2 (0 past the word's end).
constexpr uint32_t prefixKey(uint32_t b0, uint32_t b1, uint32_t b2) {
  return b0 | (b1 << 8) | (b2 << 16);
}

// The bit of a key in a filter of 2^bits bits (bits from 6 to 31).
constexpr uint32_t prefixBit(uint32_t key, uint32_t bits) {
  return static_cast<uint32_t>(key * 0x9E3779B1u) >> (32 - bits);
}

// Whether the bit of `key` is set in `filter` (64-bit words, bit i in word
// i / 64 at position i % 64).
inline bool prefixBitSet(const uint64_t* filter, uint32_t bits, uint32_t key) {
  const uint32_t bit = prefixBit(key, bits);
  return ((filter[bit >> 6] >> (bit & 63)) & 1) != 0;
}

}  // namespace lexorin

#endif  // LEXORIN_SRC_PREFIX_FILTER_H_
