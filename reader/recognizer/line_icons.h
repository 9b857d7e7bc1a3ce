// Drops the icons a recognizer read as text before contact lines. Cards
// set a small picture (a telephone, an envelope, a pin) before each
// contact line, and the recognizer reads it as "@", "©", "&", "|", ">" or
// a letter: "© 1330 Wien", "e Av. Rio Branco, 40". The finders then see a
// word that is not there.
//
// An icon is told by the layout, not by its text: the line's first word
// has one or two symbols, the gap after it is wider than the card's word
// spacing (kIconGapSpacings times it), and at least one other line has
// such a first word standing at the same place, its text starting at the
// same place too (within kIconAlignHeights of the letter height, at least
// kAlignMinPixels): a column of icons before a column of text. At least one
// word of the column must be read as neither letter nor digit ("@", "©"):
// a column of letters alone is one of labels ("T", "M", "F"), and a first
// word ending in a colon is a label ("M:", "X:"); they stay.
#ifndef CARDFIELDS_READER_RECOGNIZER_LINE_ICONS_H_
#define CARDFIELDS_READER_RECOGNIZER_LINE_ICONS_H_

#include "reader/recognizer/recognized_page.h"

namespace cfhost {

inline constexpr double kIconGapSpacings = 1.3;
inline constexpr double kIconAlignHeights = 0.5;

// The page without its lines' icons; each one dropped is named in the
// page's notes ("dropped the icon \"©\" before blocks[2].lines[1]").
RecognizedPage dropLineIcons(RecognizedPage page);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_LINE_ICONS_H_
