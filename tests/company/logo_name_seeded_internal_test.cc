// The company name finder's shortcuts against the plain steps, over many
// generated cards: the domain match that reads only lines whose characters
// could spell a domain, the phrase windows cut from one lowered copy of a
// line's words, the evidence taken from the last line of each kind, the
// letter-height step that looks at company lines first and measures only
// what a line can still decide, the readings one run shares between its
// steps, and the address step's column search that looks along a row only
// for the nearest candidate and only where that can change the answer. Each
// plain form below is the step written out rule by rule, reading every line
// it names.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "text/neighbour_reference.h"
#include "company/logo_name_finder.h"
#include "company/line_readings.h"
#include "text/document.h"
#include "support/card.h"
#include "support/fake_wordlists.h"
#include "company/logo_name_cards.h"
#include "text/char_class.h"
#include "text/line_text.h"
#include "text/neighbour.h"
#include "text/wordlist.h"

namespace {

using cftest::WordCall;
using cftest::WordOp;

constexpr uint16_t U = FIELD_UNASSIGNED;
constexpr uint16_t C = FIELD_COMPANY;
constexpr uint16_t E = FIELD_EMAIL;
constexpr uint16_t W = FIELD_URL;

struct Rng {
  std::mt19937 engine;
  explicit Rng(uint32_t seed) : engine(seed) {}
  int below(int n) { return static_cast<int>(engine() % static_cast<uint32_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  char pick(const std::string& from) { return from[below(static_cast<int>(from.size()))]; }
};

// Bytes the generators draw from: letters of both cases, digits, the
// punctuation that reading turns into breaks or drops, and code-page bytes.
const std::string kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kNoise = " .,-/_:~()&'\"@\t";
const std::string kHighBytes = "\x8a\x8c\xa3\xa5\xaa\xaf\xb3\xb9\xc0\xc9\xd3\xde\xe9\xf3\xfe\xff";

std::string word(Rng& rng, int longest) {
  std::string w;
  const int n = 1 + rng.below(longest);
  for (int i = 0; i < n; ++i) {
    const int r = rng.below(100);
    if (r < 70) {
      w += rng.pick(kLetters);
    } else if (r < 82) {
      w += static_cast<char>('0' + rng.below(10));
    } else if (r < 92) {
      w += rng.pick(kHighBytes);
    } else {
      w += rng.pick(kNoise);
    }
  }
  return w;
}

std::string words(Rng& rng, int count, int longest) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    if (i > 0) s += rng.chance(80) ? std::string(" ") : std::string(1, rng.pick(kNoise));
    s += word(rng, longest);
  }
  return s;
}

std::string randomCase(Rng& rng, const std::string& s) {
  std::string out = s;
  for (char& c : out) {
    if (c >= 'a' && c <= 'z' && rng.chance(30)) c = static_cast<char>(c - 32);
  }
  return out;
}

// Gives some characters of the line codes above 255 (their low byte kept or
// not) and marks some unrecognised, the cases where the line's bytes and
// its read text part.
void roughen(Rng& rng, LayoutNode* line) {
  for (LayoutNode* ch = line->firstChild; ch != nullptr; ch = ch->next) {
    const int r = rng.below(100);
    if (r < 3) ch->code = static_cast<uint16_t>(ch->code | 0x100);
    else if (r < 5) ch->recognised = 0;
    else if (r < 6) ch->code = 0x100;  // a NUL byte
  }
}

// Builds the same lines on both cards, each line roughened alike on both.
void buildTwins(Rng& rng, const std::vector<cftest::LineDraft>& drafts, cftest::Card& a,
                cftest::Card& b) {
  for (const cftest::LineDraft& draft : drafts) {
    LayoutNode* x = a.line(draft);
    LayoutNode* y = b.line(draft);
    const uint32_t seed = static_cast<uint32_t>(rng.engine());
    Rng rx(seed), ry(seed);
    roughen(rx, x);
    roughen(ry, y);
  }
}

std::vector<std::string> tokensOf(const LayoutNode* line, bool* hasCom) {
  cardfields::LineText read;
  std::vector<std::string> t;
  if (!read.read(line)) return t;
  for (int i = 0; i < read.count(); ++i) t.push_back(read.token(i));
  if (hasCom != nullptr) *hasCom = strstr(read.copy, ".com") != nullptr;
  return t;
}

std::string lineBytes(const LayoutNode* line, bool visibleOnly) {
  std::string s;
  for (const LayoutNode* c = line->firstChild; c != nullptr && s.size() < 255; c = c->next) {
    if (visibleOnly && (c->code < 33 || c->code > 127)) continue;
    s += static_cast<char>(c->code & 0xFF);
  }
  return std::string(s.c_str());  // as a C text: up to the first NUL
}

bool sameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto low = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (low(a[i]) != low(b[i])) return false;
  }
  return true;
}

