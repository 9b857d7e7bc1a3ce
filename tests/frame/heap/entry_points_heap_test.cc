// No entry point touches the heap: every allocation and release made while
// an entry point runs is counted (allocation_counter.h) on rich cards, in
// every language group and orientation, with word lists that hit and miss,
// and with an arena and an id counter that leave no room for a split.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "cardfields/cardfields.h"
#include "cardfields/lexorin.h"
#include "support/card.h"
#include "support/card_generator.h"

namespace {

// Word lists of this executable: they allocate nothing themselves, so every
// counted operation is the library's.
int g_everyWordHits = 0;
const char* const kListWords[] = {
    "GmbH", "Ltd",   "Inc",  "Co",    "acme",  "ACME",   "Trading", "John",
    "john", "Smith", "smith", "Sales", "Berlin", "Sp",   "o",       "Kft",
    "Ticaret", "\xDEti", "acme trading", "acme trading gmbh"};

// Null and empty words miss before g_everyWordHits is looked at, so they miss in both modes.
// Otherwise the match is exact and case-sensitive: "acme" and "ACME" hit, "Acme" does not.
int32_t answer(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  if (g_everyWordHits != 0) return 1;
  for (const char* w : kListWords) {
    if (std::strcmp(w, word) == 0) return 1;
  }
  return 0;
}

}  // namespace

extern "C" {
// The four lists share one answer and ignore the second argument, so whichever list the library
// consults for a language, the same words hit.
int32_t WordSearchID(const char* word, int32_t) { return answer(word); }
int32_t WordSearchEupID(const char* word, int32_t) { return answer(word); }
int32_t WordSearchEstEupID(const char* word, int32_t) { return answer(word); }
int32_t WordSearchTurkyID(const char* word, int32_t) { return answer(word); }
}

