// The body of every entry-point fuzz target: decode the input into a card
// (support/card_decoder.h), run one exported function on it, and check the
// card against what that function may change (support/card_invariants.h).
// A violated invariant prints the card and aborts, so libFuzzer keeps the
// input as a finding.
#ifndef CARDFIELDS_FUZZ_ENTRY_FUZZER_H_
#define CARDFIELDS_FUZZ_ENTRY_FUZZER_H_

#include <stddef.h>
#include <stdint.h>

namespace cffuzz {

enum class Entry {
  FindEMailTemplet,
  FindURLTemplet,
  FindTELTemplet,
  CorTELByTemp,
  FindCompLogoName,
  EnsureNameByEMail,
  FindTailMadeTemplet,
};

int runEntry(Entry entry, const uint8_t* data, size_t size);
// FindCompKey on a host-filled token record (decodeTokens).
int runCompKey(const uint8_t* data, size_t size);
// A host's whole run on one decoded card: every exported function in turn
// (telephone, e-mail, web, bracket correction of each telephone line,
// company name, keywords of each line, name), each checked on the card as
// the calls before it left it. The input's spare word can reorder the
// calls.
int runSequence(const uint8_t* data, size_t size);

}  // namespace cffuzz

#endif  // CARDFIELDS_FUZZ_ENTRY_FUZZER_H_
