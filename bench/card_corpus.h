// A corpus of generated cards for the benchmarks. Each card is built once
// into a host's records; a copy of the records taken right after building
// puts the card back the way the host made it before every measured call,
// since the finders relabel and split lines.
#ifndef CARDFIELDS_BENCH_CARD_CORPUS_H_
#define CARDFIELDS_BENCH_CARD_CORPUS_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "support/card.h"
#include "support/card_generator.h"

namespace cfbench {

class CorpusCard {
 public:
  explicit CorpusCard(const cftest::GeneratedCard& generated);
  CorpusCard(const CorpusCard&) = delete;
  CorpusCard& operator=(const CorpusCard&) = delete;

  // Puts the records back as they were built: the tree record, every node
  // carved so far and the field entries up to the last id.
  void restore();

  LayoutTree* tree() { return card_->tree(); }
  FieldEntry* fields() { return card_->fields(); }
  PageRef page() { return card_->page(); }
  PageRef* pageRef() { return card_->pageRef(); }
  cftest::Card& card() { return *card_; }
  const cftest::GeneratedCard& generated() const { return generated_; }
  int16_t language() const { return generated_.language; }

  // The card's text as the recognizer gave it: its lines in code-page
  // bytes, and the whole card as UTF-8 with a line feed after each line.
  const std::vector<std::string>& lineTexts() const { return lineTexts_; }
  const std::string& utf8Text() const { return utf8Text_; }
  int characters() const { return characters_; }

 private:
  cftest::GeneratedCard generated_;
  std::unique_ptr<cftest::Card> card_;
  LayoutTree savedTree_{};
  std::vector<LayoutNode> savedNodes_;
  std::vector<FieldEntry> savedFields_;
  std::vector<std::string> lineTexts_;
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

// Code-page bytes to UTF-8 (code pages 1250, 1252, 1254).
std::string toUtf8(const std::string& bytes, int codePage);

}  // namespace cfbench

#endif  // CARDFIELDS_BENCH_CARD_CORPUS_H_
