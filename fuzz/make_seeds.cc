// Writes the seed corpora of the fuzz targets into <out>/<target>/:
// cards of the seeded generator, a few lines of each kind the finders look
// for, and, when the command-line host is built in, the example cards of
// examples/cards/ (their JSON text also seeds the card reader). Every seed
// is decoded again and must encode to the same bytes.
//
//   fuzz_make_seeds <out> [<examples/cards>]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "support/card.h"
#include "support/card_decoder.h"
#include "support/card_generator.h"
#include "text/line_text.h"

#ifdef CARDFIELDS_FUZZ_HAVE_HOST
#include "reader/card/card_reader.h"
#endif

namespace fs = std::filesystem;

namespace {

// Corpus directories that share the card encoding, so writeCard can put the same bytes in all of
// them. find_comp_key and card_reader are absent because their seeds are token records and JSON
// text.
const char* const kCardTargets[] = {
    "find_email_templet", "find_url_templet",     "find_tel_templet",      "cor_tel_by_temp",
    "find_comp_logo_name", "ensure_name_by_email", "find_tail_made_templet", "call_sequence"};

// Language codes a seed is written with besides its own.
const int32_t kLanguages[] = {0, 1, 2, 3, 5, 27, 36, 45, 57, 84, 152, 238, 250, 251, 252, 253, 254, 255, -1};

// Counts files written, not distinct seeds: one writeCard call adds eight.
int gWritten = 0;

// Opens in binary mode so that the encoded bytes reach the disk without newline translation. A
// name used twice in one directory replaces the earlier file but is counted again.
void writeFile(const fs::path& dir, const std::string& name, const std::string& bytes) {
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary);
  out << bytes;
  ++gWritten;
}

