// Fuzz target: a host's whole run of the exported functions on one card
// decoded from the input, each call checked on what the calls before it
// left.
#include "entry_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return cffuzz::runSequence(data, size);
}
