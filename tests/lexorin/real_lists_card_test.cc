// The real word lists under the company keyword finder: card lines read the
// way a host prepares them (initTokens and extractLine, the raw text as the
// line text), so each case checks that a list holds its forms in the shape
// in which the line reader delivers them.
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "gtest/gtest.h"
#include "support/card.h"
#include "text/line_text.h"

namespace {

struct Case {
  const char* text;  // in the card's code page
  int32_t language;
  std::vector<int> marked;
};

std::vector<int> markedTokens(const std::string& text, int32_t language) {
  cftest::Card card;
  const LayoutNode* line = card.line(text);
  cardfields::LineText read;
  EXPECT_TRUE(read.read(line));
  int16_t count = 0;
  int16_t index = -1;
  EXPECT_EQ(FindCompKey(&read.tokens, &count, &index, read.copy, language), 1);
  std::vector<int> marked;
  for (int k = 0; k < read.count(); ++k) {
    if (read.tokens.marks[k] != 0) marked.push_back(k);
  }
  return marked;
}

TEST(RealListsOnCards, DesignatorsAreMarkedWhereTheyStand) {
  const Case cases[] = {
      // general rules, language 1
      {"Acme Pty. Ltd.", 1, {1, 2}},
      {"PT Maju Jaya Tbk.", 1, {0, 3}},
      {"Harbour Pike Holdings PLC", 1, {2, 3}},
      {"Acme Co.", 1, {1}},
      // the county "Co." of an address is a place word when more follows
      {"Ballincollig, Co. Cork", 1, {}},
      // an industrial park is an address
      {"100 Industrial Park Road", 1, {}},
      // Western-European rules, language 2 (code page 1252)
      {"M\xFCller Maschinenbau GmbH & Co. KG", 2, {2, 3, 4}},
      {"Dupont Conseil SARL", 2, {2}},
      {"Nordisk Design AS", 2, {2}},
      {"Rossi Costruzioni Srl", 2, {2}},
      {"Iberica Soluciones SLU", 2, {2}},
      {"Delta Logistiek BV", 2, {2}},
      // Central- and East-European rules, language 4 (code page 1250)
      {"Wis\xB3" "a Technologie Sp. z o.o.", 4, {2, 4, 5}},
      {"Duna Szerviz Kft.", 4, {2}},
      {"Sofia Trade EOOD", 4, {2}},
      // Turkish rules, language 3 (code page 1254)
      {"Anadolu Tekstil A\xDE", 3, {2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(markedTokens(c.text, c.language), c.marked) << c.text;
  }
}

}  // namespace
