// The hash by which a list's index places its entries, shared by the list
// generator (which fills the index) and the lookup (which probes it).
//
// The hash reads the first and the last eight bytes of a folded word and its
// length. `p` must hold the word's n bytes followed by at least eight zero
// bytes; words shorter than eight bytes are thereby zero-filled.
#ifndef LEXORIN_SRC_WORD_HASH_H_
#define LEXORIN_SRC_WORD_HASH_H_

#include <bit>
#include <cstdint>
#include <cstring>

namespace lexorin {

// Eight bytes from p as a big-endian number, whatever the machine's order.
inline uint64_t loadBigEndian(const unsigned char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}

inline uint64_t wordHash(const unsigned char* p, uint32_t n) {
  const uint64_t head = loadBigEndian(p);
  const uint64_t tail = n > 8 ? loadBigEndian(p + n - 8) : 0;
  uint64_t h = head * 0x9E3779B97F4A7C15ull ^ (tail + n) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 31;
  return h * 0xD6E8FEB86659FD93ull;
}

// The home slot of a hash in an index of 2^bits slots.
inline uint32_t homeSlot(uint64_t hash, uint32_t bits) {
  return static_cast<uint32_t>(hash >> (64 - bits));
}

}  // namespace lexorin

#endif  // LEXORIN_SRC_WORD_HASH_H_
