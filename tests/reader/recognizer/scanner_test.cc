// The scanner with Tesseract itself: the card from its result iterator
// equals the card from the hOCR it writes for the same recognition (the two
// conversions agree whatever Tesseract's version reads), blanks between
// words have no box, and bad image files give clear messages.
#include "reader/recognizer/scanner.h"

#include <leptonica/allheaders.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "reader/card/card_reader.h"
#include "reader/recognizer/hocr_reader.h"
#include "reader/recognizer/image_cleanup.h"
#include "reader/recognizer/page_to_card.h"

namespace {

using cfhost::Card;
using cfhost::CardError;
using cfhost::Scanner;

// Binary mode keeps the image bytes as they are on disk. A file that cannot be opened gives an
// empty string and no error here, so a missing image shows up later as the scanner's message for
// an empty file.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string image(const char* name) { return slurp(std::string(CARDFIELDS_IMAGES) + "/" + name); }

// The card of the page, converted to its code page.
Card toCard(const cfhost::RecognizedPage& page) {
  Card card = cfhost::cardFromPage(page, cfhost::CardSettings{});
  cfhost::CodePages pages;
  cfhost::toCodePage(card, pages.get(card.codePage));
  return card;
}

// The newline after each line lets a search for "name\n" match only up to a line's end. Block
// borders leave no mark in the text, so the test compares the block counts separately.
std::string lines(const Card& c) {
  std::string out;
  for (const auto& b : c.blocks) {
    for (const auto& l : b.lines) out += l.bytes + "\n";
  }
  return out;
}

// One scanner serves the whole suite, so the tests share its state: what lastHocr() returns
// depends on the scan before it.
class ScannerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // release() hands the scanner to the raw static pointer, which TearDownTestSuite then has to
    // delete.
    scanner_ = Scanner::start({"eng"}, &error).release();
    ASSERT_NE(scanner_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete scanner_;
    scanner_ = nullptr;
  }
  static Scanner* scanner_;
};

Scanner* ScannerTest::scanner_ = nullptr;

TEST_F(ScannerTest, IteratorAndHocrOfOneRecognitionGiveTheSameCard) {
  const Card direct = toCard(scanner_->scan(image("us-northwind-analytics.png")));
  // The hOCR must be taken before any other scan, or the two cards would come from different
  // recognitions.
  const Card viaHocr = toCard(cfhost::readHocr(scanner_->lastHocr()));
  // Without this check two empty cards would agree and the comparison below would prove nothing.
  EXPECT_NE(lines(direct).find("Northwind Analytics Inc.\n"), std::string::npos) << lines(direct);
  EXPECT_EQ(lines(direct), lines(viaHocr));
  EXPECT_EQ(direct.pageWidth, 1050);
  EXPECT_EQ(direct.pageHeight, 600);
  EXPECT_EQ(viaHocr.pageWidth, 1050);
  // The size checks are ASSERTs because the loops index both cards with the bounds of the first.
  ASSERT_EQ(direct.blocks.size(), viaHocr.blocks.size());
  for (size_t b = 0; b < direct.blocks.size(); ++b) {
    ASSERT_EQ(direct.blocks[b].lines.size(), viaHocr.blocks[b].lines.size());
    for (size_t l = 0; l < direct.blocks[b].lines.size(); ++l) {
      const cfhost::CardLine& a = direct.blocks[b].lines[l];
      const cfhost::CardLine& h = viaHocr.blocks[b].lines[l];
      EXPECT_EQ(a.box, h.box) << a.bytes;
      ASSERT_EQ(a.chars.size(), h.chars.size());
      for (size_t i = 0; i < a.chars.size(); ++i) {
        // The same index is used for bytes and chars, which relies on one char entry per byte of
        // the code page text.
        EXPECT_EQ(a.chars[i].box, h.chars[i].box) << a.bytes << " at " << i;
        // Blanks, and only blanks, have no box; boxes lie inside the line's.
        EXPECT_EQ(a.bytes[i] == ' ', !a.chars[i].box.has_value()) << a.bytes << " at " << i;
        if (!a.chars[i].box) continue;
        const cfhost::Box& c = *a.chars[i].box;
        EXPECT_TRUE(c.left >= a.box.left && c.right <= a.box.right && c.top >= a.box.top &&
                    c.bottom <= a.box.bottom)
            << a.bytes << " at " << i;
      }
    }
  }
}

struct PixFree {
  // pixDestroy takes the pointer's address and sets it to null; here that is the local copy.
  void operator()(Pix* p) const { pixDestroy(&p); }
};

// Leptonica allocates the buffer, so it is copied into the string before lept_free. The check is
// an EXPECT because an ASSERT needs a function returning void.
std::string png(Pix* pix) {
  l_uint8* data = nullptr;
  size_t size = 0;
  EXPECT_EQ(pixWriteMem(&data, &size, pix, IFF_PNG), 0);
  std::string bytes(reinterpret_cast<char*>(data), size);
  lept_free(data);
  return bytes;
}

TEST_F(ScannerTest, GivesAClearMessageForEachBadImage) {
  std::unique_ptr<Pix, PixFree> white(pixCreate(300, 200, 8));
  // All bits set is 255 at 8 bits per pixel, which is white.
  pixSetAll(white.get());
  // This local hides the function of the same name, hence the ::png call further down.
  const std::string png = image("us-northwind-analytics.png");
  struct Case {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "the file is empty"},
      {"{\"blocks\": []}", "not a PNG, JPEG or TIFF image"},
      {"GIF89a....", "not a PNG, JPEG or TIFF image"},
      {png.substr(0, 300), "the PNG image is truncated"},
      {png.substr(0, 8) + std::string(200, 'x') + "IEND",
       "the PNG image cannot be decoded (read beyond end of data)"},
      {std::string("\xff\xd8\xff\xe0", 4) + "garbage",
       "the JPEG image cannot be decoded (JPEG datastream contains no image)"},
      {std::string("II*\0", 4) + "garbage", "the TIFF image cannot be decoded (damaged or truncated)"},
  };
  for (const Case& k : cases) {
    // This text stays if the scan throws nothing, so the comparison then fails with a readable
    // value.
    std::string message = "(no error)";
    try {
      scanner_->scan(k.bytes);
    } catch (const CardError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, k.message) << k.bytes.substr(0, 10);
  }
  // A blank page is an image without text.
  const cfhost::RecognizedPage blank = scanner_->scan(::png(white.get()));
  // The same scanner has just refused every bad image, so this also shows that it still works
  // after errors.
  EXPECT_TRUE(blank.blocks.empty());
  // A small image is read scaled up (image_cleanup.h).
  EXPECT_EQ(blank.width, cfhost::kTargetSide);
  // The scan accepts a page without text; it is the conversion to a card that refuses it.
  EXPECT_THROW(toCard(blank), CardError);
}

// One missing language is enough to fail the start, even though "eng" is also asked for, and the
// message names the missing one.
TEST(ScannerStart, NamesALanguageWithoutData) {
  std::string error;
  EXPECT_EQ(Scanner::start({"qqq", "eng"}, &error), nullptr);
  EXPECT_EQ(error, "no recognition data for the language \"qqq\"");
}

}  // namespace
