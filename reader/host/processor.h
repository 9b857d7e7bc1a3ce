// One card from JSON text to result: read, settle the language, repair the
// text, convert it to the code page once, build the host's records, first
// labelling, pipeline, read back. A processor keeps its converters, word
// tables and node arena from card to card; use one per thread.
#ifndef CARDFIELDS_READER_HOST_PROCESSOR_H_
#define CARDFIELDS_READER_HOST_PROCESSOR_H_

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reader/card/card_reader.h"
#include "reader/host/host_document.h"
#include "reader/host/pipeline.h"
#include "reader/output/result.h"
#include "reader/rules/prelabel.h"

namespace cfhost {

struct Options {
  bool prelabel = true;
  // Stand in for the members of every card read from JSON.
  CardOverrides overrides;
  std::vector<Step> steps = defaultSteps();
  // Receives the trace text (lines and codes after the first labelling and
  // after every step), when set.
  std::function<void(const std::string&)> trace;
  // Bounds on a card's JSON text.
  CardLimits limits;
};

class CardProcessor {
 public:
  explicit CardProcessor(Options options) : options_(std::move(options)) {}

  // Throws CardError for a card that cannot be read.
  CardResult process(std::string_view json);
  // A card that a recognizer adapter built (the overrides are its own to
  // apply).
  CardResult process(Card card);

  // How long the library's calls of the last card took (the pipeline, with
  // the host's reading of lines between them; a trace adds its own time).
  std::chrono::nanoseconds lastLibraryTime() const { return libraryTime_; }

 private:
  Prelabeler& prelabeler(int codePage);

  Options options_;
  CodePages pages_;
  HostDocument doc_;
  std::map<int, std::unique_ptr<Prelabeler>> prelabelers_;
  std::chrono::nanoseconds libraryTime_{0};
};

}  // namespace cfhost

#endif  // CARDFIELDS_READER_HOST_PROCESSOR_H_
