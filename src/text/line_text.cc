// Line text: the raw characters of a line, the cleaning that turns
// punctuation into word breaks, and the cut into tokens.
#include "text/line_text.h"

#include <string.h>

#include <array>

#include "text/ascii.h"
#include "text/char_class.h"
#include "text/document.h"

namespace cardfields {

namespace {

// Fills N bytes at p with `value` in pieces of at most 64 bytes, which the
// compiler writes as a few wide stores (a single large fill would become a
// string instruction, slower for these small records).
template <size_t N>
inline void fillBytes(void* p, int value) {
  if constexpr (N > 64) {
    memset(p, value, 64);
    fillBytes<N - 64>(static_cast<char*>(p) + 64, value);
  } else {
    memset(p, value, N);
  }
}

}  // namespace

void initTokens(LineTokens& tokens) {
  tokens.length = 0;
  tokens.tokenCount = 0;
  fillBytes<sizeof tokens.reserved0>(tokens.reserved0, 0);
  fillBytes<sizeof tokens.marks>(tokens.marks, 0);
  fillBytes<sizeof tokens.token>(tokens.token, 0);  // null pointers
  fillBytes<sizeof tokens.tokenLength>(tokens.tokenLength, 0);
  fillBytes<sizeof tokens.tokenStart>(tokens.tokenStart, 255);
  fillBytes<sizeof tokens.reserved2>(tokens.reserved2, 0);
  tokens.reserved3 = 1;
}

namespace {

// What the cleaning does with a byte.
enum class Action : uint8_t {
  kKeep,        // kept; the run grows
  kBlank,       // the blank itself: kept, the run ends
  kBracket,     // a blank inside the line, dropped at either end
  kGone,        // line feed, carriage return, ':' and '~': dropped
  kComma,       // a blank; the run ends
  kApostrophe,  // kept after a capital O, else a blank
  kSeparator,   // '-', '/', '_': a blank after a letter or digit inside
  kDot,         // the full-stop rules
};

// A byte's action and what the rules ask of it as the character before or
// after another: letter or digit (the word-class tests on the byte widened
// with its sign), ASCII letter, ASCII digit.
struct ByteClass {
  Action action = Action::kKeep;
  bool letterOrDigit = false;
  bool asciiLetter = false;
  bool asciiDigit = false;
};

constexpr std::array<ByteClass, 256> makeByteClasses() {
  std::array<ByteClass, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    ByteClass& k = classes[b];
    const int widened = static_cast<signed char>(static_cast<uint8_t>(b));
    k.letterOrDigit = isLetterCode(widened) || isDigitCode(widened);
    k.asciiLetter = isAsciiLetter(b);
    k.asciiDigit = b >= '0' && b <= '9';
    switch (b) {
      case '"': case '&': case '(': case ')': case '[': case ']':
      case '{': case '}': case 0xB0:
        k.action = Action::kBracket;
        break;
      case '\n': case '\r': case ':': case '~':
        k.action = Action::kGone;
        break;
      case ',': k.action = Action::kComma; break;
      case '\'': k.action = Action::kApostrophe; break;
      case '-': case '/': case '_': k.action = Action::kSeparator; break;
      case '.': k.action = Action::kDot; break;
      case ' ': k.action = Action::kBlank; break;
      default: k.action = Action::kKeep; break;
    }
  }
  return classes;
}

constexpr std::array<ByteClass, 256> kByteClasses = makeByteClasses();

inline const ByteClass& classOf(char c) { return kByteClasses[static_cast<uint8_t>(c)]; }

// The values the cleaning rules carry from character to character, and the
// output side. The output index never passes the input index, so the bytes
// still to be read (and the next one, which the full-stop rule looks at) are
// intact.
struct Cleaning {
  char* text;
  uint8_t* positions;
  int length;
  int out = 0;
  bool dropped = false;
  bool pendingDot = false;
  int run = 0;

  void put(char c, int k) {
    text[out] = c;
    positions[out] = positions[k];
    ++out;
  }

