// Placeholder until the word lists land: every list is empty.
#include "cardfields/lexorin.h"
extern "C" {
int32_t WordSearchID(const char*, int32_t) { return 0; }
int32_t WordSearchEupID(const char*, int32_t) { return 0; }
int32_t WordSearchEstEupID(const char*, int32_t) { return 0; }
int32_t WordSearchTurkyID(const char*, int32_t) { return 0; }
}
