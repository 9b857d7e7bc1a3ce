// Step 3 of the company name finder: the logo. Without a company line yet,
// the company name is taken to be the unassigned line in the tallest
// letters: an all-capitals line taller than the page's mean letter height,
// or else a line of capitalised words that is the tallest line on the page.
// Short legal-form lines beginning with "sp" are not company names; they are
// cleared to unassigned on the way.
#include "company/company_text.h"
#include "company/line_readings.h"
#include "company/logo_name_finder.h"
#include "text/ascii.h"
#include "text/char_class.h"
#include "text/document.h"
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

constexpr bool countsNowhere(int c) {
  return c == '-' || c == ',' || c == '.' || c == '&' || c == '\'' ||
         c == ' ';
}

// What a character counts as, decided once per ASCII code by the tests
// above (a table built at compile time); every code from 128 up is one of
// the others.
enum class Kind : uint8_t {
  kCapital, kSmall, kDigit, kHyphen, kFullStop, kComma, kNowhere, kOther
};

constexpr Kind kindOf(int c) {
  if (isAsciiCapital(c)) return Kind::kCapital;
  if (isAsciiSmall(c)) return Kind::kSmall;
  if (!countsNowhere(c)) return isDigitCode(c) ? Kind::kDigit : Kind::kOther;
  if (c == '-') return Kind::kHyphen;
  if (c == '.') return Kind::kFullStop;
  if (c == ',') return Kind::kComma;
  return Kind::kNowhere;
}

struct KindTable {
  Kind kind[128];
  constexpr KindTable() : kind() {
    for (int c = 0; c < 128; ++c) kind[c] = kindOf(c);
  }
};
constexpr KindTable kAsciiKinds;

Kind kindOfCode(int c) { return c < 128 ? kAsciiKinds.kind[c] : Kind::kOther; }

// Letters and digits are measured: below 128 the capitals, small letters
// and digits; from 128 up the code-page letters.
bool isMeasured(int c, Kind kind) {
  if (c >= 128) return isLetterCode(c);
  return kind == Kind::kCapital || kind == Kind::kSmall || kind == Kind::kDigit;
}

// The text of the line, from the low bytes of its codes, is "france", ASCII
// case ignored. Only asked of a line of six characters.
bool readsFrance(const LayoutNode* line) {
  static constexpr char kFrance[] = "france";
  const LayoutNode* ch = line->firstChild;
  for (int i = 0; i < 6; ++i, ch = successor(ch)) {
    if (lowerAscii(static_cast<char>(ch->code & 0xFF)) != kFrance[i]) {
      return false;
    }
  }
  return true;
}

void setAverage(int heightSum, int measured, LineMeasure& m) {
  m.hasAverage = measured >= kFewestMeasuredLetters;
  if (m.hasAverage) m.average = heightSum / measured;
}

// Only the average letter height, for a line that is not a candidate.
void measureHeights(const LayoutNode* line, LineMeasure& m) {
  m = LineMeasure{};
  int heightSum = 0;
  int measured = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr; ch = successor(ch)) {
    if (isMeasured(ch->code, kindOfCode(ch->code))) {
      heightSum += boxHeight(ch);
      ++measured;
    }
  }
  setAverage(heightSum, measured, m);
}

// Compares the whole 16-bit codes, so a character outside ASCII is one of
// the others.
void measureLine(const LayoutNode* line, LineMeasure& m) {
  m = LineMeasure{};
  int heightSum = 0;
  int measured = 0;
  int length = 0;
  int previous = 0;
  bool previousIsLetter = false;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr;
       ch = successor(ch), ++length) {
    const int c = ch->code;
    const Kind kind = kindOfCode(c);
    switch (kind) {
      case Kind::kCapital:
        ++m.capitals;
        if (previous == ' ' || previous == 0) ++m.wordStarts;
        if (isAsciiCapital(previous)) m.doubleCapitals = true;
        break;
      case Kind::kSmall:
        ++m.small;
        break;
      case Kind::kDigit:
      case Kind::kOther:
        ++m.others;
        break;
      case Kind::kHyphen:
        if (!previousIsLetter) ++m.hyphens;
        break;
      case Kind::kFullStop:
        if (!previousIsLetter) ++m.fullStops;
        break;
      case Kind::kComma:
        if (!previousIsLetter) ++m.commas;
        break;
      case Kind::kNowhere:
        break;
    }
    const bool isLetter = c >= 128 ? isLetterCode(c)
                                   : kind == Kind::kCapital || kind == Kind::kSmall;
    if (isLetter || kind == Kind::kDigit) {
      heightSum += boxHeight(ch);
      ++measured;
    }
    previous = c;
    previousIsLetter = isLetter;
  }
  m.isFrance = length == 6 && readsFrance(line);
  setAverage(heightSum, measured, m);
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
bool isLegalFormLine(const LayoutNode* line, LineReadings& readings) {
  LineText spare;
  const LineText* words = readings.read(line, spare, true);
  if (words == nullptr) return false;
  return words->count() >= 2 && words->tokens.length < kLegalFormLength &&
         equalsIgnoringAsciiCase(words->token(0), "sp");
}