// Encodes the card, decodes it and encodes it once more. Comparing bytes shows whether the decoder
// would alter the card, for instance by clamping a value, in which case the fuzzer would start
// from something other than what was meant. A mismatch ends the program before this seed reaches a
// target directory.
void writeCard(const fs::path& out, const std::string& name, const cftest::DecodedCard& card) {
  const std::string bytes = cftest::encodeCard(card);
  const cftest::DecodedCard again =
      cftest::decodeCard(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (cftest::encodeCard(again) != bytes) {
    std::fprintf(stderr, "seed %s does not decode to what was encoded\n", name.c_str());
    std::exit(1);
  }
  for (const char* target : kCardTargets) writeFile(out / target, name, bytes);
}

// The same round trip as writeCard, for token records, which go to a single target.
void writeTokens(const fs::path& out, const std::string& name, const cftest::DecodedTokens& tokens) {
  const std::string bytes = cftest::encodeTokens(tokens);
  const cftest::DecodedTokens again =
      cftest::decodeTokens(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (cftest::encodeTokens(again) != bytes) {
    std::fprintf(stderr, "seed %s does not decode to what was encoded\n", name.c_str());
    std::exit(1);
  }
  writeFile(out / "find_comp_key", name, bytes);
}

// The token records of a card's lines, the way a host fills them.
void writeLineTokens(const fs::path& out, const std::string& name, const cftest::DecodedCard& card,
                     int32_t language) {
  cftest::Card built;
  cftest::buildDecodedCard(card, built);
  int k = 0;
  for (const LayoutNode* line : built.lines()) {
    cardfields::LineText text;
    // A line that can't be read is passed over without advancing k, so the numbers in the seed
    // names stay consecutive.
    if (!text.read(line)) continue;
    cftest::DecodedTokens t;
    t.tokenCount = text.tokens.tokenCount;
    t.length = text.tokens.length;
    t.language = language;
    // Records 0, 3, 6 and so on get rate 0, at which a word lookup answered by hash can't hit; the
    // others get 20 percent.
    t.wordRate = static_cast<uint8_t>(k % 3 == 0 ? 0 : 20);
    t.wordSeed = static_cast<uint32_t>(k);
    t.lineText = text.copy;
    for (int i = 0; i < text.tokens.tokenCount; ++i) {
      cftest::DecodedTokens::Slot slot;
      slot.text = text.tokens.token[i];
      slot.tokenStart = text.tokens.tokenStart[i];
      t.slots.push_back(slot);
    }
    // k advances only here, after the rate and word seed were taken from it, so the suffix in the
    // name equals the record's wordSeed.
    writeTokens(out, name + "-" + std::to_string(k++), t);
  }
}

// Regroups the generator's flat line list into blocks. With blockStarts {0, 3} and five lines, the
// result is one block of three lines and one of two.
cftest::DecodedCard fromGenerated(const cftest::GeneratedCard& g) {
  cftest::DecodedCard card;
  card.language = g.language;
  card.pageWidth = g.pageWidth;
  card.pageHeight = g.pageHeight;
  for (size_t i = 0; i < g.lines.size(); ++i) {
    // The first line opens a block even if blockStarts doesn't list 0, so blocks.back() below has
    // a block to refer to. An index listed twice still opens just one.
    bool starts = card.blocks.empty();
    for (int s : g.blockStarts) starts = starts || s == static_cast<int>(i);
    if (starts) card.blocks.push_back(cftest::DecodedBlock{});
    cftest::LineDraft draft = g.lines[i];
    // Cuts at 255 bytes, the same limit fromHostCard applies; the cut counts bytes, not
    // characters.
    draft.text.resize(std::min<size_t>(draft.text.size(), 255));
    card.blocks.back().lines.push_back(draft);
  }
  return card;
}

// Lines of the shapes the finders take apart, each on a card of its own.
struct Sample {
  const char* text;
  // Field code the line already carries when the finder runs; FIELD_UNASSIGNED leaves it open.
  uint16_t code;
  int32_t language;
};
// Several rows imitate misread print, such as "02l2345" with a letter in place of a bracket, or
// "acme.corn". The seed name holds the row's index, so a row added in the middle renames the seeds
// after it; append new rows at the end.
const Sample kSamples[] = {
    {"TEL 886-2-2345-6789", FIELD_UNASSIGNED, 3},
    {"T:886-2-2345-6789", FIELD_UNASSIGNED, 3},
    {"Phone: +1 (555) 123-4567", FIELD_UNASSIGNED, 252},
    {"TEL 1-800-555-1234", FIELD_UNASSIGNED, 252},
    {"(02)2345678901", FIELD_UNASSIGNED, 0},
    {"886-2-2345-6789 TEL 886-2-2345-6788", FIELD_UNASSIGNED, 3},
    {"100 Main Street, Springfield, TEL 1-800-555-1234", FIELD_ADDRESS, 252},
    {"1800)555-1234", FIELD_TEL, 250},
    {"Tel:1800)555-1234", FIELD_TEL4, 250},
    {"T: (02l2345-6789", FIELD_TEL, 254},
    {"I800)555-1234", FIELD_TEL4, 253},
    {"Tel 02 2345 6789 j.smith@example.com", FIELD_TEL, 0},
    {"john@acme.corn", FIELD_UNASSIGNED, 0},
    {"www.acme.com.tw j.smith@acme.com.tw", FIELD_URL, 0},
    {"Web site: www.acme.com", FIELD_UNASSIGNED, 0},
    {"Tel 02-2345-6789 http://www.acme.com", FIELD_TEL, 0},
    {"www.acme.com www.acme.net", FIELD_URL, 0},
    {"acme.com.tw", FIELD_UNASSIGNED, 0},
    {"ACME Widgets Inc.", FIELD_COMPANY, 1},
    {"John Smith", FIELD_NAME, 0},
    {"Sales Manager", FIELD_TITLE, 0},
};

void writeSamples(const fs::path& out) {
  int i = 0;
  for (const Sample& s : kSamples) {
    cftest::DecodedCard card;
    card.language = s.language;
    card.blocks.push_back(cftest::DecodedBlock{});
    cftest::LineDraft draft;
    draft.text = s.text;
    draft.code = s.code;
    card.blocks.back().lines.push_back(draft);
    // A name line and an e-mail line around it, for the finders that look
    // at neighbours.
    cftest::LineDraft name;
    name.text = "John Smith";
    name.code = FIELD_UNASSIGNED;
    card.blocks.back().lines.push_back(name);
    cftest::LineDraft mail;
    mail.text = "john.smith@acme.com";
    mail.code = FIELD_EMAIL;
    card.blocks.back().lines.push_back(mail);
    writeCard(out, "sample-" + std::to_string(i), card);
    // A row with language 0 keeps it in its card seed but is written with language 1 in its token
    // records; other rows use the same code in both.
    writeLineTokens(out, "sample-" + std::to_string(i), card, s.language == 0 ? 1 : s.language);
    ++i;
  }
}

#ifdef CARDFIELDS_FUZZ_HAVE_HOST
// Cards that use every member of the card format, which the example cards
// leave at their defaults: codes, code pages, numeric languages and fields,
// active, direction, characters without boxes or unrecognised, empty blocks.
const char* const kReaderSeeds[] = {
    R"({"id": "members", "$schema": "card.schema.json", "comment": "every member",
  "language": 3, "codePage": 1250, "orientation": 1,
  "codes": {"tel": 3, "cortel": 250, "company": 3, "key": 1, "name": 0},
  "page": {"width": 800, "height": 500},
  "blocks": [
    {"type": 1001, "lines": [
      {"text": "Tel 02-2345-6789", "box": [10, 10, 200, 30], "field": 5062, "active": 0, "direction": 2},
      {"text": "ab", "chars": [{"box": [10, 40, 20, 60]}, {"box": null, "recognised": false}], "field": "email"},
      {"text": "www.acme.com.tw", "box": [10, 70, 200, 90], "field": "none", "direction": 4}
    ]},
    {"lines": []},
    {"type": -7, "lines": [{"text": "ACME Sp. z o.o.", "box": [300, 10, 500, 40], "field": "company", "active": -1}]}
  ]})",
    R"({"language": "tr", "codes": {"key": 3}, "orientation": 3,
  "blocks": [{"lines": [
    {"text": "Anadolu Tekstil San. ve Tic. A.Ş.", "box": [0, 0, 340, 20], "field": "unassigned"},
    {"text": "Tel: +90 (212) 555 12 34", "box": [0, 30, 240, 50], "field": "tel4"},
    {"text": "İstanbul ÇĞÖŞÜ çğıöşü", "box": [0, 60, 240, 80], "field": "address"}
  ]}]})",
    R"({"language": "pl", "codePage": 1250, "page": {"width": 65535, "height": 1},
  "blocks": [{"type": 2, "lines": [
    {"text": "Wisła Technologie Sp. z o.o. ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ 中文 Привет", "box": [-32768, -5, 32767, 5], "field": 5065},
    {"text": "x", "chars": [{"box": [5, 5, 5, 5], "recognised": true}], "field": 65535, "direction": 1}
  ]}]})",
    R"({"language": -32768, "codes": {"tel": 32767, "cortel": -1, "company": 255, "key": 4, "name": 254},
  "blocks": [{"lines": [
    {"text": "j.smith@acme.com Tel 02 2345 6789 www.acme.com.tw http://www.acme.com", "box": [0, 0, 9, 9], "field": "tel"},
    {"text": "John Smith", "box": [0, 20, 100, 40], "field": "name"},
    {"text": "Sales Manager", "box": [0, 50, 100, 70], "field": "title"},
    {"text": "Director", "box": [120, 50, 200, 70], "field": "title2"}
  ]}]})",
};