// ---- Domain match, plain: both domains from every line of their kind,
// every candidate line read and compared.

struct PlainDomain {
  std::string text;
  bool found = false;
};

std::string labelAfter(const std::string& s, size_t from) {
  const size_t stop = s.find('.', from);
  return s.substr(from, stop == std::string::npos ? std::string::npos : stop - from);
}

void plainDomainMatch(cftest::Card& card) {
  PlainDomain mail, web;
  for (LayoutNode* line : card.lines()) {
    const std::string bytes = lineBytes(line, true);
    if (card.code(line) == E && bytes.find('@') != std::string::npos) {
      mail = {labelAfter(bytes, bytes.find('@') + 1), true};
    }
    if (card.code(line) == W && bytes.size() > 4 && bytes.find("www.") != std::string::npos) {
      web = {labelAfter(bytes, bytes.find("www.") + 4), true};
    }
  }
  if (!(mail.found && mail.text.size() > 2) && !(web.found && web.text.size() > 2)) return;
  auto spells = [](const PlainDomain& d, const std::string& w) {
    return d.found && sameIgnoringAsciiCase(d.text, w);
  };
  for (LayoutNode* line : card.lines()) {
    if (card.code(line) != U || line->active != 1) continue;
    bool hasCom = false;
    const std::vector<std::string> t = tokensOf(line, &hasCom);
    const size_t n = t.size();
    bool match = false;
    if (n == 1) {
      match = spells(mail, t[0]) || spells(web, t[0]);
    } else if (n >= 2 && n <= 4) {
      const std::string joined = t[0] + t[1];
      match = (!hasCom && (spells(mail, joined) || spells(mail, t[0]) || spells(mail, t[n - 1]))) ||
              spells(web, joined) || spells(web, t[0]) || spells(web, t[n - 1]);
      if (!match && n == 3) {
        const std::string all = t[0] + t[1] + t[2];
        const std::string initials = {t[0][0], t[1][0], t[2][0]};
        match = spells(mail, all) || spells(mail, initials) || spells(web, all) ||
                spells(web, initials);
      }
    }
    if (match) {
      card.entry(line).code = C;
      return;
    }
  }
}

// A line made of the domain's letters: the label whole, cut into words,
// within other words, as initials, with noise around it.
std::string lineAround(Rng& rng, const std::string& domain) {
  std::string d = randomCase(rng, domain);
  switch (rng.below(7)) {
    case 0:
      return d;
    case 1: {
      const size_t cut = domain.empty() ? 0 : rng.below(static_cast<int>(domain.size()) + 1);
      return d.substr(0, cut) + rng.pick(" .-,") + d.substr(cut) + (rng.chance(40) ? " " + word(rng, 6) : "");
    }
    case 2:
      return word(rng, 5) + " " + d + (rng.chance(50) ? ".com" : "");
    case 3: {
      std::string s;
      for (char c : d) s += std::string(1, c) + word(rng, 4) + " ";
      return s;
    }
    case 4:
      return std::string(1, rng.pick(kNoise)) + d + std::string(1, rng.pick(kNoise)) + " " + word(rng, 3);
    case 5:  // far along the line, up to and past its 255th character
      return std::string(rng.chance(50) ? 240 + rng.below(20) : rng.below(60), rng.pick(" .-(")) + d;
    default:
      return words(rng, 1 + rng.below(5), 8);
  }
}

TEST(LogoNameSeeded, DomainMatchEqualsReadingEveryLine) {
  Rng rng(20261222);
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    cftest::ScopedWordLists lists;
    const std::string domain = word(rng, 7);
    const std::string site = word(rng, 7);
    std::vector<cftest::LineDraft> drafts;
    const int lines = 1 + rng.below(8);
    for (int i = 0; i < lines; ++i) {
      cftest::LineDraft draft;
      const int kind = rng.below(10);
      if (kind < 2) {
        draft.code = E;
        draft.text = word(rng, 6) + (rng.chance(85) ? "@" : "") + domain + (rng.chance(70) ? ".de" : "");
      } else if (kind < 3) {
        draft.code = W;
        draft.text = (rng.chance(80) ? "www." : "ww.") + site + (rng.chance(70) ? ".com" : "");
      } else {
        draft.code = rng.chance(90) ? U : FIELD_NAME;
        draft.text = lineAround(rng, rng.chance(70) ? domain : site);
        draft.active = rng.chance(90) ? 1 : 0;
      }
      drafts.push_back(draft);
    }
    cftest::Card fast, plain;
    buildTwins(rng, drafts, fast, plain);
    cardfields::LogoNameRun run;
    cardfields::LogoNameFinder().matchDomainName(fast.tree(), fast.fields(), run);
    plainDomainMatch(plain);
    ASSERT_EQ(fast.codes(), plain.codes()) << plain.dump();
  }
}

