// Word lists for the fuzz targets: each lookup answers from a hash of the
// word, the list number, the operation and a seed the input chooses, so a
// fuzz input decides which words are "in" a list and the finders' paths
// behind a hit are reached for any word.
#ifndef CARDFIELDS_FUZZ_FUZZ_WORDLISTS_H_
#define CARDFIELDS_FUZZ_FUZZ_WORDLISTS_H_

#include <stdint.h>

namespace cffuzz {

// `rate`: chance in percent that a lookup hits (100 and above: always);
// `answer`: what a hit returns (1, or another non-zero value to reach
// callers that accept only 1).
void setWordLists(uint32_t seed, uint32_t rate, int32_t answer);

}  // namespace cffuzz

#endif  // CARDFIELDS_FUZZ_FUZZ_WORDLISTS_H_
