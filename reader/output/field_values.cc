// Cutting the values out of a line.
#include "reader/output/field_values.h"

#include "cardfields/cardfields.h"
#include "reader/card/field_names.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/phone_numbers.h"

namespace cfhost {

namespace {

bool isSeparator(char c) {
  return c == ' ' || c == '\t' || c == '|' || c == ',' || c == ';' || c == '/';
}

// Trims blanks, bars and the middle dot (U+00B7) from both ends.
std::string trimSeparators(std::string s) {
  for (;;) {
    if (!s.empty() && isSeparator(s.front())) {
      s.erase(0, 1);
    } else if (s.size() >= 2 && s.compare(0, 2, "\xC2\xB7") == 0) {
      s.erase(0, 2);
    } else {
      break;
    }
  }
  for (;;) {
    if (!s.empty() && isSeparator(s.back())) {
      s.pop_back();
    } else if (s.size() >= 2 && s.compare(s.size() - 2, 2, "\xC2\xB7") == 0) {
      s.erase(s.size() - 2);
    } else {
      break;
    }
  }
  return s;
}

// The words of a line, each as printed and folded, folded once for the
// markers asked of them.
struct FoldedWords {
  std::vector<std::string> words, folded;

  explicit FoldedWords(const std::string& utf8) {
    size_t i = 0;
    while (i < utf8.size()) {
      while (i < utf8.size() && isSeparator(utf8[i])) ++i;
      size_t j = i;
      while (j < utf8.size() && !isSeparator(utf8[j])) ++j;
      if (j > i) {
        words.emplace_back(utf8, i, j - i);
        folded.push_back(foldLatin(words.back()));
      }
      i = j;
    }
  }

  // The words holding `marker` in their folded form.
  std::vector<std::string> with(const char* marker) const {
    std::vector<std::string> out;
    for (size_t k = 0; k < words.size(); ++k) {
      if (folded[k].find(marker) != std::string::npos) out.push_back(words[k]);
    }
    return out;
  }
};

}  // namespace

LineValues cutValues(const std::string& utf8, uint16_t code, std::string_view region) {
  LineValues v;
  const FoldedWords words(utf8);
  const std::vector<std::string> mails = words.with("@");
  std::vector<std::string> webs = words.with("www.");
  if (webs.empty()) webs = words.with("http");
  std::vector<FoundNumber> numbers = findNumbers(utf8, region);
  if (isPhoneField(code)) {
    if (numbers.size() < 2) {
      // One number: the whole line, which the finders may have corrected.
      size_t end = utf8.size();
      for (const std::string& w : mails) end = std::min(end, utf8.find(w));
      for (const std::string& w : webs) end = std::min(end, utf8.find(w));
      v.telephones.push_back(trimSeparators(utf8.substr(0, end)));
    }
  } else if (code == FIELD_EMAIL) {
    v.emails.push_back(mails.empty() ? utf8 : mails[0]);
    if (!webs.empty()) v.urls.push_back(webs[0]);
  } else if (code == FIELD_URL) {
    v.urls.push_back(webs.empty() ? utf8 : webs[0]);
    if (!mails.empty()) v.emails.push_back(mails[0]);
  }
  if (isPhoneField(code)) {
    for (const std::string& w : mails) v.emails.push_back(w);
    for (const std::string& w : webs) v.urls.push_back(w);
  }
  if (isPhoneField(code) ? numbers.size() >= 2 : !numbers.empty()) {
    // Each number with the label words between it and the previous one.
    size_t from = 0;
    for (const FoundNumber& n : numbers) {
      std::string label = utf8.substr(from, n.start - from);
      for (const std::string& w : mails) {
        const size_t at = label.find(w);
        if (at != std::string::npos) label.erase(at, w.size());
      }
      for (const std::string& w : webs) {
        const size_t at = label.find(w);
        if (at != std::string::npos) label.erase(at, w.size());
      }
      label = trimSeparators(label);
      v.telephones.push_back(label.empty() ? n.raw : label + " " + n.raw);
      from = n.start + n.length;
    }
  }
  return v;
}

}  // namespace cfhost