// ---- The phrase step, plain: every window built from the tokens and
// lowered on its own and asked of the lists in the fixed order, every rule
// tried as written, every window of every line searched (also after the
// line is labelled); the texts from every line of their kind.

std::string lowered(std::string s) {
  std::vector<char> buffer(s.begin(), s.end());
  buffer.push_back('\0');
  cardfields::lowerCase1250(buffer.data());
  return buffer.data();
}

std::string asciiLowered(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return s;
}

std::string plainMailDomain(cftest::Card& card) {
  std::string domain;
  for (LayoutNode* line : card.lines()) {
    if (card.code(line) != E || line->firstChild == nullptr) continue;
    const std::string bytes = lineBytes(line, false);
    const size_t at = bytes.find('@');
    if (at == std::string::npos) continue;
    const size_t stop = bytes.find('.', at + 1);
    domain = (stop == std::string::npos || stop == at + 1) ? "" : bytes.substr(at + 1, stop - at - 1);
  }
  return asciiLowered(domain);
}

// The text of the last line with `code` that has characters.
std::string lastText(cftest::Card& card, uint16_t code, bool visibleOnly) {
  std::string text;
  for (LayoutNode* line : card.lines()) {
    if (card.code(line) == code && line->firstChild != nullptr) text = lineBytes(line, visibleOnly);
  }
  return text;
}

// The windows ending at token `end`, lowered; empty before the first token.
struct PlainWindows {
  std::string three, two, one;
};

PlainWindows windowsAt(const std::vector<std::string>& t, int end) {
  return {end >= 2 ? lowered(t[end - 2] + " " + t[end - 1] + " " + t[end]) : "",
          end >= 1 ? lowered(t[end - 1] + " " + t[end]) : "", lowered(t[end])};
}

// The questions the rules pose of one window, in their order, for `language`.
std::vector<WordCall> windowQuestions(const PlainWindows& w, int16_t language) {
  std::vector<WordCall> q;
  if (language == 62) {
    q.push_back({WordOp::Turky, LEXORIN_TURKISH_ONE_WORD_PHRASES, w.one});
    if (!w.two.empty()) q.push_back({WordOp::Turky, LEXORIN_TURKISH_TWO_WORD_PHRASES, w.two});
    return q;
  }
  if (!w.three.empty()) q.push_back({WordOp::General, LEXORIN_GENERAL_THREE_WORD_PHRASES, w.three});
  if (!w.two.empty()) q.push_back({WordOp::General, LEXORIN_GENERAL_TWO_WORD_PHRASES, w.two});
  q.push_back({WordOp::General, LEXORIN_GENERAL_ONE_WORD_PHRASES, w.one});
  return q;
}

