// Step 4 of the company name finder: company phrases. Every active
// unassigned line is read word by word from its end; for each end position
// the phrase lists are asked whether the last one, two or three words form a
// company phrase. A phrase labels the line when the e-mail or web text backs
// it, when the line is tall, or when a three-word phrase's initials occur in
// the e-mail text. Without a phrase, the line is labelled when it contains
// the mail domain, begins the company text, or reads as the initials of an
// earlier three-word phrase line. Labels are only ever added. The lists are
// asked only where their answer can change a label (see "One window").
#include <string.h>

#include "company/company_text.h"
#include "company/line_readings.h"
#include "company/logo_name_finder.h"
#include "text/ascii.h"
#include "text/char_class.h"
#include "text/document.h"
#include "text/line_text.h"
#include "text/neighbour.h"
#include "text/wordlist.h"

namespace cardfields {
namespace {

constexpr int16_t kTurkish = 62;

constexpr int kTallOneWordLine = 50;     // more than this
constexpr int kTallPhraseLine = 30;      // more than this
constexpr int kCompanyPrefixLength = 5;  // more than this
constexpr char kComMarker[] = ".com";

// A text of a line that the gathering found, taken from it the first time
// a rule needs it (most runs never need it). The finder never changes a
// line's characters, so the text is the one the line held when found.
struct LaterText {
  const LayoutNode* line;  // null: the text is empty
  LineBytes which;
  bool lowered;            // ASCII lower-cased
  bool taken;
  char text[kTextBufferSize];
};

void laterFrom(const LayoutNode* line, LineBytes which, bool lowered,
               LaterText& t) {
  t.line = line;
  t.which = which;
  t.lowered = lowered;
  t.taken = false;
}

const char* textOf(LaterText& t) {
  if (!t.taken) {
    t.text[0] = '\0';
    if (t.line != nullptr) copyLineBytes(t.line, t.which, t.text);
    if (t.lowered) lowerAsciiText(t.text);
    t.taken = true;
  }
  return t.text;
}

// The texts of the labelled lines, gathered before the search.
struct Evidence {
  LaterText mail;     // last e-mail line, every character, as it stands
  LaterText web;      // last web line, every character, lower-cased
  LaterText company;  // last company line, characters 33-127, lower-cased
  char mailDomain[kTextBufferSize];  // label after the "@" of the last
                                     // e-mail line holding one, lower-cased
  int mailDomainAnswer;  // one-word phrases on the mail domain; -1 unasked
  char initials[4];      // of the last three-word phrase line
};

// A line's tokens written once, joined by single blanks and lowered with
// lowerCase1250 (a byte-by-byte mapping that never makes a blank). Every
// window is a stretch of this text that ends where a token ends, so the
// windows are cut from it instead of being built and lowered one by one.
// The tokens with their single blanks are never longer than the cleaned
// text they were cut from, so nothing is ever lost to the 255 limit.
struct LoweredWords {
  char text[kTextBufferSize];
  uint8_t start[kMaxTokens];  // where each token begins in `text`
  int count;
};

// The windows ending at one word, all pointing into LoweredWords::text. A
// window reaching before the line's first word is empty.
struct Windows {
  const char* three;
  const char* two;
  const char* one;
};

// What the rules need to know about the line being searched.
struct PhraseLine {
  const LineText* words;
  int count;      // tokens
  int height;     // box height of the line
  int hasCom;     // ".com" in the raw text; -1 until a rule first asks
  bool holdsDomain;  // the lowered words hold the mail domain, and it is
                     // a one-word phrase
  // Whether labelsWithoutHit, labelsByOneWord can be true for some window
  // (settled for the line from what the rules read, asking no list).
  bool mayLabelWithoutHit;
  bool mayLabelByOneWord;
};

// Whether ".com" in the line's raw text vetoes the e-mail and web evidence
// (inMailOrWebText, holdsListedMailDomain). Most lines reach neither, so the
// raw text is searched the first time one does.
bool vetoedByCom(PhraseLine& pl) {
  if (pl.hasCom < 0) pl.hasCom = strstr(pl.words->copy, kComMarker) != nullptr;
  return pl.hasCom != 0;
}

// The label after the first "@" of the bytes of the last e-mail line that
// holds one (nearly always the last e-mail line itself), cut at the first
// full stop; empty when it starts with a full stop or no full stop ends it.
void takeMailDomain(const LayoutTree* tree, const FieldEntry* fields,
                    const LayoutNode* mail, char* out) {
  out[0] = '\0';
  if (mail == nullptr) return;
  bool endsAtStop = false;
  if (!labelAfter(mail, LineBytes::kAll, '@', out, &endsAtStop)) {
    const LayoutNode* other =
        lastLineHolding(tree, fields, mail, LineBytes::kAll, '@');
    if (other == nullptr) return;
    labelAfter(other, LineBytes::kAll, '@', out, &endsAtStop);
  }
  if (!endsAtStop) out[0] = '\0';
  lowerAsciiText(out);
}

// Each text comes from the last line of its kind, so the walk only finds
// those lines; their texts are taken when a rule first needs them.
void gatherEvidence(const LayoutTree* tree, FieldEntry* fields,
                    Evidence& ev) {
  const LayoutNode* mail = nullptr;
  const LayoutNode* web = nullptr;
  const LayoutNode* company = nullptr;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    if (line->firstChild == nullptr) continue;  // keeps the text it had
    const uint16_t code = fieldOf(fields, line).code;
    if (code == FIELD_EMAIL) {
      mail = line;
    } else if (code == FIELD_URL) {
      web = line;
    } else if (code == FIELD_COMPANY) {
      company = line;
    }
  }
  ev.mailDomainAnswer = -1;
  ev.initials[0] = '\0';
  takeMailDomain(tree, fields, mail, ev.mailDomain);
  laterFrom(mail, LineBytes::kAll, false, ev.mail);
  laterFrom(web, LineBytes::kAll, true, ev.web);
  laterFrom(company, LineBytes::kVisible, true, ev.company);
}

void lowerWords(const LineText& words, LoweredWords& lw) {
  lw.count = words.count();
  int n = 0;
  for (int i = 0; i < lw.count; ++i) {
    if (i > 0 && n < kMaxLineChars) lw.text[n++] = ' ';
    lw.start[i] = static_cast<uint8_t>(n);
    const int length = words.tokens.tokenLength[i];
    const int room = kMaxLineChars - n;
    const int taken = length < room ? length : room;
    memcpy(lw.text + n, words.token(i), static_cast<size_t>(taken));
    n += taken;
  }
  lw.text[n] = '\0';
  lowerCase1250(lw.text);
}

// t(end-2) t(end-1) t(end), t(end-1) t(end) and t(end): the text is ended
// after t(end) (a search runs from the last word down, so what follows t(end)
// is no longer needed).
Windows windowsEndingAt(LoweredWords& lw, int end) {
  if (end + 1 < lw.count) lw.text[lw.start[end + 1] - 1] = '\0';
  return Windows{end >= 2 ? lw.text + lw.start[end - 2] : "",
                 end >= 1 ? lw.text + lw.start[end - 1] : "",
                 lw.text + lw.start[end]};
}

// An empty window is in no list, so it is not asked.
bool isHit(int32_t (*search)(const char*, int32_t), const char* window,
           int32_t list) {
  return window[0] != '\0' && search(window, list) == 1;
}

// Whether the mail domain is in the one-word phrase list (any non-zero
// answer). The answer cannot change during a run, so it is asked once, the
// first time a line is searched; an empty domain is in no list and is
// never asked.
bool mailDomainListed(Evidence& ev) {
  if (ev.mailDomain[0] == '\0') return false;
  if (ev.mailDomainAnswer < 0) {
    ev.mailDomainAnswer =
        WordSearchID(ev.mailDomain, LEXORIN_GENERAL_ONE_WORD_PHRASES) != 0;
  }
  return ev.mailDomainAnswer != 0;
}

// ---- The rules after a phrase hit; only the list that answered counts.

// A one-word phrase that stands in the e-mail text or in the web text, on a
// line without ".com".
bool inMailOrWebText(const Windows& w, PhraseLine& pl, Evidence& ev) {
  if (vetoedByCom(pl)) return false;
  const char* mail = textOf(ev.mail);
  if (mail[0] != '\0' && strstr(mail, w.one) != nullptr) return true;
  const char* web = textOf(ev.web);
  return web[0] != '\0' && strstr(web, w.one) != nullptr;
}

// A one-word line taller than kTallOneWordLine.
bool tallOneWordLine(const PhraseLine& pl) {
  return pl.height > kTallOneWordLine;
}

// A two-word phrase of the line's first two words (`end` 1) on a line taller
// than kTallPhraseLine.
bool tallOpeningPair(int end, const PhraseLine& pl) {
  return end == 1 && pl.height > kTallPhraseLine;
}

// A three-word phrase that is the whole line: records the line's initials
// for the lines after it, then labels a line taller than kTallPhraseLine or
// one whose initials stand in the e-mail text.
bool threeWordPhraseLine(const PhraseLine& pl, Evidence& ev) {
  for (int i = 0; i < 3; ++i) {
    ev.initials[i] = lowerAscii(pl.words->token(i)[0]);
  }
  ev.initials[3] = '\0';
  if (pl.height > kTallPhraseLine) return true;
  return strstr(textOf(ev.mail), ev.initials) != nullptr;
}

// ---- The rules without a phrase hit, in order.

// A word holding the mail domain, when the domain is a one-word phrase, on
// a line without ".com". A word holds it only on a line whose lowered words
// hold it.
bool holdsListedMailDomain(const Windows& w, PhraseLine& pl,
                           const Evidence& ev) {
  return pl.holdsDomain && strstr(w.one, ev.mailDomain) != nullptr &&
         !vetoedByCom(pl);
}

// A one-word line longer than kCompanyPrefixLength with which the company
// text begins.
bool beginsCompanyText(const Windows& w, Evidence& ev) {
  return strlen(w.one) > kCompanyPrefixLength &&
         beginsWith(textOf(ev.company), w.one);
}

// A one-word line that reads as the initials of the last three-word phrase
// line before it, ASCII case ignored.
bool spellsPhraseInitials(const PhraseLine& pl, const Evidence& ev) {
  return equalsIgnoringAsciiCase(pl.words->token(0), ev.initials);
}

// The rules without a hit, in order; its callers skip the lines where none
// can label (PhraseLine::mayLabelWithoutHit).
bool labelsWithoutHit(const Windows& w, PhraseLine& pl, Evidence& ev) {
  if (holdsListedMailDomain(w, pl, ev)) return true;
  if (pl.count != 1) return false;
  return beginsCompanyText(w, ev) || spellsPhraseInitials(pl, ev);
}

// ---- One window: the lists asked and the rules applied.
//
// The rules ask the lists in a fixed order (general: the three-, two- and
// one-word lists; Turkish: the one- and two-word lists), and the first list
// that answers decides which rules apply. The service keeps no state, so
// the label may be worked out in any order that gives the same result, and
// a question whose answer cannot change it is not put. Nearly always
// neither a two-word hit nor the absence of a hit can label (a low line,
// no mail domain in it, more than one word): only a one-word hit that no
// longer window's hit comes before can, and the one-word list, asked
// first, settles most windows alone. The three-word question on a
// three-word line is always put first: it also decides the initials later
// lines may read.

// A one-word hit labels by inMailOrWebText, and a one-word line by its
// height too.
bool labelsByOneWord(const Windows& w, PhraseLine& pl, Evidence& ev) {
  return inMailOrWebText(w, pl, ev) || (pl.count == 1 && tallOneWordLine(pl));
}

bool labelsGeneral(int end, const Windows& w, PhraseLine& pl, Evidence& ev) {
  const bool three = w.three[0] != '\0';
  if (three && pl.count == 3 &&
      isHit(WordSearchID, w.three, LEXORIN_GENERAL_THREE_WORD_PHRASES)) {
    return threeWordPhraseLine(pl, ev);
  }
  // From here a three-word hit labels nothing.
  const bool laterThree = three && pl.count > 3;
  const bool two = w.two[0] != '\0';
  const bool byTwoWord = two && tallOpeningPair(end, pl);
  const bool withoutHit = pl.mayLabelWithoutHit && labelsWithoutHit(w, pl, ev);
  if (!byTwoWord && !withoutHit) {
    return pl.mayLabelByOneWord &&
           isHit(WordSearchID, w.one, LEXORIN_GENERAL_ONE_WORD_PHRASES) &&
           labelsByOneWord(w, pl, ev) &&
           !(laterThree && isHit(WordSearchID, w.three,
                                 LEXORIN_GENERAL_THREE_WORD_PHRASES)) &&
           !(two &&
             isHit(WordSearchID, w.two, LEXORIN_GENERAL_TWO_WORD_PHRASES));
  }
  // The window can label without a one-word hit: the lists in their order.
  const bool byOneWord = labelsByOneWord(w, pl, ev);
  if (laterThree &&
      isHit(WordSearchID, w.three, LEXORIN_GENERAL_THREE_WORD_PHRASES)) {
    return false;
  }
  if (two) {
    if (byTwoWord == withoutHit && byOneWord == withoutHit) return withoutHit;
    if (isHit(WordSearchID, w.two, LEXORIN_GENERAL_TWO_WORD_PHRASES)) {
      return byTwoWord;
    }
  }
  if (byOneWord == withoutHit) return withoutHit;
  return isHit(WordSearchID, w.one, LEXORIN_GENERAL_ONE_WORD_PHRASES)
             ? byOneWord
             : withoutHit;
}

bool labelsTurkish(int end, const Windows& w, PhraseLine& pl, Evidence& ev) {
  const bool two = w.two[0] != '\0';
  const bool byTwoWord = two && tallOpeningPair(end, pl);
  const bool withoutHit = pl.mayLabelWithoutHit && labelsWithoutHit(w, pl, ev);
  if (!byTwoWord && !withoutHit && !pl.mayLabelByOneWord) return false;
  if (isHit(WordSearchTurkyID, w.one, LEXORIN_TURKISH_ONE_WORD_PHRASES)) {
    return labelsByOneWord(w, pl, ev);
  }
  if (!two || byTwoWord == withoutHit) return withoutHit;
  return isHit(WordSearchTurkyID, w.two, LEXORIN_TURKISH_TWO_WORD_PHRASES)
             ? byTwoWord
             : withoutHit;
}

}  // namespace

