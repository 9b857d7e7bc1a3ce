// A corpus of generated cards for the benchmarks: each card is written as
// the host's JSON, read by the host's card reader into its records and given
// the host's first-labelling pass alone (not the language choice, text
// repairs and phone, address and person labelling that `parse` also runs
// before the library's calls). A copy of the records taken then puts the card
// back before every measured call, since the finders relabel and split
// lines.
#ifndef CARDFIELDS_BENCH_CARD_CORPUS_H_
#define CARDFIELDS_BENCH_CARD_CORPUS_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "reader/card/card_model.h"
#include "reader/host/host_document.h"
#include "support/card_generator.h"

namespace cfbench {

class CorpusCard {
 public:
  CorpusCard(const cftest::GeneratedCard& generated, uint64_t seed);
  CorpusCard(const CorpusCard&) = delete;
  CorpusCard& operator=(const CorpusCard&) = delete;

  // Puts the records back as the host made them: the tree record, every
  // node carved so far and the field entries up to the last id.
  void restore();

  cfhost::HostDocument& doc() { return *doc_; }
  LayoutTree* tree() { return doc_->tree(); }
  FieldEntry* fields() { return doc_->fields(); }
  PageRef page() { return doc_->page(); }
  PageRef* pageRef() { return doc_->pageRef(); }
  // The host's language codes, one per kind of call.
  const cfhost::LanguageCodes& codes() const { return codes_; }
  const cftest::GeneratedCard& generated() const { return generated_; }
  const std::string& json() const { return json_; }

  // The whole card as UTF-8 with a line feed after each line, characters
  // that were not recognised as blanks; and its number of characters.
  const std::string& utf8Text() const { return utf8Text_; }
  int characters() const { return characters_; }

 private:
  cftest::GeneratedCard generated_;
  std::string json_;
  std::unique_ptr<cfhost::HostDocument> doc_;
  cfhost::LanguageCodes codes_;
  LayoutTree savedTree_{};
  std::vector<LayoutNode> savedNodes_;
  std::vector<FieldEntry> savedFields_;
  std::string utf8Text_;
  int characters_ = 0;
};

struct CorpusOptions {
  size_t cards = 256;
  uint64_t firstSeed = 1;
  cftest::GeneratorOptions generator;
};

class Corpus {
 public:
  explicit Corpus(const CorpusOptions& options);
  size_t size() const { return cards_.size(); }
  CorpusCard& operator[](size_t i) { return *cards_[i % cards_.size()]; }
  double meanCharacters() const;
  double meanLines() const;

 private:
  std::vector<std::unique_ptr<CorpusCard>> cards_;
};

// The shared corpus of 20-line cards (built on first use).
Corpus& standardCorpus();
// A corpus of `lines`-line cards for the growth benchmarks.
Corpus& corpusOfLines(int lines);

}  // namespace cfbench

#endif  // CARDFIELDS_BENCH_CARD_CORPUS_H_
