// The calls a host makes on one card, in the order its finders need them:
// FindEMailTemplet, FindURLTemplet, FindTELTemplet, CorTELByTemp on every
// telephone line, FindCompLogoName, FindCompKey on every company or
// unassigned line (with the tokens the host reads itself), and
// EnsureNameByEMail. Each step is also available alone.
#ifndef CARDFIELDS_BENCH_HOST_CALLS_H_
#define CARDFIELDS_BENCH_HOST_CALLS_H_

#include <stdint.h>

#include "card_corpus.h"
#include "cardfields/cardfields.h"

namespace cfbench {

// The language code the host passes to each kind of call.
struct CallCodes {
  int32_t tel = 0;
  int32_t cortel = 0;
  int32_t company = 0;
  int32_t key = 0;
  int32_t name = 0;
};

// The host's codes for a generated card's language.
CallCodes hostCodes(const cftest::GeneratedCard& card);

bool isPhoneCode(uint16_t code);

// CorTELByTemp on every line with a telephone code; the number of lines it
// returned non-zero for.
int correctPhoneLines(CorpusCard& card, int32_t language);
// FindCompKey on every company or unassigned line that has words; the host
// reads the line's tokens itself. The number of lines with a marked word;
// an unassigned line with one becomes the company line.
int findCompanyKeys(CorpusCard& card, int32_t language);

// The whole sequence; the sum of the step results.
int runHostPipeline(CorpusCard& card, const CallCodes& codes);

}  // namespace cfbench

#endif  // CARDFIELDS_BENCH_HOST_CALLS_H_
