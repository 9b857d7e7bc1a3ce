// E-mail addresses rebuilt from their lines where the name confirms them.
#include "reader/rules/field_agreement.h"

#include <algorithm>

#include "reader/card/plain_text.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/line_words.h"
#include "reader/rules/web_parts.h"

namespace cfhost {

namespace {

// What a form of the name stands for: the given name, the family name or
// both ("lsteiner"). A local part spells each at most once.
enum Role { kGiven = 1, kFamily = 2 };

struct NameForm {
  std::string text;  // lower-case ASCII letters
  int roles;
  std::string read;  // readLetters(text), made once
};

void addForm(std::vector<NameForm>& forms, std::string text, int roles) {
  if (text.empty()) return;
  for (const NameForm& f : forms) {
    if (f.text == text) return;
  }
  forms.push_back(NameForm{std::move(text), roles, ""});
}

// The given names as one word and word by word, hyphenated parts apart
// ("Chi Keung", "Chun-Hung" give "chikeung", "chunhung", "chun", "hung").
std::vector<std::string> nameWords(const std::vector<std::string>& words) {
  std::vector<std::string> out;
  std::string joined;
  for (const std::string& w : words) {
    joined += foldedLetters(w);
    out.push_back(foldedLetters(w));
    const std::string folded = foldLatin(w);
    for (size_t start = 0; folded.find('-') != std::string::npos && start < folded.size();) {
      const size_t end = std::min(folded.find('-', start), folded.size());
      out.push_back(foldedLetters(folded.substr(start, end - start)));
      start = end + 1;
    }
  }
  out.push_back(joined);
  return out;
}

std::vector<NameForm> formsOf(const PersonName& name) {
  std::vector<NameForm> forms;
  const std::vector<std::string> given = nameWords(name.given);
  const std::vector<std::string> family = nameWords(name.family);
  for (const std::string& g : given) {
    addForm(forms, g, kGiven);
    for (const std::string& f : family) {
      if (!g.empty()) addForm(forms, g + f, kGiven | kFamily);
      if (!g.empty()) addForm(forms, g.substr(0, 1) + f, kGiven | kFamily);
    }
  }
  for (const std::string& f : family) addForm(forms, f, kFamily);
  for (const std::string& g : given) {
    if (!g.empty()) addForm(forms, g.substr(0, 1), kGiven);
  }
  for (const std::string& f : family) {
    if (!f.empty()) addForm(forms, f.substr(0, 1), kFamily);
  }
  return forms;
}

// A word of an address read as letters: lower case, the marks read for an
// "l" ("|", "\", "!", "1") and "i" as "l", "0" as "o".
std::string readLetters(std::string_view piece) {
  std::string s = foldLatin(piece);
  for (char& c : s) {
    if (c == '\\' || c == '!' || c == '|' || c == '1' || c == 'i') c = 'l';
    if (c == '0') c = 'o';
  }
  return s;
}

// What a recognizer reads for the letters of an address, as (read,
// printed), after readLetters: "fyan" for "ryan", "tuby" for "ruby",
// "nvels" for "niels" (an "i" reads as "l"), "fermandez" for "fernandez",
// "m" for "rn" (not the other way: a name or company that reads "m" where
// the address has "rn" is the misread one).
constexpr std::pair<std::string_view, std::string_view> kMisreads[] = {
    {"f", "r"}, {"t", "r"}, {"v", "l"}, {"v", "u"}, {"u", "v"}, {"m", "n"}, {"n", "m"},
    {"c", "e"}, {"e", "c"}, {"j", "l"}, {"y", "v"}, {"h", "b"}, {"t", "f"}, {"y", "g"},
    {"m", "rn"}, {"w", "vv"}, {"vv", "w"}};

// True when `read` is `printed` with at most `budget` letters misread or
// lost inside it.
bool nearMiss(std::string_view read, std::string_view printed, int budget) {
  size_t i = 0;
  while (i < read.size() && i < printed.size() && read[i] == printed[i]) ++i;
  if (i == read.size() && i == printed.size()) return true;
  // Nothing read is lost or misread past the end of either: a word's
  // ending ("tauerntechnik" of "tauerntechnikag") is no misreading.
  if (budget == 0 || i == printed.size() || i == read.size()) return false;
  for (const auto& [r, p] : kMisreads) {
    if (read.substr(i, r.size()) == r && printed.substr(i, p.size()) == p &&
        nearMiss(read.substr(i + r.size()), printed.substr(i + p.size()), budget - 1)) {
      return true;
    }
  }
  // A letter lost inside the word, not its first ("resund" may be printed
  // so beside "Øresund").
  return i > 0 && nearMiss(read.substr(i), printed.substr(i + 1), budget - 1);
}

// The form of the name a word of an address spells, or nullptr.
const NameForm* formOf(std::string_view piece, const std::vector<NameForm>& forms) {
  const std::string read = readLetters(piece);
  if (read.empty()) return nullptr;
  for (const NameForm& f : forms) {
    if (read == f.read) return &f;
  }
  for (const NameForm& f : forms) {
    const std::string& printed = f.read;
    const int budget = printed.size() >= 12 ? 2 : printed.size() >= 4 ? 1 : 0;
    if (budget > 0 && read.size() + 1 >= printed.size() && nearMiss(read, printed, budget)) {
      return &f;
    }
  }
  return nullptr;
}

// An address word without the icon or bracket before it and the
// punctuation after it; the marks read for a letter stay.
std::string_view trimWord(std::string_view w) {
  auto keep = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '|' || c == '\\' || c == '.' || c == '@';
  };
  while (!w.empty() && !keep(w.front())) w.remove_prefix(1);
  while (!w.empty() && std::string_view(".,;:)]>}\"'!").find(w.back()) != std::string_view::npos) {
    w.remove_suffix(1);
  }
  return w;
}

// A local part being rebuilt: its pieces as the name spells them, the
// marks between them, and the parts of the name used.
struct Local {
  std::vector<std::string> pieces;
  std::vector<char> joints;  // joints[i] before pieces[i + 1]; 0 for none
  bool lead = false;         // the printed part begins with a full stop
  int roles = 0;
  bool changed = false;

