// The internet values of a line: words cut at blanks and list separators,
// labels and noise taken off, a scheme or "www." the recognizer split off
// joined to the word after it.
#include "reader/rules/web_parts.h"

#include <libpsl.h>

#include <algorithm>
#include <utility>

#include "reader/card/plain_text.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/line_words.h"

namespace cfhost {

namespace {

// Path words of a profile address that come before the user.
constexpr std::string_view kProfilePaths[] = {"in", "company", "pub", "profile",
                                              "profiles", "c", "channel", "user",
                                              "ti", "p", "school"};

// The words of a line, cut at blanks, list separators and the middle dot
// or bullet (U+00B7, U+2022).
std::vector<std::string> wordsOf(std::string_view line) {
  auto separatorAt = [](std::string_view s, size_t i) -> size_t {
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '|' || c == ',' || c == ';') return 1;
    if (c == '\xC2' && s.compare(i, 2, "\xC2\xB7") == 0) return 2;
    if (c == '\xE2' && s.compare(i, 3, "\xE2\x80\xA2") == 0) return 3;
    return 0;
  };
  return copiedWords(splitWords(line, separatorAt));
}

// Brackets, quotes and sentence punctuation around a word.
std::string_view trimNoise(std::string_view w) {
  while (!w.empty() && std::string_view("([<{\"'").find(w.front()) != std::string_view::npos) {
    w.remove_prefix(1);
  }
  while (!w.empty() && std::string_view(".,;:)]>}\"'!").find(w.back()) != std::string_view::npos) {
    w.remove_suffix(1);
  }
  return w;
}

// The label glued before a colon ("Web:www.acme.de" gives "web"), or "".
std::string gluedLabel(std::string_view word, std::string_view* rest) {
  const size_t colon = word.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 12) return "";
  if (word.compare(colon, 3, "://") == 0) return "";
  const std::string label = asciiLower(word.substr(0, colon));
  if (label == "http" || label == "https") return "";
  for (size_t i = 0; i < colon; ++i) {
    const char c = word[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return "";
  }
  *rest = word.substr(colon + 1);
  return label;
}

bool isSchemeOnly(std::string_view w) {
  if (w.size() < 4 || w.size() > 8) return false;  // the forms below
  const std::string l = asciiLower(w);
  return l == "http:" || l == "https:" || l == "http:/" || l == "https:/" ||
         l == "http://" || l == "https://" || l == "http" || l == "https";
}

// The host of an address without scheme ("www.acme.de/team" gives
// "www.acme.de"), lower case.
std::string hostOf(std::string_view address) {
  const size_t scheme = address.find("://");
  if (scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
  const size_t end = address.find_first_of("/?#:");
  return asciiLower(address.substr(0, end));
}

bool isHostLabelChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         (static_cast<unsigned char>(c) >= 0x80);
}

// A host made of labels of letters, digits and inner hyphens.
bool wellFormedHost(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.back() == '.') return false;
  size_t start = 0;
  for (;;) {
    const size_t dot = host.find('.', start);
    const std::string_view label = host.substr(start, dot == std::string_view::npos
                                                          ? std::string_view::npos
                                                          : dot - start);
    if (label.empty() || label.front() == '-' || label.back() == '-') return false;
    for (char c : label) {
      if (!isHostLabelChar(c)) return false;
    }
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

const psl_ctx_t* suffixList() {
  // The newest of the library's built-in list and the system's file.
  static const psl_ctx_t* const list = [] {
    const psl_ctx_t* latest = psl_latest(nullptr);
    return latest != nullptr ? latest : psl_builtin();
  }();
  return list;
}

// The service one of whose `names` (its hosts or its labels) is `word`.
const SocialService* serviceNamed(std::string_view word,
                                  const std::string_view (SocialService::*names)[3]) {
  for (const SocialService& s : kSocialServices) {
    for (std::string_view known : s.*names) {
      if (!known.empty() && word == known) return &s;
    }
  }
  return nullptr;
}

const SocialService* serviceOfHost(const std::string& host) {
  std::string_view h = host;
  if (h.substr(0, 4) == "www.") h.remove_prefix(4);
  if (h.substr(0, 2) == "m.") h.remove_prefix(2);
  return serviceNamed(h, &SocialService::hosts);
}

// A label without the icon or quote the recognizer read before it
// ("‘Twitter", "©IG"): the bytes before its first ASCII letter dropped.
std::string_view withoutIcon(std::string_view label) {
  size_t start = 0;
  while (start < label.size() && !isAsciiLetter(label[start])) ++start;
  return start == label.size() ? label : label.substr(start);
}

const SocialService* serviceOfLabel(std::string_view label) {
  return serviceNamed(asciiLower(withoutIcon(label)), &SocialService::labels);
}

// The user of a profile address: the first path word after the profile
// paths ("linkedin.com/in/jane-doe/" gives "jane-doe"), or "".
std::string profileUser(std::string_view address) {
  const size_t scheme = address.find("://");
  if (scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
  size_t slash = address.find('/');
  while (slash != std::string_view::npos) {
    const size_t next = address.find_first_of("/?#", slash + 1);
    const std::string_view word =
        address.substr(slash + 1, next == std::string_view::npos ? std::string_view::npos
                                                                 : next - slash - 1);
    const bool path = std::find(std::begin(kProfilePaths), std::end(kProfilePaths),
                                asciiLower(word)) != std::end(kProfilePaths);
    if (!word.empty() && !path) return std::string(word);
    if (next == std::string_view::npos || address[next] != '/') return "";
    slash = next;
  }
  return "";
}

// A word that may start an e-mail address the recognizer cut after a full
// stop: lower-case letters, digits and "._-", ending in the full stop, and
// not a label ("tel.", "mail.").
bool isCutLocalPart(const std::string& w) {
  if (w.size() < 5 || w.back() != '.') return false;
  for (char c : w) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
          c == '-')) {
      return false;
    }
  }
  const std::string stem = w.substr(0, w.size() - 1);
  return stem != "mail" && stem != "email" && stem != "e-mail";
}

