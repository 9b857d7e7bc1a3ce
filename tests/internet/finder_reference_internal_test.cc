// The two internet entry points against the finders written out rule by
// rule: every examination and every score reads its line afresh with
// LineText::read, searches the raw text with plain substring searches and
// tries every pair of words, with no test that passes a line over early and
// nothing kept from one line or pass to the next. The finders read a line's
// characters once, pass over lines by their raw text, remember what pass
// one learnt of a line for pass two, and stop after the first candidate
// where later ones cannot change the answer; on every card below they must
// leave the same lines, codes and boxes and return the same values.
//
// Cards: the generated corpus in several variants, and cards of random
// lines made of marker words, endings, at signs, "http", full stops,
// "#", digits, bytes above 127 and NUL bytes, with characters not
// recognised, lengths around 255, every field code the finders look at, and
// arenas with no node or one node left for a split.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "support/card.h"
#include "support/card_generator.h"
#include "text/char_class.h"
#include "text/document.h"
#include "text/line_text.h"
#include "text/neighbour.h"
#include "text/node_pool.h"

namespace cardfields {
namespace {

// ---------------------------------------------------------------------------
// The rules, written out plainly.

const char* const kEntries[] = {
    ".tw", ".hk", ".cn", ".de", ".se", ".jp", ".sg", ".tr", ".kr", ".nl",
    ".fr", ".it", ".br", ".be", ".no", ".ae", ".ch", ".sk", ".sa", ".uk",
    ".my", ".au", ".ca", ".id", ".ml", ".es", ".pl", ".dk", ".hu", ".pt",
    ".fi", ".cz", ".ru", "com", "corn", "net", "edu", "org", "gov",
    "telco", "~"};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

bool sameIgnoringCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (lower(*a) != lower(*b)) return false;
  }
  return *a == *b;
}

const char* formOf(int k) {
  return kEntries[k][0] == '.' ? kEntries[k] + 1 : kEntries[k];
}

// The first entry whose comparison form the word equals, or -1.
int endingOf(const char* word) {
  for (int k = 0; strcmp(kEntries[k], "~") != 0; ++k) {
    if (sameIgnoringCase(word, formOf(k))) return k;
  }
  return -1;
}

bool isEnding(const char* word) { return endingOf(word) >= 0; }

bool isCountry(int k) {
  return k >= 0 && strlen(kEntries[k]) == 3 && strlen(formOf(k)) == 2;
}

bool holds(const char* text, const char* word) {
  return strstr(text, word) != nullptr;
}

int indexOf(const char* text, const char* word) {
  const char* at = strstr(text, word);
  return at == nullptr ? -1 : static_cast<int>(at - text);
}

// A token a < n with an at sign and a later b < n that is an ending.
bool emailBefore(const LineText& t, int n) {
  for (int a = 0; a < n; ++a) {
    if (!holds(t.token(a), "@")) continue;
    for (int b = a + 1; b < n; ++b) {
      if (isEnding(t.token(b))) return true;
    }
  }
  return false;
}

bool isPhone(uint16_t c) { return c >= FIELD_TEL && c <= FIELD_TEL4; }

int32_t splitFront(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                   LayoutNode* line, uint32_t orientation, int p,
                   uint16_t front) {
  if (!splitLine(tree, fields, block, line, static_cast<int16_t>(p),
                 orientation)) {
    return 0;
  }
  fields[line->id].code = FIELD_EMAIL;
  fields[line->prev->id].code = front;
  return 1;
}

int32_t emailPhoneLine(LayoutTree* tree, FieldEntry* fields,
                       LayoutNode* block, LayoutNode* line,
                       uint32_t orientation, uint16_t code) {
  LineText t;
  if (!t.read(line)) return 0;
  const int n = t.count();
  if (!isPhone(code)) {
    for (int i = 0; i < n; ++i) {
      if (!holds(t.token(i), "@")) continue;
      for (int j = i + 1; j < n; ++j) {
        if (isEnding(t.token(j))) {
          fields[line->id].code = FIELD_EMAIL;
          return 1;
        }
      }
    }
    return 0;
  }
  int i = -1;
  for (int k = 0; k < n - 1; ++k) {
    if (isNumberWord(t.token(k)) && !isNumberWord(t.token(k + 1)) &&
        k + 2 < n && !isNumberWord(t.token(k + 2))) {
      i = k;
      break;
    }
  }
  if (i < 0) return 0;
  const int p = indexOf(t.copy, t.token(i + 1));
  if (p < 0 || !holds(t.copy, "@")) return 0;
  for (int j = n - 1; j >= i + 1; --j) {
    if (isEnding(t.token(j))) {
      return splitFront(tree, fields, block, line, orientation, p, code);
    }
  }
  return 0;
}

