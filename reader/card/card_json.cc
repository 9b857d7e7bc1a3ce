// The card's JSON document, built event by event.
#include "reader/card/card_json.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "reader/card/card_reader.h"

namespace cfhost {

namespace {

using nlohmann::json;

// The JSON library's parse events (its SAX interface) into a document, as
// its own document parser builds it, with the path of the member being
// read: "blocks[0].lines[2].box".
class DocumentBuilder {
 public:
  DocumentBuilder(int maxDepth, size_t maxValues) : maxDepth_(maxDepth), maxValues_(maxValues) {}

  bool null() { return put(nullptr); }
  bool boolean(bool v) { return put(v); }
  bool number_integer(json::number_integer_t v) { return put(v); }
  bool number_unsigned(json::number_unsigned_t v) { return put(v); }
  bool number_float(json::number_float_t v, const std::string&) { return put(v); }
  bool string(std::string& v) { return put(std::move(v)); }
  bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }

  bool start_object(std::size_t) { return open(json::object(), false); }
  bool start_array(std::size_t) { return open(json::array(), true); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(std::string& k) {
    Frame& top = frames_.back();
    if (!top.keys.insert(k).second && duplicate_.empty()) {
      top.key = k;
      duplicate_ = path();
    }
    top.key = k;
    // A member given twice keeps its last value, as the library's parser does.
    member_ = &(*top.value)[k];
    return true;
  }

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& e) {
    throw e;
  }

  std::string path() const {
    std::string p;
    for (const Frame& f : frames_) {
      if (f.isArray) {
        p += "[" + std::to_string(f.count) + "]";
      } else if (!f.key.empty()) {
        p += (p.empty() ? "" : ".") + f.key;
      }
    }
    return p;
  }

  json& root() { return root_; }
  const std::string& duplicate() const { return duplicate_; }

 private:
  struct Frame {
    json* value;
    bool isArray;
    size_t count = 0;  // elements read, of an array
    std::string key;   // the member being read, of an object
    std::unordered_set<std::string> keys;
  };

  // The place of the next value: the root, an array's next element or the
  // member whose key came last.
  json* place() {
    if (++values_ > maxValues_) {
      throw CardError("the card holds more than " + std::to_string(maxValues_) +
                      " JSON values, far more than a card of " + std::to_string(kArenaNodes) +
                      " nodes needs");
    }
    if (frames_.empty()) return &root_;
    Frame& top = frames_.back();
    if (top.isArray) {
      top.value->push_back(nullptr);
      return &top.value->back();
    }
    return member_;
  }

  template <class Value>
  bool put(Value&& v) {
    *place() = std::forward<Value>(v);
    elementDone();
    return true;
  }

  bool open(json container, bool isArray) {
    if (static_cast<int>(frames_.size()) >= maxDepth_) {
      const std::string p = path();
      throw CardError((p.empty() ? "" : p + ": ") + "nested deeper than " +
                      std::to_string(maxDepth_) + " arrays and objects");
    }
    json* value = place();
    *value = std::move(container);
    frames_.push_back(Frame{value, isArray, 0, "", {}});
    return true;
  }

  bool close() {
    frames_.pop_back();
    elementDone();
    return true;
  }

  void elementDone() {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().count;
  }

  const int maxDepth_;
  const size_t maxValues_;
  size_t values_ = 0;
  json root_;
  json* member_ = nullptr;
  std::vector<Frame> frames_;
  std::string duplicate_;
};

// "line L, column C" of the byte at `at`.
std::string position(std::string_view text, size_t at) {
  size_t lineNo = 1, column = 1;
  for (size_t i = 0; i < at && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++lineNo;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(lineNo) + ", column " + std::to_string(column);
}

}  // namespace

json parseCardJson(std::string_view text, int maxDepth, size_t maxValues) {
  // The JSON library's lexer takes a NUL byte for the end of its input, so
  // that whatever follows one would go unread.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    throw CardError("malformed JSON at " + position(text, nul) +
                    ": a NUL byte, which JSON text cannot hold");
  }
  DocumentBuilder builder(maxDepth, maxValues);
  try {
    json::sax_parse(text, &builder);
  } catch (const json::parse_error& e) {
    // e.byte counts from 1 and points at the last byte read.
    const std::string where = position(text, e.byte > 0 ? e.byte - 1 : 0);
    std::string what = e.what();
    if (what.find("ill-formed UTF-8") != std::string::npos) {
      const std::string path = builder.path();
      throw CardError("invalid UTF-8 at " + where + (path.empty() ? "" : " (in " + path + ")"));
    }
    // Keep the library's explanation, without its own prefix and position.
    const size_t colon = what.find(": ");
    const std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    throw CardError("malformed JSON at " + where + ": " + reason);
  } catch (const json::out_of_range&) {
    // A number beyond the range of a double (the parser's error 406).
    const std::string path = builder.path();
    throw CardError("malformed JSON" + (path.empty() ? "" : " in " + path) +
                    ": a number too large to read");
  }
  if (!builder.duplicate().empty()) {
    throw CardError(builder.duplicate() + ": appears twice in its object");
  }
  return std::move(builder.root());
}

}  // namespace cfhost
