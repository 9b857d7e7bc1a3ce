// The e-mail or web domain of a card, and how well a line spells it.
#include "reader/rules/host_rules.h"

namespace cfhost {

namespace {

// Letters and digits of folded text.
std::string letters(const std::string& folded) {
  std::string out;
  for (char c : folded) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
  }
  return out;
}

}  // namespace

std::string domainLabel(HostDocument& doc, CodePage& page) {
  for (LayoutNode* line : doc.lines()) {
    const std::string f = foldLatin(doc.utf8Text(line, page));
    // The at sign of an address, not an icon read as one ("@ jane@acme.com").
    size_t start = f.find('@');
    while (start != std::string::npos && (start == 0 || f[start - 1] == ' ')) {
      start = f.find('@', start + 1);
    }
    if (start != std::string::npos) {
      ++start;
    } else if ((start = f.find("www.")) != std::string::npos) {
      start += 4;
    } else if ((start = f.find("://")) != std::string::npos) {
      start += 3;
    } else {
      continue;
    }
    const size_t dot = f.find('.', start);
    if (dot == std::string::npos) continue;
    const std::string label = letters(f.substr(start, dot - start));
    if (label.size() >= 3) return label;
  }
  return "";
}

// How much of a line spells the domain label: the letters of the line's
// words that the label holds in order from its start, counted when they
// cover the label or four letters at least.
size_t domainCover(const std::string& line, const std::string& label) {
  if (label.empty()) return 0;
  const std::string l = letters(line);
  if (l.empty()) return 0;
  size_t n = 0;
  while (n < l.size() && n < label.size() && l[n] == label[n]) ++n;
  if (n == label.size() || n >= 4) return n;
  return l.find(label) != std::string::npos ? label.size() : 0;
}


}  // namespace cfhost