int32_t emailWebLine(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                     LayoutNode* line, uint32_t orientation) {
  LineText t;
  if (!t.read(line)) return 0;
  if (strlen(t.copy) < 8) return 0;
  const int n = t.count();
  if (!sameIgnoringCase(t.token(0), "www") || n < 4) return 0;
  int start = -1;
  for (int i = 1; i <= n - 3; ++i) {
    if (isCountry(endingOf(t.token(i)))) start = i + 1;
  }
  if (start < 0) return 0;
  const int p = indexOf(t.copy, t.token(start));
  if (p < 0 || !holds(t.copy, "@")) return 0;
  for (int j = n - 1; j >= start; --j) {
    if (isEnding(t.token(j))) {
      return splitFront(tree, fields, block, line, orientation, p, FIELD_URL);
    }
  }
  return 0;
}

int32_t plainFindEMail(LayoutTree* tree, FieldEntry* fields,
                       uint32_t orientation) {
  int32_t first = 0;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    const uint16_t code = fields[line->id].code;
    if (!isPhone(code) && code != FIELD_UNASSIGNED) continue;
    first = emailPhoneLine(tree, fields, line->parent, line, orientation, code);
    if (first == 1 && line->prev != nullptr) first = 0;
  }
  int32_t second = 0;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    if (fields[line->id].code != FIELD_URL) continue;
    second = emailWebLine(tree, fields, line->parent, line, orientation);
    if (second == 1 && line->prev != nullptr) second = 0;
  }
  return (first != 0 || second != 0) ? 1 : 0;
}

bool isMarkerWord(const char* token) {
  for (const char* m : {"website", "www", "wnw", "wwvv"}) {
    if (sameIgnoringCase(token, m)) return true;
  }
  return holds(token, "website") || holds(token, "www");
}

int32_t markedLine(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                   LayoutNode* line, uint32_t orientation, uint16_t c) {
  LineText t;
  if (!t.read(line)) return 0;
  const int length = static_cast<int>(strlen(t.copy));
  if (length < 10) return 0;
  const bool url = c == FIELD_URL;
  const int skip = url ? 3 : 0;
  const int n = t.count();
  if (!url) {
    const int p = indexOf(t.copy, "http");
    if (p >= 0 && p > static_cast<int>(static_cast<float>(length) *
                                       0.33333334f)) {
      if (!splitLine(tree, fields, block, line, static_cast<int16_t>(p),
                     orientation)) {
        return 0;
      }
      fields[line->prev->id].code =
          emailBefore(t, n - 1) ? static_cast<uint16_t>(FIELD_EMAIL) : c;
      return 1;
    }
  }
  int marker = -1;
  for (int i = url ? 1 : 0; i < n && marker < 0; ++i) {
    if (!isMarkerWord(t.token(i))) continue;
    for (int j = i + 1; j < n; ++j) {
      if (isEnding(t.token(j))) {
        marker = i;
        break;
      }
    }
  }
  if (marker < 0) return 0;
  std::string search = t.copy + skip;
  for (char& ch : search) ch = lower(ch);
  int found = -1;
  for (const char* word : {"website", "www", "wwvv", "wnw"}) {
    found = indexOf(search.c_str(), word);
    if (found >= 0) break;
  }
  if (found < 0) return 0;
  const int m = found + skip;
  const std::string prefix(t.copy, static_cast<size_t>(url ? m - 3 : m));
  const bool prefixHttp = holds(prefix.c_str(), "http");
  if (m > 0 && !splitLine(tree, fields, block, line, static_cast<int16_t>(m),
                          orientation)) {
    return 0;
  }
  if (!prefixHttp && m >= 8 && (!url || holds(prefix.c_str(), "www"))) {
    fields[line->prev->id].code =
        emailBefore(t, marker) ? static_cast<uint16_t>(FIELD_EMAIL) : c;
  }
  fields[line->id].code = FIELD_URL;
  return 1;
}

