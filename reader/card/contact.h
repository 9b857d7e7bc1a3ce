// The contact a card gives, in the parts an address book or a CRM import
// reads: the person's name in its components, the organisation with its
// department, the title and role, e-mail addresses, telephone numbers typed
// and in international form, web addresses as printed, social profiles,
// and postal addresses in their components. Every value says which
// evidence gave it and how sure the reader is of it.
//
// The rules fill the parts (rules/name_parts.h, rules/phone_parts.h,
// rules/address_parts.h, rules/web_parts.h); the contact builder
// (host/contact_builder.h) puts them together from a result's lines; the
// writers (output/) write it as JSON, vCard, CSV and text. All text is
// UTF-8.
#ifndef CARDFIELDS_READER_CARD_CONTACT_H_
#define CARDFIELDS_READER_CARD_CONTACT_H_

#include <string>
#include <string_view>
#include <vector>

namespace cfhost {

// Where a value came from.
enum class Source {
  kCard,      // the card itself gave its line the field
  kLibrary,   // a finder of the library labelled its line
  kHostRule,  // one of the host's rules labelled or cut it
  kBoth,      // a finder and a host rule agree
  kRepair,    // a value repaired from recognizer confusions
};

// "card", "library", "host", "both", "repair".
std::string_view sourceName(Source source);

struct Evidence {
  Source source = Source::kHostRule;
  double confidence = 0.0;  // 0 to 1
};

// A plain text value with its evidence (organisation, title, ...).
struct TextValue {
  std::string value;
  Evidence evidence;
  bool empty() const { return value.empty(); }
};

// The person's name. The components are those of the vCard N property,
// each a list (a double surname is two family names, "van der" one
// particle kept with the family name as printed).
struct PersonName {
  std::string formatted;  // as printed, without prefixes' noise (FN)
  std::vector<std::string> family;
  std::vector<std::string> given;
  std::vector<std::string> additional;
  std::vector<std::string> prefixes;  // "Dr.", "Ing.", "Herr"
  std::vector<std::string> suffixes;  // "PhD", "Jr.", "MBA"
  bool familyFirst = false;           // printed family name first
  Evidence evidence;
  bool empty() const { return formatted.empty(); }
};

enum class PhoneType { kVoice, kFax, kCell, kPager };

// "voice", "fax", "cell", "pager": the vCard TYPE values.
std::string_view phoneTypeName(PhoneType type);

struct Phone {
  std::string printed;    // the number as printed, without its label
  std::string label;      // the printed label ("Fax", "M.", "Tel."), or ""
  PhoneType type = PhoneType::kVoice;
  std::string e164;       // "+33612345678"; "" when it could not be parsed
  std::string extension;  // "123", or ""
  std::string region;     // the region it was parsed for ("FR"), or ""
  Evidence evidence;
};

struct EmailAddress {
  std::string address;
  Evidence evidence;
};

struct WebAddress {
  std::string url;  // as printed (scheme, host, path, query), noise removed
  Evidence evidence;
};

// The social services a profile can name, in the order the writers list
// them: the title each goes by (vCard SERVICE-TYPE, CSV column), the hosts
// of its profile addresses, and the label words a card prints before an ID
// (folded, without the colon). Unused slots are "".
struct SocialService {
  std::string_view name;
  std::string_view title;
  std::string_view hosts[3];
  std::string_view labels[3];
};
inline constexpr SocialService kSocialServices[] = {
    {"linkedin", "LinkedIn", {"linkedin.com", "lnkd.in", ""}, {"linkedin", "in", ""}},
    {"x", "X", {"x.com", "twitter.com", ""}, {"twitter", "x", ""}},
    {"instagram", "Instagram", {"instagram.com", "instagr.am", ""}, {"instagram", "ig", "insta"}},
    {"facebook", "Facebook", {"facebook.com", "fb.com", "fb.me"}, {"facebook", "fb", ""}},
    {"github", "GitHub", {"github.com", "", ""}, {"github", "", ""}},
    {"xing", "XING", {"xing.com", "", ""}, {"xing", "", ""}},
    {"youtube", "YouTube", {"youtube.com", "youtu.be", ""}, {"youtube", "yt", ""}},
    {"wechat", "WeChat", {"", "", ""}, {"wechat", "weixin", ""}},
    {"line", "LINE", {"line.me", "", ""}, {"line", "", ""}},
    {"whatsapp", "WhatsApp", {"wa.me", "", ""}, {"whatsapp", "wa", ""}},
};

struct SocialProfile {
  std::string service;  // the name of one of kSocialServices ("linkedin")
  std::string user;     // the handle or ID as printed
  std::string url;      // the profile's address, where it has one
  Evidence evidence;
};

struct PostalAddress {
  std::string poBox;
  std::string extended;  // suite, floor, building
  std::string street;    // street and number
  std::string locality;
  std::string region;
  std::string postcode;
  std::string country;      // the country's name in English ("Germany")
  std::string countryCode;  // ISO 3166-1 alpha-2 ("DE")
  std::vector<std::string> lines;  // the printed lines, for LABEL
  Evidence evidence;
};

struct Contact {
  PersonName name;
  TextValue organisation;
  TextValue department;
  TextValue title;
  TextValue role;
  std::vector<EmailAddress> emails;
  std::vector<Phone> phones;
  std::vector<WebAddress> urls;
  std::vector<SocialProfile> profiles;
  std::vector<PostalAddress> addresses;
  std::vector<std::string> notes;  // lines no other value took
  std::string uid;  // "urn:uuid:..." derived from the card's content
};

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CONTACT_H_
