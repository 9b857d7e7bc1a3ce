// The processing of one card.
#include "processor.h"

#include "field_names.h"

namespace cfhost {

namespace {

// Steps that call their function once for each line they pick.
bool perLine(Step step) { return step == Step::kCorTel || step == Step::kKeys; }

}  // namespace

// Made on the first use of a code page and kept for later cards. The map holds pointers, so a
// returned reference stays good when other code pages are added.
Prelabeler& CardProcessor::prelabeler(int codePage) {
  std::unique_ptr<Prelabeler>& p = prelabelers_[codePage];
  if (!p) p = std::make_unique<Prelabeler>(pages_.get(codePage));
  return *p;
}

CardResult CardProcessor::process(std::string_view json) {
  return process(readCard(json, pages_, options_.overrides));
}

CardResult CardProcessor::process(const Card& card) {
  CodePage& page = pages_.get(card.codePage);
  doc_.load(card);
  if (options_.prelabel) {
    std::vector<bool> given;
    for (const CardBlock& b : card.blocks) {
      // One flag per line in card order, across blocks: blocks of 2 and 1 lines give 3 flags, true
      // where the card itself names a field.
      for (const CardLine& l : b.lines) given.push_back(l.field.has_value());
    }
    prelabeler(card.codePage).label(doc_, given);
  }
  TraceHook hook;
  if (options_.trace) {
    options_.trace(std::string(options_.prelabel ? "host labels" : "card labels") +
                   ":\n" + traceLines(doc_, page));
    // Capturing page by reference is sound because the hook is called only within runPipeline
    // below. Without a trace option it stays empty and runPipeline skips it.
    hook = [&](const StepResult& r, HostDocument& doc) {
      options_.trace("after " + std::string(stepFunction(r.step)) + " (result " +
                     std::to_string(r.result) +
                     (perLine(r.step) ? ", " + std::to_string(r.calls) + " calls" : "") +
                     "):\n" + traceLines(doc, page));
    };
  }
  PipelineRun run = runPipeline(doc_, card.codes, options_.steps, hook);
  return collectResult(card, doc_, run, page);
}

}  // namespace cfhost
