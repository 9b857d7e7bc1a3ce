// The CSV writer: RFC 4180 quoting, one row of as many fields as the
// header, every part of the contact in its column.
#include "reader/output/csv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The fields of one CSV record, quotes undone (a reader's view).
std::vector<std::string> fields(const std::string& row) {
  // The list starts with one empty field, so out.back() is valid from the first character on and
  // an empty row reads as one empty field.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    // A doubled quote must be tried before a lone one, or it would close the field, open it again
    // and lose its character. In "say ""hi""" each inner pair gives one quote, ++i steps over its
    // second half, and the last quote closes the field.
    if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
      out.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      out.emplace_back();
    } else if (!quoted && c == '\r' && row.compare(i, 2, "\r\n") == 0) {
      // The record ends at a CRLF outside quotes; inside them both characters fall to the last
      // branch and stay in the field.
      break;
    } else {
      out.back() += c;
    }
  }
  return out;
}

std::string column(const cfhost::Contact& c, const std::string& header) {
  // The value is found by the header's name, not by its position, so the cases below still hold
  // when columns change places.
  const std::vector<std::string> names = fields(cfhost::csvHeader());
  const std::vector<std::string> values = fields(cfhost::csvRow(c, "card-1"));
  EXPECT_EQ(values.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == header) return values[i];
  }
  // The failure has to be recorded here: the empty string returned next would otherwise pass for a
  // column that is expected to be empty, such as Pager.
  ADD_FAILURE() << "no column " << header;
  return "";
}

TEST(Csv, QuotesWhereRfc4180Needs) {
  EXPECT_EQ(cfhost::csvField("plain text"), "plain text");
  EXPECT_EQ(cfhost::csvField("a,b"), "\"a,b\"");
  EXPECT_EQ(cfhost::csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(cfhost::csvField("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(cfhost::csvField("Müller; Straße"), "Müller; Straße");
  EXPECT_EQ(cfhost::csvHeader().substr(0, 5), "Card,");
  EXPECT_EQ(cfhost::csvHeader().substr(cfhost::csvHeader().size() - 2), "\r\n");
}

TEST(Csv, EveryPartInItsColumn) {
  cfhost::Contact c;
  c.name.formatted = "Dr. Jan de Vries, MBA";
  c.name.prefixes = {"Dr."};
  c.name.given = {"Jan"};
  c.name.family = {"de Vries"};
  c.name.suffixes = {"MBA"};
  c.organisation.value = "Delta Logistiek B.V.";
  c.department.value = "Sales, Benelux";
  c.title.value = "Director";
  // The fourth address is expected in Notes, not in an E-mail column.
  for (const char* e : {"a@d.nl", "b@d.nl", "c@d.nl", "d@d.nl"}) c.emails.push_back({e, {}});
  auto phone = [](cfhost::PhoneType t, const char* printed, const char* e164, const char* ext) {
    cfhost::Phone p;
    p.type = t;
    p.printed = printed;
    p.e164 = e164;
    p.extension = ext;
    return p;
  };
  using T = cfhost::PhoneType;
  // An empty e164 makes the column show the printed form, so Work Fax expects "020 123 456X". That
  // first fax takes the column, and the second moves to Notes with "fax: " before it.
  c.phones = {phone(T::kVoice, "020 123 4567", "+31201234567", "12"),
              phone(T::kCell, "06 1234 5678", "+31612345678", ""),
              phone(T::kFax, "020 123 456X", "", ""),
              phone(T::kFax, "020 123 4569", "+31201234569", "")};
  c.urls = {{"www.deltalogistiek.nl/team", {}}};
  c.profiles = {{"linkedin", "jan", "linkedin.com/in/jan", {}}, {"wechat", "jdv", "", {}}};
  cfhost::PostalAddress a;
  a.street = "Keizersgracht 123";
  a.postcode = "1015 CJ";
  a.locality = "Amsterdam";
  a.country = "Netherlands";
  a.countryCode = "NL";
  a.lines = {"Keizersgracht 123", "1015 CJ Amsterdam"};
  cfhost::PostalAddress second;
  second.lines = {"Postbus 1", "1000 AA Amsterdam"};
  c.addresses = {a, second};
  c.notes = {"Since 1950"};
  c.uid = "urn:uuid:x";
  const struct {
    const char* header;
    const char* value;
  } cases[] = {
      {"Card", "card-1"},
      {"Name Prefix", "Dr."},
      {"Given Name", "Jan"},
      {"Family Name", "de Vries"},
      {"Name Suffix", "MBA"},
      {"Formatted Name", "Dr. Jan de Vries, MBA"},
      {"Organization", "Delta Logistiek B.V."},
      {"Department", "Sales, Benelux"},
      {"Job Title", "Director"},
      {"E-mail 1", "a@d.nl"},
      {"E-mail 3", "c@d.nl"},
      {"Work Phone", "+31201234567 ext. 12"},
      {"Mobile Phone", "+31612345678"},
      {"Work Fax", "020 123 456X"},
      {"Pager", ""},
      {"Web Page", "http://www.deltalogistiek.nl/team"},
      {"LinkedIn", "http://linkedin.com/in/jan"},
      {"WeChat", "jdv"},
      {"Work Street", "Keizersgracht 123"},
      {"Work City", "Amsterdam"},
      {"Work Postal Code", "1015 CJ"},
      {"Work Country", "Netherlands"},
      {"Work Country Code", "NL"},
      // What has no column of its own.
      {"Notes", "fax: +31201234569\nd@d.nl\nPostbus 1, 1000 AA Amsterdam\nSince 1950"},
      {"UID", "urn:uuid:x"},
  };
  for (const auto& k : cases) EXPECT_EQ(column(c, k.header), k.value) << k.header;
}

}  // namespace
