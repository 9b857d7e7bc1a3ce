// The hOCR reader. The HTML parser is libxml2's; this file walks the tree
// it builds and reads the class and title attributes of hOCR.
#include "reader/recognizer/hocr_reader.h"

#include <libxml/HTMLparser.h>
#include <libxml/encoding.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reader/card/card_reader.h"

namespace cfhost {

namespace {

constexpr int kMaxCoordinate = 32767;

// The first error of a parse; unknown tags (HTML5 elements, say) are not
// errors of the file.
struct ParseErrors {
  std::string first;

  static void collect(void* context, xmlErrorPtr error) {
    auto* self = static_cast<ParseErrors*>(context);
    if (error == nullptr || error->level < XML_ERR_ERROR) return;
    if (error->code == XML_HTML_UNKNOWN_TAG) return;
    if (!self->first.empty()) return;
    std::string message = error->message != nullptr ? error->message : "parse error";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
      message.pop_back();
    }
    self->first = "malformed hOCR at line " + std::to_string(error->line) + ": " + message;
  }
};

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

// An element's attribute value, as xmlGetProp gives it, without a copy
// when it is one text node (as the HTML parser leaves it); else copied
// into `storage`. (The HTML parser reads no attribute declarations, so an
// attribute the element does not hold has no default.)
std::string_view attribute(const xmlNode* node, const char* name, std::string& storage) {
  if (node->type != XML_ELEMENT_NODE) return {};
  for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
    if (!xmlStrEqual(a->name, reinterpret_cast<const xmlChar*>(name))) continue;
    const xmlNode* v = a->children;
    if (v == nullptr) return {};
    if (v->next == nullptr && (v->type == XML_TEXT_NODE || v->type == XML_CDATA_SECTION_NODE)) {
      return v->content != nullptr ? std::string_view(reinterpret_cast<const char*>(v->content))
                                   : std::string_view();
    }
    xmlChar* value = xmlNodeListGetString(node->doc, v, 1);
    if (value == nullptr) return {};
    storage = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return storage;
  }
  return {};
}

