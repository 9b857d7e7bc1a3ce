// The postal formats table and the look-ups of countries and regions.
#include "reader/rules/address_countries.h"

#include <algorithm>
#include <array>
#include <regex>
#include <vector>

#include "reader/rules/host_words.h"

namespace cfhost {

namespace {

// Postcode patterns: the digits and letters of one postcode; a postal
// prefix of capitals and a hyphen ("D-", "CH-", "SE-") may stand before a
// postcode that starts with a digit.
constexpr PostalFormat kFormats[] = {
    {"US", "United States", R"(\d{5}(?:-\d{4})?)", false, false, false, false},
    {"GB", "United Kingdom", R"([A-Z]{1,2}\d[A-Z\d]? ?\d[A-Z]{2})", false, false, false, false},
    {"TW", "Taiwan", R"(\d{3}(?:\d{2,3})?)", false, false, false, false},
    {"HK", "Hong Kong", "", false, false, false, false},
    {"DE", "Germany", R"(\d{5})", false, false, false, false},
    {"FR", "France", R"(\d{5}|\d{2} \d{3})", false, false, false, false},
    {"IT", "Italy", R"(\d{5})", false, false, false, false},
    {"ES", "Spain", R"(\d{5})", false, true, false, false},
    {"NL", "Netherlands", R"(\d{4} ?[A-Z]{2})", false, false, false, false},
    {"TR", "Turkey", R"(\d{5})", false, false, false, false},
    {"PL", "Poland", R"(\d{2}-\d{3})", false, false, false, false},
    {"CZ", "Czech Republic", R"(\d{3} ?\d{2})", false, false, false, false},
    {"BR", "Brazil", R"(\d{5}-?\d{3})", false, false, false, false},
    {"MX", "Mexico", R"(\d{5})", false, false, false, false},
    {"CA", "Canada", R"([A-Z]\d[A-Z] ?\d[A-Z]\d)", false, false, false, true},
    {"AU", "Australia", R"(\d{4})", false, false, false, false},
    {"IN", "India", R"(\d{3} ?\d{3})", false, false, false, false},
    {"SG", "Singapore", R"(\d{6})", false, false, false, false},
    {"CH", "Switzerland", R"(\d{4})", false, false, false, false},
    {"AT", "Austria", R"(\d{4})", false, false, true, false},
    {"BE", "Belgium", R"(\d{4})", false, false, false, false},
    {"IE", "Ireland", R"([A-Z]\d[\dW] ?[A-Za-z\d]{4})", false, false, false, true},
    {"PT", "Portugal", R"(\d{4}-\d{3})", false, false, false, false},
    {"SE", "Sweden", R"(\d{3} ?\d{2})", false, false, false, false},
    {"NO", "Norway", R"(\d{4})", false, false, false, false},
    {"DK", "Denmark", R"(\d{4})", false, false, false, false},
    {"FI", "Finland", R"(\d{5})", false, false, false, false},
    {"JP", "Japan", R"(\d{3}-\d{4})", true, false, false, false},
    {"LU", "Luxembourg", R"(\d{4})", false, false, false, false},
    {"CN", "China", R"(\d{6})", false, false, false, false},
    {"KR", "South Korea", R"(\d{5})", false, false, false, false},
};

// Languages without a region subtag and the country they point to.
constexpr std::pair<std::string_view, std::string_view> kLanguageCountries[] = {
    {"de", "DE"}, {"fr", "FR"}, {"it", "IT"}, {"es", "ES"}, {"nl", "NL"}, {"tr", "TR"},
    {"pl", "PL"}, {"cs", "CZ"}, {"pt", "PT"}, {"sv", "SE"}, {"da", "DK"}, {"nb", "NO"},
    {"nn", "NO"}, {"no", "NO"}, {"fi", "FI"}, {"ja", "JP"}, {"ko", "KR"},
};

// "CODE name" entries of a coded list: the name of the entry, when its
// code is `code` (any code when `code` is empty).
bool codedEntry(std::string_view entry, std::string_view code, std::string_view folded) {
  return entry.size() > 3 && entry[2] == ' ' && entry.substr(3) == folded &&
         (code.empty() || entry.substr(0, 2) == code);
}

const std::vector<std::regex>& postcodePatterns() {
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> out;
    for (const PostalFormat& f : kFormats) {
      const std::string digitFirst =
          !f.postcode.empty() && f.postcode[0] == '\\' ? "(?:[A-Z]{1,3}-)?" : "";
      out.emplace_back("(?:^|[^0-9A-Za-z])(" + digitFirst + "(?:" + std::string(f.postcode) +
                       "))(?=$|[^0-9A-Za-z])");
    }
    return out;
  }();
  return patterns;
}

}  // namespace

const PostalFormat* postalFormat(std::string_view code) {
  for (const PostalFormat& f : kFormats) {
    if (f.code == code) return &f;
  }
  return nullptr;
}

const PostalFormat* postalFormatsBegin() { return std::begin(kFormats); }
const PostalFormat* postalFormatsEnd() { return std::end(kFormats); }

std::string_view countryOfLanguage(std::string_view language) {
  const size_t dash = language.find('-');
  if (dash != std::string_view::npos) {
    const std::string_view subtag = language.substr(dash + 1);
    if (subtag.size() == 2 && subtag[0] >= 'A' && subtag[0] <= 'Z') {
      return subtag == "UK" ? "GB" : subtag;
    }
    language = language.substr(0, dash);
  }
  for (const auto& [lang, country] : kLanguageCountries) {
    if (lang == language) return country;
  }
  return "";
}

std::string_view countryNamed(std::string_view folded) {
  for (std::string_view entry : words::kCountryNamesCoded) {
    if (codedEntry(entry, "", folded)) return entry.substr(0, 2);
  }
  return "";
}

bool isRegionOf(std::string_view code, std::string_view folded) {
  if (code.empty()) return false;
  for (std::string_view entry : words::kAddressRegions) {
    if (codedEntry(entry, code, folded)) return true;
  }
  return false;
}

namespace {

// `text` with the letter O read for a zero in every word that holds a
// digit ("Z8P 6TO", "D18 COR6"), for a country whose postcodes never hold
// that letter; of the same length, so that positions stay.
std::string withZeros(std::string_view text) {
  std::string out(text);
  auto alnum = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  for (size_t b = 0; b < out.size();) {
    size_t e = b;
    while (e < out.size() && alnum(out[e])) ++e;
    if (std::any_of(out.begin() + b, out.begin() + e, [](char c) { return c >= '0' && c <= '9'; })) {
      std::replace(out.begin() + b, out.begin() + e, 'O', '0');
    }
    b = e == b ? b + 1 : e;
  }
  return out;
}

}  // namespace

PostcodeMatch findPostcode(const PostalFormat& format, std::string_view printed) {
  PostcodeMatch match;
  if (format.postcode.empty()) return match;
  const std::string text = format.noLetterO ? withZeros(printed) : std::string(printed);
  const std::regex& pattern = postcodePatterns()[&format - kFormats];
  std::smatch m;
  if (std::regex_search(text, m, pattern)) {
    match.start = static_cast<size_t>(m.position(1));
    match.length = static_cast<size_t>(m.length(1));
    match.text = m.str(1);
  }
  return match;
}

}  // namespace cfhost
