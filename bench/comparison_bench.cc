// Side by side on the same cards: the phone-number matcher of
// libphonenumber (region from the card's country) against FindTELTemplet
// plus CorTELByTemp, and an e-mail and web-address extractor of two RE2
// expressions against FindEMailTemplet plus FindURLTemplet. The "found"
// counter is the mean number of numbers or addresses each side found per
// card (for the library: lines it labelled).
#include <benchmark/benchmark.h>
#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <string>

#include "baseline_extractor.h"
#include "card_corpus.h"
#include "host_steps.h"
#include "measure.h"

namespace cfbench {
namespace {

using i18n::phonenumbers::PhoneNumberMatch;
using i18n::phonenumbers::PhoneNumberMatcher;
using i18n::phonenumbers::PhoneNumberUtil;

void BM_PhoneNumberMatcher(benchmark::State& state) {
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  int found = 0;
  timePerCard(
      state, standardCorpus(), Untimed(),
      [&](CorpusCard& card) {
        PhoneNumberMatcher matcher(util, card.utf8Text(), card.generated().region,
                                   PhoneNumberMatcher::VALID, 65535);
        PhoneNumberMatch match;
        found = 0;
        while (matcher.HasNext()) {
          matcher.Next(&match);
          ++found;
        }
        return found;
      },
      [&](CorpusCard&) { return found; });
}

// The telephone steps as the host runs them: the e-mail and web finders
// before them run untimed.
void BM_FindTELTempletCorTELByTemp(benchmark::State& state) {
  timePerCard(
      state, standardCorpus(),
      [](CorpusCard& card) { runSteps(card, {Step::kEMail, Step::kURL}); },
      [](CorpusCard& card) { return runSteps(card, {Step::kTel, Step::kCorTel}); },
      [](CorpusCard& card) { return countLines(card, isPhoneCode); });
}

void BM_RE2EMailWeb(benchmark::State& state) {
  const RE2& email = emailPattern();
  const RE2& web = webPattern();
  int found = 0;
  timePerCard(
      state, standardCorpus(), Untimed(),
      [&](CorpusCard& card) {
        found = extractAll(email, card.utf8Text()) + extractAll(web, card.utf8Text());
        return found;
      },
      [&](CorpusCard&) { return found; });
}

void BM_FindEMailTempletFindURLTemplet(benchmark::State& state) {
  timePerCard(
      state, standardCorpus(), Untimed(),
      [](CorpusCard& card) { return runSteps(card, {Step::kEMail, Step::kURL}); },
      [](CorpusCard& card) { return countLines(card, isInternetCode); });
}

BENCHMARK(BM_PhoneNumberMatcher)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Name("Compare/PhoneNumberMatcher");
BENCHMARK(BM_FindTELTempletCorTELByTemp)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Name("Compare/FindTELTemplet+CorTELByTemp");
BENCHMARK(BM_RE2EMailWeb)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Name("Compare/RE2EMailWeb");
BENCHMARK(BM_FindEMailTempletFindURLTemplet)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Name("Compare/FindEMailTemplet+FindURLTemplet");

}  // namespace
}  // namespace cfbench
