// The tokens of one line read once for all keyword rules. Each token's
// length and its first eight bytes, with A to Z lowered, are taken when the
// finder starts, so that comparing a token, or the joined text of two or
// three tokens, with one of the rules' literals is an integer comparison
// instead of a walk over the bytes. The comparisons give exactly what the
// byte-wise isWord and joinTokens of company_key_tokens.h give.
//
// A KeyWords lives on the stack of findKeywords (under 1,000 bytes) and is
// handed to every rule set of the call.
#ifndef CARDFIELDS_COMPANY_COMPANY_KEY_WORDS_H_
#define CARDFIELDS_COMPANY_COMPANY_KEY_WORDS_H_

#include <stddef.h>
#include <stdint.h>

#include <array>
#include <utility>

#include "cardfields/cardfields.h"
#include "company/company_key_tokens.h"
#include "text/ascii.h"

namespace cardfields {

// How many leading bytes of a word are held in one integer.
inline constexpr int kKeyBytes = 8;

// lowerAsciiByte of every byte value, made at compile time.
inline constexpr std::array<uint8_t, 256> kFoldedLetters = [] {
  std::array<uint8_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
    table[b] = lowerAsciiByte(static_cast<uint8_t>(b));
  }
  return table;
}();

// The folded bytes of `text`, at most `count` (8 or less) of them and none
// past its NUL, as one integer with the first byte lowest; *length
// receives how many there were.
constexpr uint64_t foldedBytes(const char* text, int count, int* length) {
  uint64_t bytes = 0;
  int i = 0;
  for (; i < count && text[i] != '\0'; ++i) {
    bytes |=
        static_cast<uint64_t>(kFoldedLetters[static_cast<uint8_t>(text[i])])
        << (8 * i);
  }
  *length = i;
  return bytes;
}

// A literal of the rules, made at compile time: its text, its length and
// its first eight bytes folded, the first byte lowest, zero after the end.
class KeyForm {
 public:
  consteval KeyForm(const char* text) : text_(text) {  // NOLINT: implicit
    head_ = foldedBytes(text, kKeyBytes, &length_);
    while (text[length_] != '\0') ++length_;
  }

  constexpr const char* text() const { return text_; }
  constexpr int length() const { return length_; }
  constexpr uint64_t head() const { return head_; }
  // The entry "~" that closes a table of forms.
  constexpr bool isEnd() const { return head_ == '~'; }

 private:
  const char* text_;
  int length_ = 0;
  uint64_t head_ = 0;
};

// Not constexpr: reaching it stops the compilation.
void tableWithoutClosingEntry();

// A literal that the rules compare with joined tokens: one to
// kLongestJoinedForm bytes (an empty or longer one does not compile),
// folded into one integer as KeyForm folds.
class JoinedForm {
 public:
  consteval JoinedForm(const char* text) {  // NOLINT: implicit
    int length = 0;
    head_ =
        static_cast<uint32_t>(foldedBytes(text, kLongestJoinedForm, &length));
    if (length == 0 || text[length] != '\0') formNotJoinable();
  }

  constexpr uint32_t head() const { return head_; }
  // The entry "~" that closes a table of forms.
  constexpr bool isEnd() const { return head_ == '~'; }

 private:
  // Not constexpr: reaching it stops the compilation.
  static void formNotJoinable();

  uint32_t head_ = 0;
};

// The number of entries of a table of forms before its closing "~"; a
// table without one does not compile.
template <typename Form, size_t N>
consteval size_t formsBeforeEnd(const Form (&forms)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (forms[i].isEnd()) return i;
  }
  tableWithoutClosingEntry();
  return N;
}

// The tokens of a line, each read once.
class KeyWords {
 public:
  // Reads at most nine bytes of each token, never past its NUL.
  explicit KeyWords(const LineTokens& tokens) : count_(keyTokenCount(tokens)) {
    for (int k = 0; k < count_; ++k) {
      const char* word = keyToken(tokens, k);
      words_[k] = word;
      int length = 0;
      heads_[k] = foldedBytes(word, kKeyBytes, &length);
      if (length == kKeyBytes && word[kKeyBytes] != '\0') ++length;
      lengths_[k] = static_cast<uint8_t>(length);
    }
  }

  KeyWords(const KeyWords&) = delete;
  KeyWords& operator=(const KeyWords&) = delete;

  // The number of tokens, as keyTokenCount reads it.
  int count() const { return count_; }
  // Token k, as keyToken reads it.
  const char* word(int k) const { return words_[k]; }
  // The token's length, or 9 for any token longer than eight bytes.
  int shortLength(int k) const { return lengths_[k]; }

  // isWord(token k, form). The bytes of a token are never 0, so a head
  // that equals the head of a form shorter than eight bytes also has its
  // length.
  bool is(int k, const KeyForm& form) const {
    if (heads_[k] != form.head()) return false;
    if (form.length() < kKeyBytes) return true;
    if (form.length() == kKeyBytes) return lengths_[k] == kKeyBytes;
    return lengths_[k] > kKeyBytes &&
           isWord(words_[k] + kKeyBytes, form.text() + kKeyBytes);
  }

  // isAnyWord(token k, kForms), kForms a table closed by "~". Written
  // out form by form at compile time, each a comparison with a constant.
  template <const auto& kForms>
  bool isAny(int k) const {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return (is(k, kForms[I]) || ...);
    }
    (std::make_index_sequence<formsBeforeEnd(kForms)>());
  }

 protected:
  int count_;
  const char* words_[30];
  uint64_t heads_[30];  // the first eight bytes, folded
  uint8_t lengths_[30];
};

// The tokens of a line with the joined texts of every two and three
// tokens in a row, each made once for all rule sets.
class JoinedKeyWords : public KeyWords {
 public:
  explicit JoinedKeyWords(const LineTokens& tokens) : KeyWords(tokens) {
    for (int k = 0; k + 1 < count_; ++k) {
      const int length = lengths_[k] + lengths_[k + 1];
      pairs_[k] = length > kLongestJoinedForm
                      ? 0
                      : static_cast<uint32_t>(
                            heads_[k] | heads_[k + 1] << (8 * lengths_[k]));
      if (k + 2 < count_) {
        triples_[k] = length + lengths_[k + 2] > kLongestJoinedForm
                          ? 0
                          : static_cast<uint32_t>(
                                pairs_[k] | heads_[k + 2] << (8 * length));
      }
    }
  }

  // joined(k, m), m 2 or 3, compared with `form` as isWord compares; the
  // tokens k to k+m-1 exist.
  bool joinedIs(int k, int m, const JoinedForm& form) const {
    return joined(k, m) == form.head();
  }

  // joinedIs for any of kForms, a table closed by "~", written out as
  // isAny is.
  template <const auto& kForms>
  bool joinedIsAny(int k, int m) const {
    const uint32_t head = joined(k, m);
    if (head == 0) return false;
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return ((head == kForms[I].head()) || ...);
    }
    (std::make_index_sequence<formsBeforeEnd(kForms)>());
  }

 private:
  // The folded joined text of tokens k to k+m-1, the first byte lowest, or
  // 0 when it is longer than kLongestJoinedForm or empty: no form is. Its
  // bytes are never 0, so equal integers are equal texts.
  uint32_t joined(int k, int m) const {
    return m == 2 ? pairs_[k] : triples_[k];
  }

  uint32_t pairs_[30];    // joined(k, 2)
  uint32_t triples_[30];  // joined(k, 3)
};

}  // namespace cardfields

#endif  // CARDFIELDS_COMPANY_COMPANY_KEY_WORDS_H_
