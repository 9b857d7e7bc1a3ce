// What the host reports for one card after the pipeline: every line with
// its UTF-8 text, box, field and company keywords, a summary of the person
// and the company, and the three ways of writing it out: JSON, an aligned
// text table and a vCard 4.0 (RFC 6350).
#ifndef CARDFIELDS_READER_OUTPUT_RESULT_H_
#define CARDFIELDS_READER_OUTPUT_RESULT_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "reader/card/card_model.h"
#include "reader/card/code_page.h"
#include "reader/host/host_document.h"
#include "reader/host/pipeline.h"

namespace cfhost {

struct OutLine {
  int block = 0;
  std::string text;  // UTF-8
  Box box;
  uint16_t code = 0;
  std::optional<LineKeywords> keywords;  // words in UTF-8
};

struct Summary {
  std::string name, title, company;
  std::vector<std::string> telephones, emails, urls, address, other;
};

struct CardResult {
  std::string id;
  std::string language;
  std::string region;  // of the card's telephone numbers ("DE"), or empty
  LanguageCodes codes;
  int codePage = 1252;
  std::vector<OutLine> lines;
  std::vector<StepResult> steps;
  std::vector<std::string> warnings;
  Summary summary() const;
};

// Reads the document back after a run.
CardResult collectResult(const Card& card, HostDocument& doc,
                         const PipelineRun& run, CodePage& page);

// The lines of a document as a trace shows them: "  3 tel      text".
std::string traceLines(HostDocument& doc, CodePage& page);

nlohmann::ordered_json toJson(const CardResult& result);
// toJson in compact JSON, appended to `out`; for a batch record, behind
// `"line": lineNumber`. False when a text is not UTF-8 (the JSON library's
// dump refuses such a text; `out` is then unspecified).
bool appendJsonRecord(const CardResult& result, std::optional<uint64_t> lineNumber,
                      std::string& out);
std::string toText(const CardResult& result);
std::string toVCard(const CardResult& result);

// vCard helpers, exposed for tests.
std::string vcardEscape(const std::string& text);
std::string vcardFold(const std::string& line);
// A telephone line's number and vCard TEL parameters and value:
// "TYPE=work,voice;VALUE=uri:tel:+1-555-123-4567".
std::string vcardTel(const std::string& lineText);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_OUTPUT_RESULT_H_
