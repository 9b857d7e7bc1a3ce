// The quick reading of well-formed cards against the full reading: on the
// example cards and on seeded random cards (members in any order, blanks,
// escapes, characters each code page holds or lacks, character boxes,
// overrides), as written and with faults put in, the quick reading either
// leaves the card to the full one or gives exactly the card it gives.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader/card/card_reader.h"
#include "reader/card/card_reader_parts.h"

namespace {

namespace fs = std::filesystem;
using cfhost::Card;

// The size checks use ASSERT, which returns from this function at once, so the loops below never
// index past the end of `b`; the other members use EXPECT, so one run reports every difference.
// ASSERT also requires that this function return void.
void expectSameCard(const Card& a, const Card& b, const std::string& label) {
  EXPECT_EQ(a.id, b.id) << label;
  EXPECT_EQ(a.pageWidth, b.pageWidth) << label;
  EXPECT_EQ(a.pageHeight, b.pageHeight) << label;
  EXPECT_EQ(a.orientation, b.orientation) << label;
  EXPECT_EQ(a.language, b.language) << label;
  EXPECT_EQ(a.codes, b.codes) << label;
  EXPECT_EQ(a.codePage, b.codePage) << label;
  EXPECT_EQ(a.warnings, b.warnings) << label;
  ASSERT_EQ(a.blocks.size(), b.blocks.size()) << label;
  for (size_t i = 0; i < a.blocks.size(); ++i) {
    EXPECT_EQ(a.blocks[i].type, b.blocks[i].type) << label;
    ASSERT_EQ(a.blocks[i].lines.size(), b.blocks[i].lines.size()) << label;
    for (size_t k = 0; k < a.blocks[i].lines.size(); ++k) {
      const cfhost::CardLine& x = a.blocks[i].lines[k];
      const cfhost::CardLine& y = b.blocks[i].lines[k];
      EXPECT_EQ(x.text, y.text) << label;
      EXPECT_EQ(x.box, y.box) << label;
      EXPECT_EQ(x.field, y.field) << label;
      EXPECT_EQ(x.active, y.active) << label;
      EXPECT_EQ(x.direction, y.direction) << label;
      ASSERT_EQ(x.chars.size(), y.chars.size()) << label;
      for (size_t c = 0; c < x.chars.size(); ++c) {
        EXPECT_EQ(x.chars[c].box, y.chars[c].box) << label;
        EXPECT_EQ(x.chars[c].recognised, y.chars[c].recognised) << label;
      }
    }
  }
}

// Compares the two readings of `text`; true when the quick one took it.
bool compareReadings(const std::string& text, const cfhost::CardOverrides& overrides,
                     const std::string& label) {
  Card quick;
  const bool taken = cfhost::readWellFormedCard(text, overrides, quick);
  // A card left to the full reading has nothing to compare, so this is no failure here; callers
  // that demand a quick reading check the result themselves.
  if (!taken) return false;
  try {
    // The full reading is the reference: if it throws on a card the quick one took, the catch
    // below turns that into a test failure.
    const Card full = cfhost::readCardInFull(text, overrides);
    expectSameCard(quick, full, label + "\n" + text);
  } catch (const cfhost::CardError& e) {
    ADD_FAILURE() << label << ": the quick reading took a card the full one refuses: "
                  << e.what() << "\n" << text;
  }
  // True says only that the quick reading took the card; differences have already been reported as
  // test failures.
  return true;
}

// Writes random cards as JSON text. Every choice draws from the one generator, so a card depends
// on the seed and on all draws before it: adding, removing or reordering a draw changes every
// later card.
class RandomCard {
 public:
  explicit RandomCard(uint32_t seed) : rng_(seed) {}

