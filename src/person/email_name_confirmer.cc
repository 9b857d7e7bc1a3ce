// The name confirmation in three steps: collect the local part and the name
// lines, check the name lines and decide by their number, and, when no name
// line is supported, promote candidate lines.
#include "person/email_name_confirmer.h"

#include <string.h>

#include "person/local_part.h"
#include "text/ascii.h"
#include "text/document.h"
#include "text/line_text.h"
#include "text/neighbour.h"
#include "text/wordlist.h"

namespace cardfields {

// The first two lines coded FIELD_NAME, in document order, and the number
// of all such lines.
struct NameLines {
  LayoutNode* line[2];
  int count;
};

// What the promotion walk carries from candidate to candidate.
struct Promotion {
  PageRef page;
  LayoutTree* tree;
  uint32_t orientation;
  FieldEntry* fields;
  int32_t nameWordsOn;
  const LocalPart* part;
  LayoutNode* nameLine;  // the one name line, or null when there is none
  // The name line's column neighbours, below (index 1) and above (index
  // 0), found once: the search reads only boxes and active flags, which no
  // step changes.
  LayoutNode* nameNeighbour[2];
  bool nameNeighbourKnown[2];
  int localIsName;  // the name-word test of the local part; -1 until asked
};

namespace {

constexpr int32_t kPromote = -1;

uint16_t codeOf(FieldEntry* fields, const LayoutNode* line) {
  return line != nullptr ? fieldOf(fields, line).code : 0;
}

// A local part of one or two characters, or an empty one, is kept only
// when the East-Asian name list knows it.
bool takeLocalPart(const LayoutNode* line, LocalPart& part) {
  if (!readLocalPart(line, part)) return false;
  return part.length >= 3 ||
         WordSearchID(part.text, LEXORIN_GENERAL_EAST_ASIAN_NAMES) != 0;
}

// Whether a token of the name line just read supports the address. The
// tokens are lowered where they stand: nothing reads them afterwards.
bool tokensSupport(const LocalPart& part, LineText& reading) {
  for (int i = 0; i < reading.count(); ++i) {
    const int length = reading.tokens.tokenLength[i];
    char* word = reading.tokens.token[i];
    lowerAsciiCopy(word, length, word);
    if (nameLineMatch(part, word, length)) return true;
  }
  return false;
}

// Whether the raw text holds the local part or its short form, once lowered
// (in place). The short form is a tail of the local part, so a text that
// holds the local part holds it too.
bool lineSupports(const LocalPart& part, char* copy) {
  lowerAsciiText(copy);
  return strstr(copy, part.shortText) != nullptr;
}

// An active unassigned or title line of at most three tokens, at least
// four characters of cleaned text and no "&". Leaves the line in `reading`.
bool isCandidate(FieldEntry* fields, const LayoutNode* line,
                 LineText& reading) {
  const uint16_t code = fieldOf(fields, line).code;
  if (code != FIELD_UNASSIGNED && code != FIELD_TITLE) return false;
  if (line->active == 0) return false;
  if (!reading.read(line)) return false;
  if (reading.count() > 3 || reading.tokens.length < 4) return false;
  return strchr(reading.copy, '&') == nullptr;
}

LayoutNode* nameNeighbour(Promotion& p, bool side) {
  if (!p.nameNeighbourKnown[side]) {
    p.nameNeighbour[side] =
        findColumnNeighbour(p.page, p.tree, p.nameLine, p.orientation, side);
    p.nameNeighbourKnown[side] = true;
  }
  return p.nameNeighbour[side];
}

}  // namespace

int32_t EMailNameConfirmer::confirmName(PageRef* pageRef, LayoutTree* tree,
                                        uint32_t orientation,
                                        FieldEntry* fields,
                                        int32_t nameWordsOn) {
  LocalPart part;
  NameLines names;
  if (!collect(tree, fields, part, names)) return 0;
  LineText reading;
  const int32_t decided = checkNameLines(part, names, fields, reading);
  if (decided != kPromote) return decided;
  Promotion promotion = {*pageRef, tree, orientation, fields, nameWordsOn,
                         &part,
                         names.count == 1 ? names.line[0] : nullptr,
                         {nullptr, nullptr}, {false, false}, -1};
  return promoteCandidates(promotion, reading);
}

bool EMailNameConfirmer::collect(LayoutTree* tree, FieldEntry* fields,
                                 LocalPart& part, NameLines& names) {
  bool found = false;
  names = NameLines{{nullptr, nullptr}, 0};
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    const uint16_t code = fieldOf(fields, line).code;
    if (code == FIELD_EMAIL && !found) found = takeLocalPart(line, part);
    if (code == FIELD_NAME) {
      if (names.count < 2) names.line[names.count] = line;
      ++names.count;
    }
  }
  return found;
}

