// Turns arbitrary bytes into a card and the arguments of one call, the way
// the fuzz targets need it, and back: encodeCard(decodeCard(b)) decodes to
// the same card, so example cards and generated cards can seed a corpus.
// Every byte string decodes to a card that fits the host's records: at most
// 8192 nodes, line ids within the 65536-entry field table.
//
//   cftest::DecodedCard in = cftest::decodeCard(data, size);
//   cftest::Card card;
//   cftest::buildDecodedCard(in, card);
//   FindTELTemplet(card.tree(), card.fields(), in.orientation, in.language);
//
// Byte layout (little-endian; values past the end of the input read as 0):
//   header  u16 page width, u16 page height, u16 growBy (0: 64, 0xFFFF:
//           0xFFFFFFFF), u32 orientation, u8 language (255: an i32 follows),
//           u32 word-list seed, u8 word-list hit rate in percent, u8 answer
//           of a hit (0: 1), u8 lastId mode (see LastIdMode) with a u16
//           value, u8 arena (0: as built, n: fill it to n - 1 free nodes),
//           u8 target line, u8 field-code choice with a u32 value, u32
//           spare argument
//   lines   until the input ends, each: u8 flags (LineFlag), a block type
//           when a block starts (u8: 0, 1: 1001, 254: a block without lines
//           first, then another type; 255: an i32 follows; else the value),
//           u8 field code (an index of kFieldCodes, 255: a u16
//           follows), u8 text length and the text, then per flag: u8 repeat
//           count, u8 direction with i16 active, the line box (4 x i16),
//           a box per character (4 x i16 each), masks of unrecognised and
//           of unboxed characters (a bit per character), u16 charCount.
#ifndef CARDFIELDS_TESTS_SUPPORT_CARD_DECODER_H_
#define CARDFIELDS_TESTS_SUPPORT_CARD_DECODER_H_

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "support/card.h"

namespace cftest {

// Reads fixed-width little-endian values from the front of a byte string;
// past its end every value is 0.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  size_t remaining() const { return empty() ? 0 : size_ - pos_; }
  uint8_t u8() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint16_t u16();
  uint32_t u32();
  int16_t i16() { return static_cast<int16_t>(u16()); }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  // Up to n bytes; fewer when the input ends.
  std::string bytes(size_t n);

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Writes what ByteReader reads.
class ByteWriter {
 public:
  void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void u16(uint16_t v);
  void u32(uint32_t v);
  void bytes(const std::string& s) { out_ += s; }
  const std::string& str() const { return out_; }

 private:
  std::string out_;
};

// Field codes a fuzz byte picks by index: every code a finder reads or
// writes, the codes above 5100 that the web-address finder reads less 100,
// their neighbours, and a few far away.
inline constexpr uint16_t kFieldCodes[] = {
    0,    5055, 5056, 5057, 5058, 5059, 5060, 5061, 5062, 5063, 5064,
    5065, 5066, 5072, 5155, 5156, 5157, 5158, 5159, 5161, 5162, 5165,
    5166, 5054, 5067, 5071, 5073, 1,    100,  65535};
inline constexpr int kFieldCodeCount =
    static_cast<int>(sizeof kFieldCodes / sizeof kFieldCodes[0]);

enum LineFlag : uint8_t {
  kNewBlock = 1,        // the line starts a block
  kLineBox = 2,         // an explicit line box follows
  kCharBoxes = 4,       // a box per character follows
  kUnrecognised = 8,    // a mask of characters with recognised 0 follows
  kUnboxed = 16,        // a mask of characters with left -1 follows
  kCharCount = 32,      // the entry's charCount follows
  kRepeat = 64,         // the text is repeated (long lines)
  kAttributes = 128,    // direction and active follow
};

enum LastIdMode : uint8_t {
  kLastIdLines = 0,  // entry 0's lastId is the number of lines
  kLastIdTop = 1,    // 65535 - (value & 15): the table's last ids
  kLastIdAbove = 2,  // number of lines + value, capped at 65535
};

struct DecodedBlock {
  int32_t type = 0;
  std::vector<LineDraft> lines;
};

struct DecodedCard {
  uint16_t pageWidth = 1000;
  uint16_t pageHeight = 600;
  uint32_t growBy = 64;
  uint32_t orientation = 0;
  int32_t language = 0;
  uint32_t wordSeed = 0;  // which words the fuzz word lists know
  uint8_t wordRate = 0;   // chance in percent that a lookup hits
  int32_t wordAnswer = 1; // what a hit answers
  uint8_t lastIdMode = kLastIdLines;
  uint16_t lastIdValue = 0;
  int freeLeft = -1;      // >= 0: fill the arena to this many free nodes
  uint8_t targetLine = 0; // the line of calls that take one line (modulo)
  uint8_t fieldCodeChoice = 0;  // 0: the target line's code, 1: 5058, else fieldCodeValue
  uint32_t fieldCodeValue = 0;
  uint32_t spare = 0;     // CorTELByTemp's reserved, FindTailMadeTemplet's index
  std::vector<DecodedBlock> blocks;