// A scheme whose colon the recognizer misread or lost ("http!//",
// "https;//", "http//") written as a scheme again.
std::string mendScheme(std::string word) {
  std::string l = asciiLower(word);
  // A scheme of misread letters before "://www." ("butp://www.lotus.in").
  const size_t sep = l.find("://www.");
  if (sep >= 3 && sep <= 5 && l.rfind("http", 0) != 0 &&
      std::all_of(l.begin(), l.begin() + sep, [](char c) { return c >= 'a' && c <= 'z'; })) {
    word = (l[sep - 1] == 's' ? "https" : "http") + word.substr(sep);
    l = asciiLower(word);
  }
  const size_t letters = l.rfind("https", 0) == 0 ? 5 : l.rfind("http", 0) == 0 ? 4 : 0;
  if (letters == 0 || l.compare(letters, 3, "://") == 0) return word;
  // A slash lost after the colon: "https:/acme.at/team".
  if (l.compare(letters, 2, ":/") == 0 && letters + 2 < l.size() && l[letters + 2] != '/') {
    return word.substr(0, letters) + "://" + word.substr(letters + 2);
  }
  size_t end = letters;
  if (end < l.size() && std::string_view("!;:.,|").find(l[end]) != std::string_view::npos) ++end;
  if (l.compare(end, 2, "//") != 0) return word;
  return word.substr(0, letters) + "://" + word.substr(end + 2);
}