  // Takes `piece` before the others, where it spells an unused part of the
  // name.
  bool take(std::string_view piece, const std::vector<NameForm>& forms) {
    const NameForm* f = formOf(piece, forms);
    if (f == nullptr || (roles & f->roles) != 0) return false;
    roles |= f->roles;
    changed = changed || asciiLower(piece) != f->text;
    pieces.insert(pieces.begin(), f->text);
    return true;
  }
  std::string text() const {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0 && joints[i - 1] != 0) out += joints[i - 1];
      out += pieces[i];
    }
    return out;
  }
};

// The pieces of a local part as printed, last first, into `local`: false
// when one spells no form of the name. Commas and semicolons stand for full
// stops.
bool readLocal(std::string_view printed, const std::vector<NameForm>& forms, Local& local) {
  size_t end = printed.size();
  while (end > 0) {
    size_t start = printed.find_last_of(".,;_-", end - 1);
    start = start == std::string_view::npos ? 0 : start + 1;
    if (start == end || !local.take(printed.substr(start, end - start), forms)) return false;
    if (start == 0) return true;
    char joint = printed[start - 1];
    if (joint == ',' || joint == ';') joint = '.', local.changed = true;
    if (start == 1) {
      local.lead = joint == '.';
      return local.lead;
    }
    local.joints.insert(local.joints.begin(), joint);
    end = start - 1;
  }
  return true;
}

// The words before words[j] that spell the name, taken into `local`: in
// lower case or with a full stop after them ("Zoe. obrien@"), so that a
// name line the recognizer ran into the address is no part of it. A blank
// stands for a full stop unless it is the one before an at sign that
// begins words[j] ("johannasteiner @alpen.at").
void takeWordsBefore(const std::vector<std::string>& words, size_t j, const std::vector<NameForm>& forms,
                     Local& local) {
  for (size_t k = j; k-- > 0 && local.pieces.size() < 3;) {
    std::string_view w = words[k];
    bool dot = false;
    while (!w.empty() && (w.back() == '.' || w.back() == ',')) w.remove_suffix(1), dot = true;
    if (w.empty() || !(dot || asciiLower(w) == w) || !local.take(w, forms)) return;
    local.changed = true;
    if (local.pieces.size() > 1) local.joints.insert(local.joints.begin(), '.');
    local.lead = false;
  }
}

// An address word of a line: its local part and domain as printed.
struct Found {
  std::string local, domain;
  bool bare = false;  // a domain without an at sign
};

