// Reading the document back and writing the result.
#include "reader/output/result.h"

#include "reader/card/json_text.h"

#include <stdio.h>

#include <algorithm>
#include <sstream>

#include "cardfields/cardfields.h"
#include "reader/card/field_names.h"
#include "reader/card/json_text.h"
#include "reader/output/field_values.h"
#include "reader/rules/prelabel.h"

namespace cfhost {

using nlohmann::ordered_json;

namespace {

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

std::string lowerAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return s;
}

Box boxOf(const LayoutNode* n) { return Box{n->left, n->top, n->right, n->bottom}; }

// The word of a line that holds `marker`, or the empty string.
std::string wordWith(const std::string& text, const std::string& marker) {
  for (const std::string& w : words(text)) {
    if (lowerAscii(w).find(marker) != std::string::npos) return w;
  }
  return "";
}

std::string emailValue(const std::string& text) {
  std::string w = wordWith(text, "@");
  while (!w.empty() && (w.back() == '.' || w.back() == ',' || w.back() == ';')) {
    w.pop_back();
  }
  return w.empty() ? trim(text) : w;
}

std::string urlValue(const std::string& text) {
  std::string w = wordWith(text, "http");
  if (w.empty()) w = wordWith(text, "www");
  if (w.empty()) {
    for (const std::string& x : words(text)) {
      if (x.find('.') != std::string::npos) w = x;
    }
  }
  if (w.empty()) return trim(text);
  if (lowerAscii(w).rfind("http", 0) != 0) w = "http://" + w;
  return w;
}

}  // namespace

CardResult collectResult(const Card& card, HostDocument& doc,
                         const PipelineRun& run, CodePage& page) {
  CardResult r;
  r.id = card.id;
  r.language = card.language;
  r.codes = card.codes;
  r.codePage = card.codePage;
  r.steps = run.steps;
  r.warnings = card.warnings;
  int blockIndex = 0;
  for (LayoutNode* b = doc.tree()->firstBlock; b != nullptr; b = b->next, ++blockIndex) {
    for (LayoutNode* l = b->firstChild; l != nullptr; l = l->next) {
      OutLine out;
      out.block = blockIndex;
      out.text = page.toUtf8(HostDocument::text(l));
      out.box = boxOf(l);
      out.code = doc.code(l);
      if (const LineKeywords* k = run.keywordsOf(l->id)) {
        LineKeywords words = *k;
        for (std::string& w : words.words) w = page.toUtf8(w);
        out.keywords = std::move(words);
      }
      r.lines.push_back(std::move(out));
    }
  }
  return r;
}

Summary CardResult::summary() const {
  Summary s;
  for (const OutLine& l : lines) {
    const std::string text = trim(l.text);
    if (text.empty()) continue;
    switch (l.code) {
      case FIELD_NAME:
        if (s.name.empty()) s.name = text;
        break;
      case FIELD_TITLE:
      case FIELD_TITLE2:
        s.title += (s.title.empty() ? "" : ", ") + text;
        break;
      case FIELD_COMPANY:
        if (s.company.empty()) s.company = text;
        break;
      case FIELD_ADDRESS:
        s.address.push_back(text);
        break;
      default:
        if (isPhoneField(l.code) || l.code == FIELD_EMAIL || l.code == FIELD_URL) {
          // A line may hold two fields: each value on its own.
          LineValues v = cutValues(text, l.code, region);
          s.telephones.insert(s.telephones.end(), v.telephones.begin(), v.telephones.end());
          s.emails.insert(s.emails.end(), v.emails.begin(), v.emails.end());
          s.urls.insert(s.urls.end(), v.urls.begin(), v.urls.end());
        } else {
          s.other.push_back(text);
        }
    }
  }
  return s;
}

std::string traceLines(HostDocument& doc, CodePage& page) {
  std::string out;
  int n = 0;
  for (LayoutNode* l : doc.lines()) {
    char head[48];
    snprintf(head, sizeof head, "  %3d %-10s ", ++n, fieldNameOf(doc.code(l)).c_str());
    out += head + page.toUtf8(HostDocument::text(l)) + "\n";
  }
  return out;
}

