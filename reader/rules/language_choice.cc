// The language table of the host's choice and the evidence read from the
// lines.
#include "reader/rules/language_choice.h"

#include <phonenumbers/phonenumberutil.h>

#include <algorithm>

#include "reader/card/plain_text.h"
#include "reader/card/code_page.h"
#include "reader/card/languages.h"
#include "reader/rules/address_countries.h"
#include "reader/rules/host_rules.h"
#include "reader/rules/phone_numbers.h"

namespace cfhost {

namespace {

constexpr Country kCountries[] = {
    {"en-US", "US", "1", "us", true},    {"en-GB", "GB", "44", "uk", true},
    {"zh-TW", "TW", "886", "tw", true},  {"zh-HK", "HK", "852", "hk", true},
    {"de", "DE", "49", "de", false},     {"fr", "FR", "33", "fr", false},
    {"it", "IT", "39", "it", false},     {"es", "ES", "34", "es", false},
    {"nl", "NL", "31", "nl", false},     {"tr", "TR", "90", "tr", false},
    {"pl", "PL", "48", "pl", false},     {"cs", "CZ", "420", "cz", false},
    // Countries read with the nearest of the library's codes (the twelve
    // above are the library's own, kLibraryCountries)
    // (card/languages.cc).
    {"pt-BR", "BR", "55", "br", false},  {"es-MX", "MX", "52", "mx", false},
    {"en-CA", "CA", "1", "ca", true},    {"en-AU", "AU", "61", "au", true},
    {"en-IN", "IN", "91", "in", true},   {"en-SG", "SG", "65", "sg", true},
    {"de-CH", "CH", "41", "ch", false},  {"de-AT", "AT", "43", "at", false},
    {"nl-BE", "BE", "32", "be", false},  {"en-IE", "IE", "353", "ie", true},
    {"pt-PT", "PT", "351", "pt", false}, {"sv", "SE", "46", "se", false},
    {"da", "DK", "45", "dk", false},  {"nb", "NO", "47", "no", false},
    {"fi", "FI", "358", "fi", false}, {"is", "IS", "354", "is", false},
    {"ja-Latn", "JP", "81", "jp", true},
    // Second languages of a country: chosen by name only, never from the
    // numbers (the first entry of a region is its country's).
    {"fr-CA", "CA", "1", "ca", false},   {"fr-CH", "CH", "41", "ch", false},
    {"fr-BE", "BE", "32", "be", false},
};

constexpr size_t kLibraryCountries = 12;

// The country of a region: its first entry.
const Country* countryOfRegion(std::string_view region) {
  for (const Country& c : kCountries) {
    if (c.region == region) return &c;
  }
  return nullptr;
}

// The region of a number in international form ("+1 416 ..." gives "CA"),
// as the number library tells it, or "".
std::string regionOfNumber(const std::string& digits) {
  using i18n::phonenumbers::PhoneNumber;
  using i18n::phonenumbers::PhoneNumberUtil;
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  PhoneNumber number;
  if (util.Parse("+" + digits, "ZZ", &number) != PhoneNumberUtil::NO_PARSING_ERROR) {
    return "";
  }
  std::string region;
  util.GetRegionCodeForNumber(number, &region);
  return region;
}

// The number after the first "+" or "00" that starts one: its calling code
// and the rest of the line after it ("+1 (415) 555-0142" gives
// "1 (415) 555-0142"), or "".
std::string internationalDigits(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const bool before = i == 0 || !isAsciiDigit(line[i - 1]);
    size_t start = std::string::npos;
    if (line[i] == '+') start = i + 1;
    if (before && line.compare(i, 2, "00") == 0 && i + 2 < line.size() && isAsciiDigit(line[i + 2]) &&
        line[i + 2] != '0') {
      start = i + 2;
    }
    if (start == std::string::npos) continue;
    // "+49 (0)30": the calling code ends at the first gap, and a trunk
    // prefix "(0)" after it is no part of the number.
    std::string digits;
    size_t k = start;
    for (; k < line.size() && digits.size() < 3; ++k) {
      if (line[k] == '(' || line[k] == ' ' || line[k] == '-') {
        if (!digits.empty()) break;
        continue;
      }
      if (!isAsciiDigit(line[k])) break;
      digits += line[k];
    }
    if (digits.empty()) continue;
    std::string rest = line.substr(k);
    const size_t trunk = rest.find_first_not_of(' ');
    if (trunk != std::string::npos && rest.compare(trunk, 3, "(0)") == 0) rest.erase(trunk, 3);
    return digits + rest;
  }
  return "";
}

// The last label of the domain of the first word with an at sign or a web
// marker: "com.tw" gives "tw".
std::string domainEnding(const std::string& line) {
  size_t at = line.find('@');
  size_t start = at;
  if (at == std::string::npos) {
    start = line.find("www.");
    if (start == std::string::npos) start = line.find("://");
  }
  if (start == std::string::npos) return "";
  size_t end = line.find_first_of(" \t|,;/", start + (at == std::string::npos ? 4 : 1));
  std::string host = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  while (!host.empty() && (host.back() == '.' || host.back() == ')')) host.pop_back();
  const size_t dot = host.rfind('.');
  if (dot == std::string::npos) return "";
  std::string ending = host.substr(dot + 1);
  for (char& c : ending) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return ending;
}

// The characters of the lines that a code page has no place for.
size_t charactersLost(const std::vector<std::string>& lines, int codePage) {
  CodePage page(codePage);
  std::vector<std::string> lost;
  for (const std::string& line : lines) page.fromUtf8(line, &lost);
  return lost.size();
}

// True when a line without a telephone number holds a postcode of the
// country ("1100-048 Lisboa" for Portugal, never for Hong Kong).
bool holdsPostcodeOf(const std::vector<std::string>& lines, const Country& country) {
  const PostalFormat* format = postalFormat(country.region);
  if (format == nullptr) return false;
  for (const std::string& line : lines) {
    if (findPostcode(*format, line).start != std::string::npos &&
        numbersWithoutPostcodes(line, country.region).empty()) {
      return true;
    }
  }
  return false;
}

// Keeps the countries that `keep` takes, where it takes any.
template <typename Keep>
void narrow(std::vector<const Country*>& countries, Keep keep) {
  std::vector<const Country*> kept;
  for (const Country* c : countries) {
    if (keep(*c)) kept.push_back(c);
  }
  if (!kept.empty()) countries = std::move(kept);
}

}  // namespace

