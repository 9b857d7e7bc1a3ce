// One company line per card.
#include <algorithm>
#include <optional>
#include <utility>

#include "reader/card/plain_text.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"
#include "reader/rules/title_parts.h"
#include "reader/rules/web_parts.h"
#include "reader/rules/word_readings.h"

namespace cfhost {

namespace {

// The printed words of a UTF-8 line, cut at blanks, with their offsets.
struct PrintedWord {
  std::string text;
  size_t at;
};

std::vector<PrintedWord> printedWords(std::string_view line) {
  std::vector<PrintedWord> out;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = line.size();
    if (end > start) out.push_back({std::string(line.substr(start, end - start)), start});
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

// A printed word's form and its short readings with theirs, made when a
// legal form is first compared with the word, for all the forms after it.
struct WordForms {
  std::optional<std::string> form;
  std::optional<std::vector<std::pair<std::string, std::string>>> readings;  // reading, form
};

// Makes the word's short readings with their forms, once.
void makeReadings(const std::string& printed, WordForms& forms) {
  if (forms.readings) return;
  forms.readings.emplace();
  for (std::string& r : shortReadings(printed)) {
    std::string form = formWord(r);
    forms.readings->emplace_back(std::move(r), std::move(form));
  }
}

// The printed word, or one of its short readings, that folds to `part`;
// "" when none does.
std::string readAs(const std::string& printed, WordForms& forms, std::string_view part,
                   int& confusions) {
  if (!forms.form) forms.form = formWord(printed);
  if (*forms.form == part) return printed;
  if (confusions == 0) return "";
  makeReadings(printed, forms);
  for (const auto& [r, form] : *forms.readings) {
    if (form == part) {
      --confusions;
      return r;
    }
  }
  return "";
}

}  // namespace

// The form of the most words that ends the line wins ("Pty Ltd" over
// "Ltd").
std::string legalFormReading(std::string_view line) {
  const std::vector<PrintedWord> printed = printedWords(line);
  std::vector<WordForms> forms(printed.size());
  // The legal forms cut at their blanks, once.
  static const std::vector<std::vector<std::string_view>> kFormParts = [] {
    std::vector<std::vector<std::string_view>> all;
    for (std::string_view form : words::kLegalForms) {
      std::vector<std::string_view>& parts = all.emplace_back();
      for (size_t start = 0; start <= form.size();) {
        const size_t blank = std::min(form.find(' ', start), form.size());
        parts.push_back(form.substr(start, blank - start));
        start = blank + 1;
      }
    }
    return all;
  }();
  // Every form ends in a part the line's last word must spell, itself or
  // as one of its short readings; a company word comes before the form.
  static const std::vector<std::string_view> kLastParts = [] {
    std::vector<std::string_view> last;
    for (const std::vector<std::string_view>& parts : kFormParts) last.push_back(parts.back());
    std::sort(last.begin(), last.end());
    last.erase(std::unique(last.begin(), last.end()), last.end());
    return last;
  }();
  if (printed.size() < 2) return "";
  auto isLastPart = [](std::string_view form) {
    return std::binary_search(kLastParts.begin(), kLastParts.end(), form);
  };
  WordForms& last = forms.back();
  last.form = formWord(printed.back().text);
  makeReadings(printed.back().text, last);
  if (!isLastPart(*last.form) &&
      std::none_of(last.readings->begin(), last.readings->end(),
                   [&](const auto& reading) { return isLastPart(reading.second); })) {
    return "";
  }
  std::string best;
  size_t bestWords = 0;
  std::vector<std::string> read;
  for (size_t f = 0; f < words::kLegalForms.size(); ++f) {
    const std::string_view form = words::kLegalForms[f];
    const std::vector<std::string_view>& parts = kFormParts[f];
    const size_t n = parts.size();
    // A word of the company's own before the form.
    if (printed.size() <= n || n <= bestWords) continue;
    const size_t from = printed.size() - n;
    int confusions = 2;
    read.clear();
    for (size_t j = 0; j < n; ++j) {
      read.push_back(readAs(printed[from + j].text, forms[from + j], parts[j], confusions));
      if (read.back().empty()) break;
    }
    if (read.size() < n || read.back().empty()) continue;
    // Printed as a form: a capital first, a full stop in it or three
    // letters ("Ky", "e.U.", "plc"), never a word of a sentence ("as",
    // "da").
    const std::string& first = read.front();
    if (!(first[0] >= 'A' && first[0] <= 'Z') && first.find('.') == std::string::npos &&
        form.size() < 3) {
      continue;
    }
    std::string out(line.substr(0, printed[from].at));
    for (size_t j = 0; j < n; ++j) {
      const PrintedWord& w = printed[from + j];
      const size_t end = j + 1 < n ? printed[from + j + 1].at : line.size();
      out += read[j] + std::string(line.substr(w.at + w.text.size(), end - w.at - w.text.size()));
    }
    best = std::move(out);
    bestWords = n;
  }
  return best;
}

bool endsInLegalForm(std::string_view line) { return !legalFormReading(line).empty(); }

namespace {

// Letters and digits of folded text.
size_t letterCount(const std::string& folded) {
  return static_cast<size_t>(std::count_if(folded.begin(), folded.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  }));
}

// A line that holds an e-mail or web address, whole or as the recognizer
// broke it: an at sign, "www", a scheme, or a word in small letters with
// a full stop inside, the at sign read as a letter ("j.siobergQmalardalen"),
// or one cut after its "www" (".innholzbau.at/contact").
bool internetShaped(const std::string& utf8) {
  const std::string f = foldLatin(utf8);
  if (f.find('@') != std::string::npos || f.find("www") != std::string::npos ||
      f.find("http") != std::string::npos) {
    return true;
  }
  for (const PrintedWord& p : printedWords(utf8)) {
    const std::string& w = p.text;
    const size_t dot = w.find('.');
    if (w.size() >= 8 && dot != std::string::npos && dot + 2 < w.size() &&
        ((w[0] >= 'a' && w[0] <= 'z') || w[0] == '.')) {
      return true;
    }
  }
  return false;
}

// Whether the line's last word is one the finders marked as a company
// form ("Northern Resources ULC"), not a joining word ("Innkjøp og
// logistikk").
bool endsInMark(std::string_view bytes, const LineKeywords* keywords) {
  if (keywords == nullptr) return false;
  auto bare = [](std::string_view w) {
    std::string out;
    for (char c : w) {
      if (c != '.' && c != ',') out += c;
    }
    return out;
  };
  const size_t blank = bytes.find_last_of(' ');
  const std::string last = bare(blank == std::string_view::npos ? bytes : bytes.substr(blank + 1));
  return std::any_of(keywords->words.begin(), keywords->words.end(),
                     [&](const std::string& w) { return !last.empty() && bare(w) == last; });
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
    // A form or a company's word may read as a region or a place ("S.C.",
    // "Laurentian"): an address line without a digit that ends in a form or
    // spells the domain is the company's.
    const bool place = code == FIELD_ADDRESS;
    if (!labelled && !open && !place) continue;
    const std::string text = doc.utf8Text(lines[i], page);
    if (place && hasAsciiDigit(text)) continue;
    const bool internet = internetShaped(text);
    const LineKeywords* keywords = labelled ? run.keywordsOf(lines[i]->id) : nullptr;
    const bool marked = keywords != nullptr;
    const bool form = endsInLegalForm(text);
    const std::string f = foldLatin(text);
    // A title line spells the domain with most of its letters ("Kempen
    // Logistics CommV" beside kempenlogistics.be), not with one word of
    // several ("Marketing Manager" beside marketingpro.de); a name line
    // that spells it is left to the name rules.
    size_t cover = internet || code == FIELD_NAME ? 0 : domainCover(f, label);
    if (code == FIELD_TITLE && cover * 10 < letterCount(f) * 6) cover = 0;
    // A logo's one word that spells the start of a longer domain is a
    // part of the company's name ("POLDER" beside polderhandel.com), never
    // all of it.
    const bool fragment = !form && cover > 0 && cover < label.size() &&
                          text.find(' ') == std::string::npos;
    if (!labelled && !form && cover == 0 &&
        !(code == FIELD_UNASSIGNED && i > 0 &&
          extendsLogo(doc.utf8Text(lines[i - 1], page), text))) {
      continue;
    }
    // Asked of the lines left, the question of the web rule costing most.
    if (profileLine(text)) continue;
    if (place && !form && cover * 10 < letterCount(f) * 6) continue;
    // A department's name holds company words ("Innkjøp og logistikk").
    const bool unit = !form && cover == 0 && !endsInMark(HostDocument::text(lines[i]), keywords) &&
                      departmentLine(text) != DepartmentLine::kNone;
    const bool logo =
        i > 0 && !internet && extendsLogo(doc.utf8Text(lines[i - 1], page), text);
    const int score = (marked ? 4 : 0) + (form ? 4 : 0) + (cover > 0 ? 3 : 0) + (logo ? 2 : 0) +
                      (labelled ? 1 : 0) - (internet ? 3 : 0) - (unit ? 5 : 0) -
                      (fragment ? 5 : 0);
    if (score > bestScore || (score == bestScore && chosen != nullptr && cover > bestCover)) {
      bestScore = score;
      bestCover = cover;
      chosen = lines[i];
    }
  }
  if (chosen == nullptr) chosen = companyFromLayout(doc, page, given);
  if (chosen != nullptr) doc.setCode(chosen, FIELD_COMPANY);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != chosen && doc.code(lines[i]) == FIELD_COMPANY &&
        !(i < given.size() && given[i])) {
      doc.setCode(lines[i], FIELD_UNASSIGNED);
    }
  }
}

}  // namespace cfhost
