// The benchmark corpus: generated cards read by the host, their saved
// records and their text.
#include "card_corpus.h"

#include <stdlib.h>
#include <string.h>

#include <map>
#include <mutex>

#include "card_json.h"
#include "reader/card/card_reader.h"
#include "reader/rules/prelabel.h"

namespace cfbench {

CorpusCard::CorpusCard(const cftest::GeneratedCard& generated, uint64_t seed)
    : generated_(generated), json_(cardJson(generated, seed)), doc_(new cfhost::HostDocument) {
  // The host's reading and its first-labelling pass, for a card in which
  // only some lines carry a field.
  cfhost::CodePages pages;
  cfhost::Card card = cfhost::readCard(json_);
  cfhost::toCodePage(card, pages.get(card.codePage));
  codes_ = card.codes;
  doc_->load(card);
  std::vector<bool> given;
  for (const cfhost::CardBlock& b : card.blocks) {
    for (const cfhost::CardLine& l : b.lines) given.push_back(l.field.has_value());
  }
  cfhost::Prelabeler(pages.get(card.codePage)).label(*doc_, given);

  savedTree_ = *doc_->tree();
  const LayoutNode* nodes = doc_->tree()->nodes;
  savedNodes_.assign(nodes, nodes + savedTree_.carved);
  const FieldEntry* fields = doc_->fields();
  savedFields_.assign(fields, fields + fields[0].lastId + 1);
  for (const cftest::LineDraft& line : generated_.lines) {
    std::string shown = line.text;
    for (int i : line.unrecognised) shown[i] = ' ';
    utf8Text_ += toUtf8(shown, generated_.codePage);
    utf8Text_ += '\n';
    characters_ += static_cast<int>(line.text.size());
  }
}

void CorpusCard::restore() {
  // The tree record goes first, so that the node pointer used below is the saved one. Nodes carved
  // since the copy are not cleared; the restored count leaves them out.
  LayoutTree* tree = doc_->tree();
  *tree = savedTree_;
  memcpy(tree->nodes, savedNodes_.data(), savedNodes_.size() * sizeof(LayoutNode));
  memcpy(doc_->fields(), savedFields_.data(), savedFields_.size() * sizeof(FieldEntry));
}

Corpus::Corpus(const CorpusOptions& options) {
  for (size_t i = 0; i < options.cards; ++i) {
    const uint64_t seed = options.firstSeed + i;
    cards_.emplace_back(new CorpusCard(cftest::generateCard(seed, options.generator), seed));
  }
}

double Corpus::meanCharacters() const {
  double sum = 0;
  for (const auto& c : cards_) sum += c->characters();
  return cards_.empty() ? 0 : sum / cards_.size();
}

double Corpus::meanLines() const {
  double sum = 0;
  for (const auto& c : cards_) sum += c->generated().lines.size();
  return cards_.empty() ? 0 : sum / cards_.size();
}

// CARDFIELDS_BENCH_CARDS makes the corpus smaller, for instruction counts
// under a simulator.
Corpus& standardCorpus() {
  static Corpus corpus{[] {
    CorpusOptions options;
    const char* cards = getenv("CARDFIELDS_BENCH_CARDS");
    if (cards != nullptr && atoi(cards) > 0) options.cards = static_cast<size_t>(atoi(cards));
    return options;
  }()};
  return corpus;
}

Corpus& corpusOfLines(int lines) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<Corpus>> corpora;
  std::lock_guard<std::mutex> lock(mutex);
  // A new line count gets an empty pointer here, and its corpus is built once, under the lock. The
  // returned reference stays good after the lock is released, because the map holds the corpus by
  // pointer and drops none.
  std::unique_ptr<Corpus>& c = corpora[lines];
  if (!c) {
    CorpusOptions options;
    // Long cards get a smaller corpus: 64 cards of 80 lines and 16 of 320 both come to 5120 lines.
    options.cards = lines >= 160 ? 16 : 64;
    options.firstSeed = 1000;
    options.generator.lines = lines;
    c.reset(new Corpus(options));
  }
  return *c;
}

}  // namespace cfbench