int LogoNameFinder::matchCompanyPhrases(LayoutTree* tree, FieldEntry* fields,
                                        int16_t language,
                                        LogoNameRun& run) {
  LineReadings& readings = run.readings;
  Evidence ev;
  gatherEvidence(tree, fields, ev);
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    FieldEntry& entry = fieldOf(fields, line);
    if (entry.code != FIELD_UNASSIGNED || line->active != 1) continue;
    LineText spare;  // the last step: nothing it reads is kept
    const LineText* words = readings.read(line, spare, false);
    if (words == nullptr) continue;
    LoweredWords lowered;
    lowerWords(*words, lowered);
    PhraseLine pl = {words, words->count(), boxHeight(line), -1, false,
                     false, false};
    // The domain's answer, asked once a run, spares most searches for it.
    pl.holdsDomain =
        mailDomainListed(ev) && strstr(lowered.text, ev.mailDomain) != nullptr;
    pl.mayLabelWithoutHit = pl.holdsDomain || pl.count == 1;
    // inMailOrWebText needs an e-mail or a web text.
    pl.mayLabelByOneWord = ev.mail.line != nullptr || ev.web.line != nullptr ||
                           (pl.count == 1 && tallOneWordLine(pl));
    // A label is never taken off, and only the first window of a line (the
    // whole of a three-word line) can record initials, so the first window
    // that labels ends the line.
    for (int end = pl.count - 1; end >= 0; --end) {
      const Windows w = windowsEndingAt(lowered, end);
      const bool label = language == kTurkish ? labelsTurkish(end, w, pl, ev)
                                              : labelsGeneral(end, w, pl, ev);
      if (label) {
        entry.code = FIELD_COMPANY;
        break;
      }
    }
  }
  return 0;
}

}  // namespace cardfields
