// The postal formats of the supported countries: each country's ISO code,
// English name, the pattern of its postcodes and where its addresses print
// the region; the country a card's language points to; the countries and
// regions an address line names (lexorin/lists/host/country-names-coded.txt,
// address-regions.txt).
#ifndef CARDFIELDS_READER_RULES_ADDRESS_COUNTRIES_H_
#define CARDFIELDS_READER_RULES_ADDRESS_COUNTRIES_H_

#include <string>
#include <string_view>

namespace cfhost {

struct PostalFormat {
  std::string_view code;      // "DE"
  std::string_view name;      // "Germany"
  std::string_view postcode;  // regular expression of one postcode, "" when
                              // the country has none (Hong Kong)
  bool regionBeforePostcode;  // "Osaka 530-0001": the words before the
                              // postcode are the region, not the locality
  bool floorInStreet;         // "Calle Mayor 12, 3º": a floor stays in the
                              // street component
  bool doorAfterSlash;        // "Mariahilfer Straße 12/3": the door after
                              // the house number is the extended address
  bool noLetterO;             // its postcodes never hold the letter O, so
                              // an O among their digits is a misread zero
};

// The format of an ISO code ("DE"), or null.
const PostalFormat* postalFormat(std::string_view code);

// Every format, in table order.
const PostalFormat* postalFormatsBegin();
const PostalFormat* postalFormatsEnd();

// Whether an earlier format of the table has the same postcode pattern and
// the same `noLetterO` ("IT" after "DE"), so that findPostcode finds the
// same postcode by both in any text.
bool repeatsEarlierPostcode(const PostalFormat& format);

// The country a language name points to: its region subtag ("pt-BR" gives
// "BR", "zh-TW" "TW"), else the country of the language ("de" gives "DE",
// "ja" "JP"); "" when it points to none ("eng", "auto").
std::string_view countryOfLanguage(std::string_view language);

// The ISO code of a folded country name ("deutschland" gives "DE"), or "".
std::string_view countryNamed(std::string_view folded);

// Whether `folded` names a region of the country `code` ("ny", "ontario").
bool isRegionOf(std::string_view code, std::string_view folded);

// Where the first postcode of `text` for `format` starts and how long it
// is, as whole words (a postal prefix such as "D-" or "CH-" included), and
// the postcode, an O misread for a zero mended where the format has
// `noLetterO`; npos when there is none.
struct PostcodeMatch {
  size_t start = std::string::npos;
  size_t length = 0;
  std::string text;
};
PostcodeMatch findPostcode(const PostalFormat& format, std::string_view text);

// Whether all of `text` is a postcode of some format: for one format,
// findPostcode finds a postcode that starts at its start and ends at its
// end ("20288", "D-80331", "SW1A 1AA").
bool isPostcode(std::string_view text);

// Whether findPostcode finds a postcode in `text` for some format.
bool holdsPostcode(std::string_view text);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_ADDRESS_COUNTRIES_H_