// The language is a parameter because a host card holds separate codes for the different finders,
// while a decoded card has just one. The line text comes from the bytes member, so writeExamples
// runs toCodePage on the card first.
cftest::DecodedCard fromHostCard(const cfhost::Card& host, int32_t language) {
  cftest::DecodedCard card;
  card.pageWidth = host.pageWidth;
  card.pageHeight = host.pageHeight;
  card.orientation = host.orientation;
  card.language = language;
  for (const cfhost::CardBlock& b : host.blocks) {
    cftest::DecodedBlock block;
    block.type = b.type;
    for (const cfhost::CardLine& l : b.lines) {
      cftest::LineDraft draft;
      draft.text = l.bytes.substr(0, 255);
      draft.code = l.field.value_or(FIELD_UNASSIGNED);
      draft.box = cftest::Box{l.box.left, l.box.top, l.box.right, l.box.bottom};
      draft.active = l.active;
      draft.direction = l.direction;
      // Stops at the shorter of the two lengths, so characters beyond the 255-byte cut leave no
      // boxes or indices behind that point past the text.
      for (size_t i = 0; i < l.chars.size() && i < draft.text.size(); ++i) {
        const cfhost::CardChar& c = l.chars[i];
        if (c.box) {
          draft.charBoxes.push_back(cftest::Box{c.box->left, c.box->top, c.box->right, c.box->bottom});
        } else {
          // A placeholder keeps charBoxes in step with the character positions, and the index in
          // unboxed tells it from a real box. For "ab" with no box on the second character,
          // charBoxes has two entries and unboxed holds 1.
          draft.charBoxes.push_back(cftest::Box{-1, 0, 0, 0});
          draft.unboxed.push_back(static_cast<int>(i));
        }
        if (!c.recognised) draft.unrecognised.push_back(static_cast<int>(i));
      }
      block.lines.push_back(draft);
    }
    card.blocks.push_back(block);
  }
  return card;
}

