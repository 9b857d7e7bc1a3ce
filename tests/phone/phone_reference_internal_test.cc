// The phone finder and the phone correction against a plain rendering of
// their algorithms: character-by-character patterns, plain substring search
// and no shortcuts, on generated cards that hold numbers, near-misses,
// labels, colons, runs of full stops, look-alike letters and empty lines.
// The library's shared scans and early rejections must give exactly what
// the plain walk gives.
#include <gtest/gtest.h>

#include <string.h>
#include <strings.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "phone/phone_pattern.h"
#include "phone/tel_templates.h"
#include "phone/template_search.h"
#include "support/card.h"
#include "text/node_pool.h"

namespace cardfields {
namespace {

using cftest::Card;
using cftest::LineDraft;

// ---- plain finder ---------------------------------------------------------

bool digitLike(uint16_t c) {
  // The letters o, O and l count as digits, so "2OO" reads as "ddd". The code is compared as a
  // full 16-bit value, so a code above 255 whose low byte is a digit does not match.
  return (c >= '0' && c <= '9') || c == 'o' || c == 'O' || c == 'l';
}

// Characters that take no pattern position. A full stop is passed over only when another follows
// directly, so "..." gives one position, made by its last stop, while ". ." gives two. Every walk
// that must land on pattern positions uses this same test.
bool skipped(const LayoutNode* ch) {
  return ch->code == ' ' ||
         (ch->code == '.' && ch->next != nullptr && ch->next->code == '.');
}

// Colons, plus signs, letters and codes above 255 all fall into 'x'.
char otherClass(uint16_t c) {
  if (c == '-' || c == '/' || c == '.') return '-';
  if (c == '(' || c == '[' || c == '{') return '(';
  if (c == ')' || c == ']' || c == '}') return ')';
  return 'x';
}

// A line's pattern with one symbol per position. leadDigits counts digits among the first eight
// positions. colonPos is filled by the correction pattern only and means something only when colon
// is true.
struct Plain {
  std::string text;
  int leadDigits = 0;
  bool colon = false;
  int colonPos = 0;
};

// The pattern of the first `limit` characters.
Plain plainFindPattern(const LayoutNode* line, int limit = 1 << 30) {
  Plain out;
  int n = 0;
  // n counts characters read, skipped ones included, so limit bounds the characters and not the
  // positions.
  for (const LayoutNode* ch = line->firstChild; ch && n < limit;
       ch = ch->next, ++n) {
    if (skipped(ch)) continue;
    const int p = static_cast<int>(out.text.size());
    if (digitLike(ch->code)) {
      if (p < 8) ++out.leadDigits;
      out.text += 'd';
    } else {
      // p is the position about to be made, so a colon counts only at positions 0 to 4: "Tel:" has
      // it at 3 and counts, "Phone:" has it at 5 and does not.
      if (ch->code == ':' && p < 5) out.colon = true;
      out.text += otherClass(ch->code);
    }
  }
  return out;
}

// Counts blanks and doubled stops too, so the result can be larger than the pattern's length.
// Split points are measured in these characters.
int chars(const LayoutNode* line) {
  int n = 0;
  for (const LayoutNode* ch = line->firstChild; ch; ch = ch->next) ++n;
  return n;
}

// Returns nullptr for a code without a list of its own, which makes plainMatch return before it
// touches the card. Composite codes get here only after sequence() has broken them into single
// ones.
TemplateList listA(int16_t c) {
  switch (c) {
    case 0: return TEL_A0;
    case 1: return TEL_A1;
    case 2: return TEL_A2;
    case 3: return TEL_A3;
    case 5: case 43: case 243: return TEL_A5;
    case 25: return TEL_A25;
    case 27: return TEL_A27;
    case 116: return TEL_A116;
    case 134: return TEL_A134;
    case 138: return TEL_A138;
  }
  return nullptr;
}

TemplateList listB(int16_t c) {
  switch (c) {
    case 26: return TEL_B26;
    case 43: case 243: return TEL_B43;
    case 45: return TEL_B45;
    case 57: return TEL_B57;
    case 84: return TEL_B84;
    case 86: return TEL_B86;
    case 152: return TEL_B152;
  }
  return nullptr;
}

// The order matters, because plainWalk stops at the first code that returns 1. Codes 5, 43 and 243
// share one list in listA, so 252 and 254 go over it up to three times; a later pass can act
// differently because an earlier one may have relabelled the line as FIELD_TEL. Codes without an
// entry give an empty sequence, and no template is tried.
std::vector<int16_t> sequence(bool a, int16_t c) {
  if (a) {
    if (c == 250) return {138, 116};
    if (c == 251) return {27, 3, 0, 2};
    if (c == 252) return {5, 243, 43, 27, 3, 0, 2};
    if (c == 254) return {5, 243, 43, 138, 116, 134, 27, 3, 1, 0, 2, 25};
  } else {
    if (c == 238) return {57, 86};
    if (c == 253) return {45, 243, 84, 152, 26, 57, 86};
  }
  return {};
}

// Counts how many characters at the end of the line the pattern suffix s covers, walking both
// backwards. For "1..2" and "d-d" it takes the 2, then both stops for the '-', then the 1: four
// characters for three positions. Blanks behind a matched character are counted, blanks in front
// of the suffix's first one are not.
int plainTail(const LayoutNode* line, const std::string& s) {
  const LayoutNode* ch = line->firstChild;
  while (ch && ch->next) ch = ch->next;
  int count = 0;
  for (int k = static_cast<int>(s.size()) - 1; k >= 0; --k) {
    if (!ch) break;
    if (s[k] == 'd') {
      // Whatever stands between two digits, such as blanks or a further stop of a longer run, is
      // counted along with the digit in front of it.
      while (ch) {
        const bool d = digitLike(ch->code);
        ++count;
        ch = ch->prev;
        if (d) break;
      }
    } else {
      while (ch && ch->code == ' ') {
        ++count;
        ch = ch->prev;
      }
      if (!ch) break;
      const bool stop = ch->code == '.';
      ++count;
      ch = ch->prev;
      if (stop && ch && ch->code == '.') {
        ++count;
        ch = ch->prev;
      }
    }
  }
  return count;
}

// Drops the empty lines of the whole card, not just those of the block being examined. The next
// pointer is read first because removeLine takes the node out of the list.
void sweep(LayoutTree* tree) {
  for (LayoutNode* b = tree->firstBlock; b; b = b->next) {
    for (LayoutNode* l = b->firstChild; l;) {
      LayoutNode* n = l->next;
      if (!l->firstChild) removeLine(tree, l);
      l = n;
    }
  }
}

bool occurs(const std::string& hay, const std::string& needle) {
  return hay.find(needle) != std::string::npos;
}

// Decides what to do with a number that starts at pattern position p, behind other text. It
// returns 1 only after a split; a 0 can still leave the line relabelled. C is the line's code
// before the decision, and N its length in characters.
int plainDecide(LayoutTree* tree, FieldEntry* fields, LayoutNode* block,
                LayoutNode* line, uint32_t orientation, TemplateList list,
                int i, const std::string& primed, const Plain& P, int p,
                uint16_t C, int N) {
  const std::string S = P.text.substr(p);
  int tail = plainTail(line, S);
  // For an address the first character of the match stays with the front part, so the split falls
  // one character later than for the other codes.
  if (C == FIELD_ADDRESS) tail -= 1;
  const int head = N - tail;
  if (C == FIELD_TEL) {
    // With little text in front and many digits early on, the text in front is taken as part of
    // the number and the line stays whole.
    if (head < 8 && P.leadDigits > 4) { return 0;}
  } else if (C == FIELD_UNASSIGNED) {
    // The same idea for an unassigned line, which becomes a phone line as a whole. A colon among
    // the first five positions marks a label and lets the split go ahead.
    if (head < 8 && P.leadDigits > 2 && !P.colon) {
      fields[line->id].code = FIELD_TEL;
      return 0;
    }
  } else if (C == FIELD_ADDRESS) {
    int dcount = 0;
    for (char c : S) dcount += c == 'd';
    // Digits in tenths of the suffix, rounded down. "(ddd)ddd-dddd" has 10 digits in 13 positions,
    // 100 / 13 = 7, and passes whatever stands in front; 8 digits in 12 give 6 and depend on the
    // head and tail bounds.
    const int ratio = 10 * dcount / static_cast<int>(S.size());
    if (!((head >= 3 * N / 10 && tail <= 25) || ratio >= 7)) { return 0;}
  }
  // The first head characters go to a new line directly before this one, and line keeps the
  // number. A refused split returns before any code is changed.
  if (!splitLine(tree, fields, block, line, static_cast<int16_t>(head),
                 orientation)) {
    return 0;
  }
  // The front part. plainWalk goes on from line->next, so it does not examine this piece again.
  LayoutNode* Q = line->prev;
 
  fields[line->id].code = FIELD_TEL;
  int m = 0;
  for (LayoutNode* ch = Q->firstChild; ch; ch = ch->next) {
    // Only true digits count here, unlike in digitLike, so letters such as o and l in a street
    // name do not make the front look like a number.
    m += ch->code >= '0' && ch->code <= '9';
  }
  const int n = chars(line);
  // The front needs true digits for at least three tenths of the number's length: for a
  // 13-character number, 4 digits give 40 / 13 = 3 and pass, 3 digits give 2 and do not.
  if (C != FIELD_ADDRESS && 10 * m / n > 2) {
    const std::string cut = P.text.substr(0, p);
    // Looks for a second number in the front, using the matched template and those after it in the
    // list. Alongside, the primed template is tried with its first k and k + 1 characters cut off.
    // Once nothing of it is left, the empty string is found in any text, so a list that runs on
    // that long labels the front FIELD_TEL.
    for (int k = 0; !isListEnd(list[i + k]); ++k) {
      const auto part = [&](int from) {
        return from >= static_cast<int>(primed.size()) ? std::string()
                                                       : primed.substr(from);
      };
      if (occurs(cut, list[i + k]) || occurs(cut, part(k)) ||
          occurs(cut, part(k + 1))) {
        fields[Q->id].code = FIELD_TEL;
        return 1;
      }
    }
  }
  // A line that was already a phone line but starts with few digits gives up its front part as
  // unassigned; otherwise the front keeps the code the line had.
  if (C == FIELD_TEL && P.leadDigits < 5) {
    fields[Q->id].code = FIELD_UNASSIGNED;
    return 1;
  }
  fields[Q->id].code = C;
  return 1;
}

// Tries one code's list on one line. It returns 1 for an exact pattern or a split, and 0
// otherwise, even when the line was relabelled on the way.
int plainMatch(bool a, LayoutTree* tree, FieldEntry* fields,
               LayoutNode* block, LayoutNode* line, uint32_t orientation,
               int16_t code) {
  TemplateList list = a ? listA(code) : listB(code);
  if (!list) return 0;
  const int N = chars(line);
  // Leaves before the sweep, so a line outside 10 to 255 characters does not cause empty lines to
  // be removed.
  if (N < 10 || N > 255) return 0;
  const Plain P = plainFindPattern(line);
  int result = 0;
  // The whole pattern must equal the first exact template; the line then becomes a phone line
  // whatever its code was, without a split.
  if (strcasecmp(P.text.c_str(), TEL_EXACT[0]) == 0) {
    fields[line->id].code = FIELD_TEL;
    result = 1;
  } else {
    for (int i = 0; !isListEnd(list[i]); ++i) {
      std::string T = list[i];
      std::string primed = T;
      // A second form of the template with a separator in first place: "(ddd)ddd" becomes
      // "-ddd)ddd". It is searched only when the template itself occurs nowhere, even if it would
      // stand further to the left.
      primed[0] = '-';
      size_t at = P.text.find(T);
      if (at == std::string::npos) at = P.text.find(primed);
      const uint16_t C = fields[line->id].code;
      // The first template found behind other text ends the search, whether or not plainDecide
      // splits, so the order of the list shows in the result.
      if (at != std::string::npos && at > 0) {
        result = plainDecide(tree, fields, block, line, orientation, list, i,
                             primed, P, static_cast<int>(at), C, N);
        break;
      }
      // The number starts the line, so there is nothing to split. The result stays 0, and a
      // composite language therefore goes on to its next code with the line now FIELD_TEL. A line
      // with another code just moves on to the next template.
      if (at == 0 && C == FIELD_UNASSIGNED) {
       
        fields[line->id].code = FIELD_TEL;
        break;
      }
    }
  }
  // Runs also when no template matched, so the mere examination of a line of fitting length clears
  // empty lines.
  sweep(tree);
  return result;
}

int plainWalk(bool a, LayoutTree* tree, FieldEntry* fields,
              uint32_t orientation, int16_t language) {
  int result = 0;
  for (LayoutNode* b = tree->firstBlock; b; b = b->next) {
    // l->next is read after the examination, when splits and sweeps are done, so the walk follows
    // the list as it then stands.
    for (LayoutNode* l = b->firstChild; l; l = l->next) {
      const FieldEntry& e = fields[l->id];
      const bool candidate =
          e.code == FIELD_UNASSIGNED ||
          (e.code == FIELD_ADDRESS && e.charCount > 30 &&
           (language == 5 || language == 252 || language == 254));
      if (!candidate) continue;
      const bool composite = language == 238 ||
                             (language >= 250 && language <= 254) ||
                             language == 5 || language == 134;
      if (composite) {
        // Reset for each line, since an empty sequence would otherwise leave the previous line's
        // result in place.
        result = 0;
        for (int16_t c : sequence(a, language)) {
          result = plainMatch(a, tree, fields, b, l, orientation, c);
          if (result) break;
        }
      } else {
        result = plainMatch(a, tree, fields, b, l, orientation, language);
      }
    }
  }
  return result;
}

bool member(std::initializer_list<int> set, int16_t c) {
  for (int v : set) {
    if (v == c) return true;
  }
  return false;
}

bool groupA(int16_t c) {
  return member({0, 1, 2, 3, 5, 27, 29, 43, 116, 134, 138, 250, 251, 252, 254},
                c);
}

// Code 25 belongs to neither group, so both passes run. The first may split or relabel with
// TEL_A25, but listB has nothing for 25, so the value returned is the second pass's 0.
int plainFind(LayoutTree* tree, FieldEntry* fields, uint32_t orientation,
              int language) {
  const int16_t c = static_cast<int16_t>(language & 0xFFFF);
  if (groupA(c)) return plainWalk(true, tree, fields, orientation, c);
  if (member({26, 36, 45, 57, 84, 86, 151, 152, 236, 237, 238, 243, 244, 246,
              247, 248, 249, 253},
             c)) {
    return plainWalk(false, tree, fields, orientation, c);
  }
  // The first result is dropped, yet its changes to the card stay, and the second pass starts from
  // them.
  plainWalk(true, tree, fields, orientation, c);
  return plainWalk(false, tree, fields, orientation, c);
}

// ---- plain correction -----------------------------------------------------

bool oneLike(uint16_t c) {
  return c == '1' || c == 'l' || c == 'I' || c == 'J' || c == 'f';
}

// Differs from the find pattern in keeping ones apart: at positions 0 to 5 a one or its look-alike
// becomes '1', later it becomes 'd'. "1800)555-1234" gives "1ddd)ddd-dddd".
Plain plainCorrectionPattern(const LayoutNode* line) {
  Plain out;
  for (const LayoutNode* ch = line->firstChild; ch; ch = ch->next) {
    if (skipped(ch)) continue;
    const int p = static_cast<int>(out.text.size());
    if (oneLike(ch->code)) {
      out.text += p <= 5 ? '1' : 'd';
    } else if ((ch->code >= '0' && ch->code <= '9') || ch->code == 'o' ||
               ch->code == 'O') {
      out.text += 'd';
    } else {
      // A later colon within the first five positions overwrites an earlier one, so the template
      // has to follow the last of them.
      if (ch->code == ':' && p < 5) {
        out.colon = true;
        out.colonPos = p;
      }
      out.text += otherClass(ch->code);
    }
  }
  return out;
}

// The two arrays run in parallel: masks[i] belongs to templ[i].
struct CorLists {
  const char* const* templ;
  const char* const* masks;
};

// Returns false, with out untouched, when the code has no correction list. In group A, code 3 has
// none for tel4, so the second attempt of language 254 then finds nothing to try.
bool corLists(bool a, int16_t c, bool tel4, CorLists* out) {
  if (a) {
    if (tel4) {
      if (c != 5 && c != 43 && c != 243) return false;
      *out = {COR_TEL4.data(), COR_TEL4_MASKS.data()};
      return true;
    }
    if (c == 3) {
      *out = {COR_A3.data(), COR_A3_MASKS.data()};
      return true;
    }
    if (c == 5 || c == 43 || c == 243) {
      *out = {COR_A5.data(), COR_A5_MASKS.data()};
      return true;
    }
    return false;
  }
  if (c != 26 && c != 36 && c != 45 && c != 84) return false;
  *out = tel4 ? CorLists{COR_TEL4.data(), COR_TEL4_MASKS.data()}
              : CorLists{COR_B.data(), COR_B_MASKS.data()};
  return true;
}

int plainAttempt(bool a, LayoutNode* line, int16_t code, uint32_t fieldCode) {
  CorLists lists;
  if (!corLists(a, code, (fieldCode & 0xFFFF) == 5058, &lists)) return 0;
  if (chars(line) >= 25) return 0;
  const Plain P = plainCorrectionPattern(line);
  // The position where the template must stand: the line's start, or right after the colon. For
  // "Tel:1800)555-1234" the colon is at 3 and required is 4.
  const size_t required = P.colon ? P.colonPos + 1 : 0;
  for (int i = 0; !isListEnd(lists.templ[i]); ++i) {
    // find() gives the first occurrence only. If that one stands elsewhere the template is passed
    // over, even when it occurs again at the right place.
    if (P.text.find(lists.templ[i]) != required) continue;
    const char* mask = lists.masks[i];
    LayoutNode* ch = line->firstChild;
    int pos = 0;
    const int L = static_cast<int>(strlen(mask));
    for (; ch; ch = ch->next) {
      // The same skipping as in the pattern keeps pos in step with it. Rewriting cannot disturb
      // this, because skipped() looks only at the current and the next character, which are still
      // unchanged.
      if (skipped(ch)) continue;
      if (pos >= static_cast<int>(required) + L) break;
      if (pos >= static_cast<int>(required)) {
        // '1' in the mask writes an opening bracket, '2' a closing one, and other symbols leave
        // the character alone. In "Tel:1800)555-1234" the one at position 4 meets mask[0].
        const char m = mask[pos - required];
        if (m == '1') ch->code = '(';
        if (m == '2') ch->code = ')';
      }
      ++pos;
    }
    // The first template that fits ends the attempt with 1, even if the brackets it writes were
    // there already.
    return 1;
  }
  return 0;
}

// Maps the language to the codes to attempt. In group A only composite languages have any, so a
// plain 5 or 3 corrects nothing, while in group B the single codes stand for themselves.
int plainCorrectVariant(bool a, LayoutNode* line, int16_t c,
                        uint32_t fieldCode) {
  std::vector<int16_t> codes;
  if (a) {
    if (c == 250 || c == 251 || c == 252) codes = {5};
    if (c == 254) codes = {5, 3};
  } else {
    if (c == 26 || c == 36 || c == 45 || c == 84) codes = {c};
    if (c == 253) codes = {45};
  }
  for (int16_t k : codes) {
    if (plainAttempt(a, line, k, fieldCode)) return 1;
  }
  return 0;
}

int plainCorrect(LayoutNode* line, int language, uint32_t fieldCode) {
  const int16_t c = static_cast<int16_t>(language & 0xFFFF);
  if (groupA(c)) return plainCorrectVariant(true, line, c, fieldCode);
  if (member({26, 45, 57, 84, 86, 152, 243, 248, 249, 253}, c)) {
    return plainCorrectVariant(false, line, c, fieldCode);
  }
  // No language that gets this far has codes in the first variant, so dropping its result loses
  // nothing.
  plainCorrectVariant(true, line, c, fieldCode);
  return plainCorrectVariant(false, line, c, fieldCode);
}

// ---- generated cards ------------------------------------------------------

const int kLanguages[] = {0,   1,   2,   3,   5,   25,  26,  27,  29,  36,
                          43,  45,  57,  84,  86,  116, 134, 138, 151, 152,
                          238, 243, 250, 251, 252, 253, 254, 255, -1};

std::vector<const char*> allFindTemplates() {
  std::vector<const char*> all;
  for (TemplateList list :
       {TEL_A5, TEL_A27, TEL_A1, TEL_A0, TEL_A2, TEL_A138, TEL_A116, TEL_A3,
        TEL_A134, TEL_A25, TEL_B45, TEL_B84, TEL_B43, TEL_B152, TEL_B26,
        TEL_B57, TEL_B86, TEL_EXACT}) {
    for (int i = 0; !isListEnd(list[i]); ++i) all.push_back(list[i]);
  }
  // The correction templates contain '1', which render() turns into a one or a look-alike. The
  // finder reads 1 and l as digits but I, J and f as 'x', so these add near-misses.
  for (const auto* list : {COR_A5.data(), COR_A3.data()}) {
    for (int i = 0; !isListEnd(list[i]); ++i) all.push_back(list[i]);
  }
  return all;
}

// The text depends only on the seed and the order of the draws, which is what lets two generators
// build equal cards. One more or one fewer draw changes everything generated after it.
class Generator {
 public:
  explicit Generator(uint32_t seed) : rng_(seed) {}