int32_t scoreLine(const LayoutNode* line) {
  LineText t;
  if (!t.read(line)) return 0;
  if (strlen(t.copy) < 10) return 0;
  int count = 0;
  for (int i = 0; i < t.count(); ++i) {
    for (int k = 0; strcmp(kEntries[k], "~") != 0; ++k) {
      if (sameIgnoringCase(t.token(i), formOf(k)) &&
          !sameIgnoringCase(t.token(i), "no") && isCountry(k) &&
          holds(t.copy, kEntries[k])) {
        ++count;
      }
    }
  }
  if (count == 0) return 0;
  if (holds(t.copy, "ww")) return count + 1;
  if (holds(t.copy, "#")) return 0;
  return count;
}

int32_t plainFindURL(PageRef page, LayoutTree* tree, FieldEntry* fields,
                     uint32_t orientation) {
  int32_t result = 0;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    FieldEntry& e = fields[line->id];
    const uint16_t c = e.code;
    if ((c == FIELD_EMAIL || c == FIELD_URL) && e.charCount < 10) {
      e.code = FIELD_UNASSIGNED;
      continue;
    }
    if (c != FIELD_EMAIL && c != FIELD_URL && c != 0 && c != FIELD_TEL &&
        c != FIELD_TEL2 && c != FIELD_UNASSIGNED && c != FIELD_ADDRESS) {
      continue;
    }
    result = markedLine(tree, fields, line->parent, line, orientation, c);
    if (result == 1 && line->prev != nullptr) {
      result = 0;
      line = line->prev;
    }
  }
  if (result != 0) return 1;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    FieldEntry& e = fields[line->id];
    if (e.code != FIELD_UNASSIGNED && e.code != 0) continue;
    const int32_t s = scoreLine(line);
    result = s;
    if (s == 2) {
      e.code = FIELD_URL;
    } else if (s != 0) {
      const bool d = (e.direction & 1) != 0;
      auto codeOf = [&](const LayoutNode* n) {
        return n == nullptr ? -1 : static_cast<int>(fields[n->id].code);
      };
      int c1 = codeOf(findColumnNeighbour(page, tree, line, orientation, d));
      if (c1 > 5100) c1 -= 100;
      const int c2 =
          codeOf(findColumnNeighbour(page, tree, line, orientation, !d));
      const int c3 = codeOf(findRowNeighbour(page, tree, line, orientation, !d));
      const int c4 = codeOf(findRowNeighbour(page, tree, line, orientation, d));
      if (c1 == FIELD_EMAIL || c2 == FIELD_EMAIL || c3 == FIELD_EMAIL ||
          c4 == FIELD_EMAIL) {
        e.code = FIELD_URL;
      }
    }
  }
  return result != 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Cards.

struct CardPlan {
  cftest::GeneratedCard card;
  int freeLeft = -1;  // -1: the arena as built
};

void build(const CardPlan& plan, cftest::Card& card) {
  cftest::buildCard(plan.card, card);
  if (plan.freeLeft >= 0) card.fillArena(plan.freeLeft);
}

const char* const kPieces[] = {
    "www", "WWW", "Www", "wnw", "wwvv", "WWVV", "website", "Website",
    "WEBSITE", "http", "https://", "HTTP", "://", "@", "@", ".", ".", ".",
    "..", "com", "COM", "corn", "net", "telco", "tw", ".tw", ".TW", "no",
    ".no", "uk", ".de", "de", "#", "ww", "w", "W", " ", " ", " ", ",", "-",
    "/", ":", "(", ")", "abc", "Mail", "info", "12", "886-2-2345-6789",
    "+49 30 1234", "x", "\xE9", "\xC0\xFF", "\t", "'", "O'", "1.5",
    // Signs the raw-text walk notes, in runs and next to their look-alikes.
    "h", "hhttp", "Http", "WebSite", "wWw", "wnwww", "W.", ".A", ".a", "\xAE"};

