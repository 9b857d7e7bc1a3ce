// Case folding of the three code pages the word lists are kept in.
//
// Every list entry is stored folded, and a query is folded byte by byte with
// the table of its list's code page before it is compared, so a lookup ignores
// the case of the ASCII letters and of the code page's own letters and is
// exact otherwise. The list generator folds the entries with these same
// tables, so the two sides can never disagree.
//
//   all three  A-Z fold to a-z.
//   1252       C0-DE (not D7) add 20; Š Œ Ž (8A 8C 8E) fold to 9A 9C 9E,
//              Ÿ (9F) to FF.
//   1250       C0-DE (not D7) add 20; Š Ś Ť Ž Ź (8A-8F) add 10; Ł (A3) to B3,
//              Ą (A5) to B9, Ş (AA) to BA, Ż (AF) to BF, Ľ (BC) to BE.
//   1254       C0-DC (not D7) add 20; Ş (DE) to FE; Š Œ to 9A 9C, Ÿ to FF;
//              the dotted capital İ (DD) and the dotless small ı (FD) both
//              fold to i, like ASCII I, so "ŞTİ", "ŞTI", "ştı" and "şti" are
//              one word.
//
// Folding is idempotent: a folded byte folds to itself.
#ifndef LEXORIN_SRC_CASE_FOLD_H_
#define LEXORIN_SRC_CASE_FOLD_H_

#include <array>
#include <cstdint>

namespace lexorin {

using FoldTable = std::array<unsigned char, 256>;

enum class CodePage : int { k1250 = 1250, k1252 = 1252, k1254 = 1254 };

constexpr FoldTable makeFoldTable(CodePage page) {
  FoldTable t{};
  for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
  for (int b = 'A'; b <= 'Z'; ++b) t[b] = static_cast<unsigned char>(b + 0x20);
  const int lastUpper = page == CodePage::k1254 ? 0xDC : 0xDE;
  for (int b = 0xC0; b <= lastUpper; ++b) {
    if (b != 0xD7) t[b] = static_cast<unsigned char>(b + 0x20);
  }
  switch (page) {
    case CodePage::k1252:
      t[0x8A] = 0x9A; t[0x8C] = 0x9C; t[0x8E] = 0x9E; t[0x9F] = 0xFF;
      break;
    case CodePage::k1250:
      for (int b = 0x8A; b <= 0x8F; ++b) {
        if (b != 0x8B) t[b] = static_cast<unsigned char>(b + 0x10);
      }
      t[0xA3] = 0xB3; t[0xA5] = 0xB9; t[0xAA] = 0xBA; t[0xAF] = 0xBF;
      t[0xBC] = 0xBE;
      break;
    case CodePage::k1254:
      t[0x8A] = 0x9A; t[0x8C] = 0x9C; t[0x9F] = 0xFF;
      t[0xDD] = 'i'; t[0xFD] = 'i'; t[0xDE] = 0xFE;
      break;
  }
  return t;
}

inline constexpr FoldTable kFold1250 = makeFoldTable(CodePage::k1250);
inline constexpr FoldTable kFold1252 = makeFoldTable(CodePage::k1252);
inline constexpr FoldTable kFold1254 = makeFoldTable(CodePage::k1254);

constexpr const FoldTable& foldTableOf(CodePage page) {
  return page == CodePage::k1250   ? kFold1250
         : page == CodePage::k1254 ? kFold1254
                                   : kFold1252;
}

}  // namespace lexorin

#endif  // LEXORIN_SRC_CASE_FOLD_H_