bool holds(const std::vector<WordCall>& calls, const WordCall& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The phrase step on `card`, with `listed` the words the lists hold; every
// question the rules may pose is added to `questions`.
void plainPhrases(cftest::Card& card, int16_t language, const std::vector<WordCall>& listed,
                  std::vector<WordCall>& questions) {
  const std::string mail = lastText(card, E, false);
  const std::string web = asciiLowered(lastText(card, W, false));
  const std::string company = asciiLowered(lastText(card, C, true));
  const std::string domain = plainMailDomain(card);
  const WordCall domainQuestion = {WordOp::General, LEXORIN_GENERAL_ONE_WORD_PHRASES, domain};
  questions.push_back(domainQuestion);
  const bool domainListed = !domain.empty() && holds(listed, domainQuestion);
  std::string initials;
  std::vector<LayoutNode*> labelled;
  for (LayoutNode* line : card.lines()) {
    if (card.code(line) != U || line->active != 1) continue;
    bool raw = false;  // ".com" in the raw text
    const std::vector<std::string> t = tokensOf(line, &raw);
    const int n = static_cast<int>(t.size());
    const int height = cardfields::boxHeight(line);
    for (int end = n - 1; end >= 0; --end) {
      const PlainWindows w = windowsAt(t, end);
      const std::vector<WordCall> asked = windowQuestions(w, language);
      questions.insert(questions.end(), asked.begin(), asked.end());
      const auto first =
          std::find_if(asked.begin(), asked.end(), [&](const WordCall& q) { return holds(listed, q); });
      // The number of words of the window that hit (tokens hold no blank); 0: no hit.
      const int hit =
          first == asked.end() ? 0 : 1 + static_cast<int>(std::count(first->word.begin(), first->word.end(), ' '));
      bool label = false;
      if (hit != 0) {
        if (!mail.empty() && hit == 1 && mail.find(w.one) != std::string::npos && !raw) {
          label = true;
        } else if (!web.empty() && hit == 1 && web.find(w.one) != std::string::npos && !raw) {
          label = true;
        } else if (n == 1) {
          label = height > 50;
        } else if (end == 1 && height > 30 && hit == 2) {
          label = true;
        } else if (n == 3 && hit == 3) {
          initials = asciiLowered(std::string{t[0][0], t[1][0], t[2][0]});
          label = height > 30 || mail.find(initials) != std::string::npos;
        }
      } else {
        label = (domainListed && w.one.find(domain) != std::string::npos && !raw) ||
                (w.one.size() > 5 && n == 1 && company.rfind(w.one, 0) == 0) ||
                (n == 1 && !initials.empty() && sameIgnoringAsciiCase(t[0], initials));
      }
      if (label) labelled.push_back(line);
    }
  }
  for (LayoutNode* line : labelled) card.entry(line).code = C;
}

// A card of a few lines drawn from a handful of words, so that lines, the
// e-mail, web and company texts share words: phrase lines of one to five
// words at heights around the rules' limits, some holding ".com", lines
// reading the initials of a three-word line, e-mail addresses whose domain
// is a word of the lines.
std::vector<cftest::LineDraft> phraseCard(Rng& rng) {
  std::vector<std::string> vocabulary;
  for (int i = 0; i < 6; ++i) {
    std::string w;
    for (int k = 3 + rng.below(5); k > 0; --k) w += rng.chance(90) ? rng.pick(kLetters) : rng.pick(kHighBytes);
    vocabulary.push_back(w);
  }
  auto pick = [&] { return randomCase(rng, vocabulary[rng.below(6)]); };
  const int heights[] = {20, 30, 31, 50, 51, 60};
  std::vector<cftest::LineDraft> drafts;
  std::string lastThree;
  const int lines = 1 + rng.below(7);
  for (int i = 0; i < lines; ++i) {
    const int kind = rng.below(20);
    std::string text;
    uint16_t code = U;
    if (kind < 3) {
      code = E;
      text = pick() + "." + word(rng, 4) + (rng.chance(85) ? "@" : "") +
             (rng.chance(70) ? pick() : word(rng, 5)) + (rng.chance(80) ? ".de" : "");
    } else if (kind < 5) {
      code = W;
      text = "www." + pick() + ".com/" + pick();
    } else if (kind < 7) {
      code = C;
      text = pick() + (rng.chance(50) ? " " + pick() : "");
    } else if (kind < 9 && !lastThree.empty()) {
      text = lastThree;  // the initials of the last three-word line
    } else {
      const int n = 1 + rng.below(5);
      for (int k = 0; k < n; ++k) text += (k > 0 ? " " : "") + pick();
      if (rng.chance(15)) text += ".com";
      if (n == 3) {
        const size_t b = text.find(' '), c = text.find(' ', b + 1);
        lastThree = {text[0], text[b + 1], text[c + 1]};
      }
    }
    cftest::LineDraft draft = cftest::lineAt(text, code, 10 + 100 * i, heights[rng.below(6)]);
    draft.active = rng.chance(95) ? 1 : 0;
    drafts.push_back(draft);
  }
  return drafts;
}

TEST(LogoNameSeeded, PhraseStepLabelsAsTheRulesAskingOnlyTheirQuestions) {
  Rng rng(7);
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    const int16_t language = rng.chance(25) ? 62 : 1;
    cftest::Card fast, plain;
    buildTwins(rng, phraseCard(rng), fast, plain);
    // The lists hold about a third of the card's windows, and now and then
    // the mail domain.
    std::vector<WordCall> listed;
    for (LayoutNode* line : plain.lines()) {
      const std::vector<std::string> t = tokensOf(line, nullptr);
      for (int end = 0; end < static_cast<int>(t.size()); ++end) {
        for (const WordCall& q : windowQuestions(windowsAt(t, end), language)) {
          if (rng.chance(30)) listed.push_back(q);
        }
      }
    }
    if (rng.chance(50)) listed.push_back({WordOp::General, LEXORIN_GENERAL_ONE_WORD_PHRASES, plainMailDomain(plain)});
    std::vector<WordCall> questions;
    plainPhrases(plain, language, listed, questions);
    cftest::ScopedWordLists lists;
    for (const WordCall& w : listed) lists.add(w.op, w.list, w.word);
    cardfields::LogoNameRun run;
    cardfields::LogoNameFinder().matchCompanyPhrases(fast.tree(), fast.fields(), language, run);
    ASSERT_EQ(fast.codes(), plain.codes()) << plain.dump();
    for (const WordCall& call : lists.calls()) {
      ASSERT_TRUE(holds(questions, call)) << call.list << " \"" << call.word << "\"\n" << plain.dump();
    }
  }
}

