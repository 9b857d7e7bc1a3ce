// The four word-list operations the library imports, answered by hash.
#include "fuzz_wordlists.h"

#include <cstring>

#include "cardfields/lexorin.h"

namespace cffuzz {
namespace {

// Set before every run of a target; the fuzz process runs one input at a time.
uint32_t gSeed = 0;
uint32_t gRate = 0;
int32_t gAnswer = 1;

int32_t answer(uint32_t op, const char* word, int32_t list) {
  if (word == nullptr) return 0;
  // Like the real lists, a word longer than 255 bytes is in none; strlen
  // lets the sanitizer see a word that is not terminated.
  const size_t length = std::strlen(word);
  if (length > 255) return 0;
  uint32_t h = 2166136261u ^ gSeed ^ (op * 0x9E3779B9u) ^ static_cast<uint32_t>(list) * 0x85EBCA6Bu;
  for (size_t i = 0; i < length; ++i) {
    h = (h ^ static_cast<unsigned char>(word[i])) * 16777619u;
  }
  h ^= h >> 15;
  return (h % 100) < gRate ? gAnswer : 0;
}

}  // namespace

void setWordLists(uint32_t seed, uint32_t rate, int32_t hit) {
  gSeed = seed;
  gRate = rate;
  gAnswer = hit;
}

}  // namespace cffuzz

extern "C" {
int32_t WordSearchID(const char* word, int32_t list) { return cffuzz::answer(0, word, list); }
int32_t WordSearchEupID(const char* word, int32_t list) { return cffuzz::answer(1, word, list); }
int32_t WordSearchEstEupID(const char* word, int32_t list) { return cffuzz::answer(2, word, list); }
int32_t WordSearchTurkyID(const char* word, int32_t list) { return cffuzz::answer(3, word, list); }
}