// The words with the e-mail addresses the recognizer cut at a blank joined
// again: "jane@" "acme.de", "patricia." "gomes@acme.pt".
std::vector<std::string> joinCutAddresses(std::vector<std::string> words) {
  std::vector<std::string> out;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string w = words[i];
    const bool next = i + 1 < words.size();
    const size_t at = w.find('@');
    if (next && at != std::string::npos && at > 0 && at + 1 == w.size()) {
      w += words[++i];
    } else if (next && isCutLocalPart(w) && words[i + 1].find('@') != std::string::npos &&
               words[i + 1][0] != '@') {
      w += words[++i];
    }
    out.push_back(std::move(w));
  }
  return out;
}

// What one address word gives: a web address, or a profile on a social
// service's host.
void addAddress(std::string_view address, WebValues& out) {
  const std::string host = hostOf(address);
  if (const SocialService* s = serviceOfHost(host)) {
    SocialProfile p;
    p.service = std::string(s->name);
    p.user = profileUser(address);
    p.url = std::string(address);
    out.profiles.push_back(std::move(p));
    return;
  }
  WebAddress w;
  w.url = std::string(address);
  out.urls.push_back(std::move(w));
}

constexpr std::string_view kCopyright = "\xC2\xA9";

bool isHandleChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '_' || c == '.';
}

// A handle as printed: "@" and letters, digits, "_" or ".".
bool isHandle(std::string_view w) {
  return w.size() > 1 && w[0] == '@' && std::all_of(w.begin() + 1, w.end(), isHandleChar);
}

// The handle that starts at words[*i], "" when none: "@jane_doe", an at
// sign read as "©" before it ("© pomorskie" gives "@pomorskie"), and an
// underscore read as a blank when one lower-case word ends the line
// ("@michael schneider" gives "@michael_schneider").
std::string handleAt(const std::vector<std::string>& words, size_t* i) {
  std::string handle(trimNoise(words[*i]));
  if (handle == kCopyright && *i + 1 < words.size()) handle = "@" + words[++*i];
  if (handle.rfind(kCopyright, 0) == 0) handle = "@" + handle.substr(kCopyright.size());
  if (!isHandle(handle)) return "";
  if (*i + 2 == words.size()) {
    const std::string_view rest = trimNoise(words[*i + 1]);
    if (!rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        })) {
      handle += "_" + std::string(rest);
      ++*i;
    }
  }
  return handle;
}

// An ID printed after a service's label: a handle (handleAt), else the
// rest of the line's words up to the next label, joined with blanks for a
// number ("+852 9123 4567").
std::string idAfter(const std::vector<std::string>& words, size_t* i) {
  if (*i + 1 < words.size()) {
    size_t at = *i + 1;
    const std::string handle = handleAt(words, &at);
    if (!handle.empty()) {
      *i = at;
      return handle;
    }
  }
  std::string id;
  while (*i + 1 < words.size()) {
    const std::string_view next = trimNoise(words[*i + 1]);
    if (next.empty()) {
      ++*i;
      continue;
    }
    const bool number = next.find_first_not_of("+0123456789()-./") == std::string_view::npos;
    if (!id.empty() && !(number && id.find_first_not_of("+0123456789()-./ ") ==
                                       std::string::npos)) {
      break;
    }
    if (serviceOfLabel(next) != nullptr) break;
    id += (id.empty() ? "" : " ") + std::string(next);
    ++*i;
    if (!number) break;
  }
  return id;
}

}  // namespace

std::string emailOf(std::string_view word) {
  std::string_view w = trimNoise(word);
  if (asciiLower(w.substr(0, 7)) == "mailto:") w.remove_prefix(7);
  std::string_view rest;
  if (!gluedLabel(w, &rest).empty() && rest.find('@') != std::string_view::npos) w = rest;
  const size_t at = w.find('@');
  if (at == std::string_view::npos || at == 0 || w.find('@', at + 1) != std::string_view::npos) {
    return "";
  }
  const std::string host = asciiLower(w.substr(at + 1));
  if (host.find('.') == std::string::npos || !wellFormedHost(host)) return "";
  return std::string(w);
}

