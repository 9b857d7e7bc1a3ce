// Splits a label the recognizer glued to the number after it. On
// photographs Tesseract often reads "T 0216 255 18 70" as "T0216 255 18 70"
// or "F 091 794977" as "F091 794977", and the number finders then see no
// number. The symbols' boxes still show the blank: a word that starts with
// one to three letters followed by a digit is cut between them when the
// gap there is at least kGlueGapHeights of the letter height and wider
// than the word's other gaps between symbols (their median) by at least
// kGlueExcessHeights of it. Postcodes printed as one word ("D02", "V94")
// keep their letters as close to their digits as their digits are to one
// another, and stay whole.
#ifndef CARDFIELDS_READER_RECOGNIZER_GLUED_LABELS_H_
#define CARDFIELDS_READER_RECOGNIZER_GLUED_LABELS_H_

#include "reader/recognizer/recognized_page.h"

namespace cfhost {

inline constexpr double kGlueGapHeights = 0.15;
inline constexpr double kGlueExcessHeights = 0.1;

// The page with its glued labels split off; each split is named in the
// page's notes ("split the label \"F\" off \"F091\" in blocks[2].lines[1]").
RecognizedPage splitGluedLabels(RecognizedPage page);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_GLUED_LABELS_H_
