// Running the host's steps on a corpus card.
#include "host_steps.h"

namespace cfbench {

const std::vector<Step>& hostOrder() {
  static const std::vector<Step> order = cfhost::defaultSteps();
  return order;
}

int runSteps(CorpusCard& card, const std::vector<Step>& steps,
             const cfhost::LanguageCodes* codes) {
  // One run record for every call, as a host keeps it from card to card.
  static thread_local cfhost::PipelineRun run;
  cfhost::runPipeline(card.doc(), codes != nullptr ? *codes : card.codes(), steps, run);
  int sum = 0;
  for (const cfhost::StepResult& r : run.steps) sum += r.result;
  return sum;
}

std::vector<Step> stepsBefore(Step step) {
  std::vector<Step> before;
  for (Step s : hostOrder()) {
    if (s == step) break;
    before.push_back(s);
  }
  return before;
}

int countLines(CorpusCard& card, bool (*wanted)(uint16_t)) {
  int n = 0;
  for (LayoutNode* b = card.tree()->firstBlock; b != nullptr; b = b->next) {
    for (LayoutNode* line = b->firstChild; line != nullptr; line = line->next) {
      if (line->firstChild != nullptr && wanted(card.fields()[line->id].code)) ++n;
    }
  }
  return n;
}

bool isPhoneCode(uint16_t code) { return code >= FIELD_TEL && code <= FIELD_TEL4; }
bool isInternetCode(uint16_t code) { return code == FIELD_EMAIL || code == FIELD_URL; }

}  // namespace cfbench