ordered_json toJson(const CardResult& r) {
  ordered_json j;
  if (!r.id.empty()) j["card"] = r.id;
  j["language"] = r.language;
  j["codePage"] = r.codePage;
  j["codes"] = {{"tel", r.codes.tel},         {"cortel", r.codes.cortel},
                {"company", r.codes.company}, {"key", r.codes.key},
                {"name", r.codes.name}};
  ordered_json lines = ordered_json::array();
  for (const OutLine& l : r.lines) {
    ordered_json line;
    line["block"] = l.block;
    line["text"] = l.text;
    line["box"] = {l.box.left, l.box.top, l.box.right, l.box.bottom};
    line["field"] = fieldNameOf(l.code);
    line["code"] = l.code;
    if (l.keywords) {
      line["keywords"] = {{"words", l.keywords->words},
                          {"count", l.keywords->count},
                          {"index", l.keywords->index}};
    }
    lines.push_back(std::move(line));
  }
  j["lines"] = std::move(lines);
  const Summary s = r.summary();
  j["summary"] = {{"name", s.name},           {"title", s.title},
                  {"company", s.company},     {"telephones", s.telephones},
                  {"emails", s.emails},       {"urls", s.urls},
                  {"address", s.address}};
  ordered_json steps = ordered_json::array();
  for (const StepResult& st : r.steps) {
    steps.push_back({{"step", std::string(stepFunction(st.step))},
                     {"result", st.result},
                     {"calls", st.calls}});
  }
  j["steps"] = std::move(steps);
  j["warnings"] = r.warnings;
  return j;
}

bool appendJsonRecord(const CardResult& r, std::optional<uint64_t> lineNumber,
                      std::string& out) {
  // The members and their order are toJson's, behind the line number.
  out += '{';
  const char* comma = "";
  if (lineNumber) {
    appendJsonKey(out, "line");
    appendJsonInt(out, static_cast<int64_t>(*lineNumber));
    comma = ",";
  }
  bool ok = true;
  if (!r.id.empty()) {
    out += comma;
    appendJsonKey(out, "card");
    ok = ok && appendJsonString(out, r.id);
    comma = ",";
  }
  out += comma;
  appendJsonKey(out, "language");
  ok = ok && appendJsonString(out, r.language);
  out += ',';
  appendJsonKey(out, "codePage");
  appendJsonInt(out, r.codePage);
  out += ",\"codes\":{\"tel\":";
  appendJsonInt(out, r.codes.tel);
  out += ",\"cortel\":";
  appendJsonInt(out, r.codes.cortel);
  out += ",\"company\":";
  appendJsonInt(out, r.codes.company);
  out += ",\"key\":";
  appendJsonInt(out, r.codes.key);
  out += ",\"name\":";
  appendJsonInt(out, r.codes.name);
  out += "},\"lines\":[";
  for (size_t i = 0; i < r.lines.size(); ++i) {
    const OutLine& l = r.lines[i];
    out += i == 0 ? "{" : ",{";
    appendJsonKey(out, "block");
    appendJsonInt(out, l.block);
    out += ',';
    appendJsonKey(out, "text");
    ok = ok && appendJsonString(out, l.text);
    out += ",\"box\":[";
    appendJsonInt(out, l.box.left);
    out += ',';
    appendJsonInt(out, l.box.top);
    out += ',';
    appendJsonInt(out, l.box.right);
    out += ',';
    appendJsonInt(out, l.box.bottom);
    out += "],";
    appendJsonKey(out, "field");
    ok = ok && appendJsonString(out, fieldNameOf(l.code));
    out += ',';
    appendJsonKey(out, "code");
    appendJsonInt(out, l.code);
    if (l.keywords) {
      out += ",\"keywords\":{\"words\":";
      ok = ok && appendJsonStrings(out, l.keywords->words);
      out += ",\"count\":";
      appendJsonInt(out, l.keywords->count);
      out += ",\"index\":";
      appendJsonInt(out, l.keywords->index);
      out += '}';
    }
    out += '}';
  }
  const Summary s = r.summary();
  out += "],\"summary\":{\"name\":";
  ok = ok && appendJsonString(out, s.name);
  out += ",\"title\":";
  ok = ok && appendJsonString(out, s.title);
  out += ",\"company\":";
  ok = ok && appendJsonString(out, s.company);
  out += ",\"telephones\":";
  ok = ok && appendJsonStrings(out, s.telephones);
  out += ",\"emails\":";
  ok = ok && appendJsonStrings(out, s.emails);
  out += ",\"urls\":";
  ok = ok && appendJsonStrings(out, s.urls);
  out += ",\"address\":";
  ok = ok && appendJsonStrings(out, s.address);
  out += "},\"steps\":[";
  for (size_t i = 0; i < r.steps.size(); ++i) {
    out += i == 0 ? "{" : ",{";
    appendJsonKey(out, "step");
    ok = ok && appendJsonString(out, stepFunction(r.steps[i].step));
    out += ',';
    appendJsonKey(out, "result");
    appendJsonInt(out, r.steps[i].result);
    out += ',';
    appendJsonKey(out, "calls");
    appendJsonInt(out, r.steps[i].calls);
    out += '}';
  }
  out += "],\"warnings\":";
  ok = ok && appendJsonStrings(out, r.warnings);
  out += '}';
  return ok;
}