  // n must be above zero, because the remainder of a division by zero is undefined; from()
  // therefore needs a non-empty string.
  int pick(int n) { return static_cast<int>(rng_() % n); }
  char from(const char* s) { return s[pick(static_cast<int>(strlen(s)))]; }

  // One concrete character that a pattern character may come from.
  std::string render(char t) {
    std::string out;
    if (pick(8) == 0) out += ' ';
    switch (t) {
      // Repeated characters set the odds: 19 of the 22 are true digits, 3 are look-alikes.
      case 'd': out += from("0123456789012345678oOl"); break;
      case '1': out += from("1lIJf"); break;
      case '-':
        if (pick(6) == 0) {
          // Two or three stops in a row still make a single '-' position, but take more
          // characters, which tests the character counts behind a split.
          out += pick(2) ? ".." : "...";
        } else {
          out += from("-/.");
        }
        break;
      case '(': out += from("(([{"); break;
      case ')': out += from("))]}"); break;
      default: out += from("TELFax:+#IJfk\xe9"); break;
    }
    return out;
  }

  std::string noise(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) {
      // The plus sign after \xe9 also ends the escape; a hex digit in its place would be read as
      // part of it.
      s += from("TelFax: Room 12345-./()[]{}oOlIJf..\xe9+");
    }
    return s;
  }

