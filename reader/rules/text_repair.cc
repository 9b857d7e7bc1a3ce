// Recognizer-text repairs on the card, before the host's records are built.
#include "reader/rules/text_repair.h"

#include <algorithm>

#include "reader/card/card_reader.h"

namespace cfhost {

namespace {

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isAlnum(char c) {
  return isLower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void eraseChar(CardLine& line, size_t i) {
  line.bytes.erase(i, 1);
  line.chars.erase(line.chars.begin() + static_cast<long>(i));
}

// Drops the blanks after full stops inside the address starting at `from`.
void joinAddress(CardLine& line, size_t from) {
  size_t i = from;
  while (i < line.bytes.size()) {
    if (line.bytes[i] != ' ') {
      ++i;
      continue;
    }
    const bool afterDot = i >= 2 && line.bytes[i - 1] == '.' && isAlnum(line.bytes[i - 2]);
    if (!afterDot || i + 1 >= line.bytes.size() || !isLower(line.bytes[i + 1])) return;
    eraseChar(line, i);
  }
}

// The Polish company form "Sp. z o.o." read with zeros ("Sp. z0.0.",
// "Sp. z 0.0.", "Sp. zo.o."): the letters again.
void repairPolishForm(CardLine& line) {
  std::string& b = line.bytes;
  for (const char* read : {"z0.0.", "z 0.0.", "zo.o.", "z o.0.", "z 0.o."}) {
    const size_t at = b.find(read);
    if (at == std::string::npos || at < 4) continue;
    const std::string before = b.substr(at >= 5 ? at - 5 : 0, at - (at >= 5 ? at - 5 : 0));
    if (before.find("Sp.") == std::string::npos && before.find("sp.") == std::string::npos) {
      continue;
    }
    const size_t length = std::string(read).size();
    const std::string right = "z o.o.";
    // Keep one character record per byte: the record of the first character
    // read stands for an inserted blank.
    std::vector<CardChar> chars(line.chars.begin() + static_cast<long>(at),
                                line.chars.begin() + static_cast<long>(at + length));
    while (chars.size() < right.size()) chars.insert(chars.begin() + 1, CardChar{std::nullopt, true});
    line.chars.erase(line.chars.begin() + static_cast<long>(at),
                     line.chars.begin() + static_cast<long>(at + length));
    line.chars.insert(line.chars.begin() + static_cast<long>(at), chars.begin(), chars.end());
    b.replace(at, length, right);
    return;
  }
}

void repairAddresses(CardLine& line) {
  std::string& b = line.bytes;
  // The copyright sign (0xA9 in all three code pages) between a local part
  // and a domain.
  if (b.find('@') == std::string::npos) {
    const size_t c = b.find('\xA9');
    if (c != std::string::npos && c > 0 && isAlnum(b[c - 1]) && c + 1 < b.size() &&
        isAlnum(b[c + 1]) && b.find('.', c) != std::string::npos) {
      b[c] = '@';
    }
  }
  for (const char* marker : {"@", "www.", "WWW.", "http"}) {
    size_t at = b.find(marker);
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

// Where a line crosses a column gap: the index of the first character after
// the gap, or 0.
size_t columnGap(const CardLine& line) {
  const int height = line.box.bottom - line.box.top + 1;
  int lastRight = -1;
  for (size_t i = 0; i < line.chars.size(); ++i) {
    const std::optional<Box>& box = line.chars[i].box;
    if (!box || line.bytes[i] == ' ') continue;
    if (lastRight >= 0 && box->left - lastRight > 3 * height) return i;
    lastRight = box->right;
  }
  return 0;
}

// Splits `line` at `cut` into two lines; blanks around the cut go.
std::pair<CardLine, CardLine> splitAt(const CardLine& line, size_t cut, CodePage& page) {
  CardLine left = line, right = line;
  size_t end = cut;
  while (end > 0 && line.bytes[end - 1] == ' ') --end;
  left.bytes = line.bytes.substr(0, end);
  left.chars.assign(line.chars.begin(), line.chars.begin() + static_cast<long>(end));
  right.bytes = line.bytes.substr(cut);
  right.chars.assign(line.chars.begin() + static_cast<long>(cut), line.chars.end());
  left.box = enclosing(left.chars, 0, left.chars.size());
  right.box = enclosing(right.chars, 0, right.chars.size());
  left.text = page.toUtf8(left.bytes);
  right.text = page.toUtf8(right.bytes);
  return {left, right};
}

}  // namespace

void repairRecognizerText(Card& card, CodePage& page) {
  int nodes = card.nodeCount();
  for (CardBlock& block : card.blocks) {
    std::vector<CardLine> lines;
    for (CardLine& line : block.lines) {
      if (line.field) {  // the card's own labels stand
        lines.push_back(line);
        continue;
      }
      const std::string before = line.bytes;
      repairAddresses(line);  // takes characters away, never adds one
      nodes += static_cast<int>(line.bytes.size()) - static_cast<int>(before.size());
      if (nodes < kArenaNodes) {  // may add one character
        const size_t length = line.bytes.size();
        repairPolishForm(line);
        nodes += static_cast<int>(line.bytes.size() - length);
      }
      if (line.bytes != before) line.text = page.toUtf8(line.bytes);
      std::vector<CardLine> parts{line};
      // Each split takes one more line node; the arena has the last word.
      while (size_t cut = nodes < kArenaNodes ? columnGap(parts.back()) : 0) {
        ++nodes;
        auto [left, right] = splitAt(parts.back(), cut, page);
        parts.back() = std::move(left);
        parts.push_back(std::move(right));
      }
      for (CardLine& p : parts) lines.push_back(std::move(p));
    }
    block.lines = std::move(lines);
  }
}

}  // namespace cfhost
