// The postal formats table and the look-ups of countries and regions.
#include "reader/rules/address_countries.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <re2/re2.h>

#include "reader/card/plain_text.h"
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

// The "CODE name" entries of a coded list, sorted by name (`byName`, the
// list's order kept among equal names) or whole.
std::vector<std::string_view> sortedEntries(words::WordList list, bool byName) {
  std::vector<std::string_view> out;
  for (std::string_view entry : list) {
    if (entry.size() > 3 && entry[2] == ' ') out.push_back(entry);
  }
  if (byName) {
    std::stable_sort(out.begin(), out.end(), [](std::string_view a, std::string_view b) {
      return a.substr(3) < b.substr(3);
    });
  } else {
    std::sort(out.begin(), out.end());
  }
  return out;
}

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The postcode of format `f` with its postal prefix, where one may stand.
std::string prefixedPostcode(const PostalFormat& f) {
  const std::string digitFirst =
      !f.postcode.empty() && f.postcode[0] == '\\' ? "(?:[A-Z]{1,3}-)?" : "";
  return digitFirst + "(?:" + std::string(f.postcode) + ")";
}

// Per format, its postcode as a whole word: after the start of the text or
// a byte that is no ASCII letter or digit, and before the end or such a
// byte, which the expression takes (only the first match counts, so taking
// the byte after it finds the same postcode as looking at it). Bytes, not
// UTF-8, as the text's letters and digits are ASCII ones.
const std::vector<std::unique_ptr<RE2>>& postcodePatterns() {
  static const std::vector<std::unique_ptr<RE2>> patterns = [] {
    std::vector<std::unique_ptr<RE2>> out;
    for (const PostalFormat& f : kFormats) {
      out.push_back(std::make_unique<RE2>(
          "(?:^|[^0-9A-Za-z])(" + prefixedPostcode(f) + ")(?:$|[^0-9A-Za-z])", RE2::Latin1));
    }
    return out;
  }();
  return patterns;
}

// The postcodes of every format whose `noLetterO` is `noLetterO`, as one
// expression of alternatives: to match a whole text, or (`inWords`) as a
// whole word anywhere in it, as the formats' own patterns find them.
const RE2& anyPostcode(bool noLetterO, bool inWords) {
  auto build = [](bool letterO, bool words) {
    std::string alternatives;
    for (const PostalFormat& f : kFormats) {
      if (f.postcode.empty() || f.noLetterO != letterO) continue;
      alternatives += (alternatives.empty() ? "(?:" : "|(?:") + prefixedPostcode(f) + ")";
    }
    if (words) alternatives = "(?:^|[^0-9A-Za-z])(?:" + alternatives + ")(?:$|[^0-9A-Za-z])";
    return std::make_unique<RE2>(alternatives, RE2::Latin1);
  };
  static const std::unique_ptr<RE2> kinds[2][2] = {{build(false, false), build(false, true)},
                                                   {build(true, false), build(true, true)}};
  return *kinds[noLetterO][inWords];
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

bool repeatsEarlierPostcode(const PostalFormat& format) {
  static const std::array<bool, std::size(kFormats)> repeats = [] {
    std::array<bool, std::size(kFormats)> out{};
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] = std::any_of(kFormats, kFormats + i, [&](const PostalFormat& f) {
        return f.postcode == kFormats[i].postcode && f.noLetterO == kFormats[i].noLetterO;
      });
    }
    return out;
  }();
  return repeats[&format - kFormats];
}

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
  static const std::vector<std::string_view> byName = sortedEntries(words::kCountryNamesCoded, true);
  const auto it = std::lower_bound(
      byName.begin(), byName.end(), folded,
      [](std::string_view entry, std::string_view name) { return entry.substr(3) < name; });
  return it != byName.end() && it->substr(3) == folded ? it->substr(0, 2) : "";
}

bool isRegionOf(std::string_view code, std::string_view folded) {
  static const std::vector<std::string_view> sorted = sortedEntries(words::kAddressRegions, false);
  if (code.empty()) return false;
  std::string entry(code);
  entry += ' ';
  entry += folded;
  return std::binary_search(sorted.begin(), sorted.end(), std::string_view(entry));
}

namespace {

// `text` with the letter O read for a zero in every word that holds a
// digit ("Z8P 6TO", "D18 COR6"), for a country whose postcodes never hold
// that letter; of the same length, so that positions stay.
std::string withZeros(std::string_view text) {
  std::string out(text);
  for (size_t b = 0; b < out.size();) {
    size_t e = b;
    while (e < out.size() && isAsciiAlnum(out[e])) ++e;
    if (std::any_of(out.begin() + b, out.begin() + e, isAsciiDigit)) {
      std::replace(out.begin() + b, out.begin() + e, 'O', '0');
    }
    b = e == b ? b + 1 : e;
  }
  return out;
}

}  // namespace

PostcodeMatch findPostcode(const PostalFormat& format, std::string_view printed) {
  PostcodeMatch match;
  // Every postcode holds a digit, and reading O for zero makes none.
  if (format.postcode.empty() || !hasAsciiDigit(printed)) return match;
  std::string mended;
  if (format.noLetterO && printed.find('O') != std::string_view::npos) {
    mended = withZeros(printed);
    printed = mended;
  }
  re2::StringPiece postcode;
  if (RE2::PartialMatch(re2::StringPiece(printed.data(), printed.size()),
                        *postcodePatterns()[&format - kFormats], &postcode)) {
    match.start = static_cast<size_t>(postcode.data() - printed.data());
    match.length = postcode.size();
    match.text = std::string(postcode.data(), postcode.size());
  }
  return match;
}

namespace {

// Whether the postcodes of some format match all of `text`, or (`inWords`)
// a whole word of it; the formats without the letter O on `text` with an O
// read for a zero.
bool anyFormatMatches(std::string_view text, bool inWords) {
  auto match = [&](std::string_view t, bool noLetterO) {
    const re2::StringPiece piece(t.data(), t.size());
    return inWords ? RE2::PartialMatch(piece, anyPostcode(noLetterO, true))
                   : RE2::FullMatch(piece, anyPostcode(noLetterO, false));
  };
  if (match(text, false)) return true;
  if (text.find('O') == std::string_view::npos) return match(text, true);
  return match(withZeros(text), true);
}

}  // namespace

bool isPostcode(std::string_view text) {
  // A postcode starts and ends with a letter or digit, holds a digit, and
  // nothing but letters, digits, blanks and hyphens.
  if (text.empty() || !isAsciiAlnum(text.front()) || !isAsciiAlnum(text.back()) ||
      !hasAsciiDigit(text) ||
      !std::all_of(text.begin(), text.end(),
                   [](char c) { return isAsciiAlnum(c) || c == ' ' || c == '-'; })) {
    return false;
  }
  return anyFormatMatches(text, false);
}

bool holdsPostcode(std::string_view text) {
  return hasAsciiDigit(text) && anyFormatMatches(text, true);
}

}  // namespace cfhost
