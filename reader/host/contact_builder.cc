// Building the contact: one walk over the lines, each line's values handed
// to the rule of its kind, then the UID.
#include "reader/host/contact_builder.h"

#include <uuid/uuid.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "cardfields/cardfields.h"
#include "reader/card/field_names.h"
#include "reader/card/plain_text.h"
#include "reader/rules/address_parts.h"
#include "reader/rules/field_agreement.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/language_choice.h"
#include "reader/rules/name_agreement.h"
#include "reader/rules/name_parts.h"
#include "reader/rules/phone_parts.h"
#include "reader/rules/title_parts.h"
#include "reader/rules/web_parts.h"

namespace cfhost {

namespace {

// Two decimals: the confidence is a graded judgement, not a measurement.
Evidence evidence(Source source, double weight) {
  const double c = std::round(sourceConfidence(source) * weight * 100.0) / 100.0;
  return Evidence{source, std::clamp(c, 0.0, 1.0)};
}

// A line that is only a phone label ("Fax:", "Mobile", "Phone:"), the
// number on the line after it.
bool isLabelLine(const ContactLine& line) {
  const std::string text = trimBlanks(line.text);
  if (text.empty() || text.size() > 24 || hasAsciiDigit(text)) return false;
  bool known = false;
  labelType(text, &known);
  return known || (text.back() == ':' && text.find(' ') == std::string::npos);
}

// A line of at most two words whose values the web rule takes, a bare
// domain in lower case among them.
bool isInternetLine(const std::string& text) {
  size_t words = 0;
  for (size_t i = 0; i < text.size();) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size()) ++words;
    while (i < text.size() && text[i] != ' ') ++i;
  }
  return words <= 2 && !splitWeb(text, WebContext{}).empty();
}

// A line that is a web scheme alone: "https://", "http://".
// An icon the recognizer read before it ("© https://") is no part of it.
bool isSchemeLine(const ContactLine& line) {
  std::string text = trimBlanks(line.text);
  const size_t blank = text.rfind(' ');
  if (blank != std::string::npos) {
    for (size_t i = 0; i < blank; ++i) {
      const char c = text[i];
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return false;
      }
    }
    text = text.substr(blank + 1);
  }
  return text == "https://" || text == "http://" || text == "https:" || text == "http:";
}

// A scrap of three characters or fewer that the address parts read as no
// part of their own ("C", "1", "Es", "Str", the rest of a line the
// recognizer cut); not a floor ("2F"), a country ("USA") or a region in
// capitals ("NY").
bool addressScrap(const std::string& text) {
  const std::string line = trimBlanks(withoutIcons(text));
  const bool capitals = line.size() >= 2 && std::all_of(line.begin(), line.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || c == '.';
  });
  if (line.size() > 3 || capitals || isCountryLine(line)) return false;
  const PostalAddress a = splitAddress({line}, AddressContext{});
  return a.extended.empty() && a.postcode.empty() && a.poBox.empty();
}

// An address line that is a telephone label and its number, whole or cut
// ("M 4852 9618 7333", "Mobile +81 80-1"): no letter after the number's
// first digit, and no box, extended part or postcode ("P.O. Box 12",
// "Escritório 474", "CEP 01310-100").
bool phoneAddress(const ContactLine& line) {
  if (line.code != FIELD_ADDRESS) return false;
  const std::string text = withoutIcons(line.text);
  const size_t digit = text.find_first_of("0123456789");
  if (digit == std::string::npos || digit == 0) return false;
  // One word before the number, and a label ("Mobile +", "Cel: (").
  const std::string before = text.substr(0, digit);
  const size_t word = before.find_first_not_of(" ");
  bool label = false;
  labelType(before, &label);
  if (!label || before.find(' ', word) < before.find_last_not_of(" +(:.") ||
      std::any_of(text.begin() + static_cast<std::ptrdiff_t>(digit), text.end(),
                            [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })) {
    return false;
  }
  const PostalAddress a = splitAddress({text}, AddressContext{});
  return a.poBox.empty() && a.extended.empty() && a.postcode.empty();
}