bool hasPublicSuffix(std::string_view host) {
  if (host.find('.') == std::string_view::npos) return false;  // no ending past a full stop
  const std::string h(host);
  constexpr int kType = PSL_TYPE_ANY | PSL_TYPE_NO_STAR_RULE;
  if (psl_is_public_suffix2(suffixList(), h.c_str(), kType)) return false;
  for (size_t dot = h.find('.'); dot != std::string::npos; dot = h.find('.', dot + 1)) {
    // The longest ending the list knows, without its "any ending" rule.
    if (psl_is_public_suffix2(suffixList(), h.c_str() + dot + 1, kType)) {
      return true;
    }
  }
  return false;
}

std::string foldConfusions(std::string_view host) {
  std::string out;
  const std::string l = asciiLower(host);
  for (size_t i = 0; i < l.size(); ++i) {
    if (l.compare(i, 2, "rn") == 0) {
      out += 'm';
      ++i;
    } else if (l.compare(i, 2, "vv") == 0) {
      out += 'w';
      ++i;
    } else if (l[i] == '1' || l[i] == 'i' || l[i] == '|') {
      out += 'l';
    } else if (l[i] == '0') {
      out += 'o';
    } else {
      out += l[i];
    }
  }
  return out;
}

namespace {

// How little a printed host reads like a misreading.
int hostScore(std::string_view printed, std::string_view countryDomain) {
  const std::string host = asciiLower(printed);
  int score = 0;
  const size_t dot = host.rfind('.');
  if (!countryDomain.empty() && dot != std::string::npos &&
      std::string_view(host).substr(dot + 1) == countryDomain) {
    score += 2;
  }
  if (hasPublicSuffix(host)) score += 1;
  for (char c : printed) score -= (c >= 'A' && c <= 'Z');
  for (size_t at = host.find("rn"); at != std::string::npos; at = host.find("rn", at + 1)) --score;
  for (size_t at = host.find("vv"); at != std::string::npos; at = host.find("vv", at + 1)) --score;
  return score;
}

// The host of a web address and where it starts, "www." left out.
std::string_view webHost(std::string_view url, size_t* start) {
  size_t from = url.find("://");
  from = from == std::string_view::npos ? 0 : from + 3;
  const size_t end = std::min(url.find_first_of("/?#:", from), url.size());
  std::string_view host = url.substr(from, end - from);
  const size_t dot = host.find('.');
  if (dot != std::string_view::npos && foldConfusions(host.substr(0, dot)) == "www") {
    host.remove_prefix(dot + 1);
    from += dot + 1;
  }
  *start = from;
  return host;
}

}  // namespace

namespace {

// The forms of the name an e-mail's local part spells: its words, initials,
// and initial or given name before a family name, folded.
std::vector<std::string> nameForms(const PersonName& name) {
  std::vector<std::string> forms;
  std::vector<std::string> given, family;
  for (const std::string& g : name.given) given.push_back(foldLatin(g));
  for (const std::string& f : name.family) family.push_back(foldLatin(f));
  for (const std::string& g : given) {
    forms.push_back(g);
    forms.push_back(g.substr(0, 1));
    for (const std::string& f : family) forms.push_back(g + f), forms.push_back(g.substr(0, 1) + f);
  }
  for (const std::string& f : family) forms.push_back(f), forms.push_back(f.substr(0, 1));
  return forms;
}

bool isLocalPartChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '.' || c == '_' || c == '-' || c == '+';
}

}  // namespace

