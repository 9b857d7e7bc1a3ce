// The host's calls on a corpus card, through the command-line host's own
// pipeline: FindEMailTemplet, FindURLTemplet, FindTELTemplet, CorTELByTemp
// on every telephone line, FindCompLogoName, FindCompKey on every company
// or unassigned line, EnsureNameByEMail, with the card's language codes.
#ifndef CARDFIELDS_BENCH_HOST_STEPS_H_
#define CARDFIELDS_BENCH_HOST_STEPS_H_

#include <vector>

#include "card_corpus.h"
#include "reader/host/pipeline.h"

namespace cfbench {

using cfhost::Step;

// The host's order.
const std::vector<Step>& hostOrder();

// Runs `steps` with `codes` (the card's own when null); the sum of the
// steps' results.
int runSteps(CorpusCard& card, const std::vector<Step>& steps,
             const cfhost::LanguageCodes* codes = nullptr);

// The steps of the host's order before `step`.
std::vector<Step> stepsBefore(Step step);

// Lines with a code for which `wanted` holds and at least one character.
int countLines(CorpusCard& card, bool (*wanted)(uint16_t));
bool isPhoneCode(uint16_t code);
bool isInternetCode(uint16_t code);

}  // namespace cfbench

#endif  // CARDFIELDS_BENCH_HOST_STEPS_H_
