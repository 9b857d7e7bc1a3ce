// The tokens of one line read once for all keyword rules. Each token's
// length and its first eight bytes, with A to Z lowered, are taken when the
// finder starts, so that comparing a token, or the joined text of two or
// three tokens, with one of the rules' literals is an integer comparison
// instead of a walk over the bytes. The comparisons give exactly what the
// byte-wise isWord and joinTokens of company_key_tokens.h give.
//
// A KeyWords lives on the stack of findKeywords (about 1,200 bytes) and is
// handed to every rule set of the call.
#ifndef CARDFIELDS_COMPANY_COMPANY_KEY_WORDS_H_
#define CARDFIELDS_COMPANY_COMPANY_KEY_WORDS_H_

#include <stddef.h>
#include <stdint.h>

#include "cardfields/cardfields.h"
#include "company/company_key_tokens.h"

namespace cardfields {

// How many leading bytes of a word are held in one integer.
inline constexpr int kKeyBytes = 8;

// Eight bytes with A to Z lowered and every other byte as it stands, all
// at once: a byte below 0x80 whose low seven bits lie from 'A' to 'Z' gets
// 0x20 (which capitals lack). No lane carries into the next.
constexpr uint64_t foldLettersAZ(uint64_t bytes) {
  constexpr uint64_t kHigh = 0x8080808080808080u;
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  const uint64_t low = bytes & kLow7;
  const uint64_t fromA = low + 0x3F3F3F3F3F3F3F3Fu;  // 0x80 - 'A' per lane
  const uint64_t pastZ = low + 0x2525252525252525u;  // 0x80 - 'Z' - 1
  const uint64_t capitals = fromA & ~pastZ & ~bytes & kHigh;
  return bytes | capitals >> 2;
}

// A literal of the rules, made at compile time: its text, its length and
// its first eight bytes folded, the first byte lowest, zero after the end.
// No form is empty.
class KeyForm {
 public:
  consteval KeyForm(const char* text) : text_(text) {  // NOLINT: implicit
    uint64_t bytes = 0;
    for (; text[length_] != '\0'; ++length_) {
      if (length_ < kKeyBytes) {
        bytes |= static_cast<uint64_t>(static_cast<uint8_t>(text[length_]))
                 << (8 * length_);
      }
    }
    head_ = foldLettersAZ(bytes);
  }

  const char* text() const { return text_; }
  int length() const { return length_; }
  uint64_t head() const { return head_; }
  // The entry "~" that closes a table of forms.
  bool isEnd() const { return head_ == '~'; }

 private:
  const char* text_;
  int length_ = 0;
  uint64_t head_ = 0;
};

class KeyWords {
 public:
  // Reads at most nine bytes of each token, never past its NUL.
  explicit KeyWords(const LineTokens& tokens) : count_(keyTokenCount(tokens)) {
    for (int k = 0; k < count_; ++k) {
      const char* word = keyToken(tokens, k);
      words_[k] = word;
      uint64_t bytes = 0;
      int length = 0;
      for (; length < kKeyBytes && word[length] != '\0'; ++length) {
        bytes |= static_cast<uint64_t>(static_cast<uint8_t>(word[length]))
                 << (8 * length);
      }
      if (length == kKeyBytes && word[kKeyBytes] != '\0') ++length;
      single_[k] = Text{foldLettersAZ(bytes), length};
    }
    for (int k = 0; k + 1 < count_; ++k) {
      pair_[k] = join(single_[k], single_[k + 1]);
    }
    for (int k = 0; k + 2 < count_; ++k) {
      triple_[k] = join(pair_[k], single_[k + 2]);
    }
  }

  KeyWords(const KeyWords&) = delete;
  KeyWords& operator=(const KeyWords&) = delete;

  // The number of tokens, as keyTokenCount reads it.
  int count() const { return count_; }
  // Token k, as keyToken reads it.
  const char* word(int k) const { return words_[k]; }
  // The token's length, or 9 for any token longer than eight bytes.
  int shortLength(int k) const { return single_[k].length; }

  // isWord(token k, form).
  bool is(int k, const KeyForm& form) const {
    if (!single_[k].equals(form)) return false;
    return form.length() <= kKeyBytes ||
           isWord(words_[k] + kKeyBytes, form.text() + kKeyBytes);
  }

  // isAnyWord(token k, forms); `forms` is closed by "~".
  template <size_t N>
  bool isAny(int k, const KeyForm (&forms)[N]) const {
    for (size_t i = 0; i < N && !forms[i].isEnd(); ++i) {
      if (is(k, forms[i])) return true;
    }
    return false;
  }

  // joined(k, m), m 2 or 3, compared with `form` as isWord compares; the
  // tokens k to k+m-1 exist and the form is at most eight bytes long.
  bool joinedIs(int k, int m, const KeyForm& form) const {
    return joined(k, m).equals(form);
  }

  // joinedIs for any of `forms`, closed by "~".
  template <size_t N>
  bool joinedIsAny(int k, int m, const KeyForm (&forms)[N]) const {
    const Text& text = joined(k, m);
    for (size_t i = 0; i < N && !forms[i].isEnd(); ++i) {
      if (text.equals(forms[i])) return true;
    }
    return false;
  }

 private:
  // A text read as KeyForm reads a literal: its first eight bytes folded,
  // the first byte lowest, and its length, 9 for any text longer than
  // eight bytes. Two texts of at most eight bytes, which hold no NUL, are
  // equal exactly when both parts are.
  struct Text {
    uint64_t head;
    int length;
    // A head that equals the head of a form shorter than eight bytes also
    // has its length: the bytes of a text are never 0 (a joined text too
    // long to hold has the head 0, which no form has).
    bool equals(const KeyForm& form) const {
      if (head != form.head()) return false;
      if (form.length() < kKeyBytes) return true;
      return length == (form.length() == kKeyBytes ? kKeyBytes : kKeyBytes + 1);
    }
  };

  // The text of `a` followed by `b`; only its length when that is over
  // eight bytes, as no form the rules join for is longer than four.
  static Text join(const Text& a, const Text& b) {
    if (a.length + b.length > kKeyBytes) return Text{0, kKeyBytes + 1};
    if (b.length == 0) return a;
    return Text{a.head | b.head << (8 * a.length), a.length + b.length};
  }

  const Text& joined(int k, int m) const {
    return m == 2 ? pair_[k] : triple_[k];
  }

  int count_;
  const char* words_[30];
  Text single_[30];
  Text pair_[30];    // joined(k, 2)
  Text triple_[30];  // joined(k, 3)
};

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_COMPANY_KEY_WORDS_H_
