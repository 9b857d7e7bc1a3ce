// Puts back together the pieces of one printed line that a recognizer
// reported apart. On photographs Tesseract often cuts a line into pieces
// in different blocks or lines on the same baseline:
// "o.kelly@kookaburralos" in one block and "istics.net.au" in another,
// right after it. Each piece would become a line of the card, and the
// address, number or name it held would be cut into false values.
//
// Two pieces are one line when their baselines meet (within
// kBaselineHeights of the letter height where they meet), their letter
// heights agree (within kHeightRatio), no word of one covers a word of the
// other, and a word of one follows a word of the other without overlapping
// it, with a gap under kJoinGapHeights letter heights. A piece after a gap
// of a blank or more (kTouchHeights) whose left edge lines up with another
// line's left edge stands in a column of its own and stays apart. The
// joined line takes the words of all its pieces in reading order, left to
// right, at the place of its leftmost piece; two words that meet with a
// gap under kTouchHeights letter heights become one word ("kookaburralos"
// + "istics.net.au"), unless the first is a piece of one word of one or
// two symbols before the line's text: an icon read as "@", "©" or a
// letter keeps its blank, and the icon step (line_icons.h) judges it.
#ifndef CARDFIELDS_READER_RECOGNIZER_LINE_JOIN_H_
#define CARDFIELDS_READER_RECOGNIZER_LINE_JOIN_H_

#include "reader/recognizer/recognized_page.h"

namespace cfhost {

inline constexpr double kBaselineHeights = 0.3;
inline constexpr double kHeightRatio = 1.4;
inline constexpr double kJoinGapHeights = 1.5;
inline constexpr double kTouchHeights = 0.8;
// A word covers another when they overlap by more than this share of the
// narrower one.
inline constexpr double kCoverShare = 0.5;

// The page with the pieces of each printed line joined; each join is
// named in the page's notes ("joined blocks[3].lines[0] \"istics.net.au\"
// to blocks[4].lines[0]"). Lines without boxes are left as they are.
RecognizedPage joinLinePieces(RecognizedPage page);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_LINE_JOIN_H_