  // The rule for the character `c` at index k, after `previous`.
  void apply(char c, char previous, int k) {
    const bool inside = k > 0 && k < length - 1;
    switch (classOf(c).action) {
      case Action::kKeep:
        put(c, k);
        ++run;
        pendingDot = false;
        break;
      case Action::kBlank:
        put(c, k);
        run = 0;
        pendingDot = false;
        break;
      case Action::kBracket:
        if (inside) {
          put(' ', k);
          run = 0;
        } else {
          dropped = true;
        }
        pendingDot = false;
        break;
      case Action::kGone:
        dropped = true;
        pendingDot = false;
        break;
      case Action::kComma:
        put(' ', k);
        run = 0;
        pendingDot = false;
        break;
      case Action::kApostrophe:
        put(k > 0 && previous == 'O' ? c : ' ', k);
        run = 0;
        pendingDot = false;
        break;
      case Action::kSeparator:
        pendingDot = false;
        if (inside && classOf(previous).letterOrDigit) {
          put(' ', k);
        } else {
          dropped = true;
        }
        break;
      case Action::kDot:
        if (pendingDot || run > 3) {
          put(' ', k);
          run = 0;
          pendingDot = false;
        } else if (inside && (classOf(previous).asciiLetter ||
                              (classOf(previous).asciiDigit && k + 1 < length - 1 &&
                               classOf(text[k + 1]).asciiLetter))) {
          put(' ', k);
          run = 0;
          pendingDot = false;
        } else {
          dropped = true;
          ++run;
          pendingDot = true;
        }
        break;
    }
  }
};

// cleanText, returning the length of the cleaned text: the output index,
// or `length` when nothing was dropped. Inline in the line reader, which
// calls it for every line it reads.
[[gnu::always_inline]] inline int cleanLine(char* text, int length,
                                            uint8_t* positions) {
  Cleaning s{text, positions, length};
  int k = 0;
  char previous = '\0';
  // Until the first character is dropped, the output index is the input
  // index, so a kept character or blank already stands where it belongs and
  // only moves the run (and no full stop is pending). Such characters are
  // passed over unwritten; a character before the one a rule applies to is
  // then intact in `text`, unless the rule before blanked it.
  while (!s.dropped) {
    const int from = k;
    for (; k < length; ++k) {
      const Action a = classOf(text[k]).action;
      if (a == Action::kKeep) {
        ++s.run;
      } else if (a == Action::kBlank) {
        s.run = 0;
      } else {
        break;
      }
    }
    if (k == length) return length;
    if (k > from) previous = text[k - 1];
    const char c = text[k];
    s.out = k;
    s.apply(c, previous, k);
    previous = c;
    ++k;
  }
  // After a drop every character is written at the output index.
  for (; k < length; ++k) {
    const char c = text[k];
    if (classOf(c).action == Action::kKeep) {
      s.put(c, k);
      ++s.run;
      s.pendingDot = false;
    } else {
      s.apply(c, previous, k);
    }
    previous = c;
  }
  text[s.out] = '\0';
  return s.out;
}

// What the tokenizer sees in a byte: a delimiter (blank, comma, tab), the
// end of the text, or a byte of a word.
enum class TokenByte : uint8_t { kWord, kDelimiter, kEnd };

constexpr std::array<TokenByte, 256> makeTokenBytes() {
  std::array<TokenByte, 256> kinds{};
  kinds[' '] = kinds[','] = kinds['\t'] = TokenByte::kDelimiter;
  kinds[0] = TokenByte::kEnd;
  return kinds;
}

constexpr std::array<TokenByte, 256> kTokenBytes = makeTokenBytes();

inline TokenByte tokenByte(char c) { return kTokenBytes[static_cast<uint8_t>(c)]; }

// tokenize on a text whose length is known: `length` is strlen(text).
[[gnu::always_inline]] inline int cutTokens(char* text, int length, LineTokens& tokens,
                                            const uint8_t* positions) {
  if (length == 0) return 0;
  tokens.length = static_cast<uint16_t>(length);
  int count = 0;
  char* p = text;
  while (count < kMaxTokens) {
    while (tokenByte(*p) == TokenByte::kDelimiter) ++p;
    if (*p == '\0') break;
    char* start = p;
    while (tokenByte(*p) == TokenByte::kWord) ++p;
    const bool more = *p != '\0';
    if (more) *p = '\0';
    tokens.token[count] = start;
    tokens.tokenLength[count] = static_cast<uint8_t>(p - start);
    tokens.tokenStart[count] = positions[start - text];
    ++count;
    if (!more) break;
    ++p;
  }
  tokens.tokenCount = static_cast<int16_t>(count);
  return count > 0 ? 1 : 0;
}

// The byte a character node reads as: its code's low byte, or a blank when
// it was not recognised.
inline uint8_t lineByte(const LayoutNode* ch) {
  return ch->recognised != 0 ? static_cast<uint8_t>(ch->code & 0xFF) : ' ';
}

}  // namespace

bool extractLine(const LayoutNode* line, char* text, char* copy,
                 uint8_t* positions, LineTokens& tokens) {
  // One walk writes the raw text, its copy and the positions. The text ends
  // at its first NUL byte: the copy stops there, while the characters after
  // it still go into `text` and `positions`, whatever they are.
  const LayoutNode* nul = nullptr;
  const int length = walkChars(line, kMaxLineChars, [&](const LayoutNode* ch, int k) {
    const uint8_t c = lineByte(ch);
    if (c == 0) {
      nul = ch;
      return false;
    }
    text[k] = static_cast<char>(c);
    copy[k] = static_cast<char>(c);
    positions[k] = static_cast<uint8_t>(k);
    return true;
  });
  size_t n = static_cast<size_t>(length);
  for (const LayoutNode* ch = nul; ch != nullptr && n < kMaxLineChars;
       ch = successor(ch), ++n) {
    text[n] = static_cast<char>(lineByte(ch));
    positions[n] = static_cast<uint8_t>(n);
  }
  text[n] = '\0';
  if (length == 0) return false;
  copy[length] = '\0';
  // The raw text holds no NUL before `length` and one at it, so the cleaned
  // text's length is what the cleaning returns.
  return cutTokens(text, cleanLine(text, length, positions), tokens, positions) != 0;
}

void cleanText(char* text, int length, uint8_t* positions) {
  cleanLine(text, length, positions);
}

int tokenize(char* text, LineTokens& tokens, const uint8_t* positions) {
  if (text == nullptr || text[0] == '\0') return 0;
  return cutTokens(text, static_cast<int>(strlen(text)), tokens, positions);
}

int rawLineText(const LayoutNode* line, char* text) {
  const int n = walkChars(line, kMaxLineChars, [text](const LayoutNode* ch, int k) {
    const uint8_t c = lineByte(ch);
    text[k] = static_cast<char>(c);
    return c != 0;
  });
  text[n] = '\0';
  return n;
}

int plainLineText(const LayoutNode* line, char* text) {
  int n = 0;
  for (const LayoutNode* ch = line->firstChild; ch != nullptr && n < kMaxLineChars;
       ch = successor(ch), ++n) {
    text[n] = ch->code == 10 ? ' ' : static_cast<char>(ch->code & 0xFF);
  }
  text[n] = '\0';
  return 1;
}

}  // namespace cardfields
