// The phone templates: every find list, the whole-pattern entry, the
// correction rows with their masks and the four correction lists built from
// them. A list is an ordered array of strings closed by "~"; walkers take the
// first template that fits, and the finder also walks on from a matched
// entry to the end of its list, so the order of every list matters.
//
// Template alphabet: `d` a digit (or a character read as one), `1` a
// one-like character within the first six correction-pattern positions,
// `(` and `)` brackets of any kind, `-` a hyphen, slash or run of full
// stops, `x` any other non-blank character. Mask alphabet: `0` leaves the
// character alone, `1` makes it `(`, `2` makes it `)`.
#ifndef CARDFIELDS_PHONE_TEL_TEMPLATES_H_
#define CARDFIELDS_PHONE_TEL_TEMPLATES_H_

#include <stddef.h>

#include <array>
#include <initializer_list>

namespace cardfields {

// A list: its first entry; the walk stops at the entry that starts with '~'.
using TemplateList = const char* const*;

inline constexpr const char kListEnd[] = "~";

// True for the closing "~" entry.
constexpr bool isListEnd(const char* entry) { return entry[0] == '~'; }

// Longer than any template.
inline constexpr int kPatternLimit = 256;

// Find templates, one list per language code (see the finder variants).
inline constexpr const char* TEL_A5[] = {
    "xd-ddd-ddd-dddd", "xd(ddd)ddd-dddd", "(ddd)ddd-dddd", "xddd-ddd-dddd",
    kListEnd};

inline constexpr const char* TEL_A27[] = {
    "xdd-ddddd-dddd",  "xdd-dddd-dd-ddd", "xdd-ddd-dd-dddd",
    "xdd-dd-ddd-dddd", "xdd-d-dddd-dddd", "xddddd-d-dddd",
    "xdddd-dd-dddd",   "xddd-ddd-dddd",   "xdd-ddd-dddd",
    "xdd(ddddd)dddd",  "xdd(dddd)dd-ddd", "xdd(ddd)dd-dddd",
    "xdd(dd)ddd-dddd", "xdd(d)dddd-dddd", "x(dddddd)-dddd",
    "x(ddddd)d-dddd",  "x(dddd)dd-dddd",  "x(ddd)ddd-dddd",
    "x(dd)dddd-dddd",  "x(dd)ddd-dddd",   kListEnd};

inline constexpr const char* TEL_A1[] = {"xdd(d)dddddddddd", kListEnd};

inline constexpr const char* TEL_A0[] = {"xddd-dddd-dddd", "x(ddd)-dddd-dddd",
                                         kListEnd};

inline constexpr const char* TEL_A2[] = {
    "xdd-dddd-dddddd",   "xdd-ddd-ddddddd",   "xdd-dd-dddd-dddd",
    "x(dd)dddd-dddddd",  "x(dd)ddd-ddddddd",  "x(dd)dd-dddd-dddd",
    "x(dd-dd)dddd-dddd", "x(ddddd)-ddddddd",  "x(dddd)-dddddddd",
    "xddd)-dddddddd",    kListEnd};

inline constexpr const char* TEL_A138[] = {"x(dd)ddd-dddd", "xdd-ddd-dddd",
                                           "x(dd)ddddddd", kListEnd};

inline constexpr const char* TEL_A116[] = {"xdd-d-ddddddd", "x(ddd)ddddddd",
                                           kListEnd};

inline constexpr const char* TEL_A3[] = {
    "xddd-d-dddd-dddd", "xddd-d-ddd-dddd", "xddd-dd-ddd-ddd",
    "xddd-d-dddddddd",  "xddd-d-ddddddd",  "x(ddd)-ddd-ddd",
    "x(ddd)-dddddd",    "x(dd)-dddd-dddd", "x(dd)-dddddddd",
    kListEnd};

inline constexpr const char* TEL_A134[] = {
    "x(xdd-dd)ddddddd", "x(xdd-ddd)dddddd", "dd-dd)ddddddd",
    "xdd(dd)dddddddd",  "xdd(ddd)ddddddd",  "xdd-dd-ddddddd",
    "xdd-ddd-dddddd",   "xdd-dddddddddd",   "xdd-ddddddddd",
    "xd-ddd-d-dddddd",  "x(dddd)ddddddd",   kListEnd};

inline constexpr const char* TEL_A25[] = {"ddddddd-dd-dd", kListEnd};

inline constexpr const char* TEL_B45[] = {
    "xdd(d)ddddddddd",     "x(xdd)dddddddddd", "x(dd)dddddddddd",
    "x(dd)ddddddddd",      "x(dd)dddddddd",    "xdd-d-dddddddd",
    "x(dd-d)dddddddd",     "x(ddd)dddddddd",   "x(dd)dddddddd",
    "x(d)dddddddd",        "x(dd)(d)dd-dd-dd-dd", "x(dd)dd-dd-dd-dd",
    "x(dddd)dddddddddd",   "x(d)dd-dd-dd-dd",  "xd-dd-dd-dd-dd",
    "xdd-dd-dd-dd",        kListEnd};

inline constexpr const char* TEL_B84[] = {
    "xdd(d)ddddd-ddd-dd", "xdd(d)dddd-ddd-ddd", "xdd(d)ddd-ddddd",
    "xdd(d)dddddd-dddd",  "xdd(d)dddddddd",     "xdd-ddddd-ddddd",
    "xdd-dddd-dddddd",    "xdd-ddd-ddddddd",    "xdd-dd-dddddddd",
    "xdd-ddddd-ddd-dd",   "xdd-dddd-ddd-ddd",   "xdd-ddd-dddd-ddd",
    "xdd-dd-dddd-dddd",   "dd-(d)dd-dddddd",    "x(dddddd)dddd",
    "x(ddddd)dddddd",     "x(dddd)dddddd",      "x(ddd)ddddddd",
    "x(dd)dddddddddd",    "x(dd)ddddddddd",     "x(dd)dddddddd",
    kListEnd};

inline constexpr const char* TEL_B43[] = {
    "xd-ddd-ddd-dddd", "xd(ddd)ddd-dddd", "x(ddd)ddd-dddd", "xddd-ddd-dddd",
    kListEnd};

inline constexpr const char* TEL_B152[] = {
    "(dd)(d)dd-ddddddd", "xdd-dd-ddddddd", "xdd-ddd-dddddd", kListEnd};

inline constexpr const char* TEL_B26[] = {
    "xdd(dd)dddddd-d",  "xdd(ddd)ddddddd", "dddd-dd-dddddddd",
    "dddd-ddd-ddddddd", "dddd-dddd-dddddd", "(ddd)ddd-dd-dd",
    "ddd-ddddd-dd",     kListEnd};

inline constexpr const char* TEL_B57[] = {
    "xdd-d-dddddd",   "dd(d)dd-ddddddd", "(xdd)ddddddddd", "(ddd)ddd-dd-dd",
    "(d-dd)ddddddd",  "(ddd)ddddddd",    "(dd)ddddddd",    "(ddd)dddddd",
    "(d-dd)dddd",     "d-dd-dddd-dd",    "d-dd-ddddddd",   kListEnd};

inline constexpr const char* TEL_B86[] = {
    "xdd-ddd-ddd",   "dd-dddddddd",    "xd-ddd-ddd",   "(dd-d)ddd-dddd",
    "(ddd)ddd-dddd", "xddd-dd-dd",     "(dd-d)ddd-dddd", "dddd-ddd-dddd",
    "ddd-ddd-dddd",  "xddd-dddd",      kListEnd};

// Compared with the whole find pattern, for every language code.
inline constexpr const char* TEL_EXACT[] = {"(dd)dddddddddd", kListEnd};

// The fewest `d` that an entry of `lists` holds after its first character.
// A pattern with fewer digits than this holds no entry of any find list,
// neither as it stands nor with its first character made '-'.
constexpr int fewestDigits(std::initializer_list<TemplateList> lists) {
  int fewest = kPatternLimit;
  for (TemplateList list : lists) {
    for (int i = 0; !isListEnd(list[i]); ++i) {
      int digits = 0;
      for (int k = 1; list[i][k] != '\0'; ++k) {
        if (list[i][k] == 'd') ++digits;
      }
      if (digits < fewest) fewest = digits;
    }
  }
  return fewest;
}

inline constexpr int kFewestTemplateDigits = fewestDigits(
    {TEL_A5, TEL_A27, TEL_A1, TEL_A0, TEL_A2, TEL_A138, TEL_A116, TEL_A3,
     TEL_A134, TEL_A25, TEL_B45, TEL_B84, TEL_B43, TEL_B152, TEL_B26, TEL_B57,
     TEL_B86});

// One correction row: a template and its mask, of equal length.
struct CorrectionRow {
  const char* templ;
  const char* mask;
};

inline constexpr CorrectionRow COR_ROWS[] = {
    {"11ddd1ddd", "010002000"},  //  1
    {"11ddd)ddd", "010000000"},  //  2
    {"1(ddd1ddd", "000002000"},  //  3
    {"1xddd)ddd", "010000000"},  //  4
    {"1(dddxddd", "000002000"},  //  5
    {"1ddd1ddd", "10002000"},    //  6
    {"1d1d1ddd", "10002000"},    //  7
    {"1dd11ddd", "10002000"},    //  8
    {"(ddd1ddd", "00002000"},    //  9
    {"(d1d1ddd", "00002000"},    // 10
    {"(dd11ddd", "00002000"},    // 11
    {"1ddd)ddd", "10000000"},    // 12
    {"1d1d)ddd", "10000000"},    // 13
    {"1dd1)ddd", "10000000"},    // 14
    {"(dddxddd", "00002000"},    // 15
    {"(d1dxddd", "00002000"},    // 16
    {"(dd1xddd", "00002000"},    // 17
    {"xddd)ddd", "10000000"},    // 18
    {"xd1d)ddd", "10000000"},    // 19
    {"xdd1)ddd", "10000000"},    // 20
};

inline constexpr CorrectionRow COR_SHORT_ROWS[] = {
    {"1dd1ddd", "1002000"},    //  1
    {"1dd)ddd", "1000000"},    //  2
    {"(dd1ddd", "0002000"},    //  3
    {"xdd)ddd", "1000000"},    //  4
    {"(ddxddd", "0002000"},    //  5
    {"1ddd1ddd", "10002000"},  //  6
    {"1ddd)ddd", "10000000"},  //  7
    {"(ddd1ddd", "00002000"},  //  8
    {"xddd)ddd", "10000000"},  //  9
    {"(dddxddd", "00002000"},  // 10
};

// The templates (or masks) of rows `first` to `last` (counted from 1, as the
// rows are numbered), in row order, closed by "~".
template <size_t kFirst, size_t kLast, size_t kRows>
constexpr std::array<const char*, kLast - kFirst + 2> rowList(
    const CorrectionRow (&rows)[kRows], bool masks) {
  static_assert(1 <= kFirst && kFirst <= kLast && kLast <= kRows);
  std::array<const char*, kLast - kFirst + 2> list{};
  for (size_t r = kFirst; r <= kLast; ++r) {
    list[r - kFirst] = masks ? rows[r - 1].mask : rows[r - 1].templ;
  }
  list[kLast - kFirst + 1] = kListEnd;
  return list;
}

inline constexpr auto COR_A5 = rowList<1, 20>(COR_ROWS, false);
inline constexpr auto COR_A5_MASKS = rowList<1, 20>(COR_ROWS, true);
inline constexpr auto COR_B = rowList<6, 20>(COR_ROWS, false);
inline constexpr auto COR_B_MASKS = rowList<6, 20>(COR_ROWS, true);
inline constexpr auto COR_TEL4 = rowList<6, 14>(COR_ROWS, false);
inline constexpr auto COR_TEL4_MASKS = rowList<6, 14>(COR_ROWS, true);
inline constexpr auto COR_A3 = rowList<1, 10>(COR_SHORT_ROWS, false);
inline constexpr auto COR_A3_MASKS = rowList<1, 10>(COR_SHORT_ROWS, true);

}  // namespace cardfields

#endif  // CARDFIELDS_PHONE_TEL_TEMPLATES_H_
