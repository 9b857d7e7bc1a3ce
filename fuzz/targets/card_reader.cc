// Fuzz target: the command-line host's card reader on any bytes. Bad input
// must end in a CardError, never in another exception, a crash or undefined
// behaviour. A card the reader accepts must hold what the card format
// promises (one character record per character of the text, boxes in
// order, a page of at least one pixel, no more nodes than the arena has),
// must convert to one code-page byte per character, must load into the
// host's records and must survive the host's whole run of the library with
// its records still consistent.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cardfields/cardfields.h"
#include "reader/card/card_reader.h"
#include "reader/host/host_document.h"
#include "reader/host/pipeline.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "card reader accepted a card that breaks the format: %s\n", what.c_str());
  std::abort();
}

void checkCard(const cfhost::Card& card) {
  if (card.pageWidth == 0 || card.pageHeight == 0) fail("a page of 0 pixels");
  if (card.orientation > 3) fail("orientation " + std::to_string(card.orientation));
  if (card.nodeCount() > cfhost::kArenaNodes) fail("more nodes than the arena holds");
  for (const cfhost::CardBlock& b : card.blocks) {
    for (const cfhost::CardLine& l : b.lines) {
      if (l.chars.size() != cfhost::utf8Length(l.text)) fail("characters and records differ in number");
      if (l.box.left > l.box.right || l.box.top > l.box.bottom) fail("a line box out of order");
      if (l.direction < 1 || l.direction > 4) fail("direction " + std::to_string(l.direction));
      for (const cfhost::CardChar& c : l.chars) {
        if (c.box && (c.box->left > c.box->right || c.box->top > c.box->bottom)) {
          fail("a character box out of order");
        }
      }
    }
  }
}

// The host's records after a step: links, counters and ids as a host
// expects them.
void checkDocument(cfhost::HostDocument& doc) {
  const LayoutTree* t = doc.tree();
  int lines = 0, chars = 0, blocks = 0;
  for (const LayoutNode* b = t->firstBlock; b != nullptr; b = b->next, ++blocks) {
    const LayoutNode* prevLine = nullptr;
    for (const LayoutNode* l = b->firstChild; l != nullptr; prevLine = l, l = l->next, ++lines) {
      if (l->parent != b || l->prev != prevLine) fail("line links broken after a step");
      if (l->id <= 0 || l->id > doc.fields()[0].lastId) fail("line id outside the table");
      const LayoutNode* prevChar = nullptr;
      for (const LayoutNode* c = l->firstChild; c != nullptr; prevChar = c, c = c->next, ++chars) {
        if (c->parent != l || c->prev != prevChar) fail("character links broken after a step");
      }
    }
  }
  if (t->lineCount != lines || t->charCount != chars) fail("counters off after a step");
  int free = 0;
  for (const LayoutNode* f = t->freeList; f != nullptr && free <= cfhost::kArenaNodes; f = f->next) ++free;
  if (static_cast<int>(t->carved) != t->nodeCount + free) fail("pool counts off after a step");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static cfhost::CodePages pages;
  static cfhost::HostDocument doc;
  cfhost::Card card;
  try {
    card = cfhost::readCard(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const cfhost::CardError&) {
    return 0;  // refused, with a message: what bad input must give
  }
  checkCard(card);
  cfhost::toCodePage(card, pages.get(card.codePage));
  for (const cfhost::CardBlock& b : card.blocks) {
    for (const cfhost::CardLine& l : b.lines) {
      if (l.bytes.size() != l.chars.size()) fail("code-page bytes and characters differ in number");
    }
  }
  doc.load(card);
  checkDocument(doc);
  cfhost::runPipeline(doc, card.codes, cfhost::defaultSteps(),
                      [](const cfhost::StepResult&, cfhost::HostDocument& d) { checkDocument(d); });
  return 0;
}