bool isOpenLanguage(std::string_view language) {
  return language == "eng" || language == "auto";
}

const Country* countryOf(std::string_view language) {
  for (const Country& c : kCountries) {
    if (c.language == language) return &c;
  }
  return nullptr;
}

std::string chooseLanguage(std::string_view given, const std::vector<std::string>& lines) {
  return chooseLanguageOn(given, lines).language;
}

LanguageChoice chooseLanguageOn(std::string_view given, const std::vector<std::string>& lines) {
  LanguageChoice choice;
  choice.given = std::string(given);
  auto chosen = [&](std::string_view language, const char* evidence, std::string detail) {
    choice.language = std::string(language);
    choice.evidence = evidence;
    choice.detail = std::move(detail);
    choice.weak = choice.evidence == "domain" || choice.evidence == "none";
    return choice;
  };
  if (!isOpenLanguage(given)) return chosen(given, "given", "");
  const bool englishOnly = given == "eng";
  for (const std::string& line : lines) {
    const std::string digits = internationalDigits(line);
    if (digits.empty()) continue;
    // The number library's region where it knows the number; else the
    // calling code, which is prefix-free (the first entry of a shared code
    // is taken).
    const Country* country = countryOfRegion(regionOfNumber(digits));
    for (const Country& c : kCountries) {
      if (country == nullptr && digits.compare(0, c.callingCode.size(), c.callingCode) == 0) {
        country = &c;
      }
    }
    if (country != nullptr && (!englishOnly || country->englishText)) {
      return chosen(country->language, "calling-code", "+" + digits.substr(0, 12));
    }
  }
  // The country whose numbering plan holds the most digits of the card's
  // numbers as they are written, postcodes beside their place left out (a
  // national form is valid in few plans, and where another plan takes it,
  // it takes a shorter part of it).
  // Where plans tie, the one the domain names, else the one country of the
  // library's own among them.
  std::vector<const Country*> most;
  size_t mostDigits = 0;
  for (const Country& c : kCountries) {
    if ((englishOnly && !c.englishText) || countryOfRegion(c.region) != &c) continue;
    size_t n = 0;
    for (const std::string& line : lines) {
      for (const FoundNumber& f : numbersWithoutPostcodes(line, c.region)) {
        for (char d : f.raw) n += isAsciiDigit(d);
      }
    }
    if (n > 0 && n > mostDigits) most.clear(), mostDigits = n;
    if (n > 0 && n == mostDigits) most.push_back(&c);
  }
  // The domain endings of the card, in card order.
  std::vector<std::string> endings;
  for (const std::string& line : lines) {
    const std::string ending = domainEnding(line);
    if (!ending.empty()) endings.push_back(ending);
  }
  const std::string digits = std::to_string(mostDigits) + " digits";
  if (most.size() == 1) return chosen(most[0]->language, "numbering-plan", digits);
  for (const std::string& ending : endings) {
    for (const Country* c : most) {
      if (c->domain == ending) {
        return chosen(c->language, "numbering-plan", digits + ", ." + ending);
      }
    }
  }
  // Then the countries whose postcodes the card holds, then those whose
  // code page holds all of its letters (a Portuguese card is no Czech one,
  // a Danish one no Hong Kong one).
  narrow(most, [&](const Country& c) { return holdsPostcodeOf(lines, c); });
  if (most.size() > 1) {
    std::vector<size_t> lost;
    for (const Country* c : most) lost.push_back(charactersLost(lines, findLanguage(c->language)->codePage));
    const size_t fewest = *std::min_element(lost.begin(), lost.end());
    narrow(most, [&](const Country& c) {
      return lost[std::find(most.begin(), most.end(), &c) - most.begin()] == fewest;
    });
  }
  if (most.size() == 1) return chosen(most[0]->language, "numbering-plan", digits + ", postcodes and letters");
  const Country* own = nullptr;
  size_t owns = 0;
  for (const Country* c : most) {
    if (c < kCountries + kLibraryCountries) own = c, ++owns;
  }
  if (owns == 1) return chosen(own->language, "numbering-plan", digits);
  for (const std::string& ending : endings) {
    for (const Country& c : kCountries) {
      if ((!englishOnly || c.englishText) && ending == c.domain &&
          countryOfRegion(c.region) == &c) {
        return chosen(c.language, "domain", "." + ending);
      }
    }
  }
  return chosen("en-US", "none", "");
}

