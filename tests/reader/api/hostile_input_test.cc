// Hostile input through both public interfaces: whatever the bytes, a read
// returns (never ends the process) with ok() false and a printable
// message, or with a result; the limits of the options hold.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cardfields/reader.h"
#include "cardfields/reader.hpp"

namespace {

using cardfields::Input;
using cardfields::Reader;
using cardfields::ReaderOptions;

// Bytes from 0x80 up pass, so UTF-8 text in a message is accepted, while a newline, tab or NUL
// fails. The loop variable has to be unsigned: where char is signed, 0xff would read as -1 and be
// refused as a control character. An empty string passes.
bool printable(const std::string& s) {
  for (unsigned char c : s) {
    if (c < 0x20) return false;
  }
  return true;
}

struct Hostile {
  std::string name, bytes;
};

std::vector<Hostile> hostileInputs() {
  std::string blocks = R"({"blocks":[)";
  for (int i = 0; i < 8193; ++i) blocks += std::string(i ? "," : "") + R"({"lines":[]})";
  std::string objects = "[";
  for (int i = 0; i < 300000; ++i) objects += i ? ",{}" : "{}";
  // The PNG and JPEG literals contain NUL bytes, so their lengths, 29 and 10, are given
  // explicitly; without them the strings would end at the first NUL. The PNG stops inside its
  // header chunk, where both sides are 0xb3b0 = 46000. The two long JSON texts get their closing
  // brackets here.
  return {
      {"a byte that is not UTF-8", "\xff\xfe"},
      {"a NUL after a card", std::string(R"({"blocks":[]})") + '\0'},
      {"blocks past the arena", blocks + "]}"},
      {"deep nesting", std::string(100000, '[') + std::string(100000, ']')},
      {"many objects", objects + "]"},
      {"a PNG declaring 46000 x 46000 pixels",
       std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xb3\xb0\0\0\xb3\xb0\x01\0\0\0\0", 29)},
      {"half a JPEG header", std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10)},
      {"an hOCR page of an unknown encoding",
       "<?xml version='1.0' encoding='x-none'?><html><body><div class='ocr_page'>a</div>"
       "</body></html>"},
      {"empty", ""},
  };
}

TEST(HostileInput, EveryReadReturnsWithAMessage) {
  const Reader reader;
  for (const Hostile& h : hostileInputs()) {
    for (Input input : {Input::kCard, Input::kHocr, Input::kText, Input::kImage}) {
      // Skips the image read for the three generated JSON texts, the only inputs above 100 bytes.
      // The short ones, the empty string among them, still go through all four kinds.
      if (input == Input::kImage && h.bytes.size() > 100) continue;  // no recognizer time
      // The id is not valid UTF-8 either, so a message that quotes it must also come out without
      // control characters.
      const cardfields::Result r = reader.read(h.bytes, input, "\xff name");
      if (!r.ok()) {
        EXPECT_FALSE(r.error().empty()) << h.name;
        EXPECT_TRUE(printable(r.error())) << h.name << ": " << r.error();
      } else {
        EXPECT_FALSE(r.toJson().empty()) << h.name;
      }
    }
    char* out = cardfields_read(h.bytes.data(), h.bytes.size(), nullptr);
    if (out == nullptr) {
      EXPECT_TRUE(printable(cardfields_last_error())) << h.name;
    }
    // Runs after a failed read too, when out is null.
    cardfields_free(out);
  }
}

TEST(HostileInput, TheOptionsLimitsHold) {
  const std::string card =
      R"({"blocks":[{"lines":[{"text":"Jane Doe","box":[0,0,99,9]}]}]})";
  // An empty error stands for a read that succeeds. The byte limit is inclusive: card.size()
  // passes and one less fails. Depth counts every open array and object: the root object is 1, the
  // blocks array 2, the block object 3, so its lines array is 4 and breaks a limit of 3.
  const struct {
    ReaderOptions options;
    Input input;
    std::string error;
  } cases[] = {
      {{.maxInputBytes = card.size()}, Input::kCard, ""},
      {{.maxInputBytes = card.size() - 1}, Input::kCard,
       "the card is " + std::to_string(card.size()) + " bytes, more than the limit of " +
           std::to_string(card.size() - 1) + " bytes"},
      {{.maxInputBytes = 10}, Input::kText, "the input is " + std::to_string(card.size()) +
                                                " bytes, more than the limit of 10 bytes"},
      {{.maxDepth = 3}, Input::kCard, "blocks[0].lines: nested deeper than 3 arrays and objects"},
      {{.maxDepth = 0}, Input::kCard, "the nesting limit 0 is below 1"},
  };
  for (const auto& k : cases) {
    const cardfields::Result r = Reader(k.options).read(card, k.input);
    EXPECT_EQ(r.error(), k.error);
  }
  // The header of a 256 x 256 image, and no pixel data to speak of.
  const std::string png(
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x01\0\0\0\0\x74\x09\x95\xcb"
      "\0\0\0\x08IDAT\x78\x9c\x03\0\0\0\0\x01\x48\x06\x89\xd2"
      "\0\0\0\0IEND\xae\x42\x60\x82",
      65);
  // 256 x 256 is 65536, one pixel above the limit. The message gives the size from the header, and
  // a limit of 65536 would no longer produce it.
  const cardfields::Result image = Reader({.maxImagePixels = 65535}).read(png, Input::kImage);
  EXPECT_EQ(image.error(), "the image is 256 x 256 pixels, more than the limit of 65535 pixels");
}

}  // namespace
