// The vCard writer.
#include "reader/output/vcard.h"

#include "reader/rules/web_parts.h"

namespace cfhost {

namespace {

// The name a service goes by in SERVICE-TYPE.
std::string serviceTitle(const std::string& service) {
  // A service missing from the table keeps the name it came with.
  for (const SocialService& s : kSocialServices) {
    if (s.name == service) return std::string(s.title);
  }
  return service;
}

// A structured value's component: its items escaped, joined by commas.
std::string component(const std::vector<std::string>& items) {
  std::string out;
  // Each item is escaped before the join, so a comma inside an item stays apart from the commas
  // between items: "A,B" and "C" give "A\,B,C".
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + vcardEscape(items[i]);
  return out;
}

// Joins with raw line ends; vcardParam later turns them into ^n for the LABEL parameter.
std::string lines(const std::vector<std::string>& printed) {
  std::string out;
  for (size_t i = 0; i < printed.size(); ++i) out += (i ? "\n" : "") + printed[i];
  return out;
}

}  // namespace

std::string vcardEscape(const std::string& text) {
  std::string out;
  // One pass over the input, so the backslashes added here are not escaped again.
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ',': out += "\\,"; break;
      case ';': out += "\\;"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string vcardFold(const std::string& line) {
  // At most 75 octets a line; never inside a UTF-8 sequence.
  std::string out;
  size_t start = 0;
  size_t limit = 75;
  while (line.size() - start > limit) {
    // line[cut] would be the first octet of the next piece. If it continues a UTF-8 sequence, the
    // cut moves back to the lead byte: a two-byte character at octets 74 and 75 leaves 74 octets
    // on the first line. 200 ASCII octets give pieces of 75, 74 and 51.
    size_t cut = start + limit;
    while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out += line.substr(start, cut - start) + "\r\n ";
    start = cut;
    limit = 74;  // the leading blank takes one octet
  }
  return out + line.substr(start) + "\r\n";
}

std::string vcardParam(const std::string& value) {
  if (value.find_first_of(":;,\"\n^") == std::string::npos) return value;
  std::string out = "\"";
  for (char c : value) {
    // The caret introduces the escapes, so a literal one must be doubled; a value holding only a
    // caret is quoted too.
    if (c == '^') out += "^^";
    else if (c == '"') out += "^'";
    else if (c == '\n') out += "^n";
    else out += c;
  }
  return out + "\"";
}

std::string vcardTel(const Phone& phone) {
  const std::string params = "TYPE=work," + std::string(phoneTypeName(phone.type));
  if (phone.e164.empty()) return params + ";VALUE=text:" + vcardEscape(phone.printed);
  return params + ";VALUE=uri:tel:" + phone.e164 +
         (phone.extension.empty() ? "" : ";ext=" + phone.extension);
}

std::string contactVCard(const Contact& c) {
  std::string out = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
  // Takes a whole property already escaped; folding comes last, so the limit counts the octets
  // added by escaping.
  auto prop = [&](const std::string& line) { out += vcardFold(line); };
  if (!c.uid.empty()) prop("UID:" + c.uid);
  // FN as printed; no other value stands in for a name the card lacks.
  prop("FN:" + vcardEscape(c.name.formatted));
  const PersonName& n = c.name;
  if (!n.family.empty() || !n.given.empty() || !n.additional.empty() ||
      !n.prefixes.empty() || !n.suffixes.empty()) {
    // Empty components keep their semicolons, since position alone tells them apart: family Rossi
    // and given Anna give "N:Rossi;Anna;;;".
    prop("N:" + component(n.family) + ";" + component(n.given) + ";" +
         component(n.additional) + ";" + component(n.prefixes) + ";" +
         component(n.suffixes));
  }
  if (!c.organisation.empty() || !c.department.empty()) {
    // A department without an organisation gives "ORG:;Sales", which keeps it in the second place.
    prop("ORG:" + vcardEscape(c.organisation.value) +
         (c.department.empty() ? "" : ";" + vcardEscape(c.department.value)));
  }
  if (!c.title.empty()) prop("TITLE:" + vcardEscape(c.title.value));
  if (!c.role.empty()) prop("ROLE:" + vcardEscape(c.role.value));
  for (const Phone& p : c.phones) prop("TEL;" + vcardTel(p));
  for (const EmailAddress& e : c.emails) prop("EMAIL;TYPE=work:" + vcardEscape(e.address));
  for (const WebAddress& w : c.urls) prop("URL;TYPE=work:" + vcardEscape(webUri(w.url)));
  for (const SocialProfile& p : c.profiles) {
    const std::string service = vcardParam(serviceTitle(p.service));
    const std::string user =
        p.user.empty() ? "" : ";USERNAME=" + vcardParam(p.user);
    // With a URL the user name travels as a parameter; without one it becomes the value itself,
    // marked as text.
    if (!p.url.empty()) {
      prop("SOCIALPROFILE;SERVICE-TYPE=" + service + user + ":" + vcardEscape(webUri(p.url)));
      prop("X-SOCIALPROFILE;TYPE=" + vcardParam(p.service) + ":" + vcardEscape(webUri(p.url)));
    } else {
      prop("SOCIALPROFILE;VALUE=text;SERVICE-TYPE=" + service + ":" + vcardEscape(p.user));
      prop("X-SOCIALPROFILE;TYPE=" + vcardParam(p.service) + ":" + vcardEscape(p.user));
    }
  }
  for (const PostalAddress& a : c.addresses) {
    // The seven components stand in fixed order, empty ones included. LABEL is a parameter, so it
    // takes the caret escapes: "Via Roma 1" over "20121 Milano" becomes "Via Roma 1^n20121 Milano"
    // in quotes.
    prop("ADR;TYPE=work;LABEL=" + vcardParam(lines(a.lines)) + ":" + vcardEscape(a.poBox) +
         ";" + vcardEscape(a.extended) + ";" + vcardEscape(a.street) + ";" +
         vcardEscape(a.locality) + ";" + vcardEscape(a.region) + ";" +
         vcardEscape(a.postcode) + ";" + vcardEscape(a.country));
  }
  for (const std::string& note : c.notes) prop("NOTE:" + vcardEscape(note));
  out += "END:VCARD\r\n";
  return out;
}

}  // namespace cfhost
