// E-mail and web lines by the shape of their words.
#include "reader/rules/host_rules.h"
#include "reader/rules/host_words.h"

namespace cfhost {

namespace {

// Gives a field to lines the card left open by testing each word of the folded line against three
// shapes: mail address, marked web address and bare domain. Folding comes first because the tests
// accept only lower-case ASCII letters. Nothing is cut out or rewritten; one matching word labels
// the whole line.
bool isAddressChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_' || c == '+';
}

// local@label.label, in folded text.
bool isMailWord(const std::string& w) {
  const size_t at = w.find('@');
  if (at == std::string::npos || at == 0 || w.find('@', at + 1) != std::string::npos) {
    return false;
  }
  for (char c : w) {
    if (c != '@' && !isAddressChar(c)) return false;
  }
  const size_t dot = w.find('.', at);
  return dot != std::string::npos && dot > at + 1 && dot + 2 < w.size() && w.back() != '.';
}

// "www." or a web scheme, then a domain with a dot.
bool isWebWord(const std::string& w) {
  size_t host = std::string::npos;
  if (w.rfind("www.", 0) == 0) host = 4;
  if (w.rfind("http://", 0) == 0) host = 7;
  if (w.rfind("https://", 0) == 0) host = 8;
  if (host == std::string::npos) return false;
  const size_t dot = w.find('.', host);
  return dot != std::string::npos && dot > host && dot + 2 <= w.size() && w.back() != '.';
}

// label.label...ending, letters, digits and hyphens, on a line without an
// at sign.
bool isBareDomain(const std::string& w) {
  const size_t dot = w.rfind('.');
  // The test for no dot comes first: it also stops empty words, on which front() would be
  // undefined.
  if (dot == std::string::npos || dot < 2 || w.front() == '.') return false;
  for (char c : w) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
  }
  const std::string ending = w.substr(dot + 1);
  return words::holds(words::kWebEndings, ending) && w.find("..") == std::string::npos;
}

}  // namespace

void labelInternetLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given) {
  std::vector<LayoutNode*> lines = doc.lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if ((i < given.size() && given[i]) || doc.code(lines[i]) != FIELD_UNASSIGNED) continue;
    const std::string f = foldLatin(doc.utf8Text(lines[i], page));
    bool mail = false, web = false;
    size_t start = 0;
    while (start < f.size()) {
      size_t end = f.find_first_of(" \t|,;", start);
      if (end == std::string::npos) end = f.size();
      const std::string w = f.substr(start, end - start);
      mail = mail || isMailWord(w);
      // An at sign anywhere on the line rules out bare domains, so "jane @ acme.de" gets no field
      // here.
      web = web || isWebWord(w) || (f.find('@') == std::string::npos && isBareDomain(w));
      start = end + 1;
    }
    if (mail) {
      doc.setCode(lines[i], FIELD_EMAIL);
    } else if (web) {
      doc.setCode(lines[i], FIELD_URL);
    }
  }
}

}  // namespace cfhost