// The address word at words[j] into `out`; whether its domain ends in a
// public suffix is left to the caller, asked last since it costs most.
bool found(const std::vector<std::string>& words, size_t j, const std::vector<std::string>& lines,
           const std::string& line, Found* out) {
  const std::string_view w = trimWord(words[j]);
  const size_t at = w.find('@');
  if (at != std::string_view::npos) {
    *out = Found{std::string(w.substr(0, at)), asciiLower(w.substr(at + 1)), false};
    return true;
  }
  const std::vector<BrokenEmail> broken = brokenEmails(w);
  if (broken.size() == 1 && !broken[0].cut) {
    *out = Found{broken[0].local, broken[0].domain, false};
    return true;
  }
  // A host in lower case on a line without an at sign, that another line
  // prints.
  if (j == 0 || line.find('@') != std::string::npos || asciiLower(w) != w ||
      w.find('.') == std::string_view::npos || !hasPublicSuffix(w)) {
    return false;
  }
  const auto elsewhere = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return asciiLower(l).find(w) != std::string::npos;
  });
  *out = Found{"", std::string(w), true};
  return elsewhere >= 2;
}

// A domain the recognizer cut at a blank before its last label
// ("@acme.com hk"), continued by the next word where a web host of the card
// confirms it.
std::string continuedDomain(const std::string& domain, std::string_view next,
                            const Contact& contact) {
  const std::string longer = domain + "." + asciiLower(trimWord(next));
  for (const WebAddress& w : contact.urls) {
    if (foldConfusions(hostOfAddress(w.url)) == foldConfusions(longer)) return longer;
  }
  return domain;
}

// The domain's part after its first label, or the whole domain.
std::string_view ending(std::string_view domain) {
  const size_t dot = domain.find('.');
  return dot == std::string_view::npos ? domain : domain.substr(dot + 1);
}

// The contact's address that a rebuilt one replaces: its domain and the
// last piece of its local part read from the same word, or nullptr.
EmailAddress* readFrom(Contact& contact, const Found& f) {
  const size_t last = f.local.find_last_of(".,;_-");
  const std::string lastPiece = readLetters(f.local.substr(last == std::string::npos ? 0 : last + 1));
  for (EmailAddress& e : contact.emails) {
    const size_t at = e.address.find('@');
    const std::string local = asciiLower(e.address.substr(0, at));
    const std::string domain = asciiLower(e.address.substr(at + 1));
    const size_t cut = local.find_last_of("._-");
    const std::string piece = readLetters(local.substr(cut == std::string::npos ? 0 : cut + 1));
    const bool sameDomain = domain == f.domain || ending(domain) == ending(f.domain) ||
                            domain.substr(0, domain.find('.')) == f.domain.substr(0, f.domain.find('.'));
    if (sameDomain && !piece.empty() && lastPiece.size() >= piece.size() &&
        lastPiece.compare(lastPiece.size() - piece.size(), piece.size(), piece) == 0) {
      return &e;
    }
  }
  return nullptr;
}

}  // namespace

void agreeEmailsWithName(Contact& contact, const std::vector<std::string>& lines,
                         const Evidence& repaired) {
  std::vector<NameForm> forms = formsOf(contact.name);
  if (forms.empty()) return;
  for (NameForm& f : forms) f.read = readLetters(f.text);
  // An address word holds an at sign or a full stop.
  auto addressLike = [](std::string_view w) { return w.find_first_of("@.") != std::string_view::npos; };
  for (const std::string& line : lines) {
    if (!addressLike(line)) continue;
    const std::vector<std::string> words = copiedWords(blankWords(line));
    for (size_t j = 0; j < words.size(); ++j) {
      if (!addressLike(words[j])) continue;
      Found f;
      if (!found(words, j, lines, line, &f)) continue;
      Local local;
      if (!readLocal(f.local, forms, local)) continue;
      const bool atFirst = f.local.empty();
      takeWordsBefore(words, j, forms, local);
      if (local.pieces.empty() || !local.changed) continue;
      if (f.bare && local.roles != (kGiven | kFamily)) continue;
      if (!hasPublicSuffix(f.domain)) continue;
      if (j + 1 < words.size()) f.domain = continuedDomain(f.domain, words[j + 1], contact);
      EmailAddress* e = atFirst ? nullptr : readFrom(contact, f);
      const std::string domain = e != nullptr ? e->address.substr(e->address.find('@') + 1) : f.domain;
      const std::string address = local.text() + "@" + domain;
      auto same = [&](const EmailAddress& x) { return asciiLower(x.address) == asciiLower(address); };
      if (std::any_of(contact.emails.begin(), contact.emails.end(), same)) {
        continue;
      }
      if (e != nullptr) {
        e->address = address;
        e->evidence = repaired;
      } else {
        contact.emails.push_back(EmailAddress{address, repaired});
      }
    }
  }
}