std::string attribute(const xmlNode* node, const char* name) {
  std::string storage;
  return std::string(attribute(node, name, storage));
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The hOCR classes this reader looks for, as bits.
enum Class : unsigned {
  kPage = 1u << 0,
  kArea = 1u << 1,
  kPar = 1u << 2,
  kLine = 1u << 3,  // ocr_line and the other line kinds
  kWord = 1u << 4,
  kCinfo = 1u << 5,
};

constexpr struct {
  std::string_view name;
  unsigned bit;
} kClasses[] = {
    {"ocr_page", kPage},      {"ocr_carea", kArea},   {"ocr_par", kPar},
    {"ocr_line", kLine},      {"ocr_header", kLine},  {"ocr_caption", kLine},
    {"ocr_textfloat", kLine}, {"ocrx_word", kWord},   {"ocrx_cinfo", kCinfo},
};

// The known classes of a node's class attribute; none for other nodes.
unsigned classesOf(const xmlNode* node) {
  if (node->type != XML_ELEMENT_NODE) return 0;
  std::string storage;
  const std::string_view classes = attribute(node, "class", storage);
  unsigned found = 0;
  size_t i = 0;
  while (i < classes.size()) {
    while (i < classes.size() && isSpace(classes[i])) ++i;
    size_t end = i;
    while (end < classes.size() && !isSpace(classes[end])) ++end;
    const std::string_view name = classes.substr(i, end - i);
    for (const auto& c : kClasses) {
      if (c.name == name) found |= c.bit;
    }
    i = end;
  }
  return found;
}

bool hasClass(const xmlNode* node, unsigned bits) { return (classesOf(node) & bits) != 0; }

std::string where(const xmlNode* node) {
  return "line " + std::to_string(xmlGetLineNo(node)) + ": ";
}

// The values of one property of a title ("bbox 1 2 3 4; x_wconf 90").
std::optional<std::string_view> titleProperty(std::string_view title, std::string_view name) {
  size_t start = 0;
  while (start <= title.size()) {
    size_t end = title.find(';', start);
    if (end == std::string_view::npos) end = title.size();
    std::string_view item = title.substr(start, end - start);
    while (!item.empty() && isSpace(item.front())) item.remove_prefix(1);
    if (item.substr(0, name.size()) == name &&
        (item.size() == name.size() || isSpace(item[name.size()]))) {
      return item.substr(name.size());
    }
    start = end + 1;
  }
  return std::nullopt;
}

// Whitespace-separated numbers (integers or decimals); nothing if any
// item is not one.
template <class Number>
std::optional<std::vector<Number>> numbers(std::string_view values) {
  std::vector<Number> out;
  out.reserve(4);  // a box
  size_t i = 0;
  while (i < values.size()) {
    while (i < values.size() && isSpace(values[i])) ++i;
    if (i == values.size()) break;
    size_t end = i;
    while (end < values.size() && !isSpace(values[end])) ++end;
    Number v = 0;
    const char* first = values.data() + i;
    const char* last = values.data() + end;
    const auto [at, error] = std::from_chars(first, last, v);
    if (error != std::errc() || at != last) return std::nullopt;
    out.push_back(v);
    i = end;
  }
  return out;
}

// The boxes of a property holding groups of four crack coordinates.
std::optional<std::vector<Box>> boxes(const xmlNode* node, std::string_view name) {
  std::string storage;
  const std::optional<std::string_view> values =
      titleProperty(attribute(node, "title", storage), name);
  if (!values) return std::nullopt;
  const std::optional<std::vector<int>> v = numbers<int>(*values);
  const auto fail = [&](const std::string& why) -> CardError {
    return CardError(where(node) + std::string(name) + " \"" + std::string(*values) +
                     "\": " + why);
  };
  if (!v || v->empty() || v->size() % 4 != 0) throw fail("expected groups of four integers");
  std::vector<Box> out;
  out.reserve(v->size() / 4);
  for (size_t i = 0; i < v->size(); i += 4) {
    const int x0 = (*v)[i], y0 = (*v)[i + 1], x1 = (*v)[i + 2], y1 = (*v)[i + 3];
    for (int c : {x0, y0, x1, y1}) {
      if (c < 0 || c > kMaxCoordinate) throw fail("coordinates must be 0 to 32767");
    }
    if (x1 < x0 || y1 < y0) throw fail("x1 and y1 must not be less than x0 and y0");
    out.push_back(boxFromCracks(x0, y0, x1, y1));
  }
  return out;
}

std::optional<Box> bbox(const xmlNode* node) {
  std::optional<std::vector<Box>> b = boxes(node, "bbox");
  if (!b) return std::nullopt;
  if (b->size() != 1) {
    throw CardError(where(node) + "bbox: expected four integers x0 y0 x1 y1");
  }
  return b->front();
}

// The text of an element, as xmlNodeGetContent gives it: a view of its
// one text node when that is all it holds, else a copy in `storage`.
std::string_view content(const xmlNode* node, std::string& storage) {
  const xmlNode* only = node->children;
  if (node->type == XML_ELEMENT_NODE && only != nullptr && only->next == nullptr &&
      only->type == XML_TEXT_NODE) {
    return only->content != nullptr ? std::string_view(reinterpret_cast<const char*>(only->content))
                                    : std::string_view();
  }
  xmlChar* text = xmlNodeGetContent(node);
  if (text == nullptr) return {};
  storage = reinterpret_cast<const char*>(text);
  xmlFree(text);
  return storage;
}

// The bytes of the character (code point) of UTF-8 text starting at `i`:
// a lead byte and the continuation bytes after it.
size_t characterSize(std::string_view text, size_t i) {
  size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// The number of characters of UTF-8 text.
size_t characterCount(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += characterSize(text, i)) ++count;
  return count;
}

// Words of `text`, split at white space, each character boxed by `boxOf(i)`
// with i counting every character of the text.
template <class BoxOf>
void splitWords(std::string_view text, BoxOf boxOf, std::vector<RecognizedWord>& words) {
  const size_t count = characterCount(text);
  RecognizedWord word;
  size_t at = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t n = characterSize(text, at);
    const std::string_view c = text.substr(at, n);
    at += n;
    if (n == 1 && isSpace(c[0])) {
      if (!word.symbols.empty()) words.push_back(std::move(word));
      word = RecognizedWord();
      continue;
    }
    word.symbols.push_back(RecognizedSymbol{std::string(c), boxOf(i, count)});
  }
  if (!word.symbols.empty()) words.push_back(std::move(word));
}

template <class Visit>
void forEachWithClass(const xmlNode* node, unsigned name, Visit visit) {
  for (const xmlNode* c = node->children; c != nullptr; c = c->next) {
    if (hasClass(c, name)) {
      visit(c);
    } else {
      forEachWithClass(c, name, visit);
    }
  }
}