// ---- Logo by letter height, plain: the walk that meets the company lines
// where they stand and measures every line it passes with every counter.

struct PlainMeasure {
  int capitals = 0, small = 0, wordStarts = 0, hyphens = 0, fullStops = 0, commas = 0, others = 0;
  bool doubleCapitals = false, hasAverage = false, isFrance = false;
  int average = 0;
};

PlainMeasure plainMeasure(const LayoutNode* line) {
  PlainMeasure m;
  int sum = 0, measured = 0, length = 0, previous = 0;
  bool previousIsLetter = false;
  std::string text;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr; ch = ch->next, ++length) {
    const int c = ch->code;
    const bool letter = cardfields::isLetterCode(c);
    const bool nowhere = c == '-' || c == ',' || c == '.' || c == '&' || c == '\'' || c == ' ';
    if (c >= 'A' && c <= 'Z') {
      ++m.capitals;
      if (previous == ' ' || previous == 0) ++m.wordStarts;
      if (previous >= 'A' && previous <= 'Z') m.doubleCapitals = true;
    } else if (c >= 'a' && c <= 'z') {
      ++m.small;
    } else if (!nowhere) {
      ++m.others;
    } else if (!previousIsLetter) {
      m.hyphens += c == '-';
      m.fullStops += c == '.';
      m.commas += c == ',';
    }
    if (letter || cardfields::isDigitCode(c)) {
      sum += cardfields::boxHeight(ch);
      ++measured;
    }
    text += static_cast<char>(c & 0xFF);
    previous = c;
    previousIsLetter = letter;
  }
  m.isFrance = sameIgnoringAsciiCase(text, "france");
  m.hasAverage = measured > 2;
  if (m.hasAverage) m.average = sum / measured;
  return m;
}

bool plainLegalForm(const LayoutNode* line) {
  cardfields::LineText read;
  if (!read.read(line)) return false;
  return read.count() >= 2 && read.tokens.length < 10 && sameIgnoringAsciiCase(read.token(0), "sp");
}

void plainLogoByHeight(cftest::Card& card) {
  int tallest = 0, sum = 0, count = 0;
  LayoutNode* allCaps = nullptr;
  LayoutNode* capitalised = nullptr;
  int allCapsHeight = 0, capitalisedHeight = 0;
  for (LayoutNode* line : card.lines()) {
    FieldEntry& entry = card.entry(line);
    if (entry.code == C) {
      if (!plainLegalForm(line)) return;
      entry.code = U;
      continue;
    }
    const PlainMeasure m = plainMeasure(line);
    if (m.hasAverage) {
      tallest = std::max(tallest, m.average);
      sum += m.average;
      ++count;
    }
    if (entry.code != U || m.isFrance) continue;
    const int a = m.average;
    if (m.capitals >= 5 && m.small == 0 && m.others == 0 && m.fullStops < 2 && a > allCapsHeight) {
      allCaps = line;
      allCapsHeight = a;
    }
    const bool fit = (m.capitals > 2 && m.doubleCapitals) || (m.capitals >= 2 && !m.doubleCapitals) ||
                     (m.capitals == 1 && a > 50);
    if (m.wordStarts >= 1 && fit && m.others == 0 && m.capitals + m.small > 3 && m.hyphens < 2 &&
        m.fullStops < 2 && m.commas < 2 && a > capitalisedHeight) {
      capitalised = line;
      capitalisedHeight = a;
    }
  }
  if (count == 0) return;
  if (allCaps != nullptr && allCapsHeight > sum / count) {
    card.entry(allCaps).code = C;
  } else if (capitalised != nullptr && tallest > 30 && tallest == capitalisedHeight) {
    card.entry(capitalised).code = C;
  }
}

