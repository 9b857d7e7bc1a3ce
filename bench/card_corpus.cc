// The benchmark corpus: generated cards, their saved records and their text.
#include "card_corpus.h"

#include <iconv.h>
#include <string.h>

#include <map>
#include <mutex>

namespace cfbench {

std::string toUtf8(const std::string& bytes, int codePage) {
  const std::string name = "CP" + std::to_string(codePage);
  iconv_t cd = iconv_open("UTF-8", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return bytes;
  std::string out(bytes.size() * 4 + 4, '\0');
  char* src = const_cast<char*>(bytes.data());
  size_t left = bytes.size();
  char* dst = out.data();
  size_t room = out.size();
  while (left > 0 && iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1)) {
    // A byte the code page leaves undefined: keep a question mark.
    *dst++ = '?';
    --room;
    ++src;
    --left;
  }
  iconv_close(cd);
  out.resize(out.size() - room);
  return out;
}

CorpusCard::CorpusCard(const cftest::GeneratedCard& generated)
    : generated_(generated), card_(new cftest::Card) {
  cftest::buildCard(generated_, *card_);
  savedTree_ = *card_->tree();
  const LayoutNode* nodes = card_->tree()->nodes;
  savedNodes_.assign(nodes, nodes + savedTree_.carved);
  const FieldEntry* fields = card_->fields();
  savedFields_.assign(fields, fields + fields[0].lastId + 1);
  for (const cftest::LineSpec& line : generated_.lines) {
    lineTexts_.push_back(line.text);
    std::string shown = line.text;
    for (int i : line.unrecognised) shown[i] = ' ';
    utf8Text_ += toUtf8(shown, generated_.codePage);
    utf8Text_ += '\n';
    characters_ += static_cast<int>(line.text.size());
  }
}

void CorpusCard::restore() {
  LayoutTree* tree = card_->tree();
  *tree = savedTree_;
  memcpy(tree->nodes, savedNodes_.data(), savedNodes_.size() * sizeof(LayoutNode));
  memcpy(card_->fields(), savedFields_.data(), savedFields_.size() * sizeof(FieldEntry));
}

Corpus::Corpus(const CorpusOptions& options) {
  for (size_t i = 0; i < options.cards; ++i) {
    cards_.emplace_back(new CorpusCard(
        cftest::generateCard(options.firstSeed + i, options.generator)));
  }
}

double Corpus::meanCharacters() const {
  double sum = 0;
  for (const auto& c : cards_) sum += c->characters();
  return cards_.empty() ? 0 : sum / cards_.size();
}

double Corpus::meanLines() const {
  double sum = 0;
  for (const auto& c : cards_) sum += c->lineTexts().size();
  return cards_.empty() ? 0 : sum / cards_.size();
}

Corpus& standardCorpus() {
  static Corpus corpus{CorpusOptions{}};
  return corpus;
}

Corpus& corpusOfLines(int lines) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<Corpus>> corpora;
  std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<Corpus>& c = corpora[lines];
  if (!c) {
    CorpusOptions options;
    options.cards = lines >= 160 ? 16 : 64;
    options.firstSeed = 1000;
    options.generator.lines = lines;
    c.reset(new Corpus(options));
  }
  return *c;
}

}  // namespace cfbench
