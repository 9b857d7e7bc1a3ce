// The quick reading of a well-formed card: one pass over the JSON text
// straight into the card, with the checks of the full reading as plain
// yes-or-no tests. Anything it does not take (a fault, or a form it leaves
// alone) returns false, and the full reading reads the card or explains
// what is wrong; so the quick reading only has to agree with the full one
// on the cards it takes. The header members (id, page, orientation,
// language, codes, codePage) are few and small: they are collected as a
// JSON document and read by the full reading's own code.

#include "reader/card/card_reader_parts.h"
#include "reader/card/field_names.h"
#include "reader/card/json_text.h"

namespace cfhost {

namespace {

using nlohmann::json;

// card, blocks, block, lines, line, chars, character, box.
constexpr int kCardDepth = 8;

class Scanner {
 public:
  Scanner(std::string_view text, int maxDepth, size_t maxValues)
      : text_(text), maxDepth_(maxDepth), maxValues_(maxValues) {}

  // Counts a value (or a key: the count runs ahead of the full reading's,
  // which is safe); false past the limit.
  bool counted() { return ++values_ <= maxValues_; }

  void skipBlanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++at_;
    }
  }
  // Takes `c` (after blanks) when it is next.
  bool take(char c) {
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool atEnd() {
    skipBlanks();
    return at_ == text_.size();
  }
  char peek() {
    skipBlanks();
    return at_ < text_.size() ? text_[at_] : '\0';
  }

  bool string(std::string& out);
  // -?(0|[1-9][0-9]*) of at most 18 digits, not followed by a fraction or
  // an exponent.
  bool integer(int64_t& value);
  bool word(std::string_view w) {
    if (!counted()) return false;
    skipBlanks();
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }
  // Any value of a member of the card object as a JSON document; objects
  // with a key twice are refused, and so is nesting beyond the limit
  // (counting the card object).
  bool value(json& out, int depth = 1);

  // `{ "key": value, ... }`: `member(key)` reads each value. Keys are
  // checked against duplicates by the caller.
  template <class Member>
  bool object(Member member) {
    if (!counted() || !take('{')) return false;
    if (take('}')) return true;
    std::string key;
    do {
      if (peek() != '"' || !string(key) || !take(':') || !member(key)) return false;
    } while (take(','));
    return take('}');
  }
  template <class Element>
  bool array(Element element) {
    if (!counted() || !take('[')) return false;
    if (take(']')) return true;
    do {
      if (!element()) return false;
    } while (take(','));
    return take(']');
  }

 private:
  std::string_view text_;
  const int maxDepth_;
  const size_t maxValues_;
  size_t values_ = 0;
  size_t at_ = 0;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool Scanner::string(std::string& out) {
  out.clear();
  if (!counted()) return false;
  if (!take('"')) return false;
  while (at_ < text_.size()) {
    const unsigned char c = static_cast<unsigned char>(text_[at_]);
    if (c == '"') {
      ++at_;
      return true;
    }
    if (c < 0x20) return false;
    if (c >= 0x80) {
      const size_t n = utf8SequenceLength(text_, at_);
      if (n == 0) return false;
      out.append(text_.data() + at_, n);
      at_ += n;
      continue;
    }
    if (c != '\\') {
      // Plain bytes in one piece.
      size_t end = at_ + 1;
      while (end < text_.size()) {
        const unsigned char p = static_cast<unsigned char>(text_[end]);
        if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
        ++end;
      }
      out.append(text_.data() + at_, end - at_);
      at_ = end;
      continue;
    }
    if (++at_ >= text_.size()) return false;
    switch (text_[at_++]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        if (at_ + 4 > text_.size()) return false;
        unsigned cp = 0;
        for (int k = 0; k < 4; ++k) {
          const int d = hexDigit(text_[at_++]);
          if (d < 0) return false;
          cp = cp * 16 + static_cast<unsigned>(d);
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;  // pairs: the full reading
        appendUtf8(out, cp);
        break;
      }
      default:
        return false;
    }
  }
  return false;
}

bool Scanner::integer(int64_t& value) {
  if (!counted()) return false;
  skipBlanks();
  size_t i = at_;
  const bool negative = i < text_.size() && text_[i] == '-';
  if (negative) ++i;
  const size_t first = i;
  while (i < text_.size() && text_[i] >= '0' && text_[i] <= '9') ++i;
  const size_t digits = i - first;
  if (digits == 0 || digits > 18 || (digits > 1 && text_[first] == '0')) return false;
  if (i < text_.size() && (text_[i] == '.' || text_[i] == 'e' || text_[i] == 'E')) {
    return false;
  }
  int64_t v = 0;
  for (size_t k = first; k < i; ++k) v = v * 10 + (text_[k] - '0');
  value = negative ? -v : v;
  at_ = i;
  return true;
}

bool Scanner::value(json& out, int depth) {
  if (depth >= maxDepth_) return false;
  switch (peek()) {
    case '"': {
      std::string s;
      if (!string(s)) return false;
      out = std::move(s);
      return true;
    }
    case '{': {
      out = json::object();
      return object([&](const std::string& key) {
        if (out.contains(key)) return false;
        return value(out[key], depth + 1);
      });
    }
    case '[': {
      out = json::array();
      return array([&] {
        out.push_back(json());
        return value(out.back(), depth + 1);
      });
    }
    case 't':
      out = true;
      return word("true");
    case 'f':
      out = false;
      return word("false");
    case 'n':
      out = nullptr;
      return word("null");
    default: {
      int64_t v;
      if (!integer(v)) return false;
      // The JSON library holds a number without a sign as unsigned.
      if (v >= 0) {
        out = static_cast<uint64_t>(v);
      } else {
        out = v;
      }
      return true;
    }
  }
}

bool integerIn(Scanner& in, const IntegerRange& range, int64_t& v) {
  return in.integer(v) && range.holds(v);
}

bool readBox(Scanner& in, Box& box) {
  int16_t v[4];
  int n = 0;
  const bool ok = in.array([&] {
    int64_t x;
    if (n == 4 || !integerIn(in, kCoordinateRange, x)) return false;
    v[n++] = static_cast<int16_t>(x);
    return true;
  });
  if (!ok || n != 4) return false;
  box = Box{v[0], v[1], v[2], v[3]};
  return box.right >= box.left && box.bottom >= box.top;
}

// A line as read, before its character records are checked or made.
struct ReadLine {
  CardLine line;
  bool hasBox = false;
  bool hasChars = false;
};

bool readChars(Scanner& in, std::vector<CardChar>& chars) {
  return in.array([&] {
    CardChar& c = chars.emplace_back();
    bool seenBox = false, seenRecognised = false;
    return in.object([&](const std::string& key) {
      if (key == "box" && !seenBox) {
        seenBox = true;
        if (in.peek() == 'n') return in.word("null");
        Box box;
        if (!readBox(in, box)) return false;
        c.box = box;
        return true;
      }
      if (key == "recognised" && !seenRecognised) {
        seenRecognised = true;
        if (in.word("true")) return true;
        c.recognised = false;
        return in.word("false");
      }
      return false;
    });
  });
}

bool readField(Scanner& in, std::optional<uint16_t>& field) {
  if (in.peek() == '"') {
    std::string name;
    if (!in.string(name)) return false;
    field = fieldCodeOf(name);
    return field.has_value();
  }
  int64_t v;
  if (!integerIn(in, rangeOf(CardObject::kLine, "field"), v)) return false;
  field = static_cast<uint16_t>(v);
  return true;
}

bool readLine(Scanner& in, ReadLine& r) {
  enum { kText = 1, kBox = 2, kChars = 4, kField = 8, kActive = 16, kDirection = 32 };
  unsigned seen = 0;
  auto once = [&](unsigned bit) {
    if ((seen & bit) != 0) return false;
    seen |= bit;
    return true;
  };
  CardLine& l = r.line;
  const bool ok = in.object([&](const std::string& key) {
    int64_t v;
    if (key == "text") {
      return once(kText) && in.peek() == '"' && in.string(l.text) &&
             l.text.find('\0') == std::string::npos;
    }
    if (key == "box") return once(kBox) && readBox(in, l.box);
    if (key == "chars") return once(kChars) && readChars(in, l.chars);
    if (key == "field") return once(kField) && readField(in, l.field);
    if (key == "active") {
      if (!once(kActive) || !integerIn(in, rangeOf(CardObject::kLine, "active"), v)) return false;
      l.active = static_cast<int16_t>(v);
      return true;
    }
    if (key == "direction") {
      if (!once(kDirection) || !integerIn(in, rangeOf(CardObject::kLine, "direction"), v)) {
        return false;
      }
      l.direction = static_cast<uint8_t>(v);
      return true;
    }
    return false;
  });
  r.hasBox = (seen & kBox) != 0;
  r.hasChars = (seen & kChars) != 0;
  return ok && (seen & kText) != 0;
}

bool readBlocks(Scanner& in, std::vector<int32_t>& types,
                std::vector<std::vector<ReadLine>>& blocks) {
  return in.array([&] {
    int32_t& type = types.emplace_back(0);
    std::vector<ReadLine>& lines = blocks.emplace_back();
    bool seenType = false, seenLines = false;
    const bool ok = in.object([&](const std::string& key) {
      if (key == "type" && !seenType) {
        seenType = true;
        int64_t v;
        if (!integerIn(in, rangeOf(CardObject::kBlock, "type"), v)) return false;
        type = static_cast<int32_t>(v);
        return true;
      }
      if (key == "lines" && !seenLines) {
        seenLines = true;
        return in.array([&] { return readLine(in, lines.emplace_back()); });
      }
      return false;
    });
    return ok && seenLines;
  });
}

// The line with its character boxes, as the full reading makes it.
bool finishLine(ReadLine& r) {
  CardLine& l = r.line;
  const size_t length = utf8Length(l.text);
  if (r.hasChars) {
    if (l.chars.size() != length) return false;
    if (!r.hasBox) {
      const std::optional<Box> box = enclosingBox(l.chars);
      if (!box) return false;
      l.box = *box;
    }
  } else {
    if (!r.hasBox) return false;
    l.chars = evenChars(l.box, length);
  }
  return true;
}

}  // namespace

bool readWellFormedCard(std::string_view text, const CardOverrides& overrides, Card& card,
                        const CardLimits& limits) {
  // The card's own members nest at most 8 deep (down to a character's
  // box); a tighter limit is the full reading's to apply.
  if (limits.maxDepth < kCardDepth) return false;
  Scanner in(text, limits.maxDepth, limits.maxValues);
  json header = json::object();
  std::vector<int32_t> types;
  std::vector<std::vector<ReadLine>> blocks;
  bool seenBlocks = false;
  const bool ok = in.object([&](const std::string& key) {
    if (key == "blocks") {
      if (seenBlocks) return false;
      seenBlocks = true;
      return readBlocks(in, types, blocks);
    }
    // The header's members, read by the full reading's code below.
    if (findCardMember(CardObject::kCard, key) == nullptr) return false;
    if (header.contains(key)) return false;
    return in.value(header[key]);
  });
  if (!ok || !seenBlocks || !in.atEnd()) return false;
  try {
    readCardHeader(header, overrides, card);
  } catch (const CardError&) {
    return false;
  }
  size_t nodes = 0;
  card.blocks.resize(blocks.size());
  for (size_t b = 0; b < blocks.size(); ++b) {
    CardBlock& block = card.blocks[b];
    block.type = types[b];
    nodes += 1;
    for (ReadLine& r : blocks[b]) {
      if (!finishLine(r)) return false;
      nodes += 1 + r.line.chars.size();
      block.lines.push_back(std::move(r.line));
    }
  }
  return nodes <= static_cast<size_t>(kArenaNodes);
}

}  // namespace cfhost