  // Each member is built as a complete `key: value` string and the list is then shuffled, so
  // members come in any order while no name is doubled. Only `blocks` is always present, since a
  // card without it is refused. The result may still be a card the full reading refuses, so
  // callers must find that out.
  std::string write() {
    std::vector<std::string> members;
    if (chance(2)) members.push_back(key("id") + text());
    // The full reading accepts only a string as a comment, so the numbers, literals, arrays and
    // objects that `any` can return make cards that both readings have to turn away.
    if (chance(3)) members.push_back(key("comment") + any(0));
    if (chance(4)) members.push_back(key("$schema") + "\"card.schema.json\"");
    if (chance(2)) {
      members.push_back(key("page") + "{" + key("width") + number(1, 2000) + "," +
                        key("height") + number(1, 2000) + "}");
    }
    if (chance(3)) members.push_back(key("orientation") + number(0, 3));
    if (chance(2)) members.push_back(key("language") + language());
    if (chance(5)) members.push_back(key("codes") + "{" + key("tel") + number(-5, 300) + "}");
    if (chance(5)) members.push_back(key("codePage") + pick({"1250", "1252", "1254"}));
    std::string blocks = "[";
    const int n = 1 + static_cast<int>(rng_() % 3);
    for (int b = 0; b < n; ++b) blocks += (b ? "," : "") + block();
    members.push_back(key("blocks") + blocks + "]");
    std::shuffle(members.begin(), members.end(), rng_);
    return "{" + join(members) + blank() + "}";
  }

  // A fault put into `text`: a byte replaced, a member doubled, a number
  // changed to a form or range the reading refuses or leaves alone.
  std::string spoil(std::string text) {
    // The result need not be faulty: a byte may be replaced by itself, or the pattern looked for
    // may be absent and the text come back unchanged. `text` must not be empty, because its size
    // is used as a divisor.
    switch (rng_() % 4) {
      case 0: {
        const std::string bytes = "{}[],:\"\\ 0a-.eE\x80\xC3";
        text[rng_() % text.size()] = bytes[rng_() % bytes.size()];
        return text;
      }
      case 1: {
        // Matches only where `key` happened to put no blank before the colon. The new member lands
        // in the same object as the one found, so that line has two texts.
        const size_t at = text.find("\"text\":");
        if (at != std::string::npos) text.insert(at, "\"text\": \"x\", ");
        return text;
      }
      case 2: {
        // Searches from a random position to the end, so different numbers are hit, and sometimes
        // a digit inside a string. Put before 12, "01" gives 0112, a leading zero JSON forbids;
        // "99999" gives 9999912, beyond 16 bits; "-" gives -12, still a valid integer.
        const size_t at = text.find_first_of("0123456789", rng_() % text.size());
        if (at != std::string::npos) {
          text.insert(at, pick({"1.5,", "01", "1e2", "99999", "-", "12345678901234567890"}));
        }
        return text;
      }
      default: {
        const size_t at = text.find(pick({"\"box\"", "\"lines\"", "\"text\"", "\"blocks\""}));
        // Five characters are exactly `"box"` with its quotes, which becomes an unknown member.
        // The longer names keep their tail: `"lines"` turns into `"bxo"s"`, which is malformed
        // JSON.
        if (at != std::string::npos) text.replace(at, 5, "\"bxo\"");
        return text;
      }
    }
  }

