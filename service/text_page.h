// Plain text as a recognised page, for cards typed or pasted rather than
// scanned: each line of text a text line, each run of white space a word
// break, a blank line the end of a block. The characters get boxes of a
// fixed pitch (kPitch wide, kRow apart), as a monospaced print would, so
// that the finders that look at rows and columns see the lines in order.
#ifndef CARDFIELDS_SERVICE_TEXT_PAGE_H_
#define CARDFIELDS_SERVICE_TEXT_PAGE_H_

#include <string_view>

#include "reader/recognizer/recognized_page.h"

namespace cfservice {

inline constexpr int kPitch = 12;   // pixels from one character to the next
inline constexpr int kRow = 30;     // pixels from one line to the next
inline constexpr int kMargin = 20;  // around the text

// Throws cfhost::CardError for text that is not UTF-8, holds no
// printable character, or is too long or too wide for a card's boxes.
cfhost::RecognizedPage pageFromText(std::string_view text);

}  // namespace cfservice

#endif  // CARDFIELDS_SERVICE_TEXT_PAGE_H_
