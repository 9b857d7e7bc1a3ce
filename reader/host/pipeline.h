// The host's run of the library on one document: the exported functions in
// the order a host needs them (e-mail, web, telephone, bracket correction of
// every telephone line, company name, company keywords of the lines that may
// name a company, name confirmation), or a chosen subset in a chosen order.
// A trace hook sees the lines and codes after every step. A run record
// can be kept from card to card: its buffers are reused.
#ifndef CARDFIELDS_READER_HOST_PIPELINE_H_
#define CARDFIELDS_READER_HOST_PIPELINE_H_

#include <stdint.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/card/card_model.h"
#include "reader/host/host_document.h"

namespace cfhost {

enum class Step { kEMail, kURL, kTel, kCorTel, kCompany, kKeys, kName };

// The default order.
std::vector<Step> defaultSteps();
// "email,url,tel,cortel,company,key,name" (or the exported function names)
// into steps, "none" into no step; nothing for an unknown name, with the
// name in `bad`.
std::optional<std::vector<Step>> parseSteps(std::string_view list,
                                            std::string* bad);
// The exported function a step calls ("FindEMailTemplet", ...).
std::string_view stepFunction(Step step);
std::string_view stepName(Step step);

// The company keywords FindCompKey marked on one line.
struct LineKeywords {
  std::vector<std::string> words;  // the marked tokens, code-page bytes
  int16_t count = 0;               // keywordCount
  int16_t index = -1;              // keywordIndex
};

struct StepResult {
  Step step;
  int32_t result = 0;  // the function's result; for per-line steps the
                       // number of lines it returned non-zero for
  int calls = 0;       // calls made (per-line steps call once a line)
};

// A line on which FindCompKey marked words.
struct MarkedLine {
  int32_t line = 0;  // the line's id
  LineKeywords keywords;
};

struct PipelineRun {
  std::vector<StepResult> steps;
  std::vector<MarkedLine> keywords;  // in document order

  // The words marked on the line with id `line`, or null.
  const LineKeywords* keywordsOf(int32_t line) const;
};

using TraceHook = std::function<void(const StepResult&, HostDocument&)>;

// Runs `steps` on the document with the card's language codes.
PipelineRun runPipeline(HostDocument& doc, const LanguageCodes& codes,
                        const std::vector<Step>& steps,
                        const TraceHook& trace = nullptr);
// The same into `run`, whose earlier contents are replaced.
void runPipeline(HostDocument& doc, const LanguageCodes& codes,
                 const std::vector<Step>& steps, PipelineRun& run,
                 const TraceHook* trace = nullptr);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_HOST_PIPELINE_H_
