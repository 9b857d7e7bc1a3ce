// The pipeline. FindCompKey reads a LineTokens record that the host fills;
// an unassigned line on which it marks a company word is the host's
// company line from then on.
#include "pipeline.h"

#include "cardfields/cardfields.h"
#include "field_names.h"
#include "line_tokens.h"

namespace cfhost {

namespace {

struct StepInfo {
  Step step;
  std::string_view name;
  std::string_view function;
};

// Table order is the default run order, since defaultSteps copies it row by row. The first row
// also answers info for a step that has no row, so moving rows changes both.
constexpr StepInfo kSteps[] = {
    {Step::kEMail, "email", "FindEMailTemplet"},
    {Step::kURL, "url", "FindURLTemplet"},
    {Step::kTel, "tel", "FindTELTemplet"},
    {Step::kCorTel, "cortel", "CorTELByTemp"},
    {Step::kCompany, "company", "FindCompLogoName"},
    {Step::kKeys, "key", "FindCompKey"},
    {Step::kName, "name", "EnsureNameByEMail"},
};

const StepInfo& info(Step step) {
  for (const StepInfo& s : kSteps) {
    if (s.step == step) return s;
  }
  return kSteps[0];
}

void correctPhones(HostDocument& doc, const LanguageCodes& codes, StepResult& r) {
  for (LayoutNode* line : doc.lines()) {
    const uint16_t code = doc.code(line);
    if (!isPhoneField(code)) continue;
    ++r.calls;
    if (CorTELByTemp(0, line, codes.cortel, code) != 0) ++r.result;
  }
}

// Looks at company and unassigned lines only. A line counts in r.result, and gets an entry in
// found under its id, once at least one of its tokens is marked; r.calls also counts lines that
// yield nothing.
void findKeywords(HostDocument& doc, const LanguageCodes& codes, StepResult& r,
                  std::map<int32_t, LineKeywords>& found) {
  for (LayoutNode* line : doc.lines()) {
    const uint16_t code = doc.code(line);
    if (code != FIELD_COMPANY && code != FIELD_UNASSIGNED) continue;
    HostLineText read;
    if (!read.read(line)) continue;
    LineKeywords k;
    ++r.calls;
    FindCompKey(&read.tokens, &k.count, &k.index, read.copy, codes.key);
    for (int i = 0; i < read.tokens.tokenCount; ++i) {
      if (read.tokens.marks[i] != 0) k.words.emplace_back(read.tokens.token[i]);
    }
    if (k.words.empty()) continue;
    ++r.result;
    // From here on later steps see the line as a company line, so the place of this step in the
    // list matters.
    if (code == FIELD_UNASSIGNED) doc.setCode(line, FIELD_COMPANY);
    found[line->id] = std::move(k);
  }
}

}  // namespace

std::vector<Step> defaultSteps() {
  std::vector<Step> steps;
  for (const StepInfo& s : kSteps) steps.push_back(s.step);
  return steps;
}

// Takes short names and function names alike, keeping order and repeats: "tel,FindCompKey,tel"
// gives kTel, kKeys, kTel. The word "none" gives an empty list only when it stands alone. The
// first unknown name ends the parse with nullopt and is copied to bad, if given.
std::optional<std::vector<Step>> parseSteps(std::string_view list,
                                            std::string* bad) {
  std::vector<Step> steps;
  if (list == "none") return steps;
  size_t start = 0;
  // The test is <= so that an empty last name is still looked up and refused: for "url," start
  // becomes 4, equal to the size, and the name is empty. After the last name, start is size + 1
  // and the loop ends.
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
    start = end + 1;
  }
  return steps;
}

std::string_view stepFunction(Step step) { return info(step).function; }
std::string_view stepName(Step step) { return info(step).name; }

// Steps run in the given order on the same document, so each one works on what the earlier ones
// left there. The orientation is read once, before the first step.
PipelineRun runPipeline(HostDocument& doc, const LanguageCodes& codes,
                        const std::vector<Step>& steps, const TraceHook& trace) {
  PipelineRun run;
  const uint32_t orientation = doc.orientation();
  for (Step step : steps) {
    // One call is assumed; the two steps that go line by line set calls back to 0 and count for
    // themselves.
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
        findKeywords(doc, codes, r, run.keywords);
        break;
      case Step::kName:
        r.result = EnsureNameByEMail(doc.pageRef(), doc.tree(), orientation,
                                     doc.fields(), codes.name);
        break;
    }
    run.steps.push_back(r);
    if (trace) trace(r, doc);
  }
  return run;
}

}  // namespace cfhost