// An address line that belongs to another field and holds no telephone
// number: an e-mail or web address whose "@" the recognizer misread
// ("j.sanchezOcantabrico.es"), a founding year, a certificate; a scrap, or
// a telephone label and its number. It is no part of the address, and is
// read as an unlabelled line.
bool otherFieldAddress(const ContactLine& line) {
  const auto digits = std::count_if(line.text.begin(), line.text.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
  return line.code == FIELD_ADDRESS &&
         ((digits < 8 && isOtherFieldLine(line.text)) || addressScrap(line.text) ||
          phoneAddress(line));
}

// A line printed after an address line that continues the address: an
// unlabelled line of the same block with a number or a comma in it, no
// internet value and nothing of another field ("89 Queensway, Admiralty,
// Hong Kong", not "Sinds 1921"); the caller asks for the internet values.
// `previousOtherField` is otherFieldAddress(previous).
bool continuesAddress(const ContactLine& line, const ContactLine& previous,
                      bool previousOtherField) {
  return line.code == FIELD_UNASSIGNED && previous.code == FIELD_ADDRESS && !previousOtherField &&
         line.block == previous.block &&
         (hasAsciiDigit(line.text) || line.text.find(',') != std::string::npos) &&
         !isOtherFieldLine(line.text);
}

// The numbers of a phone line; a line whose number the number library
// cannot read keeps the text from its first digit on, typed by its label.
std::vector<Phone> phonesOf(const std::string& text, const PhoneContext& context) {
  std::vector<Phone> phones = splitPhones(text, context);
  if (!phones.empty()) return phones;
  const size_t start = text.find_first_of("+(0123456789");
  if (start == std::string::npos) return phones;
  Phone phone;
  phone.label = trimBlanks(text.substr(0, start));
  phone.printed = trimBlanks(text.substr(start));
  bool known = false;
  phone.type = labelType(phone.label, &known);
  if (!known) phone.type = labelType(context.labelBefore, &known);
  phone.region = std::string(context.region);
  phones.push_back(std::move(phone));
  return phones;
}

double addressWeight(const PostalAddress& a) {
  return 0.7 + 0.15 * !a.postcode.empty() + 0.15 * !a.locality.empty();
}

double nameWeight(const PersonName& n) {
  return !n.family.empty() && !n.given.empty() ? 1.0 : 0.8;
}

// The walk's state: the contact so far and the address being gathered.
class Builder {
 public:
  Builder(const std::vector<ContactLine>& lines, const ContactContext& context)
      : lines_(lines), context_(context), services_(lines.size()), otherField_(lines.size(), -1) {}

  Contact build() {
    for (size_t i = 0; i < lines_.size(); ++i) line(i);
    closeAddress();
    splitTitles();
    std::vector<std::string> texts;
    for (const ContactLine& l : lines_) texts.push_back(l.text);
    agreeEmailsWithName(contact_, texts, evidence(Source::kRepair, 1.0));
    const Country* country = countryOf(context_.language);
    const std::string_view countryDomain = country != nullptr ? country->domain : "";
    repairHosts(contact_, countryDomain, evidence(Source::kRepair, 1.0));
    mendEmailEndings(contact_, countryDomain, evidence(Source::kRepair, 1.0));
    agreeHostsWithCompany(contact_, evidence(Source::kRepair, 1.0));
    repairLocalParts(contact_, evidence(Source::kRepair, 1.0));
    mendBrokenEmails();
    agreeUrlsWithDomains(contact_, texts, evidence(Source::kRepair, 1.0));
    mendCutHosts(contact_, evidence(Source::kRepair, 1.0));
    settleUrls();
    agreeNameWithEmail();
    contact_.uid = contactUid(lines_);
    return std::move(contact_);
  }

 private:
  void line(size_t i) {
    const ContactLine& l = lines_[i];
    const std::string text = trimBlanks(l.text);
    if (text.empty()) return;
    const uint16_t code = otherField(i) ? uint16_t{FIELD_UNASSIGNED} : l.code;
    const bool web = code == FIELD_EMAIL || code == FIELD_URL;
    // A scheme the finders split off into the line before its address
    // ("https://" above "www.alpen.de").
    if (isSchemeLine(l) && i + 1 < lines_.size() && lines_[i + 1].code == FIELD_URL) {
      scheme_ = text.substr(text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1);
      return;
    }
    const std::string withScheme = scheme_.empty() || code != FIELD_URL ? "" : scheme_ + text;
    scheme_.clear();
    // The line's web values, made when a rule first asks: most name, title,
    // company and address lines need none.
    std::optional<WebValues> made;
    const auto values = [&]() -> const WebValues& {
      if (!made) made = splitWeb(withScheme.empty() ? text : withScheme, webContext(i, code));
      return *made;
    };
    // Broken e-mail addresses wait for the values that may confirm them; a
    // line that is one alone ("k.dabrowskaQodra.pl") is no other value, and
    // an address around it goes on.
    const std::vector<BrokenEmail> broken = brokenEmails(text);
    for (const BrokenEmail& b : broken) broken_.push_back({b, l.source, std::string(), {}});
    if (broken.size() == 1 && text.find(' ') == std::string::npos && values().emails.empty()) {
      broken_.back().line = text;
      broken_.back().values = values();  // what the line is if no value confirms it
      return;
    }
    // A name, title, company or address line that is only a web address or
    // a profile ("github.com/georghuber", "Twitter: @jorg_kruger") is that
    // address: no person, title, company or place is written so.
    if (!web && !isPhoneField(code) && code != FIELD_UNASSIGNED && isInternetLine(text)) {
      closeAddress();
      add(splitWeb(text, WebContext{}), l.source, 0.8);
      return;
    }
    const bool continues = !address_.empty() &&
                           continuesAddress(l, lines_[i - 1], otherField(i - 1)) &&
                           values().empty();
    if (code == FIELD_ADDRESS && interrupted_ && !resumesAddress(text)) closeAddress();
    if (code != FIELD_ADDRESS && !continues) interruptAddress(code);
    if (code == FIELD_NAME && contact_.name.empty()) {
      contact_.name = splitName(text, NameContext{context_.language, context_.region});
      contact_.name.evidence = evidence(l.source, nameWeight(contact_.name));
    } else if (code == FIELD_TITLE || code == FIELD_TITLE2) {
      if (titles_.empty()) titleSource_ = l.source;
      titles_.push_back(text);
    } else if (code == FIELD_COMPANY && contact_.organisation.empty()) {
      // A legal form's characters that the recognizer misread ("0G").
      std::string read = legalFormReading(text);
      const Source source = read.empty() || read == text ? l.source : Source::kRepair;
      if (read.empty()) read = text;
      contact_.organisation = TextValue{read, evidence(source, 1.0)};
    } else if (code == FIELD_ADDRESS || continues) {
      // A line that starts with a comma is the rest of the line before,
      // which the recognizer read as a block of its own ("Kärntner Straße
      // 45" and ", 1200 Wien").
      const std::string printed = mendAddressLine(withoutIcons(text), context_.region);
      if (printed.starts_with(',') && !address_.empty()) {
        address_.back() += printed;
      } else {
        address_.push_back(printed);
      }
      addressSource_ = address_.size() == 1 ? l.source : addressSource_;
    } else if (isPhoneField(code)) {
      phoneLine(i, text, values());
    } else if (!values().empty()) {
      add(values(), l.source, web ? 1.0 : 0.85);
    } else if (!(isLabelLine(l) && i + 1 < lines_.size() && isPhoneField(lines_[i + 1].code))) {
      contact_.notes.push_back(text);
    }
  }

  void phoneLine(size_t i, const std::string& text, const WebValues& values) {
    const ContactLine& l = lines_[i];
    // The library may have split the label off into the line before.
    std::string before;
    if (i > 0 && isLabelLine(lines_[i - 1])) before = trimBlanks(lines_[i - 1].text);
    // Internet values cut out first, so that no address digit is a number.
    std::string rest = text;
    for (const EmailAddress& e : values.emails) erase(rest, e.address);
    for (const WebAddress& w : values.urls) erase(rest, w.url);
    for (Phone& p : phonesOf(rest, PhoneContext{context_.region, before})) {
      p.label = trimBlanks(p.label);
      fillInternationalForm(p, context_.region);
      p.evidence = evidence(l.source, p.e164.empty() ? 0.7 : 1.0);
      contact_.phones.push_back(std::move(p));
    }
    add(values, l.source, 0.9);
  }

  static void erase(std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    if (at != std::string::npos) text.replace(at, part.size(), " ");
  }

  // Appends `value` with its evidence unless `list` holds it already.
  template <class T, class Same>
  static void addNew(std::vector<T>& list, T value, const Evidence& e, Same same) {
    if (std::any_of(list.begin(), list.end(), [&](const T& x) { return same(x, value); })) {
      return;
    }
    value.evidence = e;
    list.push_back(std::move(value));
  }

  void add(const WebValues& values, Source source, double weight) {
    const Evidence e = evidence(source, weight);
    for (const EmailAddress& m : values.emails) {
      addNew(contact_.emails, m, e, [](auto& a, auto& b) { return a.address == b.address; });
    }
    for (const WebAddress& w : values.urls) {
      addNew(contact_.urls, w, e, [](auto& a, auto& b) { return a.url == b.url; });
    }
    for (const SocialProfile& p : values.profiles) {
      // An ID without its profile's address is a little less sure.
      addNew(contact_.profiles, p, p.url.empty() ? evidence(source, weight * 0.9) : e,
             [](auto& a, auto& b) {
               return a.service == b.service && a.user == b.user && a.url == b.url;
             });
    }
  }

  // Web addresses after the repairs: one whose host has no public suffix
  // goes (a recognizer's cut, "www.kookaburralogisti"), and of two with one
  // host and path the one printed more fully stays
  // ("https://pampaengenharia.net.br" over "pampaengenharia.net.br").
  void settleUrls() {
    std::vector<WebAddress>& urls = contact_.urls;
    // The host and path, without scheme, "www." or a final slash.
    auto rest = [](const std::string& url) {
      const std::string host = hostOfAddress(url);
      std::string path;
      const size_t scheme = url.find("://");
      const size_t slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
      if (slash != std::string::npos) path = url.substr(slash);
      while (!path.empty() && path.back() == '/') path.pop_back();
      return host + path;
    };
    std::vector<WebAddress> kept;
    for (const WebAddress& w : urls) {
      if (!hasPublicSuffix(hostOfAddress(w.url))) continue;
      auto same = std::find_if(kept.begin(), kept.end(),
                               [&](const WebAddress& k) { return rest(k.url) == rest(w.url); });
      if (same == kept.end()) {
        kept.push_back(w);
      } else if (w.url.size() > same->url.size()) {
        *same = w;
      }
    }
    urls = std::move(kept);
  }

  // The broken e-mail addresses that other values confirm, as addresses
  // (unless an address of the card ends in one, rebuilt from the same
  // line); the lines that were one alone and are not, as notes.
  void mendBrokenEmails() {
    for (const Broken& b : broken_) {
      const std::string address = mendEmail(b.email, contact_);
      const std::string folded = foldConfusions(address);
      const bool rebuilt = !address.empty() && std::any_of(
          contact_.emails.begin(), contact_.emails.end(), [&](const EmailAddress& e) {
            const std::string other = foldConfusions(e.address);
            return other.size() >= folded.size() &&
                   other.compare(other.size() - folded.size(), folded.size(), folded) == 0;
          });
      if (rebuilt) continue;
      if (!address.empty()) {
        addNew(contact_.emails, EmailAddress{address, {}}, evidence(Source::kRepair, 1.0),
               [](auto& x, auto& y) { return x.address == y.address; });
      } else if (!b.values.empty()) {
        add(b.values, b.source, 0.85);
      } else if (!b.line.empty()) {
        contact_.notes.push_back(b.line);
      }
    }
  }

  // The name's words that the first e-mail address's local part confirms
  // in another reading, or goes on from where the line was cut.
  void agreeNameWithEmail() {
    if (contact_.name.empty() || contact_.emails.empty()) return;
    const std::string& address = contact_.emails.front().address;
    const std::string repaired =
        nameAgreeingWith(contact_.name.formatted, address.substr(0, address.find('@')));
    if (repaired == contact_.name.formatted) return;
    contact_.name = splitName(repaired, NameContext{context_.language, context_.region});
    contact_.name.evidence = evidence(Source::kRepair, nameWeight(contact_.name));
  }

  // The title lines and the company line in their parts: title, role,
  // department, and the organisation without a department it carried.
  void splitTitles() {
    if (titles_.empty() && contact_.organisation.empty()) return;
    const TitleParts parts = splitTitle(titles_, contact_.organisation.value,
                                        TitleContext{context_.language, context_.region});
    const Evidence fromTitle = evidence(titleSource_, 1.0);
    if (!parts.title.empty()) contact_.title = TextValue{parts.title, fromTitle};
    if (!parts.role.empty()) contact_.role = TextValue{parts.role, fromTitle};
    if (!parts.department.empty()) contact_.department = TextValue{parts.department, fromTitle};
    if (!parts.organisation.empty()) contact_.organisation.value = parts.organisation;
  }

  // A line of another field among the address lines: a telephone, e-mail,
  // web or title line, or an unassigned one, as a second column or a line
  // of contacts printed between the street and the place puts there. The
  // address waits for its next line; a name or company line ends it.
  void interruptAddress(uint16_t code) {
    if (address_.empty()) return;
    if (code == FIELD_EMAIL || code == FIELD_URL || code == FIELD_UNASSIGNED ||
        code == FIELD_TITLE || code == FIELD_TITLE2 || isPhoneField(code)) {
      interrupted_ = true;
    } else {
      closeAddress();
    }
  }

  // Whether an address line after an interruption belongs to the address
  // before it: that address has no place yet (a street whose postcode and
  // locality follow), the line gives it a postcode of the country where it
  // had only a number that another country's pattern reads as one
  // ("Damrak 125" above "4996 AN Den Haag"), or the line only names its
  // country.
  bool resumesAddress(const std::string& text) const {
    if (isCountryLine(text)) return true;
    const PostalAddress& a = split(address_);
    if (a.postcode.empty() && a.locality.empty()) return true;
    const std::string postcode = a.postcode;  // `a` lives until the next split
    std::vector<std::string> joined = address_;
    joined.push_back(text);
    return split(joined).postcode != postcode;
  }

  void closeAddress() {
    interrupted_ = false;
    if (address_.empty()) return;
    PostalAddress a = split(address_);
    a.evidence = evidence(addressSource_, addressWeight(a));
    contact_.addresses.push_back(std::move(a));
    address_.clear();
  }

  // The parts of `lines`, split once: the same lines are asked about again
  // while an address waits after an interruption and when it closes. The
  // reference lives until the next call.
  const PostalAddress& split(const std::vector<std::string>& lines) const {
    for (const auto& [key, parts] : splits_) {
      if (key == lines) return parts;
    }
    if (splits_.size() == kSplitsKept) splits_.erase(splits_.begin());
    splits_.emplace_back(lines, splitAddress(lines, AddressContext{context_.language, context_.region}));
    return splits_.back().second;
  }

  // The web rule's context for line i, of field `code`.
  WebContext webContext(size_t i, uint16_t code) {
    const bool web = code == FIELD_EMAIL || code == FIELD_URL;
    WebContext c;
    c.bareDomains = web || isPhoneField(code) || code == FIELD_UNASSIGNED;
    c.webLine = web;
    // A line above or below that names a service alone ("Twitter").
    for (size_t k : {i - 1, i + 1}) {
      if (k < lines_.size() && c.handleService.empty()) c.handleService = serviceOf(k);
    }
    return c;
  }

  // What a line is asked twice, once as itself and once as a neighbour:
  // the service it names alone, and whether it is an address line of
  // another field.
  std::string_view serviceOf(size_t k) {
    if (!services_[k]) services_[k] = serviceNamedBy(trimBlanks(lines_[k].text));
    return *services_[k];
  }
  bool otherField(size_t k) {
    if (otherField_[k] < 0) otherField_[k] = otherFieldAddress(lines_[k]) ? 1 : 0;
    return otherField_[k] != 0;
  }

  const std::vector<ContactLine>& lines_;
  const ContactContext& context_;
  std::vector<std::optional<std::string_view>> services_;  // of each line, once asked
  std::vector<int8_t> otherField_;                         // -1 until asked
  static constexpr size_t kSplitsKept = 4;
  mutable std::vector<std::pair<std::vector<std::string>, PostalAddress>> splits_;
  std::string scheme_;  // of the next line
  struct Broken {
    BrokenEmail email;
    Source source;
    std::string line;  // the line, where the address stood alone on it
    WebValues values;  // the web values of that line
  };
  std::vector<Broken> broken_;
  std::vector<std::string> titles_;
  Source titleSource_ = Source::kHostRule;
  std::vector<std::string> address_;
  bool interrupted_ = false;  // a line of another field followed address_
  Source addressSource_ = Source::kHostRule;
  Contact contact_;
};

}  // namespace

