// cardfields_batch_cards: writes generated cards as JSON Lines, one card a
// line, for the command-line host's batch mode.
//
//   cardfields_batch_cards [--cards N] [--lines L] FILE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "card_json.h"

int main(int argc, char** argv) {
  long cards = 100000;
  cftest::GeneratorOptions options;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--cards") == 0 && i + 1 < argc) {
      cards = atol(argv[++i]);
    } else if (strcmp(argv[i], "--lines") == 0 && i + 1 < argc) {
      options.lines = atoi(argv[++i]);
    } else if (path == nullptr && argv[i][0] != '-') {
      path = argv[i];
    } else {
      path = nullptr;
      break;
    }
  }
  if (path == nullptr || cards < 1 || options.lines < 1) {
    fprintf(stderr, "usage: cardfields_batch_cards [--cards N] [--lines L] FILE\n");
    return 2;
  }
  FILE* out = fopen(path, "wb");
  if (out == nullptr) {
    perror(path);
    return 1;
  }
  for (long seed = 1; seed <= cards; ++seed) {
    std::string line = cfbench::cardJson(cftest::generateCard(seed, options), seed);
    line += '\n';
    fwrite(line.data(), 1, line.size(), out);
  }
  if (fclose(out) != 0) {
    perror(path);
    return 1;
  }
  return 0;
}
