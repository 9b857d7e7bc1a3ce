// The confusion table and the readings it gives.
#include "reader/rules/word_readings.h"

#include <algorithm>

namespace cfhost {

namespace {

// What the recognizer read, and what may have been printed (UTF-8).
struct Confusion {
  const char* read;
  const char* meant;
};
constexpr Confusion kConfusions[] = {
    {"l", "I"}, {"l", "1"}, {"I", "l"}, {"I", "1"}, {"1", "l"}, {"1", "I"},
    {"0", "O"}, {"0", "o"}, {"O", "0"}, {"rn", "m"}, {"m", "rn"},
    {"t", "ł"}, {"T", "Ł"}, {"z", "ż"}, {"Z", "Ż"}, {"s", "ş"}, {"S", "Ş"},
    {"i", "ı"},
};

// Every spelling of `word` with one confusion undone at a place from
// `from` on, and further ones after it up to `left` in all.
void undo(const std::string& word, size_t from, int left,
          const std::vector<std::pair<std::string, std::string>>& pairs,
          std::vector<std::string>& out) {
  if (left == 0) return;
  for (size_t at = from; at < word.size(); ++at) {
    for (const auto& [read, meant] : pairs) {
      if (word[at] != read[0] || word.compare(at, read.size(), read) != 0) continue;
      std::string spelling = word.substr(0, at) + meant + word.substr(at + read.size());
      if (std::find(out.begin(), out.end(), spelling) == out.end()) out.push_back(spelling);
      undo(spelling, at + meant.size(), left - 1, pairs, out);
    }
  }
}

// What the recognizer does to a name's letters besides.
constexpr Confusion kNameConfusions[] = {
    {"!", "l"}, {"!", "i"}, {"!", "I"}, {"ii", "ü"}, {"i", "ü"}, {"l", "I"},
};

// One character the recognizer read for another, in short words.
constexpr Confusion kShortConfusions[] = {
    {"0", "O"}, {"0", "o"}, {"1", "l"}, {"1", "I"}, {"i", "l"}, {"i", "t"}, {"l", "I"},
    {"!", "l"}, {"5", "S"}, {"$", "S"}, {"e", "c"}, {"r", "t"}, {"I", "/"},
};

}  // namespace

std::vector<std::string> nameReadings(const std::string& word) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const Confusion& c : kConfusions) pairs.emplace_back(c.read, c.meant);
  for (const Confusion& c : kNameConfusions) pairs.emplace_back(c.read, c.meant);
  // One confusion undone first, then two.
  std::vector<std::string> out, both;
  undo(word, 0, 1, pairs, out);
  undo(word, 0, kMaxConfusions, pairs, both);
  for (std::string& b : both) {
    if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(std::move(b));
  }
  out.erase(std::remove(out.begin(), out.end(), word), out.end());
  return out;
}

std::vector<std::string> shortReadings(const std::string& word) {
  std::vector<std::string> out;
  for (size_t at = 0; at < word.size(); ++at) {
    for (const Confusion& c : kShortConfusions) {
      if (word[at] != c.read[0]) continue;
      std::string spelling = word.substr(0, at) + c.meant + word.substr(at + 1);
      if (std::find(out.begin(), out.end(), spelling) == out.end()) out.push_back(spelling);
    }
  }
  return out;
}

WordReadings::WordReadings(CodePage& page) {
  for (const Confusion& c : kConfusions) {
    std::vector<std::string> lost;
    std::string read = page.fromUtf8(c.read, &lost), meant = page.fromUtf8(c.meant, &lost);
    if (lost.empty()) pairs_.emplace_back(std::move(read), std::move(meant));
  }
}

std::vector<std::string> WordReadings::of(const std::string& word) const {
  std::vector<std::string> out = {word};
  if (word.size() < kMinReadingLength) return out;
  undo(word, 0, kMaxConfusions, pairs_, out);
  return out;
}

bool WordReadings::any(const std::string& word,
                       const std::function<bool(const std::string&)>& known) const {
  if (known(word)) return true;
  const std::vector<std::string> readings = of(word);
  return std::any_of(readings.begin() + 1, readings.end(), known);
}

}  // namespace cfhost