 private:
  // True about once in `n` calls; it uses up one draw whatever the outcome.
  bool chance(int n) { return rng_() % n == 0; }
  // Each entry is equally likely, so listing one twice doubles its odds, as `blank` does with the
  // empty string.
  std::string pick(std::initializer_list<const char*> options) {
    auto it = options.begin();
    std::advance(it, rng_() % options.size());
    return *it;
  }
  std::string blank() { return pick({"", "", " ", "\n  ", "\t", "\r\n"}); }
  std::string key(const char* name) { return blank() + "\"" + name + "\"" + blank() + ":" + blank(); }
  // Both ends are included: number(-5, 300) takes a remainder by 306, giving 0 to 305, and adds
  // -5.
  std::string number(int lo, int hi) {
    return std::to_string(lo + static_cast<int>(rng_() % static_cast<unsigned>(hi - lo + 1)));
  }
  std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out;
  }
  std::string language() {
    return pick({"\"en-US\"", "\"de\"", "\"pl\"", "\"tr\"", "\"eng\"", "\"auto\"", "\"cs\"",
                 "1", "252", "-3"});
  }
  std::string text() {
    std::string out = "\"";
    const int n = static_cast<int>(rng_() % 12);
    for (int i = 0; i < n; ++i) {
      out += pick({"a", "Z", " ", "7", ".", "@", "\\\"", "\\\\", "\\/", "\\n", "\\u00e9",
                   "\\u20AC", "\xC3\xA9", "\xC5\x82", "\xC4\x9F", "\xE2\x82\xAC", "\xE4\xB8\xAD",
                   "\xF0\x9F\x93\x9E", "\\t"});
    }
    return out + "\"";
  }
  // Arrays and objects are drawn only below depth 2, which ends the recursion: starting from 0, at
  // most two containers nest.
  std::string any(int depth) {
    switch (depth < 2 ? rng_() % 6 : rng_() % 4) {
      case 0: return text();
      case 1: return number(-99, 99);
      case 2: return pick({"true", "false", "null"});
      case 3: return "\"note\"";
      case 4: return "[" + any(depth + 1) + "," + any(depth + 1) + "]";
      default: return "{" + key("a") + any(depth + 1) + "," + key("b") + any(depth + 1) + "}";
    }
  }
  // Right and bottom are left and top plus zero or more, so the box is never inside out, and no
  // coordinate exceeds 499 + 299 = 798, well within 16 bits.
  std::string box() {
    const int l = static_cast<int>(rng_() % 500), t = static_cast<int>(rng_() % 500);
    return "[" + std::to_string(l) + "," + std::to_string(t) + "," +
           std::to_string(l + static_cast<int>(rng_() % 300)) + "," +
           std::to_string(t + static_cast<int>(rng_() % 40)) + "]";
  }
  std::string line() {
    std::vector<std::string> members;
    const std::string t = text();
    members.push_back(key("text") + t);
    const bool withChars = chance(3);
    // A line without character records always gets a box. One with them goes without half the
    // time, so its box must come from its characters; if none of those has a box either, the card
    // is refused.
    if (!withChars || chance(2)) members.push_back(key("box") + box());
    if (withChars) {
      // One entry a character of the text, as the full reading counts them.
      Card probe;
      const std::string card = "{\"blocks\":[{\"lines\":[{\"text\":" + t +
                               ",\"box\":[0,0,9,9]}]}]}";
      probe = cfhost::readCardInFull(card, {});
      // One time in six there is one entry too many, a mismatch the full reading refuses.
      const size_t n = probe.blocks[0].lines[0].chars.size() + (chance(6) ? 1 : 0);
      std::string chars = "[";
      for (size_t i = 0; i < n; ++i) {
        std::string c = "{";
        // About one entry in five has a null box, another fifth (a quarter of the remaining four
        // fifths) has no box member, and three fifths have a real box.
        if (chance(5)) {
          c += key("box") + "null";
        } else if (!chance(4)) {
          c += key("box") + box();
        }
        // A size above 1 means a box member already follows the brace, so a comma is needed.
        if (chance(3)) c += std::string(c.size() > 1 ? "," : "") + key("recognised") + pick({"true", "false"});
        chars += (i ? "," : "") + c + "}";
      }
      members.push_back(key("chars") + chars + "]");
    }
    if (chance(2)) {
      members.push_back(key("field") + pick({"\"tel\"", "\"email\"", "\"name\"", "\"none\"",
                                            "5062", "0", "65535"}));
    }
    if (chance(4)) members.push_back(key("active") + number(-3, 3));
    if (chance(4)) members.push_back(key("direction") + number(1, 4));
    std::shuffle(members.begin(), members.end(), rng_);
    return "{" + join(members) + "}";
  }
  std::string block() {
    std::vector<std::string> members;
    std::string lines = "[";
    const int n = static_cast<int>(rng_() % 5);
    // A block may have no lines at all, but the `lines` member itself is always written because it
    // is required.
    for (int i = 0; i < n; ++i) lines += (i ? "," : "") + line();
    members.push_back(key("lines") + lines + "]");
    if (chance(2)) members.push_back(key("type") + number(-2, 9));
    std::shuffle(members.begin(), members.end(), rng_);
    return "{" + join(members) + "}";
  }

  std::mt19937 rng_;
};

