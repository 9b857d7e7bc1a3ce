// cardfields_result_dump: what the library makes of a large generated
// corpus, one line per card, language code and call sequence, with a hash
// of everything the calls changed (every line's characters and their codes,
// boxes, field entry, the tree's counters, the calls' results). Two builds
// that print the same lines produce the same results on that corpus; a
// speed change is checked this way before and after. With --full the
// records themselves are printed instead of their hash.
//
//   cardfields_result_dump [--cards N] [--full] > results.txt
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "card_corpus.h"
#include "host_steps.h"

namespace cfbench {
namespace {

// Every language group of the entry points, every code of a composite
// sequence, and codes outside all groups.
constexpr int32_t kLanguages[] = {0,   1,   2,   3,   4,   5,   25,  26,  27,  29,  36,
                                  43,  45,  57,  62,  84,  86,  116, 134, 138, 151, 152,
                                  236, 238, 243, 244, 246, 248, 250, 251, 252, 253, 254,
                                  255, -1};

struct Digest {
  std::string text;
  bool full = false;
  uint64_t hash = 1469598103934665603ULL;
  void add(const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      hash ^= p[i];
      hash *= 1099511628211ULL;
    }
  }
  template <typename T>
  void value(const char* name, T v) {
    add(&v, sizeof v);
    if (full) text += std::string(name) + "=" + std::to_string(v) + " ";
  }
  void newline() {
    if (full) text += "\n";
  }
};

void digestCard(CorpusCard& card, Digest& d) {
  LayoutTree* tree = card.tree();
  FieldEntry* fields = card.fields();
  d.value("nodes", tree->nodeCount);
  d.value("lines", tree->lineCount);
  d.value("chars", tree->charCount);
  d.value("carved", tree->carved);
  d.value("lastId", fields[0].lastId);
  d.newline();
  for (LayoutNode* b = tree->firstBlock; b != nullptr; b = b->next) {
    for (LayoutNode* line = b->firstChild; line != nullptr; line = line->next) {
      const FieldEntry& e = fields[line->id];
      d.value("id", line->id);
      d.value("code", e.code);
      d.value("dir", e.direction);
      d.value("count", e.charCount);
      d.value("spare", e.spare);
      d.value("active", line->active);
      d.value("kind", line->kind);
      d.value("l", line->left);
      d.value("t", line->top);
      d.value("r", line->right);
      d.value("b", line->bottom);
      std::string text;
      for (LayoutNode* ch = line->firstChild; ch != nullptr; ch = ch->next) {
        d.add(&ch->code, sizeof ch->code);
        d.add(&ch->recognised, sizeof ch->recognised);
        d.add(&ch->left, 8);
        text.push_back(static_cast<char>(ch->code & 0xFF));
      }
      if (d.full) d.text += "\"" + text + "\"";
      d.newline();
    }
  }
}

struct Variant {
  const char* name;
  cftest::GeneratorOptions options;
};

int run(int cards, bool full) {
  std::vector<Variant> variants = {
      {"std", {}},
      {"noisy", {20, 60, true}},
      {"plain", {20, 15, false}},
      {"long", {60, 30, true}},
  };
  for (const Variant& v : variants) {
    for (int seed = 1; seed <= cards; ++seed) {
      CorpusCard card(cftest::generateCard(seed, v.options), seed);
      // Each step of the host alone on the card as the host made it, with
      // the card's codes; two finders with other orientations; then the
      // host's whole sequence with every language code.
      for (int step = 0; step < 8; ++step) {
        card.restore();
        int32_t r = 0;
        if (step < 7) {
          r = runSteps(card, {static_cast<Step>(step)});
        } else {
          r = FindURLTemplet(card.page(), card.tree(), card.fields(), 1) * 2 +
              FindCompLogoName(card.page(), card.tree(), 3, card.fields(), card.codes().company);
        }
        Digest d;
        d.full = full;
        d.value("result", r);
        digestCard(card, d);
        printf("%s %d step%d %016llx\n", v.name, seed, step, static_cast<unsigned long long>(d.hash));
        if (full) printf("%s", d.text.c_str());
      }
      for (int32_t lang : kLanguages) {
        card.restore();
        cfhost::LanguageCodes codes;
        codes.tel = codes.cortel = codes.company = codes.key = codes.name = lang;
        Digest d;
        d.full = full;
        d.value("result", runSteps(card, hostOrder(), &codes));
        digestCard(card, d);
        printf("%s %d lang%d %016llx\n", v.name, seed, lang, static_cast<unsigned long long>(d.hash));
        if (full) printf("%s", d.text.c_str());
      }
    }
  }
  return 0;
}

}  // namespace
}  // namespace cfbench

int main(int argc, char** argv) {
  int cards = 500;
  bool full = false;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--cards") == 0 && i + 1 < argc) {
      cards = atoi(argv[++i]);
    } else if (strcmp(argv[i], "--full") == 0) {
      full = true;
    } else {
      fprintf(stderr, "usage: cardfields_result_dump [--cards N] [--full]\n");
      return 2;
    }
  }
  return cfbench::run(cards, full);
}
