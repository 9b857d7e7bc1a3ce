// Conversion between UTF-8 and the card's 8-bit Windows code page (1250,
// 1252 or 1254) through iconv. A character the code page cannot hold
// becomes "?" and is reported; the library only ever sees one byte per
// character. A card is converted once, by toCodePage, when its language is
// settled and its text repaired, right before its host document is built.
#ifndef CARDFIELDS_READER_CARD_CODE_PAGE_H_
#define CARDFIELDS_READER_CARD_CODE_PAGE_H_

#include <iconv.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reader/card/card_model.h"

namespace cfhost {

// One converter pair for one code page. Not to be shared between threads;
// each thread makes its own.
class CodePage {
 public:
  explicit CodePage(int codePage);
  ~CodePage();
  CodePage(const CodePage&) = delete;
  CodePage& operator=(const CodePage&) = delete;

  int number() const { return number_; }

  // Converts valid UTF-8 `text` to one byte per character (code point).
  // Every character the code page lacks becomes '?' and its UTF-8 form is
  // appended to `unmappable`.
  std::string fromUtf8(std::string_view text,
                       std::vector<std::string>* unmappable);

  // Converts code-page bytes back to UTF-8 (every byte has a meaning or
  // becomes U+FFFD).
  std::string toUtf8(std::string_view bytes);
  // The two through iconv for every text, for tests that compare.
  std::string fromUtf8ByConverter(std::string_view text,
                                  std::vector<std::string>* unmappable) {
    return convertFromUtf8(text, unmappable);
  }
  std::string toUtf8ByConverter(std::string_view bytes) { return convertToUtf8(bytes); }

 private:
  // fromUtf8 and toUtf8 through iconv itself.
  std::string convertFromUtf8(std::string_view text, std::vector<std::string>* unmappable);
  // iconv's conversion as it is, which may drop a character.
  std::string iconvFromUtf8(std::string_view text, std::vector<std::string>* unmappable);
  std::string convertToUtf8(std::string_view bytes);

  int number_;
  iconv_t in_;   // UTF-8 to the code page
  iconv_t out_;  // the code page to UTF-8
  std::string utf8Of_[256];  // each byte's UTF-8 form
};

// Converters by code page, made on first use; one per thread.
class CodePages {
 public:
  CodePage& get(int codePage);

 private:
  std::map<int, std::unique_ptr<CodePage>> pages_;
};

// Number of UTF-8 characters (code points) in valid UTF-8 `text`.
size_t utf8Length(std::string_view text);

// U+XXXX notation of the first code point of valid UTF-8 `text`.
std::string codePointName(std::string_view text);

// Converts every line's text to `page`, the card's code page, into the
// line's bytes (one per character, as many as its character records), and
// appends to the card's warnings one for each character the code page
// lacks: `blocks[0].lines[3].text: "陳" (U+9673) is not in code page 1252;
// read as "?"`, naming the line as the card gave it (a line the repairs
// split off is named as the line it came from).
void toCodePage(Card& card, CodePage& page);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CODE_PAGE_H_
