// The pipeline. FindCompKey reads a LineTokens record that the host fills;
// an unassigned line on which it marks a company word is the host's
// company line from then on.
#include "reader/host/pipeline.h"

#include <utility>

#include "cardfields/cardfields.h"
#include "reader/card/field_names.h"
#include "reader/host/line_tokens.h"

namespace cfhost {

namespace {

// Runs the chosen library steps in order on one document and records the result and number of
// calls of each. One table ties steps to their names and gives the default order, and a step list,
// parsed or default, drives the run. Most steps are a single call on the whole document, while
// phone correction and company keywords walk the tree and call once for a line they pick by its
// code. Codes set by earlier steps decide which lines those two pick, so the order of steps
// matters. Marked words gather in the run record, which is cut to its used length at the end.
struct StepInfo {
  Step step;
  std::string_view name;
  std::string_view function;
};

constexpr StepInfo kSteps[] = {
    {Step::kEMail, "email", "FindEMailTemplet"},
    {Step::kURL, "url", "FindURLTemplet"},
    {Step::kTel, "tel", "FindTELTemplet"},
    {Step::kCorTel, "cortel", "CorTELByTemp"},
    {Step::kCompany, "company", "FindCompLogoName"},
    {Step::kKeys, "key", "FindCompKey"},
    {Step::kName, "name", "EnsureNameByEMail"},
};

// The fallback to the first row is reached only by a value outside the enumeration, as each
// enumerator has its row.
const StepInfo& info(Step step) {
  for (const StepInfo& s : kSteps) {
    if (s.step == step) return s;
  }
  return kSteps[0];
}

// The walks below follow the links as they are when they reach a line:
// CorTELByTemp and FindCompKey change characters, tokens and codes, never
// the links between lines.
void correctPhones(HostDocument& doc, const LanguageCodes& codes, StepResult& r) {
  for (LayoutNode* b = doc.tree()->firstBlock; b != nullptr; b = b->next) {
    for (LayoutNode* line = b->firstChild; line != nullptr; line = line->next) {
      const uint16_t code = doc.code(line);
      if (!isPhoneField(code)) continue;
      ++r.calls;
      if (CorTELByTemp(0, line, codes.cortel, code) != 0) ++r.result;
    }
  }
}

// Marks the company words of `line` into `k`; false when it marks none.
bool markKeywords(LayoutNode* line, const LanguageCodes& codes, StepResult& r,
                  HostLineText& read, LineKeywords& k) {
  // A line without tokens returns before the call is counted, and `k` then still holds old
  // contents the caller must ignore.
  if (!read.read(line)) return false;
  ++r.calls;
  k.count = 0;
  // The record may be a reused one, so count and index are reset before the call.
  k.index = -1;
  FindCompKey(&read.tokens, &k.count, &k.index, read.copy, codes.key);
  k.words.clear();
  for (int i = 0; i < read.tokens.tokenCount; ++i) {
    if (read.tokens.marks[i] != 0) {
      // Copies the token, which points into `read` and is overwritten by the next line.
      k.words.emplace_back(read.tokens.token[i]);
    }
  }
  return !k.words.empty();
}

// Marked lines go to `found[0, marked)`; a line marked by an earlier run of
// the step keeps one entry, the latest. Entries past `marked` are spare
// records whose buffers are reused.
void findKeywords(HostDocument& doc, const LanguageCodes& codes, StepResult& r,
                  std::vector<MarkedLine>& found, size_t& marked) {
  HostLineText read;
  for (LayoutNode* b = doc.tree()->firstBlock; b != nullptr; b = b->next) {
    for (LayoutNode* line = b->firstChild; line != nullptr; line = line->next) {
      const uint16_t code = doc.code(line);
      if (code != FIELD_COMPANY && code != FIELD_UNASSIGNED) continue;
      // The next free record is filled before it is known whether the line has marks. If it has
      // none, `marked` stays and the following line overwrites the record.
      if (marked == found.size()) found.emplace_back();
      if (!markKeywords(line, codes, r, read, found[marked].keywords)) continue;
      ++r.result;
      // From here on later steps see a company line, and a second run of this step still picks it.
      if (code == FIELD_UNASSIGNED) doc.setCode(line, FIELD_COMPANY);
      size_t slot = 0;
      while (slot < marked && found[slot].line != line->id) ++slot;
      if (slot < marked) {
        std::swap(found[slot].keywords, found[marked].keywords);
      } else {
        found[marked++].line = line->id;
      }
    }
  }
}

}  // namespace

std::vector<Step> defaultSteps() {
  std::vector<Step> steps;
  for (const StepInfo& s : kSteps) steps.push_back(s.step);
  return steps;
}

std::optional<std::vector<Step>> parseSteps(std::string_view list,
                                            std::string* bad) {
  std::vector<Step> steps;
  // Holds only as the whole list: in "none,email" the word is an unknown name.
  if (list == "none") return steps;
  size_t start = 0;
  // The bound is inclusive, so an empty name is looked up too and refused. For "email," the second
  // pass starts at 6, the list's size, and finds "". Blanks are not trimmed, and a repeated name
  // gives a repeated step.
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view name = list.substr(start, end - start);
    bool known = false;
    for (const StepInfo& s : kSteps) {
      if (name == s.name || name == s.function) {
        steps.push_back(s.step);
        known = true;
      }
    }
    if (!known) {
      if (bad != nullptr) *bad = std::string(name);
      return std::nullopt;
    }
    // After the last name `end` is the size, so `start` passes it and the loop ends.
    start = end + 1;
  }
  return steps;
}

