// Step 3 of the company name finder: the logo. Without a company line yet,
// the company name is taken to be the unassigned line in the tallest
// letters: an all-capitals line taller than the page's mean letter height,
// or else a line of capitalised words that is the tallest line on the page.
// Short legal-form lines beginning with "sp" are not company names; they are
// cleared to unassigned on the way.
#include "company/company_text.h"
#include "company/logo_name_finder.h"
#include "frame/document.h"
#include "text/char_class.h"
#include "text/line_text.h"
#include "text/neighbour.h"

namespace cardfields {
namespace {

constexpr int kLegalFormLength = 10;        // cleaned characters, fewer
constexpr int kFewestAllCapitals = 5;
constexpr int kMarksAllowed = 2;            // hyphens, stops, commas: fewer
constexpr int kFewestCapitalisedLetters = 4;
constexpr int kSingleCapitalHeight = 50;    // more than this
constexpr int kCapitalisedHeight = 30;      // more than this
constexpr int kFewestMeasuredLetters = 3;   // letters and digits

// What one line's characters show, read in order.
struct LineMeasure {
  int capitals;       // A to Z
  int small;          // a to z
  int wordStarts;     // capitals after a blank or at the start
  bool doubleCapitals;  // a capital right after a capital
  int hyphens;        // "-" not after a letter
  int fullStops;      // "." not after a letter
  int commas;         // "," not after a letter
  int others;         // anything but letters A-Z a-z, - , . & ' and blank
  bool hasAverage;    // more than 2 letters and digits
  int average;        // their mean box height, in integer division
  bool isFrance;      // the text is "france", ASCII case ignored
};

bool isCapital(int c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(int c) { return c >= 'a' && c <= 'z'; }

bool countsNowhere(int c) {
  return c == '-' || c == ',' || c == '.' || c == '&' || c == '\'' ||
         c == ' ';
}

// Compares the whole 16-bit codes, so a character outside ASCII is one of
// the others.
void measureLine(const LayoutNode* line, LineMeasure& m) {
  static constexpr char kFrance[] = "france";
  m = LineMeasure{};
  int heightSum = 0;
  int measured = 0;
  int length = 0;
  bool franceSoFar = true;
  int previous = 0;
  bool previousIsLetter = false;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr;
       ch = ch->next, ++length) {
    const int c = ch->code;
    const bool isLetter = isLetterCode(c);
    if (isCapital(c)) {
      ++m.capitals;
      if (previous == ' ' || previous == 0) ++m.wordStarts;
      if (isCapital(previous)) m.doubleCapitals = true;
    } else if (isSmall(c)) {
      ++m.small;
    } else if (!countsNowhere(c)) {
      ++m.others;
    } else if (!previousIsLetter) {
      if (c == '-') ++m.hyphens;
      if (c == '.') ++m.fullStops;
      if (c == ',') ++m.commas;
    }
    if (isLetter || isDigitCode(c)) {
      heightSum += boxHeight(ch);
      ++measured;
    }
    if (length >= 6 ||
        lowerAscii(static_cast<char>(c & 0xFF)) != kFrance[length]) {
      franceSoFar = false;
    }
    previous = c;
    previousIsLetter = isLetter;
  }
  m.isFrance = franceSoFar && length == 6;
  m.hasAverage = measured >= kFewestMeasuredLetters;
  if (m.hasAverage) m.average = heightSum / measured;
}

bool isAllCapitals(const LineMeasure& m) {
  return m.capitals >= kFewestAllCapitals && m.small == 0 && m.others == 0 &&
         m.fullStops < kMarksAllowed;
}

bool isCapitalised(const LineMeasure& m) {
  if (m.wordStarts < 1) return false;
  const bool capitalsFit =
      (m.capitals > 2 && m.doubleCapitals) ||
      (m.capitals >= 2 && !m.doubleCapitals) ||
      (m.capitals == 1 && m.average > kSingleCapitalHeight);
  return capitalsFit && m.others == 0 &&
         m.capitals + m.small >= kFewestCapitalisedLetters &&
         m.hyphens < kMarksAllowed && m.fullStops < kMarksAllowed &&
         m.commas < kMarksAllowed;
}

// A short legal-form line: two or more words, fewer than 10 cleaned
// characters, the first word "sp".
bool isLegalFormLine(const LayoutNode* line) {
  LineText words;
  if (!words.read(line)) return false;
  return words.count() >= 2 && words.tokens.length < kLegalFormLength &&
         equalsIgnoreCase(words.token(0), "sp");
}

struct Candidate {
  LayoutNode* line;
  int height;
};

// Keeps the earlier line on a tie: a later one must be strictly taller.
void offer(Candidate& best, LayoutNode* line, int height) {
  if (height > best.height) best = Candidate{line, height};
}

}  // namespace

void LogoNameFinder::findLogoByHeight(LayoutTree* tree, FieldEntry* fields) {
  int tallest = 0;
  int sum = 0;
  int measuredLines = 0;
  Candidate allCapitals = {nullptr, 0};
  Candidate capitalised = {nullptr, 0};
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    FieldEntry& entry = fieldOf(fields, line);
    if (entry.code == FIELD_COMPANY) {
      if (!isLegalFormLine(line)) return;
      entry.code = FIELD_UNASSIGNED;
      continue;
    }
    LineMeasure m;
    measureLine(line, m);
    if (m.hasAverage) {
      if (m.average > tallest) tallest = m.average;
      sum += m.average;
      ++measuredLines;
    }
    if (entry.code != FIELD_UNASSIGNED || m.isFrance) continue;
    if (isAllCapitals(m)) offer(allCapitals, line, m.average);
    if (isCapitalised(m)) offer(capitalised, line, m.average);
  }
  if (measuredLines == 0) return;

  const int mean = sum / measuredLines;
  if (allCapitals.line != nullptr && allCapitals.height > mean) {
    fieldOf(fields, allCapitals.line).code = FIELD_COMPANY;
  } else if (capitalised.line != nullptr && tallest > kCapitalisedHeight &&
             tallest == capitalised.height) {
    fieldOf(fields, capitalised.line).code = FIELD_COMPANY;
  }
}

}  // namespace cardfields