std::string logoText(Rng& rng) {
  const std::string marks = "-.,&' ";
  std::string s;
  switch (rng.below(8)) {
    case 0:
    {
      static const char* const kSet[] = {"france", "FRANCE", "France", "FRANC", "FRANCES", "Frances",
                                         "Sp ab", "SP x y", "sp Acme", "sp.abcdefg h"};
      return kSet[rng.below(10)];
    }
    case 1:  // capitals, some marks, now and then a digit or another byte
      for (int i = 3 + rng.below(8); i > 0; --i) {
        const int r = rng.below(100);
        s += r < 80 ? rng.pick("ABCDEFGHIJKLMNOPQRSTUVWXYZ") : r < 95 ? rng.pick(marks)
             : r < 97 ? static_cast<char>('0' + rng.below(10)) : rng.pick(kHighBytes);
      }
      return s;
    case 2: {  // capitalised words
      for (int i = 1 + rng.below(4); i > 0; --i) {
        s += std::string(1, rng.pick("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) + std::string(rng.below(6), rng.pick("abcdefghij")) +
             (rng.chance(5) ? std::string(1, static_cast<char>('0' + rng.below(10))) : "") + rng.pick(marks);
      }
      return s;
    }
    case 3:
      for (int i = rng.below(300); i > 0; --i) s += rng.pick("ABCDEFGH");
      return s;
    default:
      for (int i = rng.below(14); i > 0; --i) {
        const int r = rng.below(100);
        s += r < 40 ? rng.pick(kLetters) : r < 55 ? rng.pick(marks) : r < 65 ? static_cast<char>('0' + rng.below(10))
             : r < 80 ? rng.pick(kHighBytes) : r < 85 ? '\0' : rng.pick(kNoise);
      }
      return s;
  }
}

TEST(LogoNameSeeded, LogoByHeightEqualsThePlainMeasure) {
  Rng rng(99);
  const uint16_t codes[] = {U, U, U, U, C, E, FIELD_NAME, FIELD_TITLE};
  for (int round = 0; round < 4000; ++round) {
    SCOPED_TRACE(round);
    std::vector<cftest::LineDraft> drafts;
    const int lines = rng.below(9);
    for (int i = 0; i < lines; ++i) {
      cftest::LineDraft draft;
      draft.text = logoText(rng);
      draft.code = codes[rng.below(8)];
      const int16_t top = static_cast<int16_t>(10 + 60 * i);
      const int16_t height = static_cast<int16_t>(rng.chance(10) ? -rng.below(5) : 10 + rng.below(60));
      draft.box = cftest::Box{10, top, static_cast<int16_t>(10 + 10 * std::max<size_t>(draft.text.size(), 1)),
                              static_cast<int16_t>(top + height)};
      if (rng.chance(30)) {
        for (size_t k = 0; k < draft.text.size(); ++k) {
          const int16_t h = static_cast<int16_t>(rng.below(70) - 5);
          draft.charBoxes.push_back({static_cast<int16_t>(10 + 10 * k), top,
                                     static_cast<int16_t>(19 + 10 * k), static_cast<int16_t>(top + h)});
        }
      }
      drafts.push_back(draft);
    }
    cftest::Card fast, plain;
    buildTwins(rng, drafts, fast, plain);
    cardfields::LogoNameRun run;
    cardfields::LogoNameFinder().findLogoByHeight(fast.tree(), fast.fields(), run);
    plainLogoByHeight(plain);
    ASSERT_EQ(fast.codes(), plain.codes()) << plain.dump();
  }
}

// ---- The whole run, whose steps share their readings, against the four
// steps called one by one, each reading its lines afresh: the same labels
// and the same word-list questions, also on cards with more lines to keep
// than a run has room for.

TEST(LogoNameSeeded, SharedReadingsChangeNothing) {
  Rng rng(4242);
  const uint16_t codes[] = {U, U, U, U, E, W, FIELD_ADDRESS, FIELD_ADDRESS, C, FIELD_NAME};
  for (int round = 0; round < 2000; ++round) {
    SCOPED_TRACE(round);
    const std::string domain = word(rng, 6);
    const int16_t language = rng.chance(20) ? 62 : 1;
    const int answer = rng.chance(20) ? 1 : 0;
    std::vector<cftest::LineDraft> drafts;
    const int lines = 1 + rng.below(rng.chance(20) ? 24 : 10);
    for (int i = 0; i < lines; ++i) {
      cftest::LineDraft draft;
      draft.code = codes[rng.below(10)];
      if (draft.code == E) {
        draft.text = word(rng, 5) + "@" + domain + ".de";
      } else if (draft.code == W) {
        draft.text = "www." + domain + ".com";
      } else if (draft.code == C && rng.chance(50)) {
        draft.text = rng.chance(50) ? "sp z oo" : "Sp. ab";
      } else {
        draft.text = rng.chance(60) ? lineAround(rng, domain) : logoText(rng);
      }
      const int16_t top = static_cast<int16_t>(10 + 25 * i);
      const int16_t left = static_cast<int16_t>(10 + 40 * rng.below(4));
      const int16_t height = static_cast<int16_t>(12 + rng.below(45));
      draft.box = cftest::Box{left, top, static_cast<int16_t>(left + 300 + rng.below(200)),
                              static_cast<int16_t>(top + height)};
      draft.direction = static_cast<uint8_t>(rng.below(2));
      draft.active = rng.chance(92) ? 1 : 0;
      drafts.push_back(draft);
    }
    cftest::Card shared, afresh;
    buildTwins(rng, drafts, shared, afresh);
    std::vector<WordCall> sharedCalls, afreshCalls;
    {
      cftest::ScopedWordLists lists;
      lists.answerAll(answer);
      cardfields::LogoNameFinder().findCompanyName(shared.page(), shared.tree(), 0, shared.fields(), language);
      sharedCalls = lists.calls();
    }
    {
      cftest::ScopedWordLists lists;
      lists.answerAll(answer);
      // Every step in a run of its own: nothing read is kept for the next.
      cardfields::LogoNameFinder finder;
      cardfields::LogoNameRun first, second, third, fourth;
      finder.matchDomainName(afresh.tree(), afresh.fields(), first);
      finder.checkAddressNeighbour(afresh.page(), afresh.tree(), 0, afresh.fields(), second);
      finder.findLogoByHeight(afresh.tree(), afresh.fields(), third);
      finder.matchCompanyPhrases(afresh.tree(), afresh.fields(), language, fourth);
      afreshCalls = lists.calls();
    }
    ASSERT_EQ(shared.codes(), afresh.codes()) << afresh.dump();
    ASSERT_EQ(sharedCalls, afreshCalls) << afresh.dump();
  }
}

// A page of bare boxed lines in a few blocks. Most lines start on a few
// shared left edges and rows, so that lines stand above, below and beside
// each other; some boxes are reversed (left past right, bottom above top),
// of no width, or inactive.
struct BoxPage {
  std::vector<LayoutNode> blocks;
  std::vector<LayoutNode> lines;
  LayoutTree tree{};
  PageInfo info{};

  BoxPage(Rng& rng, int blockCount, int lineCount) : blocks(blockCount), lines(lineCount) {
    info.width = static_cast<uint16_t>(rng.chance(10) ? rng.below(50) : 300 + rng.below(1700));
    info.height = static_cast<uint16_t>(rng.chance(10) ? rng.below(50) : 200 + rng.below(1200));
    const bool reversedBoxes = rng.chance(30);
    for (LayoutNode& q : lines) {
      const int left = rng.chance(20) ? rng.below(1250) - 50 : 40 * rng.below(12);
      const int top = rng.chance(20) ? rng.below(850) - 50 : 30 * rng.below(20);
      const int width = reversedBoxes && rng.chance(15) ? -rng.below(200) : rng.below(400);
      q.left = static_cast<int16_t>(left);
      q.right = static_cast<int16_t>(left + width);
      q.top = static_cast<int16_t>(top);
      q.bottom = static_cast<int16_t>(top + rng.below(70) - 10);
      q.active = static_cast<int16_t>(rng.chance(15) ? rng.below(3) : 1);
    }
    std::vector<std::vector<LayoutNode*>> members(blocks.size());
    for (LayoutNode& q : lines) members[rng.below(static_cast<int>(blocks.size()))].push_back(&q);
    for (size_t b = 0; b < blocks.size(); ++b) {
      blocks[b].next = b + 1 < blocks.size() ? &blocks[b + 1] : nullptr;
      for (size_t i = 0; i < members[b].size(); ++i) {
        members[b][i]->parent = &blocks[b];
        members[b][i]->next = i + 1 < members[b].size() ? members[b][i + 1] : nullptr;
        members[b][i]->prev = i > 0 ? members[b][i - 1] : nullptr;
      }
      blocks[b].firstChild = members[b].empty() ? nullptr : members[b][0];
    }
    tree.firstBlock = &blocks[0];
  }
  PageRef ref() { return PageRef{&info, 0}; }
};

// The column search on pages shaped like the address step's: several
// blocks, shared left edges and rows, reversed and zero-width boxes.
TEST(LogoNameSeeded, AddressColumnSearchEqualsTheRuleWrittenOut) {
  Rng rng(5065);
  const uint32_t orientations[] = {0, 1, 2, 3, 0x100, 0x203};
  for (int round = 0; round < 3000; ++round) {
    BoxPage page(rng, 1 + rng.below(4), rng.below(30));
    const uint32_t orientation = orientations[rng.below(6)];
    for (LayoutNode& line : page.lines) {
      for (bool side : {true, false}) {
        ASSERT_EQ(cardfields::findColumnNeighbour(page.ref(), &page.tree, &line, orientation, side),
                  cardfields::reference::refColumn(page.ref(), &page.tree, &line, orientation, side))
            << "round " << round << " line " << (&line - page.lines.data()) << " side " << side;
      }
    }
  }
}

// ---- Address neighbour, plain: each address line in order asks the shared
// column search, and the first unassigned neighbour of two or more words
// ending in a list-2 word is labelled.

void plainAddressNeighbour(cftest::Card& card, uint32_t orientation) {
  for (LayoutNode* line : card.lines()) {
    if (card.code(line) != FIELD_ADDRESS) continue;
    const bool side = (cardfields::fieldOf(card.fields(), line).direction & 1) != 0;
    LayoutNode* n = cardfields::findColumnNeighbour(card.page(), card.tree(), line, orientation, side);
    if (n == nullptr || card.code(n) != U) continue;
    const std::vector<std::string> t = tokensOf(n, nullptr);
    if (t.size() < 2 || WordSearchID(t.back().c_str(), LEXORIN_GENERAL_COMPANY_NAME_ENDINGS) == 0) continue;
    cardfields::fieldOf(card.fields(), n).code = C;
    return;
  }
}

// Cards of up to forty lines on a few rows and columns, many of them
// address lines, with the list-2 word at the end of some unassigned lines.
void addressCard(Rng& rng, cftest::Card& card) {
  const int lines = rng.below(41);
  const int addressShare = rng.below(90);
  for (int i = 0; i < lines; ++i) {
    cftest::LineDraft draft;
    draft.code = rng.chance(addressShare) ? FIELD_ADDRESS : rng.chance(80) ? U : E;
    draft.text = words(rng, 1 + rng.below(3), 6) + (rng.chance(40) ? " Holdings" : "");
    const int16_t left = static_cast<int16_t>(rng.chance(70) ? 30 * rng.below(8) : rng.below(600));
    const int16_t top = static_cast<int16_t>(rng.chance(70) ? 25 * rng.below(16) : rng.below(500));
    const int16_t right = static_cast<int16_t>(left + (rng.chance(5) ? -rng.below(40) : 20 + rng.below(300)));
    draft.box = cftest::Box{left, top, right, static_cast<int16_t>(top + 5 + rng.below(40))};
    draft.direction = static_cast<uint8_t>(rng.below(4));
    draft.active = rng.chance(90) ? 1 : 0;
    card.line(draft);
  }
}

TEST(LogoNameSeeded, AddressNeighbourEqualsAskingEachAddressLineInTurn) {
  Rng rng(5066);
  for (int round = 0; round < 1500; ++round) {
    SCOPED_TRACE(round);
    const uint32_t orientation = static_cast<uint32_t>(rng.below(4));
    const uint32_t seed = static_cast<uint32_t>(rng.below(1 << 30));
    cftest::Card fast;
    cftest::Card plain;
    Rng ra(seed), rb(seed);
    addressCard(ra, fast);
    addressCard(rb, plain);
    std::vector<WordCall> fastCalls, plainCalls;
    {
      cftest::ScopedWordLists lists;
      lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Holdings");
      cardfields::LogoNameRun run;
      cardfields::LogoNameFinder().checkAddressNeighbour(fast.page(), fast.tree(), orientation,
                                                         fast.fields(), run);
      fastCalls = lists.calls();
    }
    {
      cftest::ScopedWordLists lists;
      lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Holdings");
      plainAddressNeighbour(plain, orientation);
      plainCalls = lists.calls();
    }
    ASSERT_EQ(fast.codes(), plain.codes()) << plain.dump();
    ASSERT_EQ(fastCalls, plainCalls) << plain.dump();
  }
}

}  // namespace