LanguageChoice settleLanguage(Card& card) {
  std::vector<std::string> lines;
  if (isOpenLanguage(card.language)) {
    for (const CardBlock& b : card.blocks) {
      for (const CardLine& l : b.lines) lines.push_back(l.text);
    }
  }
  const LanguageChoice choice = chooseLanguageOn(card.language, lines);
  if (choice.evidence == "given") return choice;
  const LanguageProfile* profile = findLanguage(choice.language);
  if (profile == nullptr) return choice;
  card.language = std::string(profile->name);
  card.codes = profile->codes;
  // The language's code page, unless another holds more of the card's
  // letters ("ê" of a Portuguese name where the numbers chose Czech).
  card.codePage = profile->codePage;
  size_t fewest = charactersLost(lines, card.codePage);
  for (int other : {1252, 1250, 1254}) {
    const size_t lost = fewest == 0 ? 0 : charactersLost(lines, other);
    if (lost < fewest) fewest = lost, card.codePage = other;
  }
  return choice;
}

std::string weakChoiceWarning(const LanguageChoice& choice) {
  return "language \"" + choice.given + "\" chosen as " + choice.language +
         (choice.evidence == "domain" ? " from the domain ending " + choice.detail + " alone"
                                      : " for want of evidence (no number in international "
                                        "form, none that one country's plan alone holds, no "
                                        "country domain)") +
         "; give the card's language to be sure";
}

}  // namespace cfhost