// Writes the built-in JSON seeds first, then the two arena seeds, then the example cards. An
// example gives its raw JSON to the card reader target and, once parsed and converted, card and
// token seeds to the others. A card the reader rejects ends the program with status 1.
void writeExamples(const fs::path& out, const fs::path& examples) {
  cfhost::CodePages pages;
  int k = 0;
  for (const char* seed : kReaderSeeds) {
    // Each must be a card the reader accepts.
    try {
      // The parsed card is dropped; the call is made only for the CardError it throws on a bad
      // seed.
      cfhost::readCard(seed);
    } catch (const cfhost::CardError& error) {
      std::fprintf(stderr, "reader seed %d: %s\n", k, error.what());
      std::exit(1);
    }
    writeFile(out / "card_reader", "members-" + std::to_string(k++) + ".json", seed);
  }
  // Cards that fill the arena exactly, by blocks without lines and by empty
  // lines, so that one more block or line of the mutator crosses its bound.
  const auto repeated = [](const std::string& head, const std::string& item, int n) {
    std::string json = head;
    // The comma goes before every item but the first, since JSON allows no trailing comma.
    for (int i = 0; i < n; ++i) json += (i ? "," : "") + item;
    return json + "]}";
  };
  writeFile(out / "card_reader", "arena-blocks.json",
            repeated("{\"blocks\":[", "{\"lines\":[]}", cfhost::kArenaNodes));
  // The block itself takes one node, which leaves kArenaNodes - 1 for its lines. The helper's own
  // ending closes the line list and the block, and the "]}" added here closes the block list and
  // the card.
  writeFile(out / "card_reader", "arena-lines.json",
            repeated("{\"blocks\":[{\"lines\":[", "{\"text\":\"\",\"box\":[0,0,0,0]}",
                     cfhost::kArenaNodes - 1) + "]}");
  // Without an examples directory the built-in seeds above are still written; main passes an empty
  // path when the argument is left out.
  if (examples.empty() || !fs::is_directory(examples)) return;
  for (const fs::directory_entry& e : fs::directory_iterator(examples)) {
    const std::string file = e.path().filename().string();
    // The cards, not their expected outputs (*.expected.json).
    if (e.path().extension() != ".json" || file.find(".expected.") != std::string::npos) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string stem = e.path().stem().string();
    writeFile(out / "card_reader", stem + ".json", text.str());
    try {
      cfhost::Card host = cfhost::readCard(text.str());
      cfhost::toCodePage(host, pages.get(host.codePage));
      const cfhost::LanguageCodes& c = host.codes;
      // Two equal codes produce the same file name and the same bytes, so the second write
      // replaces the first and only the count grows. The key code is left to the token records
      // below.
      for (int32_t language : {c.tel, c.cortel, c.company, c.name}) {
        writeCard(out, "example-" + stem + "-" + std::to_string(language), fromHostCard(host, language));
      }
      writeLineTokens(out, "example-" + stem, fromHostCard(host, c.key), c.key);
    } catch (const cfhost::CardError& error) {
      std::fprintf(stderr, "%s: %s\n", e.path().c_str(), error.what());
      std::exit(1);
    }
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <out> [<examples/cards>]\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];
  // The loop number seeds the generator and also selects the options, so the corpus can be
  // produced again from the same code.
  for (uint64_t seed = 0; seed < 24; ++seed) {
    cftest::GeneratorOptions options;
    // Cycles through 6, 10, 14, 18 and 22 lines.
    options.lines = 6 + static_cast<int>(seed % 5) * 4;
    // base stays unchanged for the token records at the end of the loop, while card is altered
    // twice.
    const cftest::DecodedCard base = fromGenerated(cftest::generateCard(seed, options));
    cftest::DecodedCard card = base;
    card.targetLine = static_cast<uint8_t>(seed);
    // Every fourth seed runs with no word hits, the rest with 15 percent.
    card.wordRate = static_cast<uint8_t>(seed % 4 == 0 ? 0 : 15);
    card.wordSeed = static_cast<uint32_t>(seed);
    writeCard(out, "generated-" + std::to_string(seed), card);
    // The same card with another language, orientation and a tight pool.
    card.language = kLanguages[seed % (sizeof kLanguages / sizeof kLanguages[0])];
    card.orientation = static_cast<uint32_t>(seed % 4);
    // Applies to seeds 0, 3, 6, 9 and so on, which get 0, 3, 2 and 1 in turn; the other variants
    // keep the default.
    if (seed % 3 == 0) card.freeLeft = static_cast<int>(seed % 4);
    if (seed % 5 == 0) card.lastIdMode = cftest::kLastIdTop;
    // front() on an empty vector is undefined, hence the test for blocks first.
    if (!card.blocks.empty() && seed % 2 == 0) card.blocks.front().type = 1001;
    writeCard(out, "generated-" + std::to_string(seed) + "-variant", card);
    // The doubled index reaches 14 at seed 7. The table has 19 entries, so the limit can't be
    // raised above 10 without reading past its end.
    if (seed < 8) writeLineTokens(out, "generated-" + std::to_string(seed), base, kLanguages[seed * 2]);
  }
  writeSamples(out);
#ifdef CARDFIELDS_FUZZ_HAVE_HOST
  writeExamples(out, argc > 2 ? fs::path(argv[2]) : fs::path());
#endif
  std::printf("wrote %d seeds into %s\n", gWritten, out.c_str());
  return 0;
}
