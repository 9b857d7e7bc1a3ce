// The words of a line: the runs of bytes between separators. Each rule
// says what separates its words; the cut itself is one.
#ifndef CARDFIELDS_READER_RULES_LINE_WORDS_H_
#define CARDFIELDS_READER_RULES_LINE_WORDS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cfhost {

// The words of `s` in order, empty ones dropped. `separatorAt(s, i)`
// returns the length in bytes of the separator that starts at byte `i` of
// `s`, or 0 where none does; a separator never starts inside another. The
// views point into `s`, which must outlive them.
template <typename SeparatorAt>
std::vector<std::string_view> splitWords(std::string_view s, SeparatorAt separatorAt) {
  std::vector<std::string_view> out;
  size_t start = 0;  // of the word being read
  for (size_t i = 0; i < s.size();) {
    const size_t n = separatorAt(s, i);
    if (n == 0) {
      ++i;
      continue;
    }
    if (i > start) out.push_back(s.substr(start, i - start));
    i += n;
    start = i;
  }
  if (s.size() > start) out.push_back(s.substr(start));
  return out;
}

// A separator of one byte where `isSeparator` holds for it.
template <typename IsSeparator>
auto byteSeparators(IsSeparator isSeparator) {
  return [isSeparator](std::string_view s, size_t i) -> size_t { return isSeparator(s[i]) ? 1 : 0; };
}

// The words of `s` at blanks and tabs.
inline std::vector<std::string_view> blankWords(std::string_view s) {
  return splitWords(s, byteSeparators([](char c) { return c == ' ' || c == '\t'; }));
}

// The words of `s` at spaces; a tab stays inside a word.
inline std::vector<std::string_view> spacedWords(std::string_view s) {
  return splitWords(s, byteSeparators([](char c) { return c == ' '; }));
}

// The words copied, for callers that edit them or whose text is a temporary.
inline std::vector<std::string> copiedWords(const std::vector<std::string_view>& words) {
  return std::vector<std::string>(words.begin(), words.end());
}

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_LINE_WORDS_H_
