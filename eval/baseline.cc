// The baseline the evaluation compares cardfields with: the plain approach
// a host could take without the library. Per card (one JSON object a line
// on standard input: {"id", "region", "lines": [text, ...]}) it writes one
// JSON object a line with the fields it finds:
//   TEL    every number the telephone matcher finds (validating leniency,
//          the card's country as the default region);
//   EMAIL  regular expression of an address;
//   URL    regular expression of a web address (a scheme, "www.", or a bare
//          domain on a line without an at sign);
//   ORG    the first line with a legal-form word;
//   TITLE  the first line with a job-title word;
//   FN     the line before the title;
//   ADR    lines with a postcode or a street word.
#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "baseline_rules.h"

namespace {

using i18n::phonenumbers::PhoneNumberMatch;
using i18n::phonenumbers::PhoneNumberMatcher;
using i18n::phonenumbers::PhoneNumberUtil;
using nlohmann::json;

const std::regex kEmail(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+)");
const std::regex kWeb(R"((https?://[^\s|]+|www\.[A-Za-z0-9.-]+[A-Za-z]))", std::regex::icase);
const std::regex kBareDomain(R"((^|\s)([A-Za-z0-9-]+\.)+(com|net|org|de|fr|it|es|nl|pl|tr|tw|hk|us|eu)(\s|$))",
                             std::regex::icase);
std::vector<std::string> all(const std::string& line, const std::regex& re, int group) {
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), re);
       it != std::sregex_iterator(); ++it) {
    out.push_back((*it)[group].str());
  }
  return out;
}

json fields(const json& card) {
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  const std::string region = card.value("region", "US");
  std::vector<std::string> lines;
  for (const json& l : card["lines"]) lines.push_back(l.get<std::string>());
  json out = {{"id", card.value("id", "")}, {"FN", ""}, {"ORG", ""}, {"TITLE", ""},
              {"TEL", json::array()}, {"EMAIL", json::array()}, {"URL", json::array()},
              {"ADR", json::array()}};
  int title = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    PhoneNumberMatcher matcher(util, line, region, PhoneNumberMatcher::VALID, 10);
    bool phone = false;
    while (matcher.HasNext()) {
      PhoneNumberMatch m;
      matcher.Next(&m);
      out["TEL"].push_back(m.raw_string());
      phone = true;
    }
    const std::vector<std::string> mails = all(line, kEmail, 0);
    for (const std::string& e : mails) out["EMAIL"].push_back(e);
    std::vector<std::string> webs = all(line, kWeb, 1);
    if (webs.empty() && mails.empty()) {
      for (std::string d : all(line, kBareDomain, 0)) {
        while (!d.empty() && d.front() == ' ') d.erase(0, 1);
        while (!d.empty() && d.back() == ' ') d.pop_back();
        webs.push_back(d);
      }
    }
    for (const std::string& w : webs) out["URL"].push_back(w);
    const bool internet = !mails.empty() || !webs.empty();
    if (out["ORG"] == "" && !internet && baseline::hasLegalForm(line)) {
      out["ORG"] = line;
    }
    if (title < 0 && !internet && !phone && baseline::hasTitleWord(line)) {
      title = static_cast<int>(i);
      out["TITLE"] = line;
      if (i > 0) out["FN"] = lines[i - 1];
    }
    if (!internet && !phone &&
        (baseline::hasPostcode(line) || baseline::hasStreetWord(line))) {
      out["ADR"].push_back(line);
    }
  }
  return out;
}

}  // namespace

// `baseline --valid`: one "REGION<tab>number" a line in, "1" or "0" out
// (flushed), whether the number is valid; the card generator asks it so
// that every number it prints is one a real card could carry.
int checkNumbers() {
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  std::string line;
  while (std::getline(std::cin, line)) {
    const size_t tab = line.find('\t');
    i18n::phonenumbers::PhoneNumber number;
    const bool ok = tab != std::string::npos &&
                    util.Parse(line.substr(tab + 1), line.substr(0, tab), &number) ==
                        PhoneNumberUtil::NO_PARSING_ERROR &&
                    util.IsValidNumber(number);
    std::cout << (ok ? "1" : "0") << std::endl;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--valid") return checkNumbers();
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    std::cout << fields(json::parse(line)).dump() << "\n";
  }
  return 0;
}
