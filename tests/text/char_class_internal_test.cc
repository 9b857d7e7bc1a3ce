// The character and word classes: digit and letter tests on 16-bit codes and
// on text bytes widened with their sign, number words with misread digits,
// and the code-page 1250 lower-casing.
#include "text/char_class.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cardfields::isDigitCode;
using cardfields::isLetterCode;
using cardfields::isNumberWord;
using cardfields::lowerCase1250;

// A text byte as the finders pass it: a char widened with its sign.
int textByte(int byte) { return static_cast<signed char>(byte); }

TEST(CharClass, DigitCodes) {
  struct Case {
    int ch;
    bool digit;
  } cases[] = {
      {'0', true},  {'9', true},          {'/', false},
      {':', false}, {0x130, false},       // a 16-bit code is read whole
      {textByte('5'), true},
      {textByte(0xB0), false},            // 0xFFB0 once widened
      {textByte(0xB9), false},
  };
  for (const Case& c : cases) EXPECT_EQ(isDigitCode(c.ch), c.digit) << std::hex << c.ch;
}

TEST(CharClass, LetterCodes) {
  struct Case {
    int ch;
    bool letter;
  } cases[] = {
      {'A', true},   {'Z', true},   {'a', true},   {'z', true},
      {'@', false},  {'[', false},  {'`', false},  {'{', false},
      {'0', false},  {' ', false},
      // code-page letters, judged by the low byte
      {0x80, true},  {0x8A, true},  {0x9F, true},  {0xA0, false},
      {0xA3, true},  {0xA4, false}, {0xA5, true},  {0xAA, true},
      {0xAF, true},  {0xB0, false}, {0xB3, true},  {0xB5, false},
      {0xB9, true},  {0xBA, true},  {0xBF, true},  {0xC0, true},
      {0xD7, true},  {0xDE, true},  {0xDF, false}, {0xE0, true},
      {0xF7, true},  {0xFE, true},  {0xFF, false},
      // widened text bytes keep their class
      {textByte(0xC9), true}, {textByte(0xDF), false}, {textByte(0xA3), true},
      // ASCII letters count by the whole 16-bit value, the rest by the low byte
      {0x141, false}, {0x1C9, true},
  };
  for (const Case& c : cases) EXPECT_EQ(isLetterCode(c.ch), c.letter) << std::hex << c.ch;
}

TEST(CharClass, NumberWords) {
  struct Case {
    const char* word;
    bool number;
  } cases[] = {
      {"1234", true},  {"12-34", true},  {"12-3-4", false}, {"12A", true},
      {"12B", true},   {"12C", true},    {"12D", false},    {"1-2A", false},
      {"21st", true},  {"2nd", true},    {"3rd", false},    {"4th", true},
      {"1-st", false}, {"l0O", true},    {"IQ\\o", true},   {"12a", false},
      {"A", false},    {"1A", true},     {"OB", true},      {"12AB", false},
      {"st", false},   {"th", false},    {"-", true},       {"--", false},
      {"-A", false},   {"12 34", false}, {"1,5", false},    {"i0", false},
      {"L0", false},   {"q1", false},    {"", false},       {nullptr, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isNumberWord(c.word), c.number) << (c.word ? c.word : "(null)");
  }
}

// The lower-case form of one byte, from the code-page 1250 table.
unsigned char lowered(unsigned char b) {
  if (b >= 0x41 && b <= 0x5A) return b + 0x20;
  if (b >= 0xC0 && b <= 0xDE) return b + 0x20;
  if (b >= 0x80 && b <= 0x8F) return b + 0x10;
  switch (b) {
    case 0xA3: return 0xB3;
    case 0xA5: return 0xB9;
    case 0xAA: return 0xBA;
    case 0xAF: return 0xBF;
    default: return b;
  }
}

TEST(CharClass, LowerCase1250MapsEveryByte) {
  for (int b = 1; b < 256; ++b) {
    char text[2] = {static_cast<char>(b), '\0'};
    ASSERT_EQ(lowerCase1250(text), 1);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), lowered(static_cast<unsigned char>(b)))
        << std::hex << b;
  }
  // Spot values: 0xC9 -> 0xE9, 0xD7 -> 0xF7, 0xDF and 0x9A stay.
  char text[] = "ABC\xC9\xD7\xDF\x9A\x8A\xA3z1";
  EXPECT_EQ(lowerCase1250(text), 1);
  EXPECT_EQ(std::string(text), "abc\xE9\xF7\xDF\x9A\x9A\xB3z1");

  // A text of 255 bytes is lowered to its end and not past its terminator.
  std::string line(255, 'Q');
  line += std::string("\0XY", 3);
  ASSERT_EQ(lowerCase1250(line.data()), 1);
  EXPECT_EQ(line, std::string(255, 'q') + std::string("\0XY", 3));
}

TEST(CharClass, LowerCase1250LeavesAnEmptyTextAlone) {
  char text[4] = {'\0', 'A', 'B', '\0'};
  EXPECT_EQ(lowerCase1250(text), 0);
  EXPECT_EQ(text[1], 'A');
}

}  // namespace