TEST(WellFormedCard, ExampleCardsReadQuicklyAsInFull) {
  int cards = 0;
  for (const auto& e : fs::directory_iterator(CARDFIELDS_EXAMPLES)) {
    // Files with `.expected.` in their names share the extension but are not taken as cards to
    // read.
    if (e.path().extension() != ".json" ||
        e.path().filename().string().find(".expected.") != std::string::npos) {
      continue;
    }
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Agreement is not enough here: each example must also be taken by the quick reading.
    EXPECT_TRUE(compareReadings(text.str(), {}, e.path().filename().string()))
        << e.path() << " was left to the full reading";
    ++cards;
  }
  // Without this, a directory holding no cards would pass with nothing compared.
  EXPECT_GT(cards, 0);
}

TEST(WellFormedCard, RandomCardsReadQuicklyAsInFull) {
  RandomCard gen(42);
  std::mt19937 rng(5);
  for (int round = 0; round < 3000; ++round) {
    const std::string text = gen.write();
    cfhost::CardOverrides overrides;
    // Round 0 overrides the language with "1", round 7 with "de", round 14 with "1" again; round
    // 35 is the first to combine "de" with the orientation override.
    if (round % 7 == 0) overrides.language = round % 2 ? "de" : "1";
    if (round % 5 == 0) overrides.orientation = 2;
    const std::string label = "round " + std::to_string(round);
    bool fullOk = true;
    try {
      cfhost::readCardInFull(text, overrides);
    } catch (const cfhost::CardError&) {
      fullOk = false;
    }
    // A sound card of plain form is read quickly.
    EXPECT_EQ(compareReadings(text, overrides, label), fullOk) << label << "\n" << text;
    // The result is ignored because a spoilt card may be left or, if still sound, taken; the check
    // that matters, agreement with the full reading, happens inside.
    compareReadings(gen.spoil(text), overrides, label + " spoilt");
  }
}

TEST(WellFormedCard, LeavesFaultsAndUnusualFormsToTheFullReading) {
  const char* const kTexts[] = {
      "",
      "\xEF\xBB\xBF{\"blocks\": []}",
      "{\"blocks\": []} x",
      "{\"blocks\": [], \"blocks\": []}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [0, 0, 9, 9], \"box\": [0, 0, 9, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [0, 0, 9.0, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [0, 0, 1e1, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [0, 0, 09, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [0, 0, 40000, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [9, 0, 0, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"\\ud83d\\udcde\", \"box\": [0, 0, 9, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"\\ud83dx\", \"box\": [0, 0, 9, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\\u0000b\", \"box\": [0, 0, 9, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"\xC3\", \"box\": [0, 0, 9, 9]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\"}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"ab\", \"chars\": [{}]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"chars\": [{\"box\": null}]}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [0, 0, 9, 9], \"field\": \"fax\"}]}]}",
      "{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [0, 0, 9, 9], \"direction\": 5}]}]}",
      "{\"blocks\": [{\"type\": 2147483648, \"lines\": []}]}",
      "{\"blocks\": [{\"type\": 1}]}",
      "{\"language\": \"xx\", \"blocks\": []}",
      "{\"id\": 5, \"blocks\": []}",
      "{\"comment\": {\"a\": 1, \"a\": 2}, \"blocks\": []}",
      "{\"comment\": 1.5, \"blocks\": []}",
      "{\"page\": {\"width\": 0, \"height\": 9}, \"blocks\": []}",
      "[]",
  };
  // A false result means left to the full reading, not necessarily wrong: the escaped surrogate
  // pair, for one, is well-formed JSON.
  for (const char* text : kTexts) {
    Card card;
    EXPECT_FALSE(cfhost::readWellFormedCard(text, {}, card)) << text;
  }
  // More nodes than the arena holds.
  std::string big = "{\"blocks\": [{\"lines\": [";
  // Each line takes 1 node and its 30 characters 30 more, so with the block this makes 1 + 300 ×
  // 31 = 9301 nodes, over the arena's 8192. The limit is passed at the 265th line (8216), and
  // nothing else in the card is at fault.
  for (int i = 0; i < 300; ++i) {
    big += std::string(i ? "," : "") + "{\"text\": \"" + std::string(30, 'x') +
           "\", \"box\": [0, 0, 999, 9]}";
  }
  big += "]}]}";
  Card card;
  EXPECT_FALSE(cfhost::readWellFormedCard(big, {}, card));
}

}  // namespace