namespace {

// The signs the recognizer reads for an at sign: "Q", "q", "G", "C", "&",
// the copyright and registered signs (UTF-8 of U+00A9, U+00AE).
constexpr std::string_view kAtReadings[] = {"Q", "q", "G", "C", "&", "\xC2\xA9", "\xC2\xAE"};

// Where the last reading of an at sign starts in `w` and its length, or
// npos: one scan from the end, since no two readings start with the same
// byte except the two signs after the lead byte 0xC2.
size_t lastAtReading(std::string_view w, size_t* length) {
  for (size_t p = w.size(); p-- > 0;) {
    const char c = w[p];
    if (c == 'Q' || c == 'q' || c == 'G' || c == 'C' || c == '&') {
      *length = 1;
      return p;
    }
    if (c == '\xC2' && p + 1 < w.size() && (w[p + 1] == '\xA9' || w[p + 1] == '\xAE')) {
      *length = 2;
      return p;
    }
  }
  return std::string_view::npos;
}

// A local part before a misread at sign: letters, digits and "._-+", in
// lower case unless the sign is "Q" or "q", so that a word's own capital
// ("ABC", "McDonald") is no at sign.
bool isLocalPart(std::string_view w, std::string_view reading) {
  const bool capitals = reading == "Q" || reading == "q";
  return !w.empty() && std::all_of(w.begin(), w.end(), [&](char c) {
    return isLocalPartChar(c) && (capitals || !(c >= 'A' && c <= 'Z'));
  });
}

// A domain as printed after a misread at sign: labels with a full stop.
bool isMisreadDomain(const std::string& domain) {
  return domain.find('.') != std::string::npos && wellFormedHost(domain);
}

// True for a last label the recognizer cut off at a blank ("pt", "net").
bool isEnding(std::string_view w) {
  return w.size() >= 2 && w.size() <= 3 &&
         std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::vector<BrokenEmail> brokenEmails(std::string_view line) {
  std::vector<BrokenEmail> out;
  // Without an at sign, only a misread one before a domain with a full stop.
  if (line.find('@') == std::string_view::npos &&
      (line.find('.') == std::string_view::npos ||
       line.find_first_of("QqGC&\xC2") == std::string_view::npos)) {
    return out;
  }
  const std::vector<std::string> words = wordsOf(line);
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string w(trimNoise(words[i]));
    const std::string_view next = i + 1 < words.size() ? trimNoise(words[i + 1]) : "";
    const size_t at = w.find('@');
    if (at != std::string::npos) {
      const std::string domain = asciiLower(w.substr(at + 1));
      if (at > 0 && w.find('@', at + 1) == std::string::npos && emailOf(w).empty() &&
          domain.size() >= 4 && domain.find('.') == std::string::npos && wellFormedHost(domain)) {
        // The last label cut off at a blank ("m.costa@mondego pt"), else a
        // cut domain.
        const std::string joined = domain + "." + std::string(next);
        if (isEnding(next) && hasPublicSuffix(joined)) {
          out.push_back(BrokenEmail{w.substr(0, at), joined, false});
        } else {
          out.push_back(BrokenEmail{w.substr(0, at), domain, true});
        }
      }
      continue;
    }
    // The at sign read as another sign, with a blank beside it or none
    // ("k.dabrowskaQodra.pl", "alarsson Coresund.com", "lucia.rodriguezG
    // andaluza.es").
    size_t length = 0;
    const size_t q = lastAtReading(w, &length);
    const std::string_view reading = q == std::string::npos ? "" : std::string_view(w).substr(q, length);
    if (q != std::string::npos && q > 0 && q + length < w.size()) {
      const std::string local = w.substr(0, q), domain = asciiLower(w.substr(q + length));
      if (isLocalPart(local, reading) && isMisreadDomain(domain)) {
        out.push_back(BrokenEmail{local, domain, false});
      }
      continue;
    }
    if (q != std::string::npos && q > 0 && isLocalPart(w.substr(0, q), reading) &&
        isMisreadDomain(asciiLower(next))) {
      out.push_back(BrokenEmail{w.substr(0, q), asciiLower(next), false});
      ++i;
      continue;
    }
    size_t nextLength = 0;
    if (lastAtReading(next, &nextLength) == 0 && isLocalPart(w, "") &&
        isMisreadDomain(asciiLower(next.substr(nextLength)))) {
      out.push_back(BrokenEmail{w, asciiLower(next.substr(nextLength)), false});
      ++i;
    }
  }
  return out;
}

std::string mendEmail(const BrokenEmail& b, const Contact& contact) {
  std::vector<std::string> hosts;
  for (const WebAddress& w : contact.urls) {
    if (hasPublicSuffix(hostOfAddress(w.url))) hosts.push_back(hostOfAddress(w.url));
  }
  if (b.cut) {
    for (const std::string& h : hosts) {
      if (h.size() > b.domain.size() && h.compare(0, b.domain.size(), b.domain) == 0) {
        return b.local + "@" + h;
      }
    }
    return "";
  }
  if (!hasPublicSuffix(b.domain)) return "";
  const std::string address = b.local + "@" + b.domain;
  if (std::find(hosts.begin(), hosts.end(), b.domain) != hosts.end()) return address;
  const std::string company = foldLatin(contact.organisation.value);
  const std::string firstWord = company.substr(0, company.find(' '));
  if (!firstWord.empty() && b.domain.substr(0, b.domain.find('.')) == firstWord) return address;
  const std::vector<std::string> forms = nameForms(contact.name);
  const std::string local = asciiLower(b.local);
  for (size_t start = 0; start < local.size();) {
    const size_t end = std::min(local.find_first_of("._-", start), local.size());
    const std::string part = local.substr(start, end - start);
    if (part.size() > 1 && std::find(forms.begin(), forms.end(), part) != forms.end()) {
      return address;
    }
    start = end + 1;
  }
  return "";
}

void repairLocalParts(Contact& contact, const Evidence& repaired) {
  const std::vector<std::string> forms = nameForms(contact.name);
  std::vector<std::string> foldedForms;
  foldedForms.reserve(forms.size());
  for (const std::string& form : forms) foldedForms.push_back(foldConfusions(form));
  for (EmailAddress& e : contact.emails) {
    const size_t at = e.address.find('@');
    std::string local = e.address.substr(0, at);
    bool changed = false;
    for (size_t start = 0; start <= local.size();) {
      const size_t end = std::min(local.find_first_of("._-", start), local.size());
      const std::string part = local.substr(start, end - start);
      const std::string foldedPart = foldConfusions(part);
      for (size_t k = 0; k < forms.size(); ++k) {
        const std::string& form = forms[k];
        if (!form.empty() && part != form && foldedPart == foldedForms[k] &&
            asciiLower(part) != form) {
          local.replace(start, part.size(), form);
          changed = true;
          break;
        }
      }
      start = end + 1;
    }
    if (changed) {
      e.address = local + e.address.substr(at);
      e.evidence = repaired;
    }
  }
}

std::string hostOfAddress(std::string_view url) {
  size_t start = 0;
  std::string host(webHost(url, &start));
  for (char& c : host) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return host;
}

namespace {

// The company's words run together, one more word at a time, folded:
// "Lombarda Costruzioni S.p.A." gives "lombarda", "lombardacostruzioni", ...
std::vector<std::string> companyLabels(const std::string& company) {
  std::vector<std::string> out;
  std::string joined;
  for (const std::string& word : wordsOf(company)) {
    for (char c : foldLatin(word)) {
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) joined += c;
    }
    if (!joined.empty()) out.push_back(joined);
  }
  return out;
}

// The first label of the host that starts at `start` of `text`, taken
// from the company's words where it differs from them only by the
// recognizer's confusions ("iombardacostruzioni" of Lombarda Costruzioni).
// `labels` are the company's words with their foldConfusions.
bool repairFirstLabel(std::string& text, size_t start,
                      const std::vector<std::pair<std::string, std::string>>& labels) {
  const size_t end = text.find('.', start);
  if (end == std::string::npos) return false;
  const std::string label = text.substr(start, end - start);
  const std::string lowered = asciiLower(label), folded = foldConfusions(label);
  for (const auto& [c, foldedC] : labels) {
    if (c != lowered && foldedC == folded) {
      text.replace(start, label.size(), c);
      return true;
    }
  }
  return false;
}

}  // namespace

