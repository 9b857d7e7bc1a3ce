// The processing of one card.
#include "reader/host/processor.h"

#include <algorithm>
#include <chrono>

#include "reader/card/field_names.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/language_choice.h"
#include "reader/rules/text_repair.h"

namespace cfhost {

namespace {

// Steps that call their function once for each line they pick.
bool perLine(Step step) { return step == Step::kCorTel || step == Step::kKeys; }

}  // namespace

Prelabeler& CardProcessor::prelabeler(int codePage) {
  std::unique_ptr<Prelabeler>& p = prelabelers_[codePage];
  if (!p) p = std::make_unique<Prelabeler>(pages_.get(codePage));
  return *p;
}

CardResult CardProcessor::process(std::string_view json) {
  return process(readCard(json, options_.overrides, options_.limits));
}

namespace {

std::vector<uint16_t> codesOf(HostDocument& doc) {
  const std::vector<LayoutNode*> lines = doc.lines();
  std::vector<uint16_t> codes;
  codes.reserve(lines.size());
  for (LayoutNode* l : lines) codes.push_back(doc.code(l));
  return codes;
}

}  // namespace

// The card arrives in UTF-8: its language is settled and its text repaired
// on UTF-8, then it is converted to its code page once, before its host
// document is built.
CardResult CardProcessor::process(Card card) {
  const LanguageChoice choice = settleLanguage(card);
  // A line whose text the repair changed or made is a repaired line: its
  // text is none of the texts printed (kept sorted, for binary search).
  const size_t lines = static_cast<size_t>(std::max(card.lineCount(), 0));
  std::vector<std::string> printed;
  printed.reserve(lines);
  for (const CardBlock& b : card.blocks) {
    for (const CardLine& l : b.lines) printed.push_back(l.text);
  }
  std::sort(printed.begin(), printed.end());
  if (options_.prelabel) repairRecognizerText(card);
  LabelHistory history;
  for (const CardBlock& b : card.blocks) {
    for (const CardLine& l : b.lines) {
      history.repaired.push_back(!std::binary_search(printed.begin(), printed.end(), l.text));
    }
  }
  const Country* country = countryOf(card.language);
  const std::string region = country != nullptr ? std::string(country->region) : "";
  CodePage& page = pages_.get(card.codePage);
  toCodePage(card, page);
  if (choice.weak) card.warnings.push_back(weakChoiceWarning(choice));
  doc_.load(card);
  std::vector<bool> given;
  for (const CardBlock& b : card.blocks) {
    for (const CardLine& l : b.lines) given.push_back(l.field.has_value());
  }
  history.given = given;
  if (options_.prelabel) {
    labelPhoneLines(doc_, page, region, given);
    prelabeler(card.codePage).label(doc_, given);
    labelAddressLines(doc_, page, given);
    labelPersonLines(doc_, page, given);
  }
  TraceHook hook;
  if (options_.trace) {
    if (!card.notes.empty()) {
      std::string notes = "recognized lines:\n";
      for (const std::string& n : card.notes) notes += "  " + n + "\n";
      options_.trace(notes);
    }
    options_.trace(std::string(options_.prelabel ? "host labels" : "card labels") +
                   ":\n" + traceLines(doc_, page));
    hook = [&](const StepResult& r, HostDocument& doc) {
      options_.trace("after " + std::string(stepFunction(r.step)) + " (result " +
                     std::to_string(r.result) +
                     (perLine(r.step) ? ", " + std::to_string(r.calls) + " calls" : "") +
                     "):\n" + traceLines(doc, page));
    };
  }
  history.first = codesOf(doc_);
  const auto start = std::chrono::steady_clock::now();
  PipelineRun run = runPipeline(doc_, card.codes, options_.steps, hook);
  libraryTime_ = std::chrono::steady_clock::now() - start;
  history.library = codesOf(doc_);
  if (options_.prelabel) {
    labelInternetLines(doc_, page, given);
    settleNames(doc_, page, given);
    settleCompany(doc_, page, run, given);
    labelTitleBelowName(doc_, page, given);
    labelDepartmentLines(doc_, page, given);
    continueAddressLines(doc_, page, region, given);
  }
  CardResult result = collectResult(card, doc_, run, page, &history);
  result.region = region;
  result.languageChoice = choice;
  result.contact = contactOf(result);
  return result;
}

}  // namespace cfhost
