// Decoding fuzz bytes into cards and token records, and encoding them back.
#include "support/card_decoder.h"

#include <algorithm>
#include <cstring>

namespace cftest {
namespace {

constexpr int kArenaNodes = CARDFIELDS_ARENA_NODES;
// Stored as 0 in the encoded card, so a zero growBy field decodes to 64.
constexpr uint16_t kGrowByDefault = 64;
// The largest 16-bit value stands for 0xFFFFFFFF, with which the first carve takes the whole
// arena.
constexpr uint16_t kGrowByHuge = 0xFFFF;
// In a one-byte selector, 255 announces that the full value follows; the same holds for field
// codes and block types below.
constexpr uint8_t kRawLanguage = 255;
constexpr uint8_t kRawCode = 255;
constexpr uint8_t kRawBlockType = 255;
constexpr uint8_t kEmptyBlockFirst = 254;
constexpr int kMaxSlots = 30;

// Byte 7 alone is language 7, while 255 followed by four bytes gives any 32-bit value.
int32_t readLanguage(ByteReader& in) {
  const uint8_t sel = in.u8();
  return sel == kRawLanguage ? in.i32() : sel;
}

// Negative values and those from 255 up take the long form, so -1 is written as 255 and then four
// bytes of 0xFF.
void writeLanguage(ByteWriter& out, int32_t language) {
  if (language >= 0 && language < kRawLanguage) {
    out.u8(static_cast<uint8_t>(language));
  } else {
    out.u8(kRawLanguage);
    out.u32(static_cast<uint32_t>(language));
  }
}

Box readBox(ByteReader& in) {
  Box b;
  b.left = in.i16();
  b.top = in.i16();
  b.right = in.i16();
  b.bottom = in.i16();
  return b;
}

void writeBox(ByteWriter& out, const Box& b) {
  out.u16(static_cast<uint16_t>(b.left));
  out.u16(static_cast<uint16_t>(b.top));
  out.u16(static_cast<uint16_t>(b.right));
  out.u16(static_cast<uint16_t>(b.bottom));
}

// One bit per character, lowest bit first. For n = 10 two bytes are read: 0x05 and 0x02 give the
// indices 0, 2 and 9, and bits beyond n are ignored.
std::vector<int> readMask(ByteReader& in, int n) {
  std::vector<int> set;
  for (int byte = 0; byte * 8 < n; ++byte) {
    const uint8_t bits = in.u8();
    for (int b = 0; b < 8 && byte * 8 + b < n; ++b) {
      if (bits & (1u << b)) set.push_back(byte * 8 + b);
    }
  }
  return set;
}

void writeMask(ByteWriter& out, const std::vector<int>& set, int n) {
  // Rounds up to whole bytes, 10 characters to 2 bytes, which is the number readMask takes for the
  // same n.
  std::vector<uint8_t> bytes(static_cast<size_t>((n + 7) / 8), 0);
  for (int i : set) {
    if (i >= 0 && i < n) bytes[static_cast<size_t>(i / 8)] |= static_cast<uint8_t>(1u << (i % 8));
  }
  for (uint8_t b : bytes) out.u8(b);
}

// Selector 1 is the short form of 1001, so a block whose type really is 1 needs the raw form.
int32_t blockType(uint8_t sel, ByteReader& in) {
  if (sel == 0) return 0;
  if (sel == 1) return 1001;
  if (sel == kRawBlockType) return in.i32();
  return sel;
}

}  // namespace

uint16_t ByteReader::u16() {
  // The low byte is read in a statement of its own, because the operands of | have no fixed order
  // of evaluation. The bytes 0x34 0x12 give 0x1234.
  const uint16_t lo = u8();
  return static_cast<uint16_t>(lo | (u8() << 8));
}

uint32_t ByteReader::u32() {
  const uint32_t lo = u16();
  return lo | (static_cast<uint32_t>(u16()) << 16);
}

std::string ByteReader::bytes(size_t n) {
  // A length beyond the end gives a shorter string, so a made-up length cannot read outside the
  // input.
  const size_t take = std::min(n, remaining());
  std::string s(reinterpret_cast<const char*>(data_ + pos_), take);
  pos_ += take;
  return s;
}

void ByteWriter::u16(uint16_t v) {
  u8(static_cast<uint8_t>(v & 0xFF));
  u8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::u32(uint32_t v) {
  u16(static_cast<uint16_t>(v & 0xFFFF));
  u16(static_cast<uint16_t>(v >> 16));
}

int DecodedCard::lineCount() const {
  int n = 0;
  for (const DecodedBlock& b : blocks) n += static_cast<int>(b.lines.size());
  return n;
}

// The result does not fall below the number of lines, since their ids run up to it. With 3 lines
// and a value of 18, the top mode gives 65535 - 2 = 65533 and the above mode 21.
uint16_t DecodedCard::lastId() const {
  const int lines = lineCount();
  switch (lastIdMode) {
    case kLastIdTop:
      return static_cast<uint16_t>(std::max(lines, 65535 - (lastIdValue & 15)));
    case kLastIdAbove:
      return static_cast<uint16_t>(std::min(65535, lines + lastIdValue));
    default:
      return static_cast<uint16_t>(lines);
  }
}

// Reads the settings in a fixed order, then one line after another until the input ends.
// encodeCard writes the same order, so the two must be changed together.
DecodedCard decodeCard(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  DecodedCard card;
  card.pageWidth = in.u16();
  card.pageHeight = in.u16();
  const uint16_t grow = in.u16();
  card.growBy = grow == 0 ? kGrowByDefault : grow == kGrowByHuge ? 0xFFFFFFFFu : grow;
  card.orientation = in.u32();
  card.language = readLanguage(in);
  card.wordSeed = in.u32();
  card.wordRate = in.u8();
  const uint8_t answer = in.u8();
  // An answer of 0 is turned into 1, and the encoder writes 1 as 0 in return.
  card.wordAnswer = answer == 0 ? 1 : answer;
  card.lastIdMode = in.u8() % 3;
  card.lastIdValue = in.u16();
  const uint8_t arena = in.u8();
  // 0 leaves the arena alone, shown as -1; any other byte is one more than the nodes to leave, so
  // 1 means none.
  card.freeLeft = arena == 0 ? -1 : arena - 1;
  card.targetLine = in.u8();
  card.fieldCodeChoice = in.u8();
  card.fieldCodeValue = in.u32();
  card.spare = in.u32();

  // Counts the arena nodes the card will take when built: one for each block, line and character.
  int nodes = 0;
  while (!in.empty()) {
    const uint8_t flags = in.u8();
    int32_t type = 0;
    // The first line needs a block even without the flag. No selector is read for it then, and the
    // type stays 0.
    const bool newBlock = (flags & kNewBlock) || card.blocks.empty();
    if (flags & kNewBlock) {
      uint8_t sel = in.u8();
      // Blocks without lines stand in front of the line's block.
      for (; sel == kEmptyBlockFirst && nodes < kArenaNodes - 2; sel = in.u8()) {
        card.blocks.push_back(DecodedBlock{0, {}});
        ++nodes;
      }
      type = blockType(sel, in);
    }
    LineDraft draft;
    const uint8_t codeSel = in.u8();
    // Small selectors index kFieldCodes and 255 takes a raw code; the values between mean an
    // unassigned line.
    draft.code = codeSel < kFieldCodeCount ? kFieldCodes[codeSel]
                : codeSel == kRawCode   ? in.u16()
                                        : FIELD_UNASSIGNED;
    draft.text = in.bytes(in.u8());
    if (flags & kRepeat) {
      // A copy is needed because the text grows while it is appended: "ab" with a count of 2
      // becomes "ababab".
      const std::string unit = draft.text;
      for (int r = in.u8(); r > 0; --r) draft.text += unit;
    }
    if (flags & kAttributes) {
      draft.direction = in.u8();
      draft.active = in.i16();
    }
    // Keep within the arena: a block, the line and its characters.
    const int room = kArenaNodes - nodes - (newBlock ? 1 : 0) - 1;
    if (room < 0) break;
    // The cut comes before the boxes and masks are read, because n decides how many bytes they
    // take from the input.
    if (static_cast<int>(draft.text.size()) > room) draft.text.resize(static_cast<size_t>(room));
    const int n = static_cast<int>(draft.text.size());
    if (flags & kLineBox) draft.box = readBox(in);
    if (flags & kCharBoxes) {
      for (int i = 0; i < n; ++i) draft.charBoxes.push_back(readBox(in));
    }
    if (flags & kUnrecognised) draft.unrecognised = readMask(in, n);
    if (flags & kUnboxed) draft.unboxed = readMask(in, n);
    if (flags & kCharCount) draft.charCount = in.u16();
    // The block is added only once its line is known to fit, so a line refused for lack of room
    // leaves no block behind.
    if (newBlock) {
      card.blocks.push_back(DecodedBlock{type, {}});
      ++nodes;
    }
    nodes += 1 + n;
    card.blocks.back().lines.push_back(std::move(draft));
  }
  return card;
}

// Writes text as plain bytes without the repeat form, so a line longer than 255 bytes is stored as
// its first 255.
std::string encodeCard(const DecodedCard& card) {
  ByteWriter out;
  out.u16(card.pageWidth);
  out.u16(card.pageHeight);
  out.u16(card.growBy == kGrowByDefault ? 0
          : card.growBy > 0xFFFE        ? kGrowByHuge
                                        : static_cast<uint16_t>(card.growBy));
  out.u32(card.orientation);
  writeLanguage(out, card.language);
  out.u32(card.wordSeed);
  out.u8(card.wordRate);
  out.u8(card.wordAnswer == 1 ? 0 : static_cast<uint8_t>(card.wordAnswer));
  out.u8(card.lastIdMode);
  out.u16(card.lastIdValue);
  // Capped at 254 so that the shift by one still fits a byte, where 0 is taken by the untouched
  // arena.
  out.u8(card.freeLeft < 0 ? 0 : static_cast<uint8_t>(std::min(card.freeLeft, 254) + 1));
  out.u8(card.targetLine);
  out.u8(card.fieldCodeChoice);
  out.u32(card.fieldCodeValue);
  out.u32(card.spare);

  size_t emptyBlocks = 0;
  for (const DecodedBlock& block : card.blocks) {
    if (block.lines.empty()) {
      // The reader gives such blocks type 0, so only their number is kept.
      ++emptyBlocks;  // written in front of the next block's type
      continue;
    }
    bool first = true;
    for (const LineDraft& draft : block.lines) {
      const int n = static_cast<int>(std::min<size_t>(draft.text.size(), 255));
      // Only a block's first line carries the flag; the lines after it join that block when read
      // back.
      uint8_t flags = first ? kNewBlock : 0;
      if (draft.box) flags |= kLineBox;
      if (!draft.charBoxes.empty()) flags |= kCharBoxes;
      if (!draft.unrecognised.empty()) flags |= kUnrecognised;
      if (!draft.unboxed.empty()) flags |= kUnboxed;
      if (draft.charCount >= 0) flags |= kCharCount;
      if (draft.direction != 1 || draft.active != 1) flags |= kAttributes;
      out.u8(flags);
      if (first) {
        for (; emptyBlocks > 0; --emptyBlocks) out.u8(kEmptyBlockFirst);
        if (block.type == 0) {
          out.u8(0);
        } else if (block.type == 1001) {
          // Type 1 itself goes to the raw form below, as do 254 and 255, whose bytes have meanings
          // of their own.
          out.u8(1);
        } else if (block.type > 1 && block.type < kEmptyBlockFirst) {
          out.u8(static_cast<uint8_t>(block.type));
        } else {
          out.u8(kRawBlockType);
          out.u32(static_cast<uint32_t>(block.type));
        }
      }
      const uint16_t* code = std::find(std::begin(kFieldCodes), std::end(kFieldCodes), draft.code);
      if (code != std::end(kFieldCodes)) {
        out.u8(static_cast<uint8_t>(code - std::begin(kFieldCodes)));
      } else {
        out.u8(kRawCode);
        out.u16(draft.code);
      }
      out.u8(static_cast<uint8_t>(n));
      out.bytes(draft.text.substr(0, static_cast<size_t>(n)));
      if (flags & kAttributes) {
        out.u8(draft.direction);
        out.u16(static_cast<uint16_t>(draft.active));
      }
      if (draft.box) writeBox(out, *draft.box);
      for (int i = 0; i < n && (flags & kCharBoxes); ++i) {
        // The reader expects exactly n boxes once the flag is set, so a shorter list is filled up
        // with zero boxes.
        writeBox(out, i < static_cast<int>(draft.charBoxes.size()) ? draft.charBoxes[i] : Box{});
      }
      if (flags & kUnrecognised) writeMask(out, draft.unrecognised, n);
      if (flags & kUnboxed) writeMask(out, draft.unboxed, n);
      if (flags & kCharCount) out.u16(static_cast<uint16_t>(draft.charCount));
      first = false;
    }
  }
  return out.str();
}

void buildDecodedCard(const DecodedCard& decoded, Card& card) {
  card.setPage(decoded.pageWidth, decoded.pageHeight);
  card.setGrowBy(decoded.growBy);
  for (const DecodedBlock& block : decoded.blocks) {
    card.block(block.type);
    for (const LineDraft& draft : block.lines) card.line(draft);
  }
  // This must follow the lines, as each one resets lastId. The arena is filled last, or the lines
  // would find no nodes left to take.
  card.setLastId(decoded.lastId());
  if (decoded.freeLeft >= 0) card.fillArena(decoded.freeLeft);
}

LayoutNode* targetLine(const DecodedCard& decoded, const Card& card) {
  const std::vector<LayoutNode*> lines = card.lines();
  if (lines.empty()) return nullptr;
  // The modulo maps any byte to a line, so 7 with three lines picks index 1; the check above keeps
  // it from dividing by zero.
  return lines[decoded.targetLine % lines.size()];
}

// Choice 0 passes the target line's own code, 1 a fixed telephone code, and anything higher the
// raw 32-bit value, which need not be a known code.
uint32_t fieldCodeArgument(const DecodedCard& decoded, const Card& card) {
  if (decoded.fieldCodeChoice == 1) return FIELD_TEL4;
  if (decoded.fieldCodeChoice > 1) return decoded.fieldCodeValue;
  const LayoutNode* line = targetLine(decoded, card);
  return line != nullptr ? card.code(line) : FIELD_UNASSIGNED;
}

DecodedTokens decodeTokens(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  DecodedTokens t;
  t.tokenCount = in.i16();
  t.length = in.u16();
  t.language = readLanguage(in);
  t.wordSeed = in.u32();
  t.wordRate = in.u8();
  t.keywordCount = in.i16();
  t.keywordIndex = in.i16();
  // Only the low 16 bits of the language count, so 0x10001 allows a null line text just as 1 does.
  t.nullLineText = in.u8() == 1 && (t.language & 0xFFFF) == 1;
  t.lineText = in.bytes(in.u16());
  while (!in.empty() && static_cast<int>(t.slots.size()) < kMaxSlots) {
    DecodedTokens::Slot slot;
    const uint8_t flags = in.u8();
    // Flag 4 widens the length to two bytes, 1 adds a token length, 2 adds a mark, and 8 makes the
    // token pointer null.
    const size_t len = (flags & 4) ? in.u16() : in.u8();
    slot.text = in.bytes(len);
    if (flags & 1) {
      slot.rawLength = true;
      slot.tokenLength = in.u8();
    }
    if (flags & 2) {
      slot.rawMark = true;
      slot.mark = in.i32();
    }
    slot.tokenStart = in.u8();
    slot.null = (flags & 8) != 0;
    t.slots.push_back(std::move(slot));
  }
  return t;
}

std::string encodeTokens(const DecodedTokens& t) {
  ByteWriter out;
  out.u16(static_cast<uint16_t>(t.tokenCount));
  out.u16(t.length);
  writeLanguage(out, t.language);
  out.u32(t.wordSeed);
  out.u8(t.wordRate);
  out.u16(static_cast<uint16_t>(t.keywordCount));
  out.u16(static_cast<uint16_t>(t.keywordIndex));
  out.u8(t.nullLineText ? 1 : 0);
  // Cut to what the 16-bit length in front of it can express.
  const std::string text = t.lineText.substr(0, 0xFFFF);
  out.u16(static_cast<uint16_t>(text.size()));
  out.bytes(text);
  for (size_t i = 0; i < t.slots.size() && i < kMaxSlots; ++i) {
    const DecodedTokens::Slot& s = t.slots[i];
    const bool wide = s.text.size() > 255;
    out.u8(static_cast<uint8_t>((s.rawLength ? 1 : 0) | (s.rawMark ? 2 : 0) | (wide ? 4 : 0) |
                                (s.null ? 8 : 0)));
    const std::string word = s.text.substr(0, 0xFFFF);
    if (wide) {
      out.u16(static_cast<uint16_t>(word.size()));
    } else {
      out.u8(static_cast<uint8_t>(word.size()));
    }
    out.bytes(word);
    if (s.rawLength) out.u8(s.tokenLength);
    if (s.rawMark) out.u32(static_cast<uint32_t>(s.mark));
    out.u8(s.tokenStart);
  }
  return out.str();
}

TokenRecord::TokenRecord(const DecodedTokens& d)
    : keywordCount_(d.keywordCount),
      keywordIndex_(d.keywordIndex),
      nullLineText_(d.nullLineText),
      lineText_(d.lineText) {
  // What initTokens leaves, then the host's values.
  std::memset(&tokens_, 0, sizeof tokens_);
  std::memset(tokens_.tokenStart, 255, sizeof tokens_.tokenStart);
  tokens_.reserved3 = 1;
  tokens_.tokenCount = d.tokenCount;
  tokens_.length = d.length;
  // A tokenCount above the number of slots still gets storage: 2 slots with a count of 5 fill 5
  // tokens. Counts outside 0 to 30 are clamped first, so -3 adds none.
  const int filled = std::max<int>(static_cast<int>(d.slots.size()),
                                   std::clamp<int>(d.tokenCount, 0, kMaxSlots));
  // Sized once before the loop, because tokens_ keeps raw pointers into these buffers, which must
  // not change afterwards.
  storage_.resize(static_cast<size_t>(filled));
  for (int k = 0; k < filled; ++k) {
    const DecodedTokens::Slot slot =
        k < static_cast<int>(d.slots.size()) ? d.slots[k] : DecodedTokens::Slot{};
    texts_.push_back(slot.text);
    // Each token in storage of its own, so that reading past its end is seen.
    storage_[k].assign(slot.text.begin(), slot.text.end());
    storage_[k].push_back('\0');
    tokens_.token[k] = slot.null ? nullptr : storage_[k].data();
    // The length field has 8 bits, so 300 characters are recorded as 255. A raw length is taken as
    // given and may disagree with the text.
    tokens_.tokenLength[k] = slot.rawLength ? slot.tokenLength
                                            : static_cast<uint8_t>(std::min<size_t>(slot.text.size(), 255));
    tokens_.tokenStart[k] = slot.tokenStart;
    // Tokens without a raw mark keep the zero left by the memset.
    if (slot.rawMark) tokens_.marks[k] = slot.mark;
  }
}

}  // namespace cftest