namespace {

// A web address as a line prints it, its parts apart.
struct PrintedUrl {
  std::string scheme;  // "http", "https" or ""
  bool www = false;
  bool glued = false;  // "www" run into the host
  std::string host;  // lower case, the blanks and commas between labels as full stops
  std::string path;  // from the first slash on, as printed
};

// The edits between two short words (the scheme's misreadings).
size_t distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = up;
    }
  }
  return row[b.size()];
}

// The scheme a word begins with, read through its misreadings ("hitps://",
// "ttps://", "http:/", "httpsy//"), taken off `rest`; "" when none.
std::string schemeOf(std::string_view* rest) {
  std::string_view w = *rest;
  size_t n = 0;
  while (n < w.size() && isAsciiLetter(w[n])) ++n;
  const size_t marks = std::min(w.find_first_not_of(":/;!|", n), w.size());
  if (n < 3 || n > 6 || marks == n || w.substr(n, marks - n).find('/') == std::string_view::npos) {
    return "";
  }
  const std::string letters = asciiLower(w.substr(0, n));
  const bool secure = letters.find('s') != std::string::npos;
  if (distance(letters, secure ? "https" : "http") > 2 || letters.find('p') == std::string::npos) {
    return "";
  }
  rest->remove_prefix(marks);
  return secure ? "https" : "http";
}

// "www" read through its misreadings ("Www", "wwww", "avww", "ww", "www-"),
// with the marks after it, taken off `rest`.
bool wwwOf(std::string_view* rest, bool* glued) {
  std::string_view w = *rest;
  size_t n = 0;
  while (n < w.size() && std::string_view("wvaWVA").find(w[n]) != std::string_view::npos) ++n;
  const auto ws = std::count_if(w.begin(), w.begin() + static_cast<long>(n),
                                [](char c) { return c == 'w' || c == 'W'; });
  // "www" run into the host, its full stop lost or read as an "i"
  // ("wwwjademountain.com", "wwwiliffeyproperty.com"): the host's
  // confirmation decides.
  if (n == 3 && ws == 3 && n < w.size() && isAsciiLetter(w[n])) {
    rest->remove_prefix(n);
    *glued = true;
    return true;
  }
  if (n < 2 || n > 5 || ws < 2 || (n < w.size() && std::string_view(".-:,").find(w[n]) == std::string_view::npos)) {
    return false;
  }
  while (n < w.size() && std::string_view(".-:,").find(w[n]) != std::string_view::npos) ++n;
  rest->remove_prefix(n);
  return true;
}

// The web address that words[i] begins, where it begins with a scheme or
// "www" (a blank, comma or colon read for a full stop between the labels of
// its host, up to three words).
bool printedUrl(const std::vector<std::string>& words, size_t i, PrintedUrl* out) {
  std::string_view w = words[i];
  while (!w.empty() && !isAsciiLetter(w.front())) w.remove_prefix(1);
  if (w.find('@') != std::string_view::npos) return false;
  PrintedUrl u;
  u.scheme = schemeOf(&w);
  u.www = wwwOf(&w, &u.glued);
  if (u.scheme.empty() && !u.www) return false;
  std::string text(w);
  for (size_t k = i + 1; k < words.size() && k <= i + 3 && text.find('/') == std::string::npos; ++k) {
    if (words[k].find('@') != std::string::npos || !isAsciiLetter(words[k].front())) break;
    text += (text.empty() || text.back() == '.' ? "" : ".") + words[k];
  }
  const size_t slash = std::min(text.find('/'), text.size());
  u.path = text.substr(slash);
  for (size_t k = 0; k < slash; ++k) {
    const char c = text[k] >= 'A' && text[k] <= 'Z' ? static_cast<char>(text[k] + 32) : text[k];
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') {
      u.host += c;
    } else if ((c == '.' || c == ',') && !u.host.empty() && u.host.back() != '.') {
      u.host += '.';
    }
  }
  while (!u.host.empty() && u.host.back() == '.') u.host.pop_back();
  if (u.host.find('.') == std::string::npos) return false;
  *out = std::move(u);
  return true;
}

