// iconv conversion, one character at a time where the code page lacks one.
// The three code pages hold ASCII as it is, so ASCII text needs no
// conversion either way; and being one byte a character without state,
// each byte's UTF-8 form is converted once, when the converters are made.
#include "reader/card/code_page.h"

#include <errno.h>
#include <stdio.h>

#include <algorithm>
#include <stdexcept>

namespace cfhost {

namespace {

std::string iconvName(int codePage) { return "CP" + std::to_string(codePage); }

// Length in bytes of the UTF-8 sequence that starts with `lead`.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}

// Runs `cd` over `in` from its initial state. Where it stops at a sequence
// it cannot convert, `standIn(at, left, out)` appends what stands for the
// sequence at `at` (of the `left` bytes still to read) to `out` and returns
// how many bytes it covers, at least one; the conversion goes on after them.
template <typename StandIn>
std::string runIconv(iconv_t cd, std::string_view in, size_t reserve, StandIn standIn) {
  std::string result;
  result.reserve(reserve);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char buffer[512];
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    result.append(buffer, dst - buffer);
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    const size_t n = standIn(src, srcLeft, result);
    src += n;
    srcLeft -= n;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return result;
}

}  // namespace

CodePage::CodePage(int codePage) : number_(codePage) {
  in_ = iconv_open(iconvName(codePage).c_str(), "UTF-8");
  out_ = iconv_open("UTF-8", iconvName(codePage).c_str());
  if (in_ == reinterpret_cast<iconv_t>(-1) ||
      out_ == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("iconv cannot convert code page " +
                             std::to_string(codePage));
  }
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    utf8Of_[b] = convertToUtf8(std::string_view(&byte, 1));
  }
}

namespace {

bool isAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

CodePage::~CodePage() {
  iconv_close(in_);
  iconv_close(out_);
}

std::string CodePage::fromUtf8(std::string_view text,
                               std::vector<std::string>* unmappable) {
  if (isAscii(text)) return std::string(text);
  return convertFromUtf8(text, unmappable);
}

std::string CodePage::convertFromUtf8(std::string_view text,
                                      std::vector<std::string>* unmappable) {
  const size_t lost = unmappable != nullptr ? unmappable->size() : 0;
  std::string result = iconvFromUtf8(text, unmappable);
  if (result.size() == utf8Length(text)) return result;
  // iconv drops some characters without a word (the tag characters U+E0000
  // to U+E007F): one by one, a character that gives no byte reads as "?"
  // like any other the code page lacks, so that each gives one byte.
  if (unmappable != nullptr) unmappable->resize(lost);
  result.clear();
  for (size_t at = 0; at < text.size();) {
    const size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[at])),
                              text.size() - at);
    const std::string_view character = text.substr(at, n);
    const std::string byte = iconvFromUtf8(character, unmappable);
    if (byte.empty() && unmappable != nullptr) unmappable->emplace_back(character);
    result += byte.empty() ? "?" : byte;
    at += n;
  }
  return result;
}

std::string CodePage::iconvFromUtf8(std::string_view text,
                                    std::vector<std::string>* unmappable) {
  // EILSEQ on valid UTF-8: the code page has no such character.
  return runIconv(in_, text, text.size(), [&](const char* at, size_t left, std::string& out) {
    const size_t n = std::min(sequenceLength(static_cast<unsigned char>(*at)), left);
    if (unmappable != nullptr) unmappable->emplace_back(at, n);
    out.push_back('?');
    return n;
  });
}

std::string CodePage::toUtf8(std::string_view bytes) {
  if (isAscii(bytes)) return std::string(bytes);
  std::string result;
  result.reserve(bytes.size() * 2);
  for (const char c : bytes) result += utf8Of_[static_cast<unsigned char>(c)];
  return result;
}

std::string CodePage::convertToUtf8(std::string_view bytes) {
  // A byte without a character in this code page (0x81 in 1252, ...).
  return runIconv(out_, bytes, bytes.size() * 2, [](const char*, size_t, std::string& out) {
    out.append("\xEF\xBF\xBD");
    return size_t{1};
  });
}

size_t utf8Length(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string codePointName(std::string_view text) {
  if (text.empty()) return "";
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = sequenceLength(s[0]);
  if (n > text.size()) n = text.size();
  unsigned cp = n == 1 ? s[0] : s[0] & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (s[i] & 0x3F);
  char name[16];
  snprintf(name, sizeof name, "U+%04X", cp);
  return name;
}

CodePage& CodePages::get(int codePage) {
  std::unique_ptr<CodePage>& page = pages_[codePage];
  if (!page) page = std::make_unique<CodePage>(codePage);
  return *page;
}

namespace {

std::string unmappableWarning(const std::string& textPath, const std::string& character,
                              int codePage) {
  return textPath + ": \"" + character + "\" (" + codePointName(character) +
         ") is not in code page " + std::to_string(codePage) + "; read as \"?\"";
}

}  // namespace

void toCodePage(Card& card, CodePage& page) {
  std::vector<std::string> lost;
  for (size_t b = 0; b < card.blocks.size(); ++b) {
    std::vector<CardLine>& lines = card.blocks[b].lines;
    size_t given = 0;  // the line's index in the card as given
    for (size_t i = 0; i < lines.size(); ++i) {
      CardLine& l = lines[i];
      if (i > 0 && !l.continued) ++given;
      lost.clear();
      l.bytes = page.fromUtf8(l.text, &lost);
      for (const std::string& c : lost) {
        card.warnings.push_back(unmappableWarning(
            "blocks[" + std::to_string(b) + "].lines[" + std::to_string(given) + "].text", c,
            page.number()));
      }
    }
  }
}

}  // namespace cfhost
