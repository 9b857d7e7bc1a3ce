// The words of a name against the e-mail's local part.
#include "reader/rules/name_agreement.h"

#include <algorithm>
#include <vector>

#include "reader/card/plain_text.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/line_words.h"
#include "reader/rules/word_readings.h"

namespace cfhost {

namespace {

// The runs of letters of the folded local part ("a.kozlowska": "a",
// "kozlowska").
std::vector<std::string> runsOf(std::string_view local) {
  const std::string folded = foldLatin(local);
  return copiedWords(splitWords(folded, byteSeparators([](char c) { return c < 'a' || c > 'z'; })));
}

}  // namespace

std::string nameAgreeingWith(std::string_view printed, std::string_view localPart) {
  const std::string whole = foldedLetters(localPart);
  const std::vector<std::string> runs = runsOf(localPart);
  if (whole.size() < 3) return std::string(printed);
  std::vector<std::string> words = copiedWords(spacedWords(printed));
  for (size_t i = 0; i < words.size(); ++i) {
    // The word without the commas and colons after it ("Schmid,").
    std::string& printedWord = words[i];
    size_t cut = printedWord.size();
    while (cut > 0 && (printedWord[cut - 1] == ',' || printedWord[cut - 1] == ';' ||
                       printedWord[cut - 1] == ':')) {
      --cut;
    }
    std::string w = printedWord.substr(0, cut);
    const std::string tail = printedWord.substr(cut);
    // Prefixes and degrees ("lic.", "P.Eng.") are no part of an address;
    // a word of letters the local part holds is confirmed, but for the
    // last one, which the line's end may have cut.
    const std::string f = foldedLetters(w);
    const bool letters = std::all_of(w.begin(), w.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'' ||
             static_cast<unsigned char>(c) >= 0x80;
    });
    const bool last = i + 1 == words.size();
    if (f.size() < 3 || w.find('.') != std::string::npos) continue;
    const bool held = letters && whole.find(f) != std::string::npos;
    if (held && (!last || std::find(runs.begin(), runs.end(), f) != runs.end() ||
                 whole.compare(whole.size() - f.size(), f.size(), f) == 0)) {
      continue;
    }
    // A reading that changes the letters, not only their accents, which
    // no address shows.
    const std::vector<std::string> readings = nameReadings(w);
    const auto read = std::find_if(readings.begin(), readings.end(), [&](const std::string& r) {
      const std::string fr = foldedLetters(r);
      return fr != f && fr.size() + 1 >= f.size() &&
             std::none_of(r.begin(), r.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
             whole.find(fr) != std::string::npos;
    });
    if (read != readings.end() && !held) {
      // In the word's case: "SIT!" is "SITI".
      std::string r = *read;
      if (!hasSmallAsciiLetter(w)) {
        for (char& c : r) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      }
      printedWord = r + tail;
      continue;
    }
    // A last word the line's end cut: the local part's run that goes on
    // from it by three letters at most, holding no other word of the name.
    if (!last || !tail.empty() || f.size() < 4 || f.size() != w.size()) continue;
    for (const std::string& run : runs) {
      if (run.size() <= f.size() || run.size() > f.size() + 3 || run.compare(0, f.size(), f) != 0) {
        continue;
      }
      const std::string rest = run.substr(f.size());
      const bool other = std::any_of(words.begin(), words.end() - 1, [&](const std::string& o) {
        const std::string fo = foldedLetters(o);
        return fo.size() >= 2 && rest.find(fo) != std::string::npos;
      });
      if (other) continue;
      std::string added = rest;
      if (!hasSmallAsciiLetter(w)) {
        for (char& c : added) c = static_cast<char>(c - 'a' + 'A');
      }
      printedWord = w + added;
      break;
    }
  }
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

}  // namespace cfhost
