// The baseline the evaluation compares cardfields with: the day's script of
// baseline_contact.h, written as vCards so that both programs are scored
// through the same reader (eval/score.py). Per card (one JSON object a line
// on standard input: {"id", "region", "lines": [text, ...]}) it writes one
// vCard 4.0 whose UID is the card's id.
#include <phonenumbers/phonenumberutil.h>

#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "baseline_contact.h"

namespace {

using i18n::phonenumbers::PhoneNumberUtil;

std::string escape(const std::string& v) {
  std::string out;
  for (char c : v) {
    if (c == '\\' || c == ',' || c == ';') out += '\\';
    out += c;
  }
  return out;
}

// RFC 6868: a parameter value with its newlines and quotes written out.
std::string labelParam(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += "^n";
    for (char c : lines[i]) {
      if (c == '^') out += "^^";
      else if (c == '"') out += "^'";
      else out += c;
    }
  }
  return out;
}

std::string vcard(const std::string& id, const baseline::Contact& c) {
  std::string out = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:" + id + "\r\n";
  auto prop = [&](const std::string& line) { out += line + "\r\n"; };
  prop("FN:" + escape(c.fn));
  if (!c.fn.empty()) {
    const baseline::Name& n = c.n;
    prop("N:" + escape(n.family) + ";" + escape(n.given) + ";" + escape(n.additional) + ";" +
         escape(n.prefix) + ";" + escape(n.suffix));
  }
  if (!c.org.empty()) prop("ORG:" + escape(c.org) + (c.dept.empty() ? "" : ";" + escape(c.dept)));
  if (!c.title.empty()) prop("TITLE:" + escape(c.title));
  for (const baseline::Phone& p : c.phones) {
    const std::string head = "TEL;TYPE=work," + p.type;
    if (p.e164.empty()) {
      prop(head + ";VALUE=text:" + escape(p.text));
    } else {
      prop(head + ";VALUE=uri:tel:" + p.e164 + (p.ext.empty() ? "" : ";ext=" + p.ext));
    }
  }
  for (const std::string& e : c.emails) prop("EMAIL;TYPE=work:" + e);
  for (const std::string& u : c.urls) prop("URL;TYPE=work:" + u);
  for (const auto& [service, value] : c.profiles) {
    const bool handle = !value.empty() && value[0] == '@';
    prop("SOCIALPROFILE;SERVICE-TYPE=" + service + (handle ? ";VALUE=text:" : ":") + value);
  }
  const baseline::Address& a = c.address;
  if (!a.lines.empty()) {
    prop("ADR;TYPE=work;LABEL=\"" + labelParam(a.lines) + "\":" + escape(a.pobox) + ";" +
         escape(a.extended) + ";" + escape(a.street) + ";" + escape(a.locality) + ";" +
         escape(a.region) + ";" + escape(a.postcode) + ";" + escape(a.country));
  }
  return out + "END:VCARD\r\n";
}

// `baseline --valid`: one "REGION<tab>number" a line in, "0" out when the
// number is not valid, "1", a tab and its E.164 form when it is (flushed);
// the card generator asks it so that every number it prints is one a real
// card could carry.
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
    std::string e164;
    if (ok) util.Format(number, PhoneNumberUtil::E164, &e164);
    std::cout << (ok ? "1\t" + e164 : "0") << std::endl;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--valid") return checkNumbers();
  std::string line;
  size_t number = 0;
  while (std::getline(std::cin, line)) {
    ++number;
    if (line.empty()) continue;
    try {
      const nlohmann::json card = nlohmann::json::parse(line);
      std::vector<std::string> lines;
      for (const nlohmann::json& l : card.at("lines")) lines.push_back(l.get<std::string>());
      std::cout << vcard(card.value("id", ""), baseline::readCard(lines, card.value("region", "US")));
    } catch (const nlohmann::json::exception& e) {
      std::cerr << "baseline: input line " << number << ": " << e.what() << "\n";
      return 1;
    }
  }
  return 0;
}
