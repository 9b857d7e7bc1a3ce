// Plain text lines, as a user pastes them or a recognizer without boxes
// gives them, as a recognised page with a made-up layout: one block, one
// text line per line of the text that holds more than white space, each
// kTextLineHeight pixels high and kTextLinePitch below the one before,
// every character kTextCharWidth pixels wide side by side from the left
// margin, words split at blanks and tabs. Line ends are LF or CRLF. The
// page is as wide as the longest line and as high as the lines need, so
// that the host's layout rules see a card of plain, even type.
#ifndef CARDFIELDS_READER_RECOGNIZER_TEXT_PAGE_H_
#define CARDFIELDS_READER_RECOGNIZER_TEXT_PAGE_H_

#include <string_view>

#include "reader/recognizer/recognized_page.h"

namespace cfhost {

inline constexpr int kTextMargin = 40;
inline constexpr int kTextCharWidth = 16;
inline constexpr int kTextLineHeight = 30;
inline constexpr int kTextLinePitch = 45;

// Throws CardError for text that is not well-formed UTF-8 (naming the line)
// or whose page would not fit a card's 16-bit boxes.
RecognizedPage pageFromText(std::string_view utf8);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_TEXT_PAGE_H_
