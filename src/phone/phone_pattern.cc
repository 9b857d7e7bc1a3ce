// Encoding a line as a find or correction pattern.
#include "phone/phone_pattern.h"

#include <array>

#include "text/char_class.h"
#include "text/document.h"

namespace cardfields {
namespace {

// The longest pattern a buffer holds. Callers encode only lines of at most
// 255 characters, so this bound never shortens a real pattern.
constexpr int kMaxPattern = kPatternBufferSize - 1;

// The pattern character of the rows both encodings share: separators, full
// stops, brackets and everything that is not a digit.
constexpr char separatorOrOther(uint16_t code) {
  switch (code) {
    case '-':
    case '/':
    case '.':
      return '-';
    case '(':
    case '[':
    case '{':
      return '(';
    case ')':
    case ']':
    case '}':
      return ')';
    default:
      return 'x';
  }
}

// A character that gives `d` in the find pattern.
constexpr bool readsAsFindDigit(uint16_t code) {
  return isDigitCode(code) || code == 'o' || code == 'O' || code == 'l';
}

constexpr bool isOneLike(uint16_t code) {
  return code == '1' || code == 'l' || code == 'I' || code == 'J' ||
         code == 'f';
}

// What both encodings make of one character code, looked up per character
// in a table of the 256 codes of the code page (every larger code reads as
// `x` in both and has no flag).
enum CharFlag : uint8_t {
  kMayBeLeftOut = 1,  // a blank or a full stop: see leftOutOfPattern
  kFindDigit = 2,     // `d` in the find pattern
  kOneLike = 4,       // `1` or `d` in the correction pattern, by position
  kColon = 8,
};

struct CharClass {
  char find;           // the find pattern character
  uint8_t findSymbol;  // its patternSymbol
  char correction;     // the correction pattern character (not one-like)
  uint8_t flags;
};

constexpr CharClass classify(uint16_t code) {
  CharClass c{};
  const bool findDigit = readsAsFindDigit(code);
  c.find = findDigit ? 'd' : separatorOrOther(code);
  c.findSymbol = static_cast<uint8_t>(patternSymbol(c.find));
  c.correction = isDigitCode(code) || code == 'o' || code == 'O'
                     ? 'd'
                     : separatorOrOther(code);
  c.flags = static_cast<uint8_t>((code == ' ' || code == '.' ? kMayBeLeftOut : 0) |
                                 (findDigit ? kFindDigit : 0) |
                                 (isOneLike(code) ? kOneLike : 0) |
                                 (code == ':' ? kColon : 0));
  return c;
}

constexpr std::array<CharClass, 257> makeClasses() {
  std::array<CharClass, 257> classes{};
  for (int code = 0; code <= 256; ++code) {
    classes[code] = classify(static_cast<uint16_t>(code));
  }
  return classes;
}

// Entry 256 stands for every code above 255.
constexpr std::array<CharClass, 257> kClasses = makeClasses();
static_assert(kClasses[256].find == 'x' && kClasses[256].flags == 0);

// How many bits each byte has set.
constexpr std::array<uint8_t, 256> kBitCounts = [] {
  std::array<uint8_t, 256> counts{};
  for (int b = 1; b < 256; ++b) {
    counts[b] = static_cast<uint8_t>(counts[b >> 1] + (b & 1));
  }
  return counts;
}();

const CharClass& classOf(uint16_t code) {
  return kClasses[code < 256 ? code : 256];
}

}  // namespace

bool leftOutOfPattern(const LayoutNode* ch) {
  if (ch->code == ' ') return true;
  return ch->code == '.' && ch->next != nullptr && ch->next->code == '.';
}

void findPattern(const LayoutNode* line, FindPattern* pattern) {
  char* const text = pattern->text;
  char* out = text;  // the next position, text + p
  int symbols[kPatternSymbols] = {};
  uint64_t rows[kPatternSymbols] = {};
  uint64_t bit = 1;  // bit p; 0 from position 64 on
  bool colonSeen = false;
  // Appends the pattern character of `ch` unless it takes no position.
  auto place = [&](const LayoutNode* ch) {
    const uint16_t code = ch->code;
    const CharClass& c = code < 256 ? kClasses[code] : kClasses[256];
    if ((c.flags & kMayBeLeftOut) != 0 && leftOutOfPattern(ch)) return;
    if (code == ':') [[unlikely]] {
      if (out - text < 5) colonSeen = true;
    }
    ++symbols[c.findSymbol];
    rows[c.findSymbol] |= bit;
    bit <<= 1;
    *out++ = c.find;
  };
  // The first 255 characters always find room; a 256th only when some
  // earlier one took no position.
  unsigned chars = static_cast<unsigned>(
      walkChars(line, kMaxPattern, [&place](const LayoutNode* ch, int) {
        place(ch);
        return true;
      }));
  if (chars == kMaxPattern) {
    // A line that long: its next character, if it has one, is walked to.
    const LayoutNode* ch = line->firstChild;
    for (unsigned k = 0; k < kMaxPattern; ++k) ch = ch->next;
    if (ch != nullptr) {
      ++chars;
      if (out - text < kMaxPattern) place(ch);
    }
  }
  *out = '\0';
  const int p = static_cast<int>(out - text);
  pattern->length = static_cast<int>(p);
  pattern->chars = static_cast<int>(chars);
  pattern->leadDigits = kBitCounts[rows[patternSymbol('d')] & 0xFF];
  pattern->colonSeen = colonSeen;
  for (int s = 0; s < kPatternSymbols; ++s) {
    pattern->symbols[s] = symbols[s];
    pattern->rows[s] = rows[s];
  }
}

void correctionPattern(const LayoutNode* line, CorrectionPattern* pattern,
                       int limit) {
  int p = 0;
  int chars = 0;
  pattern->colonMode = false;
  pattern->colonPos = 0;
  for (const LayoutNode* ch = line->firstChild;
       ch != nullptr && p < kMaxPattern && chars != limit;
       ch = successor(ch), ++chars) {
    const CharClass& c = classOf(ch->code);
    if ((c.flags & kMayBeLeftOut) != 0 && leftOutOfPattern(ch)) continue;
    char out = c.correction;
    if ((c.flags & kOneLike) != 0) {
      out = p <= 5 ? '1' : 'd';
    } else if ((c.flags & kColon) != 0 && p < 5) {
      pattern->colonMode = true;
      pattern->colonPos = p;
    }
    pattern->text[p++] = out;
  }
  pattern->text[p] = '\0';
  pattern->length = p;
  pattern->chars = chars;
}

}  // namespace cardfields