int32_t EMailNameConfirmer::checkNameLines(const LocalPart& part,
                                           const NameLines& names,
                                           FieldEntry* fields,
                                           LineText& reading) {
  bool confirmed[2] = {false, false};
  const int checked = names.count < 2 ? names.count : 2;
  for (int i = 0; i < checked; ++i) {
    if (!reading.read(names.line[i])) return 0;
    confirmed[i] = tokensSupport(part, reading);
    // The whole-line test, only while neither line is confirmed.
    if (!confirmed[0] && !confirmed[1]) {
      confirmed[i] = lineSupports(part, reading.copy);
    }
  }
  if (names.count >= 3) return confirmed[0] ? 1 : 0;
  if (names.count == 2) {
    if (confirmed[0] && confirmed[1]) return 1;
    if (confirmed[0]) {
      fieldOf(fields, names.line[1]).code = FIELD_UNASSIGNED;
      return 1;
    }
    if (confirmed[1]) {
      fieldOf(fields, names.line[0]).code = FIELD_UNASSIGNED;
      return 1;
    }
    return 0;
  }
  if (names.count == 1 && confirmed[0]) return 1;
  return kPromote;
}

int32_t EMailNameConfirmer::promoteCandidates(Promotion& p,
                                              LineText& reading) {
  int32_t result = 0;
  char word[kTextBufferSize];
  for (LayoutNode* line = firstLine(p.tree); line != nullptr;
       line = nextLine(line)) {
    if (!isCandidate(p.fields, line, reading)) continue;
    int context = -1;  // judged at the first matching token
    for (int j = 0; j < reading.count(); ++j) {
      const int length = reading.tokens.tokenLength[j];
      lowerAsciiCopy(reading.token(j), length, word);
      if (!candidateMatch(*p.part, word, length)) {
        continue;
      }
      if (context < 0) context = contextAccepted(p, line) ? 1 : 0;
      if (context == 0) break;
      if (!nameWordFound(p, reading, j)) continue;
      fieldOf(p.fields, line).code = FIELD_NAME;
      if (p.nameLine != nullptr) {
        fieldOf(p.fields, p.nameLine).code = FIELD_UNASSIGNED;
        result = 1;
      }
      break;
    }
  }
  return result;
}

// Neighbour A lies on the side that bit 0 of the candidate's direction
// names, neighbour B on the other; the name line's neighbours are taken on
// the same sides. A title line beside the name line speaks against the
// candidate, unless it is the one just before the candidate; a title line
// beside the candidate, or a company line as neighbour B, speaks for it.
// Without a name line every candidate is accepted.
bool EMailNameConfirmer::contextAccepted(Promotion& p,
                                         const LayoutNode* candidate) {
  if (p.nameLine == nullptr) return true;
  const bool s = (fieldOf(p.fields, candidate).direction & 1) != 0;
  if (codeOf(p.fields, nameNeighbour(p, !s)) == FIELD_TITLE) return false;
  const LayoutNode* b =
      findColumnNeighbour(p.page, p.tree, candidate, p.orientation, !s);
  const LayoutNode* nameA = nameNeighbour(p, s);
  if (codeOf(p.fields, nameA) == FIELD_TITLE && nameA != b) return false;
  const uint16_t codeB = codeOf(p.fields, b);
  if (codeB == FIELD_TITLE || codeB == FIELD_TITLE2 || codeB == FIELD_COMPANY) {
    return true;
  }
  const uint16_t codeA = codeOf(
      p.fields,
      findColumnNeighbour(p.page, p.tree, candidate, p.orientation, s));
  return codeA == FIELD_TITLE || codeA == FIELD_TITLE2;
}

// A token that stands beside others and is a name word, or a local part
// that is a name word, makes the candidate the name. The local part is
// tested once per call.
bool EMailNameConfirmer::nameWordFound(Promotion& p, const LineText& reading,
                                       int index) {
  if (reading.count() != 1 &&
      isNameWord(reading.token(index), p.nameWordsOn) != 0) {
    return true;
  }
  if (p.localIsName < 0) p.localIsName = isNameWord(p.part->text, p.nameWordsOn);
  return p.localIsName != 0;
}

}  // namespace cardfields
