// The four exported operations: each asks the lists of one family.
#include "cardfields/lexorin.h"
#include "word_search.h"

extern "C" {

int32_t WordSearchID(const char* word, int32_t list) {
  return lexorin::searchWord(lexorin::kGeneralFamily, word, list);
}

int32_t WordSearchEupID(const char* word, int32_t list) {
  return lexorin::searchWord(lexorin::kWesternFamily, word, list);
}

int32_t WordSearchEstEupID(const char* word, int32_t list) {
  return lexorin::searchWord(lexorin::kEasternFamily, word, list);
}

int32_t WordSearchTurkyID(const char* word, int32_t list) {
  return lexorin::searchWord(lexorin::kTurkishFamily, word, list);
}

}  // extern "C"
