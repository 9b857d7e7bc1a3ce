// Step 1 of the company name finder: the company's name is often the label
// of its e-mail or web domain. A line of one to four words is the company
// line when it spells the e-mail domain or the web domain: as a single word,
// by its first or last word, by its first words written together, or, for
// three words, by their initials.
#include <string.h>

#include "company/company_text.h"
#include "company/line_readings.h"
#include "company/logo_name_finder.h"
#include "text/ascii.h"
#include "text/document.h"
#include "text/line_text.h"

namespace cardfields {
namespace {

constexpr int kShortestStartingDomain = 3;  // characters
constexpr int kMostWords = 4;

// A domain label taken from one line. `found` when the line holds the "@"
// (e-mail) or the "www." (web); a found domain may be empty.
struct Domain {
  char text[kTextBufferSize];
  bool found;
};

// Copies `from` up to (not including) its first full stop, or to its end.
void copyLabel(const char* from, char* out) {
  int n = 0;
  while (from[n] != '\0' && from[n] != '.') {
    out[n] = from[n];
    ++n;
  }
  out[n] = '\0';
}

// The label after the first "www." of the line's visible characters, when
// there are more than 4 of them. Leaves `domain` as it was otherwise.
void takeWebDomain(const LayoutNode* line, Domain& domain) {
  char bytes[kTextBufferSize];
  if (copyLineBytes(line, LineBytes::kVisible, bytes) <= 4) return;
  const char* www = strstr(bytes, "www.");
  if (www == nullptr) return;
  copyLabel(www + 4, domain.text);
  domain.found = true;
}

bool longEnoughToStart(const Domain& domain) {
  return domain.found &&
         strlen(domain.text) >= static_cast<size_t>(kShortestStartingDomain);
}

// Every text a line is compared with (a token, the first tokens joined,
// the initials) is made of the line's own bytes in their order: reading
// keeps or blanks characters and cuts at blanks, and a domain holds no
// blank. So a line can spell a domain only when its characters hold the
// domain's letters in order, ASCII case ignored. This test reads no words
// and passes over most lines. (It looks at the whole line, where reading
// keeps the first 255 characters: it may let a line through that reading
// then rejects, never the other way round.) An empty domain is spelled by
// no line, since no compared text is empty. The domain is lower-cased.
// Both domains are looked for in one walk. A domain that cannot be spelled
// waits instead on a capital letter, which no lowered byte equals.
bool maySpell(const LayoutNode* line, const Domain& mail, const Domain& web) {
  static constexpr char kNever[] = "A";
  auto start = [](const Domain& d) {
    return d.found && d.text[0] != '\0' ? d.text : kNever;
  };
  const char* m = start(mail);
  const char* w = start(web);
  if (m == kNever && w == kNever) return false;
  for (const LayoutNode* c = line->firstChild; c != nullptr; c = successor(c)) {
    const char b = lowerAscii(static_cast<char>(c->code & 0xFF));
    if (b == *m && *++m == '\0') return true;
    if (b == *w && *++w == '\0') return true;
  }
  return false;
}

bool spells(const Domain& domain, const char* word) {
  return domain.found && equalsIgnoringAsciiCase(domain.text, word);
}

// The first `count` tokens written together without blanks.
void joinTokens(const LineText& words, int count, char* out) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    for (const char* p = words.token(i); *p != '\0' && n < kMaxLineChars; ++p) {
      out[n++] = *p;
    }
  }
  out[n] = '\0';
}

bool lineSpellsDomain(const LineText& words, const Domain& mail,
                      const Domain& web) {
  const int n = words.count();
  const char* first = words.token(0);
  if (n == 1) return spells(mail, first) || spells(web, first);
  if (n > kMostWords) return false;

  const char* last = words.token(n - 1);
  char joined[kTextBufferSize];
  joinTokens(words, 2, joined);
  // A ".com" in the line itself means the words may be the e-mail address
  // written out; the e-mail side is then not compared.
  const bool mailSide = strstr(words.copy, ".com") == nullptr;
  if (mailSide && (spells(mail, joined) || spells(mail, first) ||
                   spells(mail, last))) {
    return true;
  }
  if (spells(web, joined) || spells(web, first) || spells(web, last)) {
    return true;
  }
  if (n != 3) return false;

  joinTokens(words, 3, joined);
  const char initials[4] = {words.token(0)[0], words.token(1)[0],
                            words.token(2)[0], '\0'};
  return spells(mail, joined) || spells(mail, initials) ||
         spells(web, joined) || spells(web, initials);
}

}  // namespace

void LogoNameFinder::matchDomainName(LayoutTree* tree, FieldEntry* fields,
                                     LogoNameRun& run) {
  LineReadings& readings = run.readings;
  // When several lines carry an address, the last one that holds the
  // address's marker supplies the domain: the same address that the phrase
  // step takes its mail domain from.
  Domain mail;
  Domain web;
  mail.found = web.found = false;
  mail.text[0] = web.text[0] = '\0';
  const LayoutNode* lastMail = nullptr;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    const uint16_t code = fieldOf(fields, line).code;
    if (code == FIELD_EMAIL) lastMail = line;
    if (code == FIELD_URL) takeWebDomain(line, web);
  }
  // The label after the first "@" of the visible characters of the last
  // e-mail line that holds one: nearly always the last e-mail line itself.
  mail.found = lastMail != nullptr &&
               labelAfter(lastMail, LineBytes::kVisible, '@', mail.text,
                          nullptr);
  if (!mail.found) {
    const LayoutNode* other =
        lastLineHolding(tree, fields, lastMail, LineBytes::kVisible, '@');
    mail.found = other != nullptr && labelAfter(other, LineBytes::kVisible,
                                                '@', mail.text, nullptr);
  }
  if (!longEnoughToStart(mail) && !longEnoughToStart(web)) return;
  // Every comparison ignores ASCII case, so the domains are lowered once.
  lowerAsciiText(mail.text);
  lowerAsciiText(web.text);

  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    FieldEntry& entry = fieldOf(fields, line);
    if (entry.code != FIELD_UNASSIGNED || line->active != 1) continue;
    if (!maySpell(line, mail, web)) continue;
    LineText spare;
    const LineText* words = readings.read(line, spare, true);
    if (words == nullptr) continue;
    if (lineSpellsDomain(*words, mail, web)) {
      entry.code = FIELD_COMPANY;
      return;
    }
  }
}

}  // namespace cardfields
