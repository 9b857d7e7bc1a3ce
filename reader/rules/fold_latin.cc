// Folding Latin letters to lower-case ASCII, and the letters of the fold.
#include "reader/rules/host_rules.h"

namespace cfhost {

namespace {

// U+00C0 to U+00FF and U+0100 to U+017F, lower-cased base letters; '*'
// for the signs that are no letters.
constexpr char kLatin1[] = "aaaaaaaceeeeiiiidnooooo*ouuuuytsaaaaaaaceeeeiiiidnooooo*ouuuuyty";
constexpr char kExtendedA[] =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkklllllllllln"
    "nnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

}  // namespace

// The folded text is never longer than the text: a letter of two bytes
// folds to one, or to "ss", and every other character keeps its bytes.
std::string foldLatin(std::string_view utf8) {
  std::string out(utf8.size(), '\0');
  char* o = out.data();
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      *o++ = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : static_cast<char>(c);
      ++i;
      continue;
    }
    size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (i + n > utf8.size()) n = utf8.size() - i;
    unsigned cp = 0;
    if (n == 2) cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
    if (cp == 0xDF) {
      *o++ = 's';
      *o++ = 's';
    } else if (cp >= 0xC0 && cp <= 0xFF && kLatin1[cp - 0xC0] != '*') {
      *o++ = kLatin1[cp - 0xC0];
    } else if (cp >= 0x100 && cp <= 0x17F) {
      *o++ = kExtendedA[cp - 0x100];
    } else {
      for (size_t k = 0; k < n; ++k) *o++ = utf8[i + k];
    }
    i += n;
  }
  out.resize(static_cast<size_t>(o - out.data()));
  return out;
}

std::string foldedLetters(std::string_view utf8) {
  std::string out;
  for (char c : foldLatin(utf8)) {
    if (c >= 'a' && c <= 'z') out += c;
  }
  return out;
}

}  // namespace cfhost