std::string_view stepFunction(Step step) { return info(step).function; }
std::string_view stepName(Step step) { return info(step).name; }

// The pointer goes into `keywords` and holds only until that vector changes.
const LineKeywords* PipelineRun::keywordsOf(int32_t line) const {
  for (const MarkedLine& m : keywords) {
    if (m.line == line) return &m.keywords;
  }
  return nullptr;
}

PipelineRun runPipeline(HostDocument& doc, const LanguageCodes& codes,
                        const std::vector<Step>& steps, const TraceHook& trace) {
  PipelineRun run;
  // An empty hook becomes null, since calling an empty std::function throws.
  runPipeline(doc, codes, steps, run, trace ? &trace : nullptr);
  return run;
}

void runPipeline(HostDocument& doc, const LanguageCodes& codes,
                 const std::vector<Step>& steps, PipelineRun& run,
                 const TraceHook* trace) {
  run.steps.clear();
  // The keywords of an earlier card are not cleared but count as spares from here on. The count
  // runs across the steps, so a repeated keyword step adds to what the first one found.
  size_t marked = 0;
  const uint32_t orientation = doc.orientation();
  for (Step step : steps) {
    // One call is assumed; the per-line steps set it back to 0 and count their own.
    StepResult r{step, 0, 1};
    switch (step) {
      case Step::kEMail:
        r.result = FindEMailTemplet(doc.tree(), doc.fields(), orientation);
        break;
      case Step::kURL:
        r.result = FindURLTemplet(doc.page(), doc.tree(), doc.fields(), orientation);
        break;
      case Step::kTel:
        r.result = FindTELTemplet(doc.tree(), doc.fields(), orientation, codes.tel);
        break;
      case Step::kCorTel:
        r.calls = 0;
        correctPhones(doc, codes, r);
        break;
      case Step::kCompany:
        r.result = FindCompLogoName(doc.page(), doc.tree(), orientation,
                                    doc.fields(), codes.company);
        break;
      case Step::kKeys:
        r.calls = 0;
        findKeywords(doc, codes, r, run.keywords, marked);
        break;
      case Step::kName:
        r.result = EnsureNameByEMail(doc.pageRef(), doc.tree(), orientation,
                                     doc.fields(), codes.name);
        break;
    }
    run.steps.push_back(r);
    if (trace != nullptr) (*trace)(r, doc);
  }
  // Drops the spares, among which keywordsOf could otherwise find a line id of an earlier card.
  run.keywords.resize(marked);
}

}  // namespace cfhost
