// The e-mail and web-address extractor of the day's baseline: two RE2
// expressions, an address of the usual characters around an at sign, and a
// web address that starts with a scheme or "www.".
#ifndef CARDFIELDS_BENCH_BASELINE_EXTRACTOR_H_
#define CARDFIELDS_BENCH_BASELINE_EXTRACTOR_H_

#include <re2/re2.h>

#include <string>

namespace cfbench {

inline const RE2& emailPattern() {
  static const RE2 re("([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,})");
  return re;
}

inline const RE2& webPattern() {
  static const RE2 re("((?i:https?://|www\\.)[A-Za-z0-9.-]+\\.[A-Za-z]{2,}(?:/[^\\s]*)?)");
  return re;
}

// The number of matches of `re` in `text`, one after another.
inline int extractAll(const RE2& re, const std::string& text) {
  re2::StringPiece input(text);
  re2::StringPiece match;
  int n = 0;
  while (RE2::FindAndConsume(&input, re, &match)) ++n;
  return n;
}

}  // namespace cfbench

#endif  // CARDFIELDS_BENCH_BASELINE_EXTRACTOR_H_
