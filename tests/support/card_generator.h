// A seeded generator of realistic business cards for benchmarks and fuzz
// targets: a name, a title, a company with its legal form, telephone, fax
// and mobile numbers in national formats, e-mail and web addresses, address
// lines, in several languages and with the recognition noise real cards
// have ("rn" for "m", "l" and "O" in numbers, "corn" for "com", lost
// brackets). The same seed gives the same card on every machine.
#ifndef CARDFIELDS_TESTS_SUPPORT_CARD_GENERATOR_H_
#define CARDFIELDS_TESTS_SUPPORT_CARD_GENERATOR_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "support/card.h"

namespace cftest {

// A small, portable pseudo-random source (splitmix64).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next();
  // A number in [0, bound); bound must be positive.
  uint32_t below(uint32_t bound) { return static_cast<uint32_t>(next() % bound); }
  // True with the given chance in percent.
  bool chance(uint32_t percent) { return below(100) < percent; }
  template <typename T, size_t N>
  const T& pick(const T (&items)[N]) { return items[below(N)]; }

 private:
  uint64_t state_;
};

struct GeneratedCard {
  int16_t language = 0;  // the language code to call the library with
  // The card's country and language as a host names them, and the code page
  // of its text: "US", "en-US", 1252; "DE", "de", 1252; "PL", "pl", 1250 ...
  const char* region = "US";
  const char* locale = "en-US";
  int codePage = 1252;
  uint16_t pageWidth = 1000;
  uint16_t pageHeight = 600;
  std::vector<int> blockStarts;  // index of the first line of each block
  std::vector<LineDraft> lines;   // with boxes, host codes and noise applied
};

struct GeneratorOptions {
  int lines = 20;          // lines per card; repeated fields fill long cards
  uint32_t noise = 15;     // chance in percent that a line gets a misreading
  bool hostCodes = true;   // give address and title lines the host's codes
};

// Card `seed` of the corpus.
GeneratedCard generateCard(uint64_t seed, const GeneratorOptions& options = {});

// Builds a generated card into `card` (which must be fresh).
void buildCard(const GeneratedCard& generated, Card& card);

}  // namespace cftest

#endif  // CARDFIELDS_TESTS_SUPPORT_CARD_GENERATOR_H_