// The path of a web address, from the first slash after its host.
std::string pathOf(std::string_view url) {
  const size_t scheme = url.find("://");
  const size_t slash = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  return slash == std::string_view::npos ? "" : std::string(url.substr(slash));
}

// True when a printed ending is a damaged form of `ending`: its first
// letter and at most one letter more lost or misread ("n" of "nl", "cor"
// of "com").
bool endingNear(std::string_view printed, std::string_view ending) {
  if (printed.empty() || printed[0] != ending[0]) return false;
  if (printed.size() + 1 == ending.size()) return ending.substr(0, printed.size()) == printed;
  return printed.size() == ending.size() && distance(printed, ending) <= 1;
}

// The host of the card that a printed host spells: an e-mail domain it
// equals through the recognizer's confusions or with its last label
// damaged; or itself, where its first label is the company's words run
// together and it ends in a public suffix; or "".
std::string confirmedHost(const std::string& host, const Contact& contact) {
  const size_t last = host.rfind('.');
  for (const EmailAddress& e : contact.emails) {
    const std::string domain = asciiLower(e.address.substr(e.address.find('@') + 1));
    const size_t dot = domain.rfind('.');
    if (foldConfusions(domain) == foldConfusions(host)) return domain;
    if (dot != std::string::npos && domain.compare(0, dot, host, 0, last) == 0 && dot == last &&
        !hasPublicSuffix(host) &&
        endingNear(std::string_view(host).substr(last + 1), std::string_view(domain).substr(dot + 1))) {
      return domain;
    }
  }
  if (!hasPublicSuffix(host)) return "";
  const std::string first = host.substr(0, host.find('.'));
  std::string joined;
  for (std::string_view word : blankWords(contact.organisation.value)) {
    joined += foldedLetters(word);
    if (joined.size() >= first.size()) break;
  }
  return joined == first ? host : "";
}

}  // namespace

void agreeUrlsWithDomains(Contact& contact, const std::vector<std::string>& lines,
                          const Evidence& repaired) {
  for (const std::string& line : lines) {
    const std::vector<std::string> words = copiedWords(blankWords(line));
    for (size_t i = 0; i < words.size(); ++i) {
      PrintedUrl u;
      if (!printedUrl(words, i, &u)) continue;
      std::string host = confirmedHost(u.host, contact);
      if (host.empty() && u.glued && u.host[0] == 'i') host = confirmedHost(u.host.substr(1), contact);
      if (host.empty()) continue;
      const std::string url = (u.scheme.empty() ? "" : u.scheme + "://") + (u.www ? "www." : "") +
                              host + u.path;
      // The address the line gave for it, read with its damage, goes: one
      // whose host differs from it only after the first label, or only by
      // the misread "www" before it, with the same path.
      const std::string first = host.substr(0, host.find('.'));
      bool known = false;
      std::vector<WebAddress> kept;
      for (WebAddress& w : contact.urls) {
        const std::string h = hostOfAddress(w.url);
        const std::string wFirst = h.substr(0, h.find('.'));
        known = known || w.url == url;
        const bool ending = h != host && foldConfusions(wFirst) == foldConfusions(first);
        const bool prefix = h.size() > host.size() &&
                            h.compare(h.size() - host.size() - 1, std::string::npos, "." + host) == 0 &&
                            pathOf(w.url) == u.path;
        if (w.url != url && (ending || prefix) &&
            asciiLower(line).find(wFirst) != std::string::npos) {
          continue;
        }
        kept.push_back(std::move(w));
      }
      contact.urls = std::move(kept);
      if (!known) contact.urls.push_back(WebAddress{url, repaired});
    }
  }
}

