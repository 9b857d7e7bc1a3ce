// Reading the document back and writing the result.
#include "reader/output/result.h"

#include <stdio.h>

#include <algorithm>
#include <sstream>

#include "cardfields/cardfields.h"
#include "reader/card/field_names.h"
#include "reader/card/json_text.h"
#include "reader/card/plain_text.h"
#include "reader/host/contact_builder.h"
#include "reader/output/contact_json.h"
#include "reader/output/csv.h"
#include "reader/output/field_values.h"
#include "reader/output/vcard.h"
#include "reader/rules/prelabel.h"

namespace cfhost {

using nlohmann::ordered_json;

namespace {

Box boxOf(const LayoutNode* n) { return Box{n->left, n->top, n->right, n->bottom}; }

}  // namespace

// The history is matched by position, so i must be the line's index in the order the history was
// recorded. Earlier tests win: a repaired line reports kRepair even when its code was also given.
// After those, a final code that differs from the library's counts as a host rule's, even if it
// equals the first one. With first = name, library = title and final = title the source is
// kLibrary; with name in all three it is kBoth.
Source labelSource(const LabelHistory& h, size_t i, uint16_t finalCode) {
  if (i >= h.first.size() || i >= h.library.size()) return Source::kHostRule;
  if (i < h.repaired.size() && h.repaired[i]) return Source::kRepair;
  if (i < h.given.size() && h.given[i]) return Source::kCard;
  if (finalCode != h.library[i]) return Source::kHostRule;
  if (h.library[i] != h.first[i]) return Source::kLibrary;
  // All three codes are equal by now; being equal and unassigned counts as the host's, not as
  // agreement.
  return h.first[i] == FIELD_UNASSIGNED ? Source::kHostRule : Source::kBoth;
}

// Reads the lines, language and region, so region has to be set before this call: collectResult
// fills in neither it nor contact and languageChoice. Boxes and keywords play no part.
Contact contactOf(const CardResult& r) {
  std::vector<ContactLine> lines;
  lines.reserve(r.lines.size());
  for (const OutLine& l : r.lines) lines.push_back(ContactLine{l.text, l.code, l.block, l.source});
  return buildContact(lines, ContactContext{r.language, r.region});
}

CardResult collectResult(const Card& card, HostDocument& doc, const PipelineRun& run,
                         CodePage& page, const LabelHistory* history) {
  CardResult r;
  r.id = card.id;
  r.language = card.language;
  r.codes = card.codes;
  r.codePage = card.codePage;
  r.steps = run.steps;
  r.warnings = card.warnings;
  // A negative count cast to size_t would ask for a huge reserve, hence the test. The count sets
  // only the capacity; the walk below decides how many lines there are.
  r.lines.reserve(doc.tree()->lineCount > 0 ? static_cast<size_t>(doc.tree()->lineCount) : 0);
  int blockIndex = 0;
  // The index advances for blocks without lines too, so block numbers in the result can have gaps.
  for (LayoutNode* b = doc.tree()->firstBlock; b != nullptr; b = b->next, ++blockIndex) {
    for (LayoutNode* l = b->firstChild; l != nullptr; l = l->next) {
      OutLine out;
      out.block = blockIndex;
      out.text = doc.utf8Text(l, page);
      out.box = boxOf(l);
      out.code = doc.code(l);
      if (const LineKeywords* k = run.keywordsOf(l->id)) {
        // The run is const and holds the words in the code page, so a copy is converted and the
        // run stays as it was.
        LineKeywords words = *k;
        for (std::string& w : words.words) w = page.toUtf8(w);
        out.keywords = std::move(words);
      }
      // The size before push_back is this line's index over all blocks; below the push it would
      // pick the next line's history. Without a history the source keeps its default.
      if (history != nullptr) out.source = labelSource(*history, r.lines.size(), out.code);
      r.lines.push_back(std::move(out));
    }
  }
  return r;
}

// Name and company keep the first line with that code, titles are joined, and address lines stay
// separate. The titles "Partner" and "Head of Sales" give "Partner, Head of Sales". Blank lines
// are skipped, so they can't take the place of a name.
Summary CardResult::summary() const {
  Summary s;
  for (const OutLine& l : lines) {
    const std::string text = trimBlanks(l.text);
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
          // cutValues can return kinds other than the line's own code, so all three lists are
          // appended whatever the code was.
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

// Shows the codes as they stand at the moment of the call, so a trace after a step must be made
// before the next step runs.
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

// ordered_json keeps members in the order they are assigned, so this sequence fixes the output.
// appendJsonRecord repeats it by hand: a member added, moved or renamed here has to change there
// too, except inside the contact and the language choice, which share one walk.
ordered_json toJson(const CardResult& r) {
  ordered_json j;
  if (!r.id.empty()) j["card"] = r.id;
  j["language"] = r.language;
  j["codePage"] = r.codePage;
  j["codes"] = {{"tel", r.codes.tel},         {"cortel", r.codes.cortel},
                {"company", r.codes.company}, {"key", r.codes.key},
                {"name", r.codes.name}};
  j["languageChoice"] = languageChoiceJson(r.languageChoice);
  ordered_json lines = ordered_json::array();
  for (const OutLine& l : r.lines) {
    ordered_json line;
    line["block"] = l.block;
    line["text"] = l.text;
    // Four bare numbers make an array; the lists of pairs elsewhere make objects because each of
    // their entries starts with a string.
    line["box"] = {l.box.left, l.box.top, l.box.right, l.box.bottom};
    line["field"] = fieldNameOf(l.code);
    line["code"] = l.code;
    // A line without keywords gets no such member at all, not a null.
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
  j["contact"] = contactJson(r.contact);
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
                      std::string& out, const Summary* summary) {
  // The members and their order are toJson's, behind the line number.
  // A card's record takes about 250 bytes a line: room made once.
  out.reserve(out.size() + 1024 + 256 * r.lines.size());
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
    // After a first failure && skips later string calls like this one while brackets and numbers
    // still go out, so a false return leaves an incomplete record in out.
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
  out += "},\"languageChoice\":";
  ok = appendLanguageChoiceJson(out, r.languageChoice) && ok;
  out += ",\"lines\":[";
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
  // A caller that already has the summary passes it and saves a second pass over the lines; it
  // must come from this same r, or the record contradicts itself. made is a named object so that s
  // can refer to it until the end.
  const Summary made = summary == nullptr ? r.summary() : Summary();
  const Summary& s = summary == nullptr ? made : *summary;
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
  out += "},\"contact\":";
  ok = appendContactJson(out, r.contact) && ok;
  out += ",\"steps\":[";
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
  const Contact& c = r.contact;
  std::string out;
  // Empty values print nothing, so the calls below can pass fields without testing them. The label
  // is padded to nine characters and an empty one gives nine blanks, which lines further values up
  // under the first.
  auto row = [&](const char* label, const std::string& value) {
    if (value.empty()) return;
    char head[16];
    snprintf(head, sizeof head, "%-9s", label);
    out += head + value + "\n";
  };
  auto join = [](const std::vector<std::string>& items, const char* between) {
    std::string text;
    for (const std::string& i : items) text += (text.empty() ? "" : between) + i;
    return text;
  };
  // An empty value loses its name too, so nonEmpty can remove it: given "Anna" and family "Berg"
  // alone print as "given Anna; family Berg".
  auto part = [&](const char* name, const std::string& value) {
    return value.empty() ? std::string() : std::string(name) + " " + value;
  };
  auto parts = [&](const std::vector<std::string>& named) { return join(named, "; "); };
  auto nonEmpty = [](std::vector<std::string> v) {
    v.erase(std::remove(v.begin(), v.end(), std::string()), v.end());
    return v;
  };
  const PersonName& n = c.name;
  row("Name", n.formatted);
  row("", parts(nonEmpty({part("prefix", join(n.prefixes, " ")), part("given", join(n.given, " ")),
                          part("additional", join(n.additional, " ")),
                          part("family", join(n.family, " ")),
                          part("suffix", join(n.suffixes, " "))})));
  row("Title", c.title.value);
  row("Role", c.role.value);
  row("Company", c.organisation.value);
  row("Dept.", c.department.value);
  bool first = true;
  for (const Phone& p : c.phones) {
    std::string value = std::string(phoneTypeName(p.type)) + " ";
    // Pads the type to six characters so that the numbers align: a four-letter type and its blank
    // make 5 and gain one more. The max keeps resize from cutting a longer type.
    value.resize(std::max<size_t>(value.size(), 6), ' ');
    value += p.e164.empty() ? p.printed : p.e164 + (p.extension.empty() ? "" : " ext. " + p.extension);
    // The printed form follows only where an E.164 form took its place; otherwise it would appear
    // twice.
    if (!p.e164.empty()) value += "  (" + p.printed + ")";
    row(first ? "Tel" : "", value);
    first = false;
  }
  first = true;
  // The comma operator puts both steps into the loop body, so the label stands on the first row
  // only.
  for (const EmailAddress& e : c.emails) row(first ? "E-mail" : "", e.address), first = false;
  first = true;
  for (const WebAddress& w : c.urls) row(first ? "Web" : "", w.url), first = false;
  first = true;
  for (const SocialProfile& p : c.profiles) {
    row(first ? "Profile" : "", p.service + " " + (p.url.empty() ? p.user : p.url));
    first = false;
  }
  first = true;
  for (const PostalAddress& a : c.addresses) {
    // All addresses share one flag, so a second address starts without a label.
    for (const std::string& l : a.lines) row(first ? "Address" : "", l), first = false;
    // The parts where the address rule found more than the street.
    const bool split = !(a.poBox + a.extended + a.postcode + a.locality + a.region).empty();
    if (!split) continue;
    // The country code stands in when the address holds no country name.
    row("", parts(nonEmpty({part("PO box", a.poBox), part("extended", a.extended),
                            part("street", a.street), part("postcode", a.postcode),
                            part("locality", a.locality), part("region", a.region),
                            part("country", a.country.empty() ? a.countryCode : a.country)})));
  }
  first = true;
  for (const std::string& note : c.notes) row(first ? "Other" : "", note), first = false;
  return out;
}

// Reads only r.contact, so that must be filled before the call; toCsvRow needs it as well.
std::string toVCard(const CardResult& r) { return contactVCard(r.contact); }

std::string toCsvRow(const CardResult& r) { return csvRow(r.contact, r.id); }

}  // namespace cfhost
