// The local part and the word matches against their plain forms: the local
// part as the line's whole plain text cut at its first "@" (or first ".")
// and lowered afterwards, and the matches that look for the local part and
// its short form one after the other. On generated lines and words of every
// length up to past 255 characters, with "@" and "." anywhere or nowhere,
// NUL bytes, line feed codes, capitals and bytes from 0x80 up, both must
// agree. Seeded, so every run builds the same lines.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <strings.h>
#include <vector>

#include "person/local_part.h"
#include "support/card.h"

namespace cardfields {
namespace {

struct PlainLocalPart {
  bool found;
  std::string text, shortText;
};

PlainLocalPart plainLocalPart(const LayoutNode* line) {
  char text[kTextBufferSize];
  plainLineText(line, text);
  char* cut = strchr(text, '@');
  if (cut == nullptr) cut = strchr(text, '.');
  if (cut == nullptr) return {false, "", ""};
  *cut = '\0';
  std::string local = text;
  std::string shortText = local.size() > 4 ? local.substr(1) : local;
  for (std::string* s : {&local, &shortText}) {
    for (char& c : *s) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
  }
  return {true, local, shortText};
}

bool holds(const std::string& in, const std::string& what) {
  return strstr(in.c_str(), what.c_str()) != nullptr;
}

bool plainNameLineMatch(const PlainLocalPart& p, const std::string& word) {
  const int tl = static_cast<int>(word.size());
  const int l = static_cast<int>(p.text.size());
  if (tl <= 2) return false;
  if (l >= tl) return holds(p.text, word);
  return holds(word, p.text) || holds(word, p.shortText);
}

bool plainCandidateMatch(const PlainLocalPart& p, const std::string& word) {
  const int tl = static_cast<int>(word.size());
  const int l = static_cast<int>(p.text.size());
  if (l < tl) return holds(word, p.text) || holds(word, p.shortText);
  return tl > 2 && strcasecmp(word.c_str(), "and") != 0 && holds(p.text, word);
}

// Bytes drawn mostly from a small alphabet, so that marks and substrings
// turn up often.
char drawByte(std::mt19937& rng) {
  static const char kBytes[] = "abcAB.@@.and \xE9\xC1";
  return rng() % 16 == 0 ? static_cast<char>(rng() % 256)
                         : kBytes[rng() % (sizeof kBytes - 1)];
}

TEST(LocalPartReference, ReadingAndMatchesAsThePlainForms) {
  std::mt19937 rng(1222);
  cftest::CardStorage storage;
  const int lengths[] = {0, 1, 3, 4, 5, 6, 10, 40, 254, 255, 256, 300};
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    cftest::Card card(storage);
    const int length = rng() % 3 == 0 ? lengths[rng() % 12] : static_cast<int>(rng() % 16);
    std::string bytes;
    for (int i = 0; i < length; ++i) bytes += drawByte(rng);
    LayoutNode* line = card.line(bytes);
    // Codes whose low byte is not the whole story: the line feed code,
    // 0x010A (a line feed byte, not the code) and codes with high bytes.
    for (LayoutNode* ch = line->firstChild; ch != nullptr; ch = ch->next) {
      switch (rng() % 12) {
        case 0: ch->code = 10; break;
        case 1: ch->code = 0x010A; break;
        case 2: ch->code = static_cast<uint16_t>(0x4100 | (ch->code & 0xFF)); break;
        default: break;
      }
    }
    const PlainLocalPart plain = plainLocalPart(line);
    LocalPart part;
    std::memset(&part, 0x7E, sizeof part);
    ASSERT_EQ(readLocalPart(line, part), plain.found) << card.dump();
    if (!plain.found) continue;
    ASSERT_EQ(std::string(part.text), plain.text);
    ASSERT_EQ(part.length, static_cast<int>(plain.text.size()));
    ASSERT_EQ(std::string(part.shortText), plain.shortText);
    // Words around the local part: pieces of it, it within longer words,
    // and unrelated words, lowered as the callers lower them.
    for (int w = 0; w < 8; ++w) {
      std::string word;
      const size_t l = plain.text.size();
      switch (rng() % 4) {
        case 0: {
          const size_t from = l > 0 ? rng() % l : 0;
          word = plain.text.substr(from, rng() % (l - from + 1));
          break;
        }
        case 1:
          word = std::string(1, drawByte(rng)) + plain.shortText +
                 std::string(rng() % 3, drawByte(rng));
          break;
        case 2: word = "and"; break;
        default:
          for (int i = static_cast<int>(rng() % 8); i > 0; --i) word += drawByte(rng);
          break;
      }
      word = word.c_str();  // as a token: no NUL inside
      for (char& c : word) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      }
      const int tl = static_cast<int>(word.size());
      EXPECT_EQ(nameLineMatch(part, word.c_str(), tl), plainNameLineMatch(plain, word)) << word;
      EXPECT_EQ(candidateMatch(part, word.c_str(), tl), plainCandidateMatch(plain, word)) << word;
    }
  }
}

}  // namespace
}  // namespace cardfields
