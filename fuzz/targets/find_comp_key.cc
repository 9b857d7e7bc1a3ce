// Fuzz target: FindCompKey on a host-filled token record decoded from the
// input: any token count, any token bytes and lengths, any starting marks.
#include "entry_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return cffuzz::runCompKey(data, size);
}