namespace {

// The first labels a web host of the card may have, with the ending each
// comes with ("" for any): the e-mail domains', the other web hosts', and
// the company's words run together.
std::vector<std::pair<std::string, std::string>> cardLabels(const Contact& contact) {
  std::vector<std::pair<std::string, std::string>> out;
  auto addHost = [&](const std::string& host) {
    const size_t dot = host.find('.');
    if (dot != std::string::npos) out.emplace_back(host.substr(0, dot), host.substr(dot));
  };
  for (const EmailAddress& e : contact.emails) {
    addHost(asciiLower(e.address.substr(e.address.find('@') + 1)));
  }
  for (const WebAddress& w : contact.urls) {
    const std::string host = hostOfAddress(w.url);
    if (w.url.compare(0, host.size(), host) != 0) addHost(host);  // printed with a scheme or "www"
  }
  std::string joined;
  for (std::string_view word : blankWords(contact.organisation.value)) {
    joined += foldedLetters(word);
    if (!joined.empty()) out.emplace_back(joined, "");
  }
  return out;
}

}  // namespace

void mendCutHosts(Contact& contact, const Evidence& repaired) {
  const std::vector<std::pair<std::string, std::string>> labels = cardLabels(contact);
  std::vector<WebAddress> kept;
  for (WebAddress& w : contact.urls) {
    const std::string host = hostOfAddress(w.url);
    const size_t dot = host.find('.');
    const bool bare = w.url.compare(0, host.size(), host) == 0;  // no scheme, no "www."
    if (!bare || dot == std::string::npos) {
      kept.push_back(std::move(w));
      continue;
    }
    const std::string first = host.substr(0, dot), rest = host.substr(dot);
    if (first.size() <= 2) {
      // "s.ca": what a cut left of a host, unless the card names it.
      if (std::none_of(labels.begin(), labels.end(), [&](const auto& l) { return l.first == first; })) {
        continue;
      }
    } else {
      const std::string* longest = nullptr;
      for (const auto& [label, ending] : labels) {
        if (label.size() > first.size() && (ending.empty() || ending == rest) &&
            label.compare(label.size() - first.size(), first.size(), first) == 0 &&
            (longest == nullptr || label.size() > longest->size())) {
          longest = &label;
        }
      }
      if (longest != nullptr) {
        w.url.replace(0, first.size(), *longest);
        w.evidence = repaired;
      }
    }
    kept.push_back(std::move(w));
  }
  contact.urls = std::move(kept);
}

void mendEmailEndings(Contact& contact, std::string_view countryDomain, const Evidence& repaired) {
  for (EmailAddress& e : contact.emails) {
    const size_t at = e.address.find('@');
    const std::string domain = asciiLower(e.address.substr(at + 1));
    const size_t last = domain.rfind('.');
    if (last == std::string::npos || hasPublicSuffix(domain)) continue;
    std::string mended;
    for (const WebAddress& w : contact.urls) {
      const std::string host = hostOfAddress(w.url);
      if (host.size() > last && host.compare(0, last + 1, domain, 0, last + 1) == 0 &&
          hasPublicSuffix(host)) {
        mended = host;
      }
    }
    const std::string ending = foldedLetters(domain.substr(last + 1));
    if (mended.empty() && !countryDomain.empty() && endingNear(ending, countryDomain)) {
      mended = domain.substr(0, last + 1) + std::string(countryDomain);
    }
    if (!mended.empty() && hasPublicSuffix(mended)) {
      e.address.replace(at + 1, std::string::npos, mended);
      e.evidence = repaired;
    }
  }
}

void agreeHostsWithCompany(Contact& contact, const Evidence& repaired) {
  std::vector<std::string> runs;  // the company's words run together, one more at a time
  std::string joined;
  for (std::string_view word : blankWords(contact.organisation.value)) {
    joined += foldedLetters(word);
    if (joined.size() >= 5) runs.push_back(joined);
  }
  // The label from `start` to the next full stop, where it reads a run.
  auto mend = [&](std::string& text, size_t start) {
    const size_t end = text.find('.', start);
    if (end == std::string::npos) return false;
    const std::string label = asciiLower(text.substr(start, end - start));
    for (const std::string& run : runs) {
      if (label != run && nearMiss(readLetters(label), readLetters(run), run.size() >= 12 ? 2 : 1)) {
        text.replace(start, end - start, run);
        return true;
      }
    }
    return false;
  };
  for (EmailAddress& e : contact.emails) {
    if (mend(e.address, e.address.find('@') + 1)) e.evidence = repaired;
  }
  for (WebAddress& w : contact.urls) {
    const size_t start = asciiLower(w.url).find(hostOfAddress(w.url));
    if (start != std::string::npos && mend(w.url, start)) w.evidence = repaired;
  }
}

}  // namespace cfhost
