// Reads a card from its JSON text (docs/card-format.md) into a Card:
// checks every member's type and range, keeps the texts in UTF-8 with one
// character record per character and gives characters without boxes even
// boxes inside their line.
// Bad input throws CardError with a message that names the member
// ("blocks[0].lines[2].box") and, for malformed JSON, the line and column.
#ifndef CARDFIELDS_READER_CARD_CARD_READER_H_
#define CARDFIELDS_READER_CARD_CARD_READER_H_

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "reader/card/card_model.h"
#include "reader/card/code_page.h"
#include "reader/card/json_text.h"

namespace cfhost {

// The message and the card's id are kept printable (printableText): a
// byte that is not UTF-8 or a NUL in the input never reaches a message
// as it is, so every message can be written as JSON and is never cut short.
class CardError : public std::runtime_error {
 public:
  explicit CardError(const std::string& message)
      : std::runtime_error(printableText(message)) {}
  CardError(const std::string& message, const std::string& card)
      : std::runtime_error(printableText(message)), card_(printableText(card)) {}
  // The card's id when the error was found after it was read.
  const std::string& card() const { return card_; }

 private:
  std::string card_;
};

// Node capacity of the host's arena.
inline constexpr int kArenaNodes = 8192;

// What the reader's options put in place of a card's own members:
// `language` (a name of the language table or a decimal code, as the member
// takes it), `orientation` (0 to 3) and `codePage` (1250, 1252 or 1254). The
// card's `codes` still apply, and so does its `codePage` unless overridden.
struct CardOverrides {
  std::optional<std::string> language;
  std::optional<uint32_t> orientation;
  std::optional<int> codePage;
};

// Bounds on what one card's text may take, whatever it holds: its size,
// the nesting of its arrays and objects (a card itself nests 8 deep, down
// to a character's box) and the number of JSON values it holds (a card
// that fills the arena takes about 60000, seven per character), which
// bounds the memory of its JSON document to some 20 MB.
struct CardLimits {
  size_t maxBytes = size_t{4} << 20;
  int maxDepth = 32;
  size_t maxValues = size_t{1} << 18;
};

// Parses and checks one card. Throws CardError on bad input, and on a card
// beyond the limits.
Card readCard(std::string_view json, const CardOverrides& overrides = {},
              const CardLimits& limits = {});

// The message for `what` ("the card") of `bytes` bytes over a limit of
// `limit`.
std::string tooLargeMessage(const std::string& what, uint64_t bytes, uint64_t limit);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CARD_READER_H_