void repairHosts(Contact& contact, std::string_view countryDomain, const Evidence& repaired) {
  std::vector<std::pair<std::string, std::string>> labels;
  for (std::string& c : companyLabels(contact.organisation.value)) {
    std::string folded = foldConfusions(c);
    labels.emplace_back(std::move(c), std::move(folded));
  }
  for (EmailAddress& e : contact.emails) {
    if (repairFirstLabel(e.address, e.address.find('@') + 1, labels)) e.evidence = repaired;
  }
  for (WebAddress& w : contact.urls) {
    size_t start = 0;
    webHost(w.url, &start);
    if (repairFirstLabel(w.url, start, labels)) w.evidence = repaired;
  }
  for (WebAddress& w : contact.urls) {
    size_t start = 0;
    webHost(w.url, &start);
    const size_t scheme = w.url.find("://");
    const size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    if (start > from && w.url.compare(from, start - from, "www.") != 0) {
      w.url.replace(from, start - from, "www.");
      w.evidence = repaired;
    }
  }
  for (EmailAddress& e : contact.emails) {
    const size_t at = e.address.find('@');
    for (WebAddress& w : contact.urls) {
      size_t start = 0;
      const std::string host(webHost(w.url, &start));
      const std::string domain = e.address.substr(at + 1);
      // A domain cut after a label that the web host continues.
      if (host.size() > domain.size() && host.compare(0, domain.size() + 1, domain + ".") == 0) {
        e.address.replace(at + 1, std::string::npos, host);
        e.evidence = repaired;
        continue;
      }
      if (host == domain || foldConfusions(host) != foldConfusions(domain)) continue;
      const int web = hostScore(host, countryDomain), mail = hostScore(domain, countryDomain);
      if (web > mail) {
        e.address.replace(at + 1, std::string::npos, host);
        e.evidence = repaired;
      } else if (mail > web) {
        w.url.replace(start, host.size(), domain);
        w.evidence = repaired;
      }
    }
  }
}