const uint16_t kCodes[] = {0,          FIELD_TEL,     FIELD_TEL2,
                           FIELD_TEL3, FIELD_TEL4,    FIELD_EMAIL,
                           FIELD_URL,  FIELD_URL,     FIELD_UNASSIGNED,
                           FIELD_UNASSIGNED, FIELD_ADDRESS, 5060,
                           5063,       5159,          5161};

// An entry of the table, with or without its full stop, in either case.
std::string randomEntry(cftest::Rng& rng) {
  std::string entry = kEntries[rng.below(40)];
  if (entry[0] == '.' && rng.chance(50)) entry.erase(0, 1);
  if (rng.chance(30)) {
    for (char& c : entry) c = static_cast<char>(toupper(c));
  }
  return entry;
}

// A line shaped like the addresses the finders look for: a web address,
// an e-mail address, a number, in some order, with their pieces varied.
std::string addressLine(cftest::Rng& rng) {
  const char* const names[] = {"abc", "acme", "x", "no", "www", "ru"};
  // Markers, and runs that put the first "www" or "http" just across the
  // end of the text in front of a marker.
  const char* const marks[] = {
      "www",       "WWW",    "wnw",  "wwvv",         "website",
      "w",         "httpabwww",      "wwwwww",       "abcwwwww",
      "htwww",     "Wwww",   "wwwxxwebsite",         "wwwxxxwebsite"};
  const char* const gaps[] = {" ", ".", ". ", ", ", ":", "  "};
  std::string text;
  const int parts = 1 + static_cast<int>(rng.below(3));
  for (int k = 0; k < parts; ++k) {
    if (k > 0) text += rng.pick(gaps);
    switch (rng.below(4)) {
      case 0:
        text += std::string(rng.pick(marks)) + "." + rng.pick(names) + "." +
                randomEntry(rng);
        if (rng.chance(50)) text += "." + randomEntry(rng);
        break;
      case 1:
        text += std::string(rng.pick(names)) + "@" + rng.pick(names) + "." +
                randomEntry(rng);
        break;
      case 2: text += rng.chance(50) ? "886-2-2345-6789" : "12 34"; break;
      default: text += rng.chance(50) ? "http://" : "Tel #"; break;
    }
  }
  return text;
}

std::string randomText(cftest::Rng& rng) {
  if (rng.chance(60)) return addressLine(rng);
  std::string text;
  const int pieces = static_cast<int>(rng.below(14));
  for (int k = 0; k < pieces; ++k) {
    if (!rng.chance(25)) {
      text += rng.pick(kPieces);
      continue;
    }
    text += randomEntry(rng);
  }
  if (rng.chance(4)) text.insert(rng.below(text.size() + 1), 1, '\0');
  if (rng.chance(5)) {
    // Around the longest line the reader takes.
    const int target = 250 + static_cast<int>(rng.below(10));
    while (static_cast<int>(text.size()) < target) text += rng.pick(kPieces);
    text.resize(static_cast<size_t>(target));
    if (rng.chance(50)) text.replace(text.size() - 12, 12, " www.ab.com");
  }
  return text;
}

CardPlan randomCard(uint64_t seed) {
  cftest::Rng rng(seed);
  CardPlan plan;
  const int lines = 1 + static_cast<int>(rng.below(12));
  plan.card.blockStarts.push_back(0);
  for (int k = 0; k < lines; ++k) {
    if (k > 0 && rng.chance(20)) plan.card.blockStarts.push_back(k);
    cftest::LineDraft draft;
    draft.text = randomText(rng);
    draft.code = rng.pick(kCodes);
    const int n = static_cast<int>(draft.text.size());
    for (int u = 0; n > 0 && u < static_cast<int>(rng.below(3)); ++u) {
      if (rng.chance(40)) draft.unrecognised.push_back(static_cast<int>(rng.below(n)));
    }
    // An at sign the recognizer did not recognise reads as a blank.
    const size_t at = draft.text.find('@');
    if (at != std::string::npos && rng.chance(20)) {
      draft.unrecognised.push_back(static_cast<int>(at));
    }
    if (rng.chance(15)) draft.charCount = static_cast<int>(rng.below(16));
    draft.direction = static_cast<uint8_t>(1 + rng.below(4));
    // Now and then two lines on one row, or a line out of order.
    if (rng.chance(25)) {
      const int16_t top = static_cast<int16_t>(10 + 40 * rng.below(8));
      const int16_t left = static_cast<int16_t>(10 + 300 * rng.below(3));
      const int16_t width = static_cast<int16_t>(10 * (n > 0 ? n : 1));
      draft.box = cftest::Box{left, top, static_cast<int16_t>(left + width - 1),
                              static_cast<int16_t>(top + 19)};
    }
    plan.card.lines.push_back(draft);
  }
  if (rng.chance(10)) plan.freeLeft = static_cast<int>(rng.below(3));
  return plan;
}

