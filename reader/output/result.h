// What the host reports for one card after the pipeline: every line with
// its UTF-8 text, box, field, company keywords and who labelled it, the
// language choice, the contact (host/contact_builder.h), a summary of the
// person and the company, and the ways of writing it out: JSON, an aligned
// text table, a vCard 4.0 (output/vcard.h) and CSV (output/csv.h).
#ifndef CARDFIELDS_READER_OUTPUT_RESULT_H_
#define CARDFIELDS_READER_OUTPUT_RESULT_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "reader/card/card_model.h"
#include "reader/card/code_page.h"
#include "reader/card/contact.h"
#include "reader/host/host_document.h"
#include "reader/host/pipeline.h"
#include "reader/rules/language_choice.h"

namespace cfhost {

struct OutLine {
  int block = 0;
  std::string text;  // UTF-8
  Box box;
  uint16_t code = 0;
  std::optional<LineKeywords> keywords;  // words in UTF-8
  Source source = Source::kHostRule;     // who gave it its field
};

// Who labelled each line, in document order: the codes after the host's
// first labelling and after the library's finders, whether the card gave
// the field, whether the host repaired the line's text.
struct LabelHistory {
  std::vector<uint16_t> first, library;
  std::vector<bool> given, repaired;
};

// The source of a line's field from its history: a repair, the card, a
// host rule after the finders (the finders' code changed), a finder (it
// changed the first labelling's code), or both (the first labelling gave
// a field and the finders kept it).
Source labelSource(const LabelHistory& history, size_t line, uint16_t finalCode);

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
  LanguageChoice languageChoice;
  Contact contact;
  Summary summary() const;
};

// Reads the document back after a run, with the lines' sources from
// `history` when given (each line's source is otherwise a host rule).
CardResult collectResult(const Card& card, HostDocument& doc, const PipelineRun& run,
                         CodePage& page, const LabelHistory* history = nullptr);

// The contact of a result's lines (collectResult sets it).
Contact contactOf(const CardResult& result);

// The lines of a document as a trace shows them: "  3 tel      text".
std::string traceLines(HostDocument& doc, CodePage& page);

nlohmann::ordered_json toJson(const CardResult& result);
// toJson in compact JSON, appended to `out`; for a batch record, behind
// `"line": lineNumber`. False when a text is not UTF-8 (the JSON library's
// dump refuses such a text; `out` is then unspecified). `summary`, when
// given, is the result's summary() its caller made already.
bool appendJsonRecord(const CardResult& result, std::optional<uint64_t> lineNumber,
                      std::string& out, const Summary* summary = nullptr);
// The contact's values, one a row, with their parts.
std::string toText(const CardResult& result);
std::string toVCard(const CardResult& result);
std::string toCsvRow(const CardResult& result);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_OUTPUT_RESULT_H_
