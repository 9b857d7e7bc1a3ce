// A generated card as the command-line host reads it: one JSON object on
// one line (docs/card-format.md), its texts in UTF-8, the host's language
// name, and the field codes the generator gave (a line without one is left
// to the host's first labelling).
#ifndef CARDFIELDS_BENCH_CARD_JSON_H_
#define CARDFIELDS_BENCH_CARD_JSON_H_

#include <stdint.h>

#include <string>

#include "support/card_generator.h"

namespace cfbench {

std::string cardJson(const cftest::GeneratedCard& card, uint64_t seed);

// Code-page bytes to UTF-8 (code pages 1250, 1252, 1254).
std::string toUtf8(const std::string& bytes, int codePage);

}  // namespace cfbench

#endif  // CARDFIELDS_BENCH_CARD_JSON_H_
