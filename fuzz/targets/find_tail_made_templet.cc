// Fuzz target: FindTailMadeTemplet on a card decoded from the input.
#include "entry_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return cffuzz::runEntry(cffuzz::Entry::FindTailMadeTemplet, data, size);
}