namespace {

using cftest::Box;
using cftest::Card;
using cftest::LineDraft;

void buildRichCard(Card& card) {
  card.setPage(1000, 1000);
  card.block(0);
  card.line("ACME Trading GmbH", FIELD_UNASSIGNED, Box{10, 0, 400, 60});
  card.line("John Smith");
  card.line("Sales Manager", FIELD_TITLE);
  card.line("Tel: +49 (0)30 1234 5678 john.smith@acme-trading.de", FIELD_TEL);
  card.line("Fax 030-1234-5679", FIELD_TEL2);
  card.line("www.acme-trading.de info@acme-trading.de", FIELD_URL);
  card.line("Hauptstrasse 12, 10115 Berlin", FIELD_ADDRESS);
  card.line("http://acme.com.tw", 0);
  card.block(1001);
  card.line("Mobile 0171 2345678", FIELD_TEL);
  card.line("j.smith@acme.com www.acme.com", FIELD_TEL4);
  // Digits misread as letters: a lower-case l stands in for 1 and a capital O for 0. The next line
  // has a closing bracket with no opening one.
  card.line("l23 456 789O");
  card.line("102) 2345 6789", FIELD_TEL);
  card.line("Tel 886-2-2345-6789 Fax 886-2-2345-6790", FIELD_TEL3);
  card.block(7);
  card.line("Acme Ltd. Co., Inc", FIELD_COMPANY);
  card.line("Deniz Ticaret Ltd. \xDEti.");
  // The literal is split before "d" because d is a hex digit: written together, \xF3d would be
  // read as one escape.
  card.line("Firma Sp. z o.o. \xA3\xF3" "d\xBA");
  LineDraft odd;
  odd.text = "JSmith@ACME.CO.UK";
  odd.unrecognised = {3};
  odd.unboxed = {1, 5};
  card.line(odd);
  card.emptyLine();
  std::string longLine;
  // Sixty words of three characters each plus the 12-character address make 192 characters. That
  // fits HostTokens::buffer, but the 61 words exceed its 30 token slots.
  for (int i = 0; i < 60; ++i) longLine += "w" + std::to_string(i % 10) + " ";
  longLine += "www.acme.com";
  card.line(longLine, FIELD_ADDRESS);
  card.line("Phone 555 123 4567 www.acme.com name@acme.com", FIELD_TEL);
}

// A host's token record for one line, cut at blanks.
struct HostTokens {
  char buffer[256];
  LineTokens tokens;
};

// Cuts a copy of the text in place and records where each word starts. For "John Smith" the length
// is 10, the starts are 0 and 5, and the token lengths 4 and 5. The token pointers lead into
// out.buffer, so a filled record must not be copied or moved afterwards.
void fillTokens(const std::string& text, HostTokens& out) {
  std::memset(&out, 0, sizeof out);
  // The record was just zeroed and at most 255 bytes are copied, so the text stays terminated;
  // longer text is cut off.
  std::strncpy(out.buffer, text.c_str(), sizeof out.buffer - 1);
  // 255 marks an unused slot. No real start can equal it, since the last character of a full
  // buffer sits at offset 254.
  for (unsigned char& start : out.tokens.tokenStart) start = 255;
  out.tokens.reserved3 = 1;
  // Measured before the loop turns blanks into terminators; afterwards strlen would stop at the
  // end of the first word.
  out.tokens.length = static_cast<uint16_t>(std::strlen(out.buffer));
  int count = 0;
  // Stops at 30 words, the size of the token tables.
  for (char* p = out.buffer; *p != '\0' && count < 30;) {
    while (*p == ' ') *p++ = '\0';
    // Trailing blanks lead here; without this test they would add an empty token.
    if (*p == '\0') break;
    char* begin = p;
    while (*p != '\0' && *p != ' ') ++p;
    out.tokens.token[count] = begin;
    out.tokens.tokenLength[count] = static_cast<uint8_t>(p - begin);
    out.tokens.tokenStart[count] = static_cast<uint8_t>(begin - out.buffer);
    ++count;
  }
  out.tokens.tokenCount = static_cast<int16_t>(count);
}

// Runs every entry point on `card` the way a host does, checking that each
// stage made no heap operation.
void expectHeapFreeRun(Card& card, int32_t language, uint32_t orientation) {
  // Stages run in sequence on the same card, so each one works on what the earlier ones left. A
  // failed count does not end the run, and the stage name in the message tells which one
  // allocated.
  EXPECT_EQ(heapcount::operationsDuring([&] {
              FindTELTemplet(card.tree(), card.fields(), orientation, language);
            }), 0) << "FindTELTemplet";
  EXPECT_EQ(heapcount::operationsDuring([&] {
              FindEMailTemplet(card.tree(), card.fields(), orientation);
            }), 0) << "FindEMailTemplet";
  EXPECT_EQ(heapcount::operationsDuring([&] {
              FindURLTemplet(card.page(), card.tree(), card.fields(), orientation);
            }), 0) << "FindURLTemplet";

  // Lines and codes are gathered after the three finders, which may have changed the card, and
  // outside the counted body, because filling these vectors allocates. The loop below then just
  // reads them.
  const std::vector<LayoutNode*> lines = card.lines();
  std::vector<uint16_t> codes;
  for (LayoutNode* l : lines) codes.push_back(card.code(l));
  EXPECT_EQ(heapcount::operationsDuring([&] {
              for (size_t i = 0; i < lines.size(); ++i) {
                CorTELByTemp(0, lines[i], language, codes[i]);
                FindTailMadeTemplet(card.fields(), lines[i], language, 0);
              }
            }), 0) << "CorTELByTemp, FindTailMadeTemplet";

  EXPECT_EQ(heapcount::operationsDuring([&] {
              FindCompLogoName(card.page(), card.tree(), orientation,
                               card.fields(), language);
            }), 0) << "FindCompLogoName";
  EXPECT_EQ(heapcount::operationsDuring([&] {
              EnsureNameByEMail(card.pageRef(), card.tree(), orientation,
                                card.fields(), language);
            }), 0) << "EnsureNameByEMail";

  const std::vector<std::string> texts = card.texts();
  // Sized in full before filling, so no later growth moves the records and leaves their token
  // pointers dangling. The allocation also stays outside the count.
  std::vector<HostTokens> records(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) fillTokens(texts[i], records[i]);
  EXPECT_EQ(heapcount::operationsDuring([&] {
              for (HostTokens& r : records) {
                int16_t count = 0;
                int16_t index = -1;
                FindCompKey(&r.tokens, &count, &index, r.buffer, language);
              }
            }), 0) << "FindCompKey";
  // Beyond the heap counts, the card must still be consistent after all the stages; an empty
  // string means no complaint.
  EXPECT_EQ(card.validate(), "");
}

// One of every group: A, phone finder B only, both B, other (inside and
// outside 0..254), and the general company keyword code 1.
const int32_t kLanguages[] = {0, 1, 3, 7, 26, 29, 36, 45, 84, 116,
                              151, 236, 250, 254, 4, 255, -1, 0x00010003};

// Guards the zero checks in the other tests: a counter that missed allocations would let them pass
// without proving anything.
TEST(HeapFree, TheCounterSeesAllocationsOfEveryKind) {
  // The allocation happens inside the C library and the release in this file; both must be seen,
  // which gives at least 2.
  EXPECT_GE(heapcount::operationsDuring([] { std::free(strdup("in libc")); }), 2);
  EXPECT_GE(heapcount::operationsDuring([] {
              int* volatile p = new int(7);  // volatile: not elided
              delete p;
            }), 2);
  EXPECT_GE(heapcount::operationsDuring([] {
              // Construction allocates, growing to 1000 allocates again and releases the first
              // block, and destruction releases the second, so the bound of 2 is a loose one.
              std::vector<int> v(100);
              v.resize(1000);
            }), 2);
  // Starting and stopping the watch must not count as operations themselves, or no stage could
  // reach 0.
  EXPECT_EQ(heapcount::operationsDuring([] {}), 0);
}

TEST(HeapFree, EveryEntryPointOnRichCardsInEveryLanguageAndOrientation) {
  for (int everyWordHits : {0, 1}) {
    g_everyWordHits = everyWordHits;
    for (int32_t language : kLanguages) {
      // 0x102 has the same low byte as 2 but further bits set above it, so orientations beyond the
      // plain 0 to 3 are run as well.
      for (uint32_t orientation : {0u, 1u, 2u, 3u, 0x102u}) {
        SCOPED_TRACE(testing::Message() << "language " << language
                                        << " orientation " << orientation
                                        << " every word hits " << everyWordHits);
        // Built afresh for each of the 180 combinations (2 modes, 18 languages, 5 orientations),
        // since a run can alter the card.
        Card card;
        buildRichCard(card);
        expectHeapFreeRun(card, language, orientation);
      }
    }
  }
  // The flag is global to the executable, so leaving it set would change the word-list answers in
  // tests that run later.
  g_everyWordHits = 0;
}

TEST(HeapFree, GeneratedCardsWithRecognitionNoise) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    cftest::GeneratorOptions options;
    options.noise = 40;
    const cftest::GeneratedCard generated = cftest::generateCard(seed, options);
    SCOPED_TRACE(testing::Message() << "seed " << seed << " language "
                                    << generated.language);
    Card card;
    cftest::buildCard(generated, card);
    // Taking the seed modulo 4 spreads the 60 cards evenly over orientations 0 to 3, 15 cards
    // each.
    expectHeapFreeRun(card, generated.language, static_cast<uint32_t>(seed % 4));
  }
}