std::string toText(const CardResult& r) {
  const Summary s = r.summary();
  std::string out;
  auto row = [&](const char* label, const std::string& value) {
    char head[16];
    snprintf(head, sizeof head, "%-9s", label);
    out += head + value + "\n";
  };
  auto rows = [&](const char* label, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) row(i == 0 ? label : "", values[i]);
  };
  if (!s.name.empty()) row("Name", s.name);
  if (!s.title.empty()) row("Title", s.title);
  if (!s.company.empty()) row("Company", s.company);
  rows("Tel", s.telephones);
  rows("E-mail", s.emails);
  rows("Web", s.urls);
  rows("Address", s.address);
  rows("Other", s.other);
  return out;
}

std::string vcardEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ',': out += "\\,"; break;
      case ';': out += "\\;"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string vcardFold(const std::string& line) {
  // At most 75 octets a line; never inside a UTF-8 sequence.
  std::string out;
  size_t start = 0;
  size_t limit = 75;
  while (line.size() - start > limit) {
    size_t cut = start + limit;
    while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out += line.substr(start, cut - start) + "\r\n ";
    start = cut;
    limit = 74;  // the leading blank takes one octet
  }
  return out + line.substr(start) + "\r\n";
}

std::string vcardTel(const std::string& lineText) {
  const std::string lower = lowerAscii(lineText);
  std::string type = "voice";
  for (const char* fax : {"fax", "faks", "telefax"}) {
    if (lower.find(fax) != std::string::npos) type = "fax";
  }
  for (const char* cell : {"mobile", "mob", "cell", "handy", "gsm", "cep", "portable",
                           "móvil", "movil", "cellulare", "kom", "mobil", "port."}) {
    if (lower.find(cell) != std::string::npos) type = "cell";
  }
  const size_t start = lineText.find_first_of("+(0123456789");
  std::string number = trim(start == std::string::npos ? lineText : lineText.substr(start));
  const std::string params = "TYPE=work," + type;
  const bool plain = !number.empty() && number[0] == '+' &&
                     number.find_first_not_of("+0123456789 -./()") == std::string::npos;
  if (!plain) return params + ";VALUE=text:" + vcardEscape(number);
  // A global number: digits in their groups, the "(0)" trunk prefix left out.
  std::string digits = number;
  size_t trunk = digits.find("(0)");
  if (trunk != std::string::npos) digits.erase(trunk, 3);
  std::string uri = "tel:+";
  bool gap = false;
  for (size_t i = 1; i < digits.size(); ++i) {
    const char c = digits[i];
    if (c >= '0' && c <= '9') {
      if (gap && uri.size() > 5) uri += '-';
      uri += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return params + ";VALUE=uri:" + uri;
}

std::string toVCard(const CardResult& r) {
  const Summary s = r.summary();
  std::string out = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
  auto prop = [&](const std::string& line) { out += vcardFold(line); };
  std::string fn = !s.name.empty() ? s.name
                   : !s.company.empty() ? s.company
                   : !s.emails.empty() ? emailValue(s.emails[0])
                   : "";
  prop("FN:" + vcardEscape(fn));
  const std::vector<std::string> parts = words(s.name);
  if (parts.size() == 2 || parts.size() == 3) {
    const std::string middle = parts.size() == 3 ? vcardEscape(parts[1]) : "";
    prop("N:" + vcardEscape(parts.back()) + ";" + vcardEscape(parts[0]) + ";" +
         middle + ";;");
  }
  if (!s.company.empty()) prop("ORG:" + vcardEscape(s.company));
  if (!s.title.empty()) prop("TITLE:" + vcardEscape(s.title));
  for (const std::string& t : s.telephones) prop("TEL;" + vcardTel(t));
  for (const std::string& e : s.emails) prop("EMAIL;TYPE=work:" + emailValue(e));
  for (const std::string& u : s.urls) prop("URL;TYPE=work:" + urlValue(u));
  if (!s.address.empty()) {
    // The label keeps the card's lines (RFC 6868 writes a newline as ^n);
    // the street component lists them, since the card does not say which
    // line is the street and which the place.
    std::string label, street;
    for (size_t i = 0; i < s.address.size(); ++i) {
      std::string line;
      for (char c : s.address[i]) {
        if (c == '^') line += "^^";
        else if (c == '"') line += "^'";
        else line += c;
      }
      label += (i ? "^n" : "") + line;
      street += (i ? "," : "") + vcardEscape(s.address[i]);
    }
    prop("ADR;TYPE=work;LABEL=\"" + label + "\":;;" + street + ";;;;");
  }
  out += "END:VCARD\r\n";
  return out;
}

}  // namespace cfhost
