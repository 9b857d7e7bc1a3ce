// The language table of the host's choice and the evidence read from the
// lines.
#include "reader/rules/language_choice.h"

#include "reader/card/languages.h"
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
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits after the first "+" or "00" that starts a number, or "".
std::string internationalDigits(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const bool before = i == 0 || !isDigit(line[i - 1]);
    size_t start = std::string::npos;
    if (line[i] == '+') start = i + 1;
    if (before && line.compare(i, 2, "00") == 0 && i + 2 < line.size() && isDigit(line[i + 2]) &&
        line[i + 2] != '0') {
      start = i + 2;
    }
    if (start == std::string::npos) continue;
    // "+49 (0)30": the calling code ends at the first gap.
    std::string digits;
    for (size_t k = start; k < line.size() && digits.size() < 3; ++k) {
      if (line[k] == '(' || line[k] == ' ' || line[k] == '-') {
        if (!digits.empty()) break;
        continue;
      }
      if (!isDigit(line[k])) break;
      digits += line[k];
    }
    if (!digits.empty()) return digits + std::string(line.begin() + start, line.end());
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
  if (!isOpenLanguage(given)) return std::string(given);
  const bool englishOnly = given == "eng";
  for (const std::string& line : lines) {
    const std::string digits = internationalDigits(line);
    if (digits.empty()) continue;
    // Calling codes are prefix-free: at most one entry matches.
    for (const Country& c : kCountries) {
      if ((!englishOnly || c.englishText) && digits.compare(0, c.callingCode.size(),
                                                            c.callingCode) == 0) {
        return std::string(c.language);
      }
    }
  }
  // The country whose numbering plan holds the most digits of the card's
  // numbers as they are written (a national form is valid in few plans,
  // and where another plan takes it, it takes a shorter part of it).
  const Country* most = nullptr;
  size_t mostNumbers = 0;
  bool tie = false;
  for (const Country& c : kCountries) {
    if (englishOnly && !c.englishText) continue;
    size_t n = 0;
    for (const std::string& line : lines) {
      for (const FoundNumber& f : findNumbers(line, c.region)) {
        for (char d : f.raw) n += isDigit(d);
      }
    }
    if (n > mostNumbers) {
      most = &c;
      mostNumbers = n;
      tie = false;
    } else if (n == mostNumbers && n > 0) {
      tie = true;
    }
  }
  if (most != nullptr && !tie) return std::string(most->language);
  for (const std::string& line : lines) {
    const std::string ending = domainEnding(line);
    if (ending.empty()) continue;
    for (const Country& c : kCountries) {
      if ((!englishOnly || c.englishText) && ending == c.domain) return std::string(c.language);
    }
  }
  return "en-US";
}

void settleLanguage(Card& card, CodePages& pages) {
  if (!isOpenLanguage(card.language)) return;
  std::vector<std::string> lines;
  for (const CardBlock& b : card.blocks) {
    for (const CardLine& l : b.lines) lines.push_back(l.text);
  }
  const LanguageProfile* profile = findLanguage(chooseLanguage(card.language, lines));
  if (profile == nullptr) return;
  card.language = std::string(profile->name);
  card.codes = profile->codes;
  if (profile->codePage != card.codePage) {
    card.codePage = profile->codePage;
    CodePage& page = pages.get(card.codePage);
    // The warnings of the first reading no longer hold; the reader's form.
    card.warnings.clear();
    for (size_t b = 0; b < card.blocks.size(); ++b) {
      for (size_t i = 0; i < card.blocks[b].lines.size(); ++i) {
        CardLine& l = card.blocks[b].lines[i];
        std::vector<std::string> lost;
        l.bytes = page.fromUtf8(l.text, &lost);
        for (const std::string& ch : lost) {
          card.warnings.push_back(unmappableWarning(
              "blocks[" + std::to_string(b) + "].lines[" + std::to_string(i) + "].text", ch,
              card.codePage));
        }
      }
    }
  }
}

}  // namespace cfhost