// The page statistics: the largest average letter height, the sum of the
// averages and the number of lines that have one. Sums and a largest value
// do not depend on the order in which the lines are added.
struct PageHeights {
  int tallest;
  int sum;
  int measuredLines;
  void add(const LineMeasure& m) {
    if (!m.hasAverage) return;
    if (m.average > tallest) tallest = m.average;
    sum += m.average;
    ++measuredLines;
  }
};

struct Candidate {
  LayoutNode* line;
  int height;
};

// Keeps the earlier line on a tie: a later one must be strictly taller.
void offer(Candidate& best, LayoutNode* line, int height) {
  if (height > best.height) best = Candidate{line, height};
}

// The company lines are looked at first, in order: the step ends at the
// first that is not a short legal-form line, having cleared the legal-form
// lines before it, and then no line needs measuring. True when it ends so;
// false when every company line is a legal-form line (each read once here).
bool endsAtCompanyLine(LayoutTree* tree, FieldEntry* fields,
                       LineReadings& readings) {
  LayoutNode* end = nullptr;
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    if (fieldOf(fields, line).code == FIELD_COMPANY &&
        !isLegalFormLine(line, readings)) {
      end = line;
      break;
    }
  }
  if (end == nullptr) return false;
  for (LayoutNode* line = firstLine(tree); line != end; line = nextLine(line)) {
    FieldEntry& entry = fieldOf(fields, line);
    if (entry.code == FIELD_COMPANY) entry.code = FIELD_UNASSIGNED;
  }
  return true;
}

}  // namespace

void LogoNameFinder::findLogoByHeight(LayoutTree* tree, FieldEntry* fields,
                                      LogoNameRun& run) {
  LineReadings& readings = run.readings;
  if (endsAtCompanyLine(tree, fields, readings)) return;
  // Every company line left is a short legal-form line: it is neither
  // measured nor a candidate, and is cleared before the labelling.
  PageHeights page = {0, 0, 0};
  Candidate allCapitals = {nullptr, 0};
  Candidate capitalised = {nullptr, 0};
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    if (fieldOf(fields, line).code != FIELD_UNASSIGNED) continue;
    LineMeasure m;
    measureLine(line, m);
    page.add(m);
    if (m.isFrance) continue;
    if (isAllCapitals(m)) offer(allCapitals, line, m.average);
    if (isCapitalised(m)) offer(capitalised, line, m.average);
  }
  // The other lines only add to the page statistics, which the labelling
  // below reads only for a candidate that can still win: an all-capitals
  // candidate, or a capitalised one taller than 30.
  const bool statisticsMatter =
      allCapitals.line != nullptr ||
      (capitalised.line != nullptr && capitalised.height > kCapitalisedHeight);
  for (LayoutNode* line = firstLine(tree); line != nullptr;
       line = nextLine(line)) {
    FieldEntry& entry = fieldOf(fields, line);
    if (entry.code == FIELD_COMPANY) {
      entry.code = FIELD_UNASSIGNED;
    } else if (entry.code != FIELD_UNASSIGNED && statisticsMatter) {
      LineMeasure m;
      measureHeights(line, m);
      page.add(m);
    }
  }
  if (!statisticsMatter || page.measuredLines == 0) return;

  const int mean = page.sum / page.measuredLines;
  if (allCapitals.line != nullptr && allCapitals.height > mean) {
    fieldOf(fields, allCapitals.line).code = FIELD_COMPANY;
  } else if (capitalised.line != nullptr && page.tallest > kCapitalisedHeight &&
             page.tallest == capitalised.height) {
    fieldOf(fields, capitalised.line).code = FIELD_COMPANY;
  }
}

}  // namespace cardfields