std::string_view serviceNamedBy(std::string_view line) {
  std::vector<std::string> words = wordsOf(line);
  if (words.size() == 2 && std::none_of(words[0].begin(), words[0].end(), isHandleChar)) {
    words.erase(words.begin());
  }
  if (words.size() != 1) return "";
  const SocialService* s = serviceOfLabel(trimNoise(words[0]));
  // The services whose handles are printed with an at sign.
  if (s == nullptr || (s->name != "x" && s->name != "instagram")) return "";
  return s->name;
}

std::string webUri(std::string_view printed) {
  if (printed.find("://") != std::string_view::npos) return std::string(printed);
  return "http://" + std::string(printed);
}

WebValues splitWeb(std::string_view line, const WebContext& context) {
  WebValues out;
  std::vector<std::string> words = joinCutAddresses(wordsOf(line));
  for (std::string& w : words) w = mendScheme(std::move(w));
  for (size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    std::string_view rest;
    std::string label = gluedLabel(word, &rest);
    if (!label.empty()) {
      word = std::string(rest);
    } else if (!trimNoise(word).empty() && word.back() == ':' && !isSchemeOnly(word)) {
      label = asciiLower(withoutIcon(trimNoise(word)));
      word.clear();
    }
    if (const SocialService* s = label.empty() ? nullptr : serviceOfLabel(label)) {
      // "WeChat: lin_mei", "LinkedIn: /in/jane"; the word after when the
      // label stood alone.
      std::string id = std::string(trimNoise(word));
      if (id.empty()) id = idAfter(words, &i);
      if (id.empty()) continue;
      if (!(id.find('.') != std::string::npos && !hostOf(id).empty() &&
            serviceOfHost(hostOf(id)) != nullptr)) {
        SocialProfile p;
        p.service = std::string(s->name);
        p.user = id[0] == '@' ? id.substr(1) : id;
        if (!p.user.empty() && p.user[0] == '/') p.user = profileUser("x" + id);
        out.profiles.push_back(std::move(p));
        continue;
      }
      word = id;
    }
    if (word.empty()) continue;
    // A service's name before a handle, without a colon: "Instagram @jane".
    if (const SocialService* s = serviceOfLabel(trimNoise(word)); s != nullptr && i + 1 < words.size()) {
      size_t at = i + 1;
      const std::string handle = handleAt(words, &at);
      if (!handle.empty()) {
        SocialProfile p;
        p.service = std::string(s->name);
        p.user = handle.substr(1);
        out.profiles.push_back(std::move(p));
        i = at;
        continue;
      }
    }
    // A handle alone on its line, after an icon at most ("@jane_doe",
    // "© @jane_doe"), is a profile of the service a sibling line names.
    if (!context.handleService.empty() && isHandle(trimNoise(word)) &&
        (words.size() == 1 ||
         (words.size() == 2 && i == 1 && serviceOfLabel(words[0]) == nullptr &&
          std::none_of(words[0].begin(), words[0].end(), isHandleChar)))) {
      SocialProfile p;
      p.service = std::string(context.handleService);
      p.user = std::string(trimNoise(word).substr(1));
      out.profiles.push_back(std::move(p));
      continue;
    }
    // A scheme or "www." the recognizer left on its own.
    if ((isSchemeOnly(word) || asciiLower(word) == "www.") && i + 1 < words.size()) {
      std::string joined = word;
      if (isSchemeOnly(word)) {
        const std::string l = asciiLower(word);
        const std::string scheme = word.substr(0, l.rfind("https", 0) == 0 ? 5 : 4);
        std::string next = words[i + 1];
        while (!next.empty() && (next[0] == ':' || next[0] == '/')) next.erase(0, 1);
        joined = scheme + "://" + next;
      } else {
        joined += words[i + 1];
      }
      word = joined;
      ++i;
    }
    std::string_view clean = trimNoise(word);
    // What is left of a scheme the recognizer lost: "://acme.com.tr".
    while (!clean.empty() && (clean[0] == ':' || clean[0] == '/')) clean.remove_prefix(1);
    if (clean.empty() || isSchemeOnly(clean)) continue;
    const std::string mail = emailOf(clean);
    if (!mail.empty()) {
      out.emails.push_back(EmailAddress{mail, {}});
      continue;
    }
    const std::string l = asciiLower(clean);
    const bool schemed = l.rfind("http://", 0) == 0 || l.rfind("https://", 0) == 0;
    const std::string host = hostOf(clean);
    if (host.empty() || host == "www" || !wellFormedHost(host) ||
        host.find('.') == std::string::npos) {
      continue;
    }
    if (schemed || host.rfind("www.", 0) == 0) {
      addAddress(clean, out);
      continue;
    }
    // A bare domain: a known ending, not an e-mail address's domain, and
    // not a word of a name ("M.A.", "Dipl.-Ing.") or a sentence. Alone on
    // its line it may start with a capital ("Nortenalogistica.com.mx").
    const bool alone = words.size() == 1 && clean.size() > 1;
    const bool lowerCase = clean.substr(0, host.size()) == host ||
                           (alone && clean.substr(1, host.size() - 1) == host.substr(1));
    const bool servicePath = serviceOfHost(host) != nullptr;
    if ((context.bareDomains || servicePath) && hasPublicSuffix(host) &&
        (lowerCase || servicePath || context.webLine)) {
      addAddress(clean, out);
    }
  }
  return out;
}

}  // namespace cfhost
