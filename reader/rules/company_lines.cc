// One company line per card.
#include <algorithm>

#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"
#include "reader/rules/web_parts.h"

namespace cfhost {

namespace {

// The printed words of a UTF-8 line, cut at blanks.
std::vector<std::string> printedWords(std::string_view line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = line.size();
    if (end > start) out.emplace_back(line.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A word folded as the legal forms are written: full stops and commas out.
std::string formWord(const std::string& printed) {
  std::string out;
  for (char c : foldLatin(printed)) {
    if (c != '.' && c != ',') out += c;
  }
  return out;
}

}  // namespace

bool endsInLegalForm(std::string_view line) {
  const std::vector<std::string> printed = printedWords(line);
  std::vector<std::string> folded;
  for (const std::string& p : printed) folded.push_back(formWord(p));
  for (std::string_view form : words::kLegalForms) {
    const size_t n = static_cast<size_t>(std::count(form.begin(), form.end(), ' ')) + 1;
    // A word of the company's own before the form.
    if (folded.size() <= n) continue;
    std::string tail;
    for (size_t i = folded.size() - n; i < folded.size(); ++i) {
      tail += (tail.empty() ? "" : " ") + folded[i];
    }
    if (tail != form) continue;
    // Printed as a form: a capital first or a full stop in it ("Ky",
    // "e.U."), never a word of a sentence ("as", "da").
    const std::string& first = printed[printed.size() - n];
    if ((first[0] >= 'A' && first[0] <= 'Z') || first.find('.') != std::string::npos) return true;
  }
  return false;
}

namespace {

// Letters and digits of folded text.
size_t letterCount(const std::string& folded) {
  return static_cast<size_t>(std::count_if(folded.begin(), folded.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  }));
}

// A line that holds an e-mail or web address, whole or as the recognizer
// broke it: an at sign, "www", a scheme, or a word in small letters with
// a full stop inside, the at sign read as a letter ("j.siobergQmalardalen").
bool internetShaped(const std::string& utf8) {
  const std::string f = foldLatin(utf8);
  if (f.find('@') != std::string::npos || f.find("www") != std::string::npos ||
      f.find("http") != std::string::npos) {
    return true;
  }
  for (const std::string& w : printedWords(utf8)) {
    const size_t dot = w.find('.');
    if (w.size() >= 8 && dot != std::string::npos && dot > 0 && dot + 2 < w.size() &&
        w[0] >= 'a' && w[0] <= 'z') {
      return true;
    }
  }
  return false;
}

}  // namespace

void settleCompany(HostDocument& doc, CodePage& page, const PipelineRun& run,
                   const std::vector<bool>& given) {
  std::vector<LayoutNode*> lines = doc.lines();
  const std::string label = domainLabel(doc, page);
  // A profile's line, or a web value alone ("amager.com"), spells the
  // domain and may stand in large type or hold a company word, but is no
  // company ("IG © acme").
  auto profileLine = [&](const std::string& text) {
    const WebValues values = splitWeb(text, WebContext{});
    return !values.profiles.empty() ||
           (!values.empty() && text.find(' ') == std::string::npos);
  };
  // Each line's evidence for being the company: a company-form mark of the
  // finders, a legal form at its end (even on a line taken for a name or a
  // title: "Lappi Kone Ky"), its words spelling the e-mail or web domain,
  // the finders' label; against it, an internet address in it.
  LayoutNode* chosen = nullptr;
  int bestScore = 0;
  size_t bestCover = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const uint16_t code = doc.code(lines[i]);
    if (i < given.size() && given[i]) continue;
    const bool labelled = code == FIELD_COMPANY;
    const bool open = code == FIELD_UNASSIGNED || code == FIELD_NAME || code == FIELD_TITLE;
    if (!labelled && !open) continue;
    const std::string text = page.toUtf8(HostDocument::text(lines[i]));
    if (profileLine(text)) continue;
    const bool internet = internetShaped(text);
    const bool marked = labelled && run.keywordsOf(lines[i]->id) != nullptr;
    const bool form = endsInLegalForm(text);
    const std::string f = foldLatin(text);
    // A title line spells the domain with most of its letters ("Kempen
    // Logistics CommV" beside kempenlogistics.be), not with one word of
    // several ("Marketing Manager" beside marketingpro.de); a name line
    // that spells it is left to the name rules.
    size_t cover = internet || code == FIELD_NAME ? 0 : domainCover(f, label);
    if (code == FIELD_TITLE && cover * 10 < letterCount(f) * 6) cover = 0;
    if (!labelled && !form && cover == 0) continue;
    const int score = (marked ? 4 : 0) + (form ? 4 : 0) + (cover > 0 ? 3 : 0) +
                      (labelled ? 1 : 0) - (internet ? 3 : 0);
    if (score > bestScore || (score == bestScore && chosen != nullptr && cover > bestCover)) {
      bestScore = score;
      bestCover = cover;
      chosen = lines[i];
    }
  }
  if (chosen != nullptr) doc.setCode(chosen, FIELD_COMPANY);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != chosen && doc.code(lines[i]) == FIELD_COMPANY &&
        !(i < given.size() && given[i])) {
      doc.setCode(lines[i], FIELD_UNASSIGNED);
    }
  }
}

}  // namespace cfhost