void readWord(const xmlNode* node, std::vector<RecognizedWord>& words) {
  const std::optional<Box> box = bbox(node);
  RecognizedWord word;
  bool hasCinfo = false;
  forEachWithClass(node, kCinfo, [&](const xmlNode* c) {
    hasCinfo = true;
    std::string storage;
    std::string text(content(c, storage));
    text.erase(std::remove_if(text.begin(), text.end(), isSpace), text.end());
    if (text.empty()) return;
    std::optional<std::vector<Box>> b = boxes(c, "x_bboxes");
    std::optional<Box> own = b ? std::optional<Box>(b->front()) : bbox(c);
    word.symbols.push_back(RecognizedSymbol{text, own ? own : box});
  });
  if (hasCinfo) {
    if (!word.symbols.empty()) words.push_back(std::move(word));
    return;
  }
  std::string storage;
  const std::string_view text = content(node, storage);
  const std::optional<std::vector<Box>> perChar = boxes(node, "x_bboxes");
  const size_t count = characterCount(text);
  const bool useEach = perChar && perChar->size() == count;
  splitWords(text, [&](size_t i, size_t n) -> std::optional<Box> {
    if (useEach) return (*perChar)[i];
    if (box) return evenColumn(*box, i, n);
    return std::nullopt;
  }, words);
}

// The line's baseline ("baseline slope offset", the offset from the
// bottom left corner of its box) and letter height ("x_size"). Both are
// hints for joining the pieces of a line: a malformed one is passed over.
void readLineMetrics(const xmlNode* node, RecognizedLine& line) {
  std::string storage;
  const std::string_view title = attribute(node, "title", storage);
  if (const std::optional<std::string_view> b = titleProperty(title, "baseline"); b && line.box) {
    const std::optional<std::vector<double>> v = numbers<double>(*b);
    if (v && v->size() == 2 && std::abs((*v)[0]) < 1 && std::abs((*v)[1]) <= kMaxCoordinate) {
      line.baseline = Baseline{static_cast<double>(line.box->left),
                               line.box->bottom + (*v)[1], (*v)[0]};
    }
  }
  if (const std::optional<std::string_view> x = titleProperty(title, "x_size")) {
    const std::optional<std::vector<double>> v = numbers<double>(*x);
    if (v && v->size() == 1 && (*v)[0] > 0 && (*v)[0] <= kMaxCoordinate) {
      line.letterHeight = (*v)[0];
    }
  }
}

RecognizedLine readLine(const xmlNode* node) {
  RecognizedLine line;
  line.box = bbox(node);
  readLineMetrics(node, line);
  bool hasWords = false;
  forEachWithClass(node, kWord, [&](const xmlNode* w) {
    hasWords = true;
    readWord(w, line.words);
  });
  if (!hasWords) {
    const std::optional<Box> box = line.box;
    std::string storage;
    splitWords(content(node, storage), [&](size_t i, size_t n) -> std::optional<Box> {
      if (box) return evenColumn(*box, i, n);
      return std::nullopt;
    }, line.words);
  }
  return line;
}

class PageWalker {
 public:
  explicit PageWalker(RecognizedPage& page) : page_(page) {}

  void walk(const xmlNode* node, bool inBlock) {
    for (const xmlNode* c = node->children; c != nullptr; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      const unsigned classes = classesOf(c);
      if (classes & kLine) {
        if (!inBlock && !looseBlock_) {
          page_.blocks.emplace_back();
          looseBlock_ = true;
        }
        page_.blocks.back().lines.push_back(readLine(c));
      } else if (!inBlock && (classes & (kArea | kPar))) {
        bbox(c);  // checked, though a block's box is its lines'
        page_.blocks.emplace_back();
        looseBlock_ = false;
        walk(c, true);
      } else {
        walk(c, inBlock);
      }
    }
  }

 private:
  RecognizedPage& page_;
  bool looseBlock_ = false;
};

const xmlNode* findClass(const xmlNode* node, unsigned name) {
  for (const xmlNode* c = node; c != nullptr; c = c->next) {
    if (hasClass(c, name)) return c;
    if (const xmlNode* found = findClass(c->children, name)) return found;
  }
  return nullptr;
}

