// The CSV writer: the columns as one table, each with the value it takes.
#include "reader/output/csv.h"

#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

#include "reader/rules/web_parts.h"

namespace cfhost {

namespace {

// The separator goes before every item but the first, so no items give "" and an empty item still
// gets its separator.
std::string join(const std::vector<std::string>& items, const char* between = " ") {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i ? between : "") + items[i];
  return out;
}

// A number as an import reads it: E.164 with " ext. N", or as printed.
std::string number(const Phone& p) {
  // Without an E.164 form the printed text stands alone and no extension is added. With one,
  // +4930123 and extension 12 give "+4930123 ext. 12".
  if (p.e164.empty()) return p.printed;
  return p.e164 + (p.extension.empty() ? "" : " ext. " + p.extension);
}

// The numbers of one type, in card order.
std::vector<std::string> numbers(const Contact& c, PhoneType type) {
  std::vector<std::string> out;
  for (const Phone& p : c.phones) {
    if (p.type == type) out.push_back(number(p));
  }
  return out;
}

// An index past the end gives "", so a contact with one e-mail address still fills all three
// e-mail columns and the row keeps its width. The result is a copy because callers pass temporary
// lists.
std::string nth(const std::vector<std::string>& items, size_t i) {
  return i < items.size() ? items[i] : "";
}

// The first profile of the service wins; its web address is preferred, and the user name stands in
// when there is none.
std::string profile(const Contact& c, std::string_view service) {
  for (const SocialProfile& p : c.profiles) {
    if (p.service == service) return p.url.empty() ? p.user : webUri(p.url);
  }
  return "";
}

// Points into the contact, so it is valid only while c lives and its addresses stay unchanged.
const PostalAddress* firstAddress(const Contact& c) {
  return c.addresses.empty() ? nullptr : &c.addresses.front();
}

std::vector<std::string> emails(const Contact& c) {
  std::vector<std::string> out;
  for (const EmailAddress& e : c.emails) out.push_back(e.address);
  return out;
}

std::vector<std::string> urls(const Contact& c) {
  std::vector<std::string> out;
  for (const WebAddress& w : c.urls) out.push_back(webUri(w.url));
  return out;
}

// What the columns leave over: numbers beyond their columns, further
// e-mail and web addresses and addresses, and the notes.
std::string notes(const Contact& c) {
  std::vector<std::string> out;
  // These counts, and the starts 3, 2 and 1 in the loops below, have to match the columns in
  // makeColumns. Of three voice numbers, two fill Work Phone and Work Phone 2 and the third lands
  // here behind its type name. A phone column added there without raising its count here would
  // show that number twice.
  const std::pair<PhoneType, size_t> kept[] = {
      {PhoneType::kVoice, 2}, {PhoneType::kCell, 2}, {PhoneType::kFax, 1}, {PhoneType::kPager, 1}};
  for (const auto& [type, columns] : kept) {
    const std::vector<std::string> n = numbers(c, type);
    for (size_t i = columns; i < n.size(); ++i) {
      out.push_back(std::string(phoneTypeName(type)) + ": " + n[i]);
    }
  }
  const std::vector<std::string> e = emails(c), w = urls(c);
  for (size_t i = 3; i < e.size(); ++i) out.push_back(e[i]);
  for (size_t i = 2; i < w.size(); ++i) out.push_back(w[i]);
  for (size_t i = 1; i < c.addresses.size(); ++i) out.push_back(join(c.addresses[i].lines, ", "));
  for (const std::string& n : c.notes) out.push_back(n);
  // With more than one entry the line feeds make csvField quote the whole field.
  return join(out, "\n");
}

// header is a view, so its text must outlive the table, which lives until the program ends. value
// is called once per row and works out its cell from the contact alone.
struct Column {
  std::string_view header;
  std::function<std::string(const Contact&)> value;
};

// The pointer to member picks the field, so one function serves every address column; without an
// address each cell is empty.
std::string addressPart(const Contact& c, std::string PostalAddress::*part) {
  const PostalAddress* a = firstAddress(c);
  return a != nullptr ? a->*part : "";
}

// The columns before the profiles', the profiles' (one a service, in the
// order of kSocialServices), and those after them.
std::vector<Column> makeColumns() {
  std::vector<Column> out = {
      {"Name Prefix", [](const Contact& c) { return join(c.name.prefixes); }},
      {"Given Name", [](const Contact& c) { return join(c.name.given); }},
      {"Additional Name", [](const Contact& c) { return join(c.name.additional); }},
      {"Family Name", [](const Contact& c) { return join(c.name.family); }},
      {"Name Suffix", [](const Contact& c) { return join(c.name.suffixes); }},
      {"Formatted Name", [](const Contact& c) { return c.name.formatted; }},
      {"Organization", [](const Contact& c) { return c.organisation.value; }},
      {"Department", [](const Contact& c) { return c.department.value; }},
      {"Job Title", [](const Contact& c) { return c.title.value; }},
      {"Role", [](const Contact& c) { return c.role.value; }},
      {"E-mail 1", [](const Contact& c) { return nth(emails(c), 0); }},
      {"E-mail 2", [](const Contact& c) { return nth(emails(c), 1); }},
      {"E-mail 3", [](const Contact& c) { return nth(emails(c), 2); }},
      {"Work Phone", [](const Contact& c) { return nth(numbers(c, PhoneType::kVoice), 0); }},
      {"Work Phone 2", [](const Contact& c) { return nth(numbers(c, PhoneType::kVoice), 1); }},
      {"Mobile Phone", [](const Contact& c) { return nth(numbers(c, PhoneType::kCell), 0); }},
      {"Mobile Phone 2", [](const Contact& c) { return nth(numbers(c, PhoneType::kCell), 1); }},
      {"Work Fax", [](const Contact& c) { return nth(numbers(c, PhoneType::kFax), 0); }},
      {"Pager", [](const Contact& c) { return nth(numbers(c, PhoneType::kPager), 0); }},
      {"Web Page", [](const Contact& c) { return nth(urls(c), 0); }},
      {"Web Page 2", [](const Contact& c) { return nth(urls(c), 1); }},
  };
  for (const SocialService& s : kSocialServices) {
    // The lambda keeps its own copy of the name member because it runs long after this loop has
    // ended.
    out.push_back({s.title, [name = s.name](const Contact& c) { return profile(c, name); }});
  }
  const Column after[] = {
      {"Work PO Box", [](const Contact& c) { return addressPart(c, &PostalAddress::poBox); }},
      {"Work Extended Address",
       [](const Contact& c) { return addressPart(c, &PostalAddress::extended); }},
      {"Work Street", [](const Contact& c) { return addressPart(c, &PostalAddress::street); }},
      {"Work City", [](const Contact& c) { return addressPart(c, &PostalAddress::locality); }},
      {"Work Region", [](const Contact& c) { return addressPart(c, &PostalAddress::region); }},
      {"Work Postal Code",
       [](const Contact& c) { return addressPart(c, &PostalAddress::postcode); }},
      {"Work Country", [](const Contact& c) { return addressPart(c, &PostalAddress::country); }},
      {"Work Country Code",
       [](const Contact& c) { return addressPart(c, &PostalAddress::countryCode); }},
      {"Notes", notes},
      {"UID", [](const Contact& c) { return c.uid; }},
  };
  // Header and rows both walk this table, so a new column needs one entry here and no change in
  // csvHeader or csvRow.
  out.insert(out.end(), std::begin(after), std::end(after));
  return out;
}

const std::vector<Column>& columns() {
  // Built on the first call and shared from then on; C++ initialises a static local once even when
  // several threads arrive together.
  static const std::vector<Column> kColumns = makeColumns();
  return kColumns;
}

}  // namespace

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  // The text a "b", c becomes "a ""b"", c". Going byte by byte suits UTF-8, where the quote's byte
  // does not occur inside a longer character.
  for (char ch : text) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return out + "\"";
}

// Card stands outside the table and pairs with the card name that csvRow writes first. Headers go
// out without csvField, so they must hold no comma, quote or line end.
std::string csvHeader() {
  std::string out = "Card";
  for (const Column& column : columns()) {
    out += ',';
    out += column.header;
  }
  return out + "\r\n";
}

std::string csvRow(const Contact& contact, const std::string& card) {
  std::string out = csvField(card);
  for (const Column& column : columns()) out += "," + csvField(column.value(contact));
  return out + "\r\n";
}

}  // namespace cfhost
