// Reads a card from its JSON text (docs/card-format.md) into a Card:
// checks every member's type and range, converts texts to the card's code
// page and gives characters without boxes even boxes inside their line.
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

namespace cfhost {

class CardError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  CardError(const std::string& message, std::string card)
      : std::runtime_error(message), card_(std::move(card)) {}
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

// Parses and checks one card. Throws CardError on bad input.
Card readCard(std::string_view json, CodePages& pages,
              const CardOverrides& overrides = {});

}  // namespace cfhost

#endif  // CARDFIELDS_READER_CARD_CARD_READER_H_