// The first lang attribute other than English in the page, else the first.
std::string pageLanguage(const xmlNode* node) {
  std::string first;
  for (const xmlNode* c = node; c != nullptr; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    std::string storage;
    const std::string_view lang = attribute(c, "lang", storage);
    if (!lang.empty() && lang != "eng" && lang != "en") return std::string(lang);
    if (first.empty()) first = std::string(lang);
    std::string inner = pageLanguage(c->children);
    if (!inner.empty() && inner != "eng" && inner != "en") return inner;
    if (first.empty()) first = inner;
  }
  return first;
}

int countClass(const xmlNode* node, unsigned name) {
  int n = 0;
  for (const xmlNode* c = node; c != nullptr; c = c->next) {
    n += hasClass(c, name) ? 1 : countClass(c->children, name);
  }
  return n;
}

// Width and height from the boxes of the content, for a page without bbox.
void sizeFromContent(RecognizedPage& page) {
  for (const RecognizedBlock& b : page.blocks) {
    for (const RecognizedLine& l : b.lines) {
      if (l.box) {
        page.width = std::max(page.width, l.box->right + 1);
        page.height = std::max(page.height, l.box->bottom + 1);
      }
      for (const RecognizedWord& w : l.words) {
        for (const RecognizedSymbol& s : w.symbols) {
          if (!s.box) continue;
          page.width = std::max(page.width, s.box->right + 1);
          page.height = std::max(page.height, s.box->bottom + 1);
        }
      }
    }
  }
}

// The encoding an XML declaration at the start names
// (`<?xml version="1.0" encoding="ISO-8859-1"?>`), which libxml2's HTML
// parser does not read itself; empty without one.
std::string declaredEncoding(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.substr(0, 5) != "<?xml") return "";
  const std::string_view declaration = text.substr(0, text.find("?>"));
  size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return "";
  at += 8;
  const auto skipBlanks = [&] {
    while (at < declaration.size() && isSpace(declaration[at])) ++at;
  };
  skipBlanks();
  if (at >= declaration.size() || declaration[at] != '=') return "";
  ++at;
  skipBlanks();
  if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return "";
  const char quote = declaration[at++];
  const size_t end = declaration.find(quote, at);
  if (end == std::string_view::npos) return "";
  return std::string(declaration.substr(at, end - at));
}

}  // namespace

RecognizedPage readHocr(std::string_view text) {
  if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    throw CardError("the file is too large for an hOCR page");
  }
  ParseErrors errors;
  xmlStructuredErrorFunc previous = xmlStructuredError;
  void* previousContext = xmlStructuredErrorContext;
  xmlSetStructuredErrorFunc(&errors, &ParseErrors::collect);
  const std::string encoding = declaredEncoding(text);
  if (!encoding.empty()) {
    xmlCharEncodingHandlerPtr handler = xmlFindCharEncodingHandler(encoding.c_str());
    if (handler == nullptr) {
      throw CardError("the XML declaration names the encoding \"" + encoding +
                      "\", which is not known");
    }
    xmlCharEncCloseFunc(handler);
  }
  std::unique_ptr<xmlDoc, DocFree> doc(
      htmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr,
                     encoding.empty() ? nullptr : encoding.c_str(),
                     HTML_PARSE_NONET | HTML_PARSE_NOWARNING | HTML_PARSE_COMPACT |
                         HTML_PARSE_NODEFDTD));
  xmlSetStructuredErrorFunc(previousContext, previous);
  if (!errors.first.empty()) throw CardError(errors.first);
  if (!doc || xmlDocGetRootElement(doc.get()) == nullptr) {
    throw CardError("malformed hOCR: no HTML document");
  }
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  const xmlNode* pageNode = findClass(root, kPage);
  if (pageNode == nullptr) throw CardError("no element of class ocr_page: not an hOCR page");
  RecognizedPage page;
  const int pages = countClass(root, kPage);
  if (pages > 1) {
    page.warnings.push_back("the file holds " + std::to_string(pages) +
                            " pages; only the first is read");
  }
  page.language = attribute(pageNode, "lang");
  if (page.language.empty()) page.language = pageLanguage(pageNode->children);
  const std::optional<Box> pageBox = bbox(pageNode);
  PageWalker(page).walk(pageNode, false);
  if (pageBox) {
    page.width = pageBox->right + 1;
    page.height = pageBox->bottom + 1;
  } else {
    sizeFromContent(page);
  }
  return page;
}

}  // namespace cfhost
