// Splits a recognised line that runs across two columns of the card. A
// recognizer often reads "Giovanni COLOMBO    Adriatica Srl" as one text
// line when a name and a company stand side by side; the first labelling
// would then see neither. A line is cut at a gap between two words when
// the gap is much wider than the card's word spacing and the part after
// it lines up with a column of other lines: its left edge with another
// line's left edge, or its right edge with another line's right edge.
// The parts become consecutive lines of the same block, left part first.
#ifndef CARDFIELDS_READER_RECOGNIZER_COLUMN_SPLIT_H_
#define CARDFIELDS_READER_RECOGNIZER_COLUMN_SPLIT_H_

#include "reader/recognizer/recognized_page.h"

namespace cfhost {

// A gap is wide when it is at least kWideGapSpacings times the card's word
// spacing (the lower quartile of its gaps between words) and at least
// kWideGapHeights times the line's height; edges line up within
// kAlignHeights times the line's height (at least kAlignMinPixels pixels).
inline constexpr double kWideGapSpacings = 3.0;
inline constexpr double kWideGapHeights = 1.5;
inline constexpr double kAlignHeights = 0.6;
inline constexpr int kAlignMinPixels = 6;

// The card's word spacing in pixels: the lower quartile of its gaps
// between words, which the few wide gaps between columns do not move; 0
// without any.
int wordSpacing(const RecognizedPage& page);

// The page with its cross-column lines split. Words without boxes are
// never split from their neighbours.
RecognizedPage splitColumns(RecognizedPage page);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_COLUMN_SPLIT_H_
