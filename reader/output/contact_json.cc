// One walk over the contact's values, written through a sink: either a
// document of the JSON library or direct text.
#include "reader/output/contact_json.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "reader/card/json_text.h"
#include "reader/rules/web_parts.h"

namespace cfhost {

using nlohmann::ordered_json;

namespace {

// Builds a document: values go to the member named last, or to the end of
// the array being filled.
class TreeSink {
 public:
  explicit TreeSink(ordered_json& root) { stack_.push_back(&root); }
  void key(const char* k) { key_ = k; }
  void value(ordered_json v) { place() = std::move(v); }
  void beginObject() { open(ordered_json::object()); }
  void beginArray() { open(ordered_json::array()); }
  void end() { stack_.pop_back(); }

 private:
  // Picks the slot for the next value: a new null at the end of an array, the member key_ names in
  // an object, or the root itself while it is still null and no key has been named. key_ keeps its
  // last text, which arrays ignore.
  ordered_json& place() {
    ordered_json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(nullptr);
      return top.back();
    }
    if (top.is_null() && key_.empty()) return top;
    return top[key_];
  }
  void open(ordered_json empty) {
    // The stacked pointer stays valid because the parent gains no member or item until end()
    // closes this child. Adding to a parent while its child is open could move the child and leave
    // the pointer dangling.
    ordered_json& at = place();
    at = std::move(empty);
    stack_.push_back(&at);
  }
  std::vector<ordered_json*> stack_;
  std::string key_;
};

// Writes compact text as the library's dump does.
class TextSink {
 public:
  explicit TextSink(std::string& out) : out_(out) {}
  void key(const char* k) {
    comma();
    appendJsonKey(out_, k);
    keyed_ = true;
  }
  // appendJsonString stands left of &&, so text is still appended after an earlier failure, while
  // ok_ stays false once one string has failed.
  void value(const std::string& s) { before(), ok_ = appendJsonString(out_, s) && ok_; }
  // Without this overload a char pointer would go to value(bool), since the built-in conversion
  // ranks above the one to std::string.
  void value(const char* s) { value(std::string(s)); }
  void value(std::string_view s) { value(std::string(s)); }
  void value(double d) { before(), appendJsonDouble(out_, d); }
  void value(bool b) { before(), out_ += b ? "true" : "false"; }
  void value(std::nullptr_t) { before(), out_ += "null"; }
  void value(const std::vector<std::string>& v) { before(), ok_ = appendJsonStrings(out_, v) && ok_; }
  void beginObject() { before(), out_ += '{', first_.push_back(true); }
  void beginArray() { before(), out_ += '[', first_.push_back(true); }
  void endObject() { out_ += '}', first_.pop_back(); }
  void endArray() { out_ += ']', first_.pop_back(); }
  bool ok() const { return ok_; }