  // A label (colons at pattern positions 1 to 6, or none), noise, or
  // nothing in front of the numbers.
  std::string front() {
    static const char* const kLabels[] = {
        "T:",     "Tel:",   "Tel: ",  "Phone:", "Mobile:", "Fax : ",
        "TEL ",   "Tel.",   "Tel..",  "Room 12-3456 ", "+",  "Hotline:"};
    switch (pick(3)) {
      case 0: return kLabels[pick(static_cast<int>(std::size(kLabels)))];
      case 1: return noise(pick(10));
      default: return "";
    }
  }

  // An address in front of one number and some text behind it, so that
  // the text in front and the number's tail fall on both sides of the
  // bounds of an address split.
  std::string addressLine(const std::vector<const char*>& templates) {
    std::string s;
    const int street = pick(30);
    for (int k = 0; k < street; ++k) s += from("Main Street, 12 Springfield ");
    for (char c : std::string(templates[pick(static_cast<int>(templates.size()))])) {
      s += render(c);
    }
    // With a 13-character number, 13 characters behind it make a tail of 26, less one for an
    // address: exactly the bound of 25. Blanks put in by render() push it over.
    const int behind = pick(14);
    for (int k = 0; k < behind; ++k) s += from("ext 12 (office) ");
    return s;
  }