  int lineCount() const;
  // The entry 0 lastId the card gets.
  uint16_t lastId() const;
};

DecodedCard decodeCard(const uint8_t* data, size_t size);
std::string encodeCard(const DecodedCard& card);
// Builds into a fresh card: page, growBy, blocks, lines, lastId, arena fill.
void buildDecodedCard(const DecodedCard& decoded, Card& card);
// The line the decoded card's target index names, or null for no lines.
LayoutNode* targetLine(const DecodedCard& decoded, const Card& card);
// The field-code argument for CorTELByTemp on that line.
uint32_t fieldCodeArgument(const DecodedCard& decoded, const Card& card);

// A token record the way a host fills it for FindCompKey, with the storage
// its pointers point into. Any count, any token bytes and lengths, any
// starting marks and counters.
//
// Byte layout: i16 tokenCount, u16 length, u8 language (255: an i32
// follows), u32 word-list seed, u8 word-list hit rate, i16 keywordCount, i16 keywordIndex, u8 line text mode (0: a
// text, 1: null; null is only kept for language 1), u16 line text length and
// the text, then slots until the input ends or 30 are filled, each: u8 flags
// (1: tokenLength follows, else the real length capped at 255; 2: the mark
// follows as an i32; 4: a u16 length in place of the u8; 8: the slot's
// pointer is null), the length and the bytes, u8 tokenStart.
struct DecodedTokens {
  struct Slot {
    std::string text;
    bool rawLength = false;
    uint8_t tokenLength = 0;
    bool rawMark = false;
    int32_t mark = 0;
    uint8_t tokenStart = 0;
    bool null = false;  // a null pointer in the slot, whatever the count
  };
  int16_t tokenCount = 0;
  uint16_t length = 0;
  int32_t language = 1;
  uint32_t wordSeed = 0;
  uint8_t wordRate = 0;
  int16_t keywordCount = 0;
  int16_t keywordIndex = 0;
  bool nullLineText = false;
  std::string lineText;
  std::vector<Slot> slots;
};

DecodedTokens decodeTokens(const uint8_t* data, size_t size);
std::string encodeTokens(const DecodedTokens& tokens);

// Owns the token texts and the line text of a decoded token record. Every
// slot below min(tokenCount, 30) points at a text (an empty one when the
// input gave none) unless the input made it null; the other slots hold what
// initTokens leaves.
class TokenRecord {
 public:
  explicit TokenRecord(const DecodedTokens& decoded);
  TokenRecord(const TokenRecord&) = delete;
  TokenRecord& operator=(const TokenRecord&) = delete;

  LineTokens* tokens() { return &tokens_; }
  int16_t* keywordCount() { return &keywordCount_; }
  int16_t* keywordIndex() { return &keywordIndex_; }
  const char* lineText() const { return nullLineText_ ? nullptr : lineText_.c_str(); }
  // The token texts as given, for checking that none was changed.
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  LineTokens tokens_{};
  int16_t keywordCount_ = 0;
  int16_t keywordIndex_ = 0;
  bool nullLineText_ = false;
  std::string lineText_;
  std::vector<std::string> texts_;
  std::vector<std::vector<char>> storage_;
};

}  // namespace cftest

#endif  // CARDFIELDS_TESTS_SUPPORT_CARD_DECODER_H_