std::vector<CardPlan> cards() {
  std::vector<CardPlan> plans;
  const cftest::GeneratorOptions variants[] = {
      {}, {20, 80, true}, {20, 15, false}, {60, 30, true}};
  for (const cftest::GeneratorOptions& options : variants) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      plans.push_back({cftest::generateCard(seed, options), -1});
    }
  }
  for (uint64_t seed = 1; seed <= 2500; ++seed) {
    plans.push_back(randomCard(seed * 7919));
  }
  return plans;
}

struct Outcome {
  int32_t result;
  std::vector<std::string> texts;
  std::vector<uint16_t> codes;
  std::vector<cftest::Box> boxes;
  bool operator==(const Outcome&) const = default;
};

// One arena for every card, cleared by each card in turn.
cftest::CardStorage& storage() {
  static cftest::CardStorage shared;
  return shared;
}

template <typename Run>
Outcome run(const CardPlan& plan, Run step) {
  cftest::Card card(storage());
  build(plan, card);
  Outcome o;
  o.result = step(card);
  o.texts = card.texts();
  o.codes = card.codes();
  o.boxes = card.boxes();
  EXPECT_EQ(card.validate(), "");
  return o;
}

std::string describe(const CardPlan& plan) {
  std::string out;
  for (const cftest::LineDraft& l : plan.card.lines) {
    out += ::testing::PrintToString(l.text) + " " + std::to_string(l.code) +
           "\n";
  }
  return out + "free left " + std::to_string(plan.freeLeft);
}

TEST(InternetFindersAgainstTheRules, SameLinesCodesAndResultsOnEveryCard) {
  int failures = 0;
  for (const CardPlan& plan : cards()) {
    for (uint32_t orientation : {0u, 1u}) {
      const Outcome email = run(plan, [&](cftest::Card& c) {
        return FindEMailTemplet(c.tree(), c.fields(), orientation);
      });
      const Outcome plainEmail = run(plan, [&](cftest::Card& c) {
        return plainFindEMail(c.tree(), c.fields(), orientation);
      });
      const Outcome url = run(plan, [&](cftest::Card& c) {
        return FindURLTemplet(c.page(), c.tree(), c.fields(), orientation);
      });
      const Outcome plainUrl = run(plan, [&](cftest::Card& c) {
        return plainFindURL(c.page(), c.tree(), c.fields(), orientation);
      });
      // Both in the host's order, the second on what the first left.
      const Outcome both = run(plan, [&](cftest::Card& c) {
        const int32_t e = FindEMailTemplet(c.tree(), c.fields(), orientation);
        return e * 2 +
               FindURLTemplet(c.page(), c.tree(), c.fields(), orientation);
      });
      const Outcome plainBoth = run(plan, [&](cftest::Card& c) {
        const int32_t e = plainFindEMail(c.tree(), c.fields(), orientation);
        return e * 2 +
               plainFindURL(c.page(), c.tree(), c.fields(), orientation);
      });
      if (!(email == plainEmail) || !(url == plainUrl) ||
          !(both == plainBoth)) {
        ADD_FAILURE() << "orientation " << orientation << ", e-mail "
                      << (email == plainEmail) << ", web "
                      << (url == plainUrl) << ", both "
                      << (both == plainBoth) << "\n"
                      << describe(plan);
        if (++failures >= 3) return;
      }
    }
  }
}

}  // namespace
}  // namespace cardfields