TEST(HeapFree, NoRoomForASplit) {
  for (int32_t language : {1, 36, 255}) {
    SCOPED_TRACE(testing::Message() << "language " << language);
    {
      Card full;
      buildRichCard(full);
      // Filled after the card is complete, because building lines needs nodes itself. With none
      // left, the library has to cope without a new node.
      full.fillArena(0);
      expectHeapFreeRun(full, language, 0);
    }
    {
      Card noIds;
      buildRichCard(noIds);
      // The counter is a 16-bit field, so 65535 leaves no higher id to give out. The arena is not
      // filled here, which tests the id limit on its own.
      noIds.setLastId(65535);
      expectHeapFreeRun(noIds, language, 0);
    }
  }
}

TEST(HeapFree, EmptyDocumentAndEmptyTokenRecord) {
  Card card;
  // With no lines the per-line loops have nothing to do and FindCompKey is not reached, so it gets
  // its own calls below.
  expectHeapFreeRun(card, 3, 0);
  // Zero-initialised, so the token count is 0 and the token pointers are null. The calls below
  // pair it with both empty and null text.
  LineTokens tokens{};
  int16_t count = 0;
  int16_t index = 0;
  EXPECT_EQ(heapcount::operationsDuring([&] {
              FindCompKey(&tokens, &count, &index, "", 1);
              FindCompKey(&tokens, &count, &index, nullptr, 1);
              FindCompKey(&tokens, &count, &index, "", 7);
            }), 0);
}

}  // namespace