 private:
  // Tracing {"a":[1,2]}: the key finds the object's flag true and writes no comma, 1 does the same
  // with the array's flag, and 2 finds it false and writes one. At the root first_ is empty, so no
  // comma is added to what out_ already holds.
  void comma() {
    if (!first_.empty()) {
      if (!first_.back()) out_ += ',';
      first_.back() = false;
    }
  }
  // A value after its key, or the next item of an array.
  void before() {
    // The key has already dealt with the comma, so its value only clears the mark.
    if (keyed_) {
      keyed_ = false;
      return;
    }
    comma();
  }
  std::string& out_;
  std::vector<bool> first_;
  bool keyed_ = false;
  bool ok_ = true;
};

// The sinks close objects and arrays alike in the tree; the text needs
// the bracket.
void endObject(TreeSink& s) { s.end(); }
void endArray(TreeSink& s) { s.end(); }
void endObject(TextSink& s) { s.endObject(); }
void endArray(TextSink& s) { s.endArray(); }

template <class Sink>
void put(Sink& s, const char* key, const std::string& value) {
  s.key(key);
  s.value(value);
}

template <class Sink>
void evidence(Sink& s, const Evidence& e) {
  s.key("source");
  s.value(std::string(sourceName(e.source)));
  s.key("confidence");
  s.value(e.confidence);
}

// An empty value keeps its key and becomes null, so the member is present in every contact.
template <class Sink>
void textValue(Sink& s, const char* key, const TextValue& v) {
  s.key(key);
  if (v.empty()) {
    s.value(nullptr);
    return;
  }
  s.beginObject();
  put(s, "value", v.value);
  evidence(s, v.evidence);
  endObject(s);
}

template <class Sink>
void strings(Sink& s, const char* key, const std::vector<std::string>& v) {
  s.key(key);
  s.value(v);
}

template <class Sink>
void name(Sink& s, const PersonName& n) {
  s.key("name");
  if (n.empty()) {
    s.value(nullptr);
    return;
  }
  s.beginObject();
  put(s, "formatted", n.formatted);
  strings(s, "family", n.family);
  strings(s, "given", n.given);
  strings(s, "additional", n.additional);
  strings(s, "prefixes", n.prefixes);
  strings(s, "suffixes", n.suffixes);
  s.key("familyFirst");
  s.value(n.familyFirst);
  evidence(s, n.evidence);
  endObject(s);
}

// Takes any item type with an evidence member: each writes the type's own members, then the
// evidence ends the item. No items give an empty array, not null.
template <class Sink, class T, class F>
void list(Sink& s, const char* key, const std::vector<T>& items, F each) {
  s.key(key);
  s.beginArray();
  for (const T& item : items) {
    s.beginObject();
    each(item);
    evidence(s, item.evidence);
    endObject(s);
  }
  endArray(s);
}

// The order of these calls is the member order in both forms, so a member added here reaches the
// document and the text alike.
template <class Sink>
void contact(Sink& s, const Contact& c) {
  s.beginObject();
  put(s, "uid", c.uid);
  name(s, c.name);
  textValue(s, "organisation", c.organisation);
  textValue(s, "department", c.department);
  textValue(s, "title", c.title);
  textValue(s, "role", c.role);
  list(s, "emails", c.emails, [&](const EmailAddress& e) { put(s, "address", e.address); });
  list(s, "phones", c.phones, [&](const Phone& p) {
    put(s, "printed", p.printed);
    put(s, "label", p.label);
    put(s, "type", std::string(phoneTypeName(p.type)));
    put(s, "e164", p.e164);
    put(s, "extension", p.extension);
    put(s, "region", p.region);
  });
  list(s, "urls", c.urls, [&](const WebAddress& w) {
    put(s, "url", w.url);
    put(s, "uri", webUri(w.url));
  });
  list(s, "profiles", c.profiles, [&](const SocialProfile& p) {
    put(s, "service", p.service);
    put(s, "user", p.user);
    put(s, "url", p.url);
  });
  list(s, "addresses", c.addresses, [&](const PostalAddress& a) {
    put(s, "poBox", a.poBox);
    put(s, "extended", a.extended);
    put(s, "street", a.street);
    put(s, "locality", a.locality);
    put(s, "region", a.region);
    put(s, "postcode", a.postcode);
    put(s, "country", a.country);
    put(s, "countryCode", a.countryCode);
    strings(s, "lines", a.lines);
  });
  strings(s, "notes", c.notes);
  endObject(s);
}

template <class Sink>
void languageChoice(Sink& s, const LanguageChoice& c) {
  s.beginObject();
  put(s, "given", c.given);
  put(s, "chosen", c.language);
  put(s, "evidence", c.evidence);
  put(s, "detail", c.detail);
  s.key("weak");
  s.value(c.weak);
  endObject(s);
}

}  // namespace

// Gives no sign of bad UTF-8: the library checks strings only when the document is dumped.
ordered_json contactJson(const Contact& c) {
  ordered_json j;
  TreeSink sink(j);
  contact(sink, c);
  return j;
}

ordered_json languageChoiceJson(const LanguageChoice& choice) {
  ordered_json j;
  TreeSink sink(j);
  languageChoice(sink, choice);
  return j;
}

// On false, out has still been extended, so a caller that drops the contact must remember the old
// length.
bool appendContactJson(std::string& out, const Contact& c) {
  TextSink sink(out);
  contact(sink, c);
  return sink.ok();
}

bool appendLanguageChoiceJson(std::string& out, const LanguageChoice& choice) {
  TextSink sink(out);
  languageChoice(sink, choice);
  return sink.ok();
}

void appendJsonDouble(std::string& out, double value) {
  // A confidence in hundredths (k / 100, 0 < k <= 100), the values the
  // contact holds, written directly: its shortest text is its two decimals
  // without a final zero.
  const double hundredths = std::round(value * 100.0);
  // The comparison proves that two decimals read back as the same double. 0.123 rounds to 12, but
  // 0.12 differs from it, so it takes the general path below, as do 0 and values above 1.
  if (hundredths >= 1 && hundredths <= 100 && hundredths / 100.0 == value) {
    const int k = static_cast<int>(hundredths);
    if (k == 100) {
      out += "1.0";
      return;
    }
    out += "0.";
    // 0.85 gives k = 85 and the digits 8 and 5; 0.8 gives 80 and drops the zero; 0.05 gives 5,
    // whose tens digit 0 is written.
    out += static_cast<char>('0' + k / 10);
    if (k % 10 != 0) out += static_cast<char>('0' + k % 10);
    return;
  }
  // The shortest text that reads back as the same double, as the
  // library's dump writes it, with ".0" after a whole number.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  std::string_view written(text, error == std::errc() ? end - text : 0);
  out += written;
  // 2 becomes 2.0, while 0.125 has a point and 1e+20 an exponent, so both stay as they are.
  if (written.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace cfhost
