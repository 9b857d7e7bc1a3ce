// Recognizer-text repairs on the card, before the host's records are built.
#include "reader/rules/text_repair.h"

#include <algorithm>
#include <utility>

#include "reader/card/card_reader.h"

namespace cfhost {

namespace {

// The repairs read and change ASCII only: a byte of a longer UTF-8
// sequence is never a letter, digit, blank or mark of theirs, so they look
// at the text byte by byte, and every change keeps the character records in
// step (index of a character = number of characters before its first byte).

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isAlnum(char c) {
  return isLower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The index of the character that starts at byte `at` of the line's text.
size_t charAt(const CardLine& line, size_t at) {
  return utf8Length(std::string_view(line.text).substr(0, at));
}

// Replaces the `length` bytes at `at` by ASCII `by`, one character record
// per byte of `by`: the removed ones' records, the first one standing for
// an inserted character.
void replaceText(CardLine& line, size_t at, size_t length, std::string_view by) {
  const size_t first = charAt(line, at);
  const size_t count = utf8Length(std::string_view(line.text).substr(at, length));
  const auto from = line.chars.begin() + static_cast<long>(first);
  std::vector<CardChar> chars(from, from + static_cast<long>(count));
  while (chars.size() < by.size()) chars.insert(chars.begin() + 1, CardChar{std::nullopt, true});
  chars.resize(by.size());
  line.chars.erase(from, from + static_cast<long>(count));
  line.chars.insert(line.chars.begin() + static_cast<long>(first), chars.begin(), chars.end());
  line.text.replace(at, length, by);
}

// Drops the blanks after full stops inside the address starting at `from`.
void joinAddress(CardLine& line, size_t from) {
  const std::string& t = line.text;
  size_t i = from;
  while (i < t.size()) {
    if (t[i] != ' ') {
      ++i;
      continue;
    }
    const bool afterDot = i >= 2 && t[i - 1] == '.' && isAlnum(t[i - 2]);
    if (!afterDot || i + 1 >= t.size() || !isLower(t[i + 1])) return;
    replaceText(line, i, 1, "");
  }
}

// The Polish company form "Sp. z o.o." read with zeros ("Sp. z0.0.",
// "Sp. z 0.0.", "Sp. zo.o."): the letters again.
void repairPolishForm(CardLine& line) {
  const std::string& t = line.text;
  for (const std::string_view read : {"z0.0.", "z 0.0.", "zo.o.", "z o.0.", "z 0.o."}) {
    const size_t at = t.find(read);
    if (at == std::string::npos) continue;
    // The five characters before the form name the company form.
    const size_t index = charAt(line, at);
    if (index < 4) continue;
    size_t start = at;
    for (size_t n = 0; n < 5 && start > 0; ++n) {
      do --start;
      while (start > 0 && (static_cast<unsigned char>(t[start]) & 0xC0) == 0x80);
    }
    const std::string before = t.substr(start, at - start);
    if (before.find("Sp.") == std::string::npos && before.find("sp.") == std::string::npos) {
      continue;
    }
    replaceText(line, at, read.size(), "z o.o.");
    return;
  }
}

void repairAddresses(CardLine& line) {
  const std::string& t = line.text;
  // The copyright sign (U+00A9) between a local part and a domain.
  constexpr std::string_view kCopyright = "\xC2\xA9";
  if (t.find('@') == std::string::npos) {
    const size_t c = t.find(kCopyright);
    const size_t after = c + kCopyright.size();
    if (c != std::string::npos && c > 0 && isAlnum(t[c - 1]) && after < t.size() &&
        isAlnum(t[after]) && t.find('.', c) != std::string::npos) {
      replaceText(line, c, kCopyright.size(), "@");
    }
  }
  for (const char* marker : {"@", "www.", "WWW.", "http"}) {
    size_t at = t.find(marker);
    if (at != std::string::npos) joinAddress(line, at);
  }
}

Box enclosing(const std::vector<CardChar>& chars, size_t from, size_t to) {
  Box box{32767, 32767, -32768, -32768};
  for (size_t i = from; i < to; ++i) {
    if (!chars[i].box) continue;
    box.left = std::min(box.left, chars[i].box->left);
    box.top = std::min(box.top, chars[i].box->top);
    box.right = std::max(box.right, chars[i].box->right);
    box.bottom = std::max(box.bottom, chars[i].box->bottom);
  }
  return box;
}

// Where a line crosses a column gap: the byte of the line's text where the
// first character after the gap starts, or 0.
size_t columnGap(const CardLine& line) {
  const int height = line.box.bottom - line.box.top + 1;
  int lastRight = -1;
  size_t at = 0;
  for (size_t i = 0; i < line.chars.size() && at < line.text.size(); ++i) {
    const size_t start = at;
    do ++at;
    while (at < line.text.size() && (static_cast<unsigned char>(line.text[at]) & 0xC0) == 0x80);
    const std::optional<Box>& box = line.chars[i].box;
    if (!box || line.text[start] == ' ') continue;
    if (lastRight >= 0 && box->left - lastRight > 3 * height) return start;
    lastRight = box->right;
  }
  return 0;
}

// Splits `line` at byte `cut` of its text into two lines; blanks around the
// cut go.
std::pair<CardLine, CardLine> splitAt(const CardLine& line, size_t cut) {
  CardLine left = line, right = line;
  size_t end = cut;
  while (end > 0 && line.text[end - 1] == ' ') --end;
  const auto chars = line.chars.begin();
  left.text = line.text.substr(0, end);
  left.chars.assign(chars, chars + static_cast<long>(charAt(line, end)));
  right.text = line.text.substr(cut);
  right.chars.assign(chars + static_cast<long>(charAt(line, cut)), line.chars.end());
  right.continued = true;
  left.box = enclosing(left.chars, 0, left.chars.size());
  right.box = enclosing(right.chars, 0, right.chars.size());
  return {left, right};
}

}  // namespace

void repairRecognizerText(Card& card) {
  int nodes = card.nodeCount();
  for (CardBlock& block : card.blocks) {
    // The lines move to `lines`, which then replaces them.
    std::vector<CardLine> lines;
    lines.reserve(block.lines.size());
    for (CardLine& line : block.lines) {
      if (line.field) {  // the card's own labels stand
        lines.push_back(std::move(line));
        continue;
      }
      const size_t before = line.chars.size();
      repairAddresses(line);  // takes characters away, never adds one
      nodes += static_cast<int>(line.chars.size()) - static_cast<int>(before);
      if (nodes < kArenaNodes) {  // may add one character
        const size_t length = line.chars.size();
        repairPolishForm(line);
        nodes += static_cast<int>(line.chars.size() - length);
      }
      std::vector<CardLine> parts;
      parts.push_back(std::move(line));
      // Each split takes one more line node; the arena has the last word.
      while (size_t cut = nodes < kArenaNodes ? columnGap(parts.back()) : 0) {
        ++nodes;
        auto [left, right] = splitAt(parts.back(), cut);
        parts.back() = std::move(left);
        parts.push_back(std::move(right));
      }
      for (CardLine& p : parts) lines.push_back(std::move(p));
    }
    block.lines = std::move(lines);
  }
}

}  // namespace cfhost