  std::string line(const std::vector<const char*>& templates) {
    std::string s = front();
    const int numbers = pick(3);
    const char* previous = nullptr;
    for (int k = 0; k < numbers; ++k) {
      // A second number is often of the same format as the first.
      const char* format = previous != nullptr && pick(2) == 0
                               ? previous
                               : templates[pick(static_cast<int>(templates.size()))];
      previous = format;
      std::string t = format;
      if (pick(4) == 0) t.erase(pick(static_cast<int>(t.size())), 1);
      if (pick(4) == 0) t[pick(static_cast<int>(t.size()))] = from("dx-()1");
      // Makes the primed form of the template, which plainMatch looks for second.
      if (pick(5) == 0) t[0] = '-';
      for (char c : t) s += render(c);
      s += noise(pick(5));
    }
    // About one line in forty gets 200 to 279 more blanks or fives, which takes lines across the
    // 255-character bound.
    if (pick(40) == 0) s += std::string(200 + pick(80), pick(2) ? ' ' : '5');
    return s;
  }

 private:
  std::mt19937 rng_;
};

// Takes every choice from gen, so two cards built with equally seeded generators start out the
// same.
void buildCard(Card& card, Generator& gen,
               const std::vector<const char*>& templates, int maxLines = 4) {
  const int lines = 1 + gen.pick(maxLines);
  for (int k = 0; k < lines; ++k) {
    if (k > 0 && gen.pick(4) == 0) card.block(gen.pick(3) == 0 ? 1001 : 0);
    const int kind = gen.pick(10);
    if (kind == 0) {
      card.emptyLine(gen.pick(2) ? FIELD_UNASSIGNED : FIELD_NAME);
      continue;
    }
    LineDraft draft;
    draft.text = kind >= 7 && kind <= 8 && gen.pick(2) == 0
                    ? gen.addressLine(templates)
                    : gen.line(templates);
    // front() and the loop over numbers can both give nothing; empty lines are meant to come from
    // kind 0 alone.
    if (draft.text.empty()) draft.text = "x";
    draft.code = kind <= 6   ? FIELD_UNASSIGNED
                : kind <= 8 ? FIELD_ADDRESS
                            : FIELD_TEL;
    // Set from 20 to 49 regardless of the text's length, because the walk's test for addresses
    // reads this entry and not the characters.
    if (draft.code == FIELD_ADDRESS) draft.charCount = 20 + gen.pick(30);
    LayoutNode* line = card.line(draft);
    // Now and then a code beyond the code page whose low byte is a digit,
    // a blank, a stop or a bracket: it reads as any other character.
    for (LayoutNode* ch = line->firstChild; ch; ch = ch->next) {
      if (gen.pick(40) == 0) ch->code = static_cast<uint16_t>(ch->code + 0x100);
    }
  }
}

// Everything a finder may change on a line, plus the card's totals. The ids are included, so a
// split must also number its new line alike on both cards. Block borders do not show here.
std::string snapshot(Card& card) {
  std::string out;
  for (LayoutNode* l : card.lines()) {
    out += Card::text(l) + "|" + std::to_string(card.code(l)) + "|" +
           std::to_string(card.entry(l).charCount) + "|" +
           std::to_string(l->id) + "\n";
  }
  out += "lines " + std::to_string(card.tree()->lineCount) + " chars " +
         std::to_string(card.tree()->charCount);
  return out;
}

// Cards of one to four lines in one or more blocks: unassigned, address
// (of either side of 30 characters), phone and empty lines, in every
// language group and orientation. Both cards are built from the same seed.
TEST(PhoneReference, FinderGivesThePlainWalksResults) {
  const std::vector<const char*> templates = allFindTemplates();
  cftest::CardStorage plainStorage;
  cftest::CardStorage libraryStorage;
  int found = 0;
  for (int n = 0; n < 6000; ++n) {
    const uint32_t seed = static_cast<uint32_t>(n) * 2654435761u;
    // 29 languages and 4 orientations have no common factor, so every 116 cards go through all
    // their pairs.
    const int language = kLanguages[n % std::size(kLanguages)];
    const uint32_t orientation = static_cast<uint32_t>(n % 4);
    Card plain(plainStorage);
    Card library(libraryStorage);
    Generator g1(seed);
    Generator g2(seed);
    buildCard(plain, g1, templates);
    buildCard(library, g2, templates);
    // Taken before the finders run, since both change their card; a failure message can then show
    // the input.
    const std::string before = snapshot(plain);
    const int expected =
        plainFind(plain.tree(), plain.fields(), orientation, language);
    const int actual =
        FindTELTemplet(library.tree(), library.fields(), orientation, language);
    ASSERT_EQ(actual, expected) << "language " << language << "\n" << before;
    ASSERT_EQ(snapshot(library), snapshot(plain))
        << "language " << language << "\n" << before;
    ASSERT_EQ(library.validate(), "");
    found += expected;
  }
  // The cards reach the finds, not only the rejections.
  EXPECT_GT(found, 100);
}

// Longer cards: several candidate lines in a row, with empty lines and
// splits between them, so that what one examination leaves behind (a
// split-off line, a swept empty line) meets the next.
TEST(PhoneReference, FinderGivesThePlainWalksResultsOnLongCards) {
  const std::vector<const char*> templates = allFindTemplates();
  cftest::CardStorage plainStorage;
  cftest::CardStorage libraryStorage;
  int changed = 0;
  for (int n = 0; n < 2000; ++n) {
    const uint32_t seed = static_cast<uint32_t>(n) * 2246822519u + 7;
    const int language = kLanguages[n % std::size(kLanguages)];
    const uint32_t orientation = static_cast<uint32_t>(n % 4);
    Card plain(plainStorage);
    Card library(libraryStorage);
    Generator g1(seed);
    Generator g2(seed);
    buildCard(plain, g1, templates, 14);
    buildCard(library, g2, templates, 14);
    const std::string before = snapshot(plain);
    const int expected =
        plainFind(plain.tree(), plain.fields(), orientation, language);
    const int actual =
        FindTELTemplet(library.tree(), library.fields(), orientation, language);
    ASSERT_EQ(actual, expected) << "language " << language << "\n" << before;
    ASSERT_EQ(snapshot(library), snapshot(plain))
        << "language " << language << "\n" << before;
    ASSERT_EQ(library.validate(), "");
    // Compares snapshots instead of adding up results, because relabelling and sweeping can happen
    // with a result of 0.
    changed += snapshot(plain) != before ? 1 : 0;
  }
  // Many cards are relabelled, split or swept somewhere.
  EXPECT_GT(changed, 500);
}

// Both encodings, made by table, against the character-by-character
// rules, on lines of every length around the bounds, with bytes above 127
// and codes above 255 whose low byte is a digit, a blank, a stop, a colon
// or a bracket.
TEST(PhoneReference, PatternsGiveThePlainEncodings) {
  std::mt19937 rng(20261222);
  const char kBytes[] = "0123456789oOlIJf1 ..--//:()[]{}+#aTx\xe9\x80\xff";
  const int kLengths[] = {0, 1, 2, 9, 10, 24, 25, 63, 64, 65, 254, 255, 256, 300};
  cftest::CardStorage storage;
  for (int n = 0; n < 4000; ++n) {
    // The first 1400 lines give each of the 14 listed lengths 100 times; the others have 0 to 39
    // characters.
    const int length = n < 1400 ? kLengths[n % std::size(kLengths)]
                                : static_cast<int>(rng() % 40);
    std::string text;
    for (int k = 0; k < length; ++k) text += kBytes[rng() % (sizeof kBytes - 1)];
    Card card(storage);
    LayoutNode* line = card.line(text);
    for (LayoutNode* ch = line->firstChild; ch; ch = ch->next) {
      if (rng() % 16 == 0) ch->code = static_cast<uint16_t>(ch->code + 0x100 * (1 + rng() % 3));
    }
    // The find pattern reads the first 256 characters, up to 255 positions.
    const Plain plain = plainFindPattern(line, 256);
    FindPattern find;
    findPattern(line, &find);
    const std::string expected = plain.text.substr(0, 255);
    ASSERT_EQ(std::string(find.text), expected) << text;
    ASSERT_EQ(find.length, static_cast<int>(expected.size()));
    ASSERT_EQ(find.chars, std::min(chars(line), 256));
    // plainMatch turns longer lines away before it looks at these two values, so they are compared
    // only up to that length.
    if (chars(line) <= 255) {
      ASSERT_EQ(find.leadDigits, plain.leadDigits) << text;
      ASSERT_EQ(find.colonSeen, plain.colon) << text;
    }
    for (const char c : {'d', 'x', '-', '(', ')'}) {
      ASSERT_EQ(find.symbols[patternSymbol(c)],
                static_cast<int>(std::count(expected.begin(), expected.end(), c)))
          << text << " / " << c;
    }
    // The rows made along with the pattern are those of its text.
    const PatternRows fromText(find);
    const PatternRows made = PatternRows::made(find);
    ASSERT_EQ(made.usable, fromText.usable) << text;
    // Rows are compared only when usable; the check above makes sure both ways agree on that.
    for (int k = 0; k < kPatternSymbols && made.usable; ++k) {
      ASSERT_EQ(made.at[k], fromText.at[k]) << text << " / " << k;
    }
    const Plain plainCorrection = plainCorrectionPattern(line);
    CorrectionPattern correction;
    correctionPattern(line, &correction);
    ASSERT_EQ(std::string(correction.text), plainCorrection.text.substr(0, 255))
        << text;
    if (chars(line) <= 255) {
      ASSERT_EQ(correction.colonMode, plainCorrection.colon) << text;
      // Without a colon the position has no meaning, so it is left out of the comparison.
      if (correction.colonMode) {
        ASSERT_EQ(correction.colonPos, plainCorrection.colonPos) << text;
      }
    }
  }
}

// One line of fewer or more than 25 characters: a correction template,
// sometimes altered, behind nothing, a label with a colon or noise.
TEST(PhoneReference, CorrectionGivesThePlainAttemptsResults) {
  std::vector<const char*> templates;
  for (const auto* list : {COR_A5.data(), COR_A3.data()}) {
    for (int i = 0; !isListEnd(list[i]); ++i) templates.push_back(list[i]);
  }
  cftest::CardStorage plainStorage;
  cftest::CardStorage libraryStorage;
  int corrected = 0;
  for (int n = 0; n < 6000; ++n) {
    Generator g(static_cast<uint32_t>(n) * 40503u + 1);
    // Up to five characters of noise put the colon at positions 0 to 5, on both sides of the bound
    // for colon mode. The next line may replace the label, so about two lines in nine keep it.
    std::string text = g.pick(3) == 0 ? g.noise(g.pick(6)) + ":" : "";
    if (g.pick(3) == 0) text = g.noise(g.pick(4));
    const char* t = templates[g.pick(static_cast<int>(templates.size()))];
    std::string tt = t;
    if (g.pick(4) == 0) tt[g.pick(static_cast<int>(tt.size()))] = g.from("dx-()1");
    for (char c : tt) text += g.render(c);
    // Up to 11 characters of noise behind the number take some lines to 25 characters and beyond,
    // where no correction may happen.
    text += g.noise(g.pick(12));
    const int language = kLanguages[n % std::size(kLanguages)];
    // Half of the 5058 codes carry a higher bit as well, which must make no difference, since only
    // the low 16 bits choose the list.
    const uint32_t fieldCode =
        g.pick(3) == 0 ? 5058u + (g.pick(2) ? 0x10000u : 0u) : 5055u;
    Card plain(plainStorage);
    Card library(libraryStorage);
    LayoutNode* a = plain.line(text);
    LayoutNode* b = library.line(text);
    const int expected = plainCorrect(a, language, fieldCode);
    const int actual = CorTELByTemp(0, b, language, fieldCode);
    ASSERT_EQ(actual, expected) << text << " language " << language;
    ASSERT_EQ(Card::text(b), Card::text(a)) << text << " language " << language;
    corrected += expected;
  }
  EXPECT_GT(corrected, 100);
}

}  // namespace
}  // namespace cardfields
