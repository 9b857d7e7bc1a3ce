// Character and word classes shared by every finder. They decide on raw
// byte values of the card's 8-bit code page and never consult a locale.
#ifndef CARDFIELDS_TEXT_CHAR_CLASS_H_
#define CARDFIELDS_TEXT_CHAR_CLASS_H_

namespace cardfields {

// True for the ASCII digits 48 to 57. `ch` is a node's 16-bit code or a
// text byte widened with its sign, read as unsigned 16-bit, so a byte of
// 0x80 or above is never a digit.
bool isDigitCode(int ch);

// True for ASCII letters (by the whole 16-bit value) and for the code-page
// letters judged by the low byte: 0x80-0x9F, 0xC0-0xDE, 0xE0-0xFE and
// 0xA3, 0xA5, 0xAA, 0xAF, 0xB3, 0xB9, 0xBA, 0xBF.
bool isLetterCode(int ch);

// True when the word reads as a number despite misread digits: digits and
// the look-alikes o O Q l I and backslash, one hyphen allowed, with a
// capital A/B/C suffix or a "th"/"st"/"nd" ending cut first. Null or empty
// is not a number word.
bool isNumberWord(const char* word);

// Lowers a NUL-terminated text in place, ASCII and the code-page 1250
// capitals. Returns 1, or 0 for an empty text, which is left alone.
int lowerCase1250(char* text);

}  // namespace cardfields

#endif  // CARDFIELDS_TEXT_CHAR_CLASS_H_