double sourceConfidence(Source source) {
  switch (source) {
    case Source::kBoth: return 0.95;
    case Source::kCard: return 0.9;
    case Source::kLibrary: return 0.85;
    case Source::kHostRule: return 0.75;
    case Source::kRepair: return 0.6;
  }
  return 0.5;
}

Contact buildContact(const std::vector<ContactLine>& lines, const ContactContext& context) {
  return Builder(lines, context).build();
}

std::string contactUid(const std::vector<ContactLine>& lines) {
  // The namespace of card contents: the version-5 UUID of this name in the
  // URL namespace, made once.
  struct Namespace {
    Namespace() {
      constexpr std::string_view kName = "urn:cardfields:card-content";
      uuid_t url;
      uuid_parse("6ba7b811-9dad-11d1-80b4-00c04fd430c8", url);
      uuid_generate_sha1(id, url, kName.data(), kName.size());
    }
    uuid_t id;
  };
  static const Namespace kCardNamespace;
  size_t size = 0;
  for (const ContactLine& l : lines) size += l.text.size() + 1;
  std::string content;
  content.reserve(size);
  for (const ContactLine& l : lines) content.append(l.text).append(1, '\n');
  uuid_t id;
  uuid_generate_sha1(id, kCardNamespace.id, content.data(), content.size());
  char text[37];
  uuid_unparse_lower(id, text);
  return std::string("urn:uuid:") + text;
}

}  // namespace cfhost
