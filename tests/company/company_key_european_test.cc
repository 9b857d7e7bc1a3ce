// FindCompKey with the Western-European selectors: the lines it refuses,
// the general-list words, and the German, French, Italian, Spanish, AS and
// Dutch forms, single and joined from several tokens.
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "company/company_key_line.h"
#include "gtest/gtest.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::expectCases;
using cftest::kCallerIndex;
using cftest::KeyCase;
using cftest::KeyLine;
using cftest::WordOp;

// Checks the path a line takes under these selectors: a refusal test on its first and last tokens,
// then the general-list words, then the national rule sets one after another. They all write to
// the same record, so a form that one set passes by may still be marked by a later one. Most tests
// stock a single national list, so that a mark can be traced to its rule set. The count is not the
// number of marks: some forms mark two tokens and count one, others mark one token and count two.
constexpr int32_t kWestern = 2;

TEST(EuropeanKeywordTest, RefusedLinesGetNoMarksAndAskNoList) {
  const std::vector<std::vector<std::string>> refused = {
      {"Acme", "GmbH", "industrial"},
      {"Acme", "GmbH", "INDUSTRIAL"},
      {"Communication", "GmbH"},
      {"T\xC9L", "GmbH"},  // folds to "tel" with an e acute
      {"t\xE9l", "GmbH"},
      {"T\xC9l", "GmbH"},
  };
  for (int32_t language : {2, 3, 4, 0, -1, 255}) {
    for (const auto& words : refused) {
      SCOPED_TRACE(words[0] + " ... " + words.back() + ", language " +
                   std::to_string(language));
      cftest::ScopedWordLists lists;
      // "GmbH" stands in each refused line and on the list, so without the refusal it would be
      // marked and the test would fail.
      lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "GmbH");
      KeyLine line(words);
      // The raw text holds the dotted marker that selector 3 reads from the line text; the refusal
      // must win over that too. The return value is 1 even so, which means that it does not tell
      // whether a keyword was found.
      EXPECT_EQ(line.run(language, "A.\xDE."), 1);
      EXPECT_TRUE(line.marked().empty());
      EXPECT_EQ(line.count, 0);
      EXPECT_EQ(line.index, kCallerIndex);
      // No lookup at all was made, so the refusal comes before the first list is asked.
      EXPECT_TRUE(lists.calls().empty());
    }
  }
}

TEST(EuropeanKeywordTest, OnlyTheFirstAndLastTokensCanRefuseALine) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "GmbH");
  for (int32_t language : {2, 3, 4}) {
    expectCases(
        {
            {"plain tel", {"tel", "GmbH"}, {1}, 1, 1},
            {"longer than tel", {"T\xC9LX", "GmbH"}, {1}, 1, 1},
            {"industrial first", {"industrial", "GmbH"}, {1}, 1, 1},
            {"communication second", {"Acme", "communication", "GmbH"}, {2}, 1,
             2},
        },
        language);
  }
}

TEST(EuropeanKeywordTest, GeneralListWordsUnlessBeforeAnAddressWord) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, {"Inc", "GmbH", "Ltd", "Industrial"});
  // A list word right before an address word ends the list scan, it is not just skipped: in the
  // second row "Industrial" before "Park" also costs "Ltd" at token 3 its mark. "Park" has this
  // effect only after "Industrial", so "Ltd Park" keeps its mark.
  const std::vector<KeyCase> common = {
      {"square", {"Ltd", "Square", "Inc"}, {}, 0, kCallerIndex},
      {"industrial park", {"Acme", "Industrial", "Park", "Ltd"}, {}, 0,
       kCallerIndex},
      {"park after another word", {"Ltd", "Park"}, {0}, 1, 0},
      {"two words", {"Ltd", "Acme", "Inc"}, {0, 2}, 2, 2},
  };
  expectCases(common, 2);
  expectCases(common, 4);
  // "department" ends the list words only; the German rules still see the
  // whole line.
  expectCases({{"department", {"Acme", "Inc", "department", "GmbH"}, {3}, 1,
                3}},
              2);
  // Selector 4 has no German rules to pick up "GmbH" after the list scan has ended, so the same
  // line stays unmarked.
  expectCases({{"department", {"Acme", "Inc", "department", "GmbH"}, {}, 0,
                kCallerIndex}},
              4);
}

TEST(EuropeanKeywordTest, GermanForms) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Eup, LEXORIN_WESTERN_GERMAN_FORMS, {"AG", "KG"});
  // List words are not taken at token 0 or after "12", though "1" does not hinder them; "GmbH"
  // needs no list and may come first. "m b H" marks only its last letter but counts two, so "KG"
  // followed by "m b h" gives marks 1 and 4 and a count of 1 + 2 = 3.
  expectCases(
      {
          {"list word", {"Acme", "AG"}, {1}, 1, 1},
          {"list word first", {"AG", "Acme"}, {}, 0, kCallerIndex},
          {"after a number", {"12", "AG"}, {}, 0, kCallerIndex},
          {"after a one-digit number", {"1", "AG"}, {1}, 1, 1},
          {"gmbh", {"Acme", "GMBH"}, {1}, 1, 1},
          {"gmbh first", {"GmbH", "Acme"}, {0}, 1, 0},
          {"e V", {"Verein", "e", "V"}, {2}, 1, 2},
          {"G mbH", {"Acme", "G", "mbH"}, {2}, 1, 2},
          {"m b H counts two", {"Acme", "m", "b", "H"}, {3}, 2, 3},
          {"list word then m b h", {"Acme", "KG", "m", "b", "h"}, {1, 4}, 3,
           4},
      },
      kWestern);
}

TEST(EuropeanKeywordTest, FrenchForms) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Eup, LEXORIN_WESTERN_FRENCH_FORMS, {"SARL", "sa"});
  // For "s a" and "s n c" the index is that of the first letter, not the last, and the count is
  // lower than the number of marks. "Banque de" adds 8 for two marks. A street line ends these
  // rules at "sa" but keeps what was marked before, as "SARL" at token 1 shows.
  expectCases(
      {
          {"list word", {"Acme", "SARL"}, {1}, 1, 1},
          {"sa", {"Acme", "sa"}, {1}, 1, 1},
          {"sa on a street line", {"12", "Acme", "sa"}, {}, 0, kCallerIndex},
          {"marks before the end stay", {"12", "SARL", "x", "sa"}, {1}, 1, 1},
          {"chef", {"Chef", "Acme", "SARL"}, {}, 0, kCallerIndex},
          {"td on two tokens", {"TD", "SARL"}, {}, 0, kCallerIndex},
          {"td before a number", {"td", "12", "SARL"}, {}, 0, kCallerIndex},
          {"td before a word", {"td", "Acme", "SARL"}, {2}, 1, 2},
          {"s a", {"Acme", "s", "a"}, {1, 2}, 1, 1},
          {"u s a", {"Acme", "u", "s", "a"}, {}, 0, kCallerIndex},
          // Not French without a token before it, but Spanish.
          {"s a alone", {"s", "a"}, {0, 1}, 2, 1},
          {"s n c", {"Acme", "s", "n", "c"}, {1, 2, 3}, 2, 1},
          {"banque de on four tokens", {"Banque", "de", "France", "Paris"},
           {0, 1}, 8, 1},
          {"banque de alone", {"Banque", "de"}, {}, 0, kCallerIndex},
      },
      kWestern);
}

TEST(EuropeanKeywordTest, ItalianForms) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Eup, LEXORIN_WESTERN_ITALIAN_FORMS, "Srl");
  // Forms of three or four single letters count one, the two-token forms count two, and both mark
  // only their last token. "S pa" is accepted at the end of the line only, while "s nc" also
  // counts with "Milano" after it.
  expectCases(
      {
          {"list word", {"Acme", "Srl"}, {1}, 1, 1},
          {"sri", {"Acme", "SRI"}, {1}, 1, 1},
          {"s c r l", {"s", "c", "r", "l"}, {3}, 1, 3},
          {"s r l", {"Acme", "s", "r", "l"}, {3}, 1, 3},
          {"s p a", {"Acme", "s", "p", "a"}, {3}, 1, 3},
          {"s nc inside", {"Acme", "s", "nc", "Milano"}, {2}, 2, 2},
          {"S pa at the end", {"Acme", "S", "pa"}, {2}, 2, 2},
          {"S pa inside", {"Acme", "S", "pa", "Roma"}, {}, 0, kCallerIndex},
          {"s s at the end", {"Acme", "s", "s"}, {2}, 2, 2},
          {"r l at the end", {"Acme", "r", "l"}, {2}, 2, 2},
      },
      kWestern);
}

TEST(EuropeanKeywordTest, SpanishForms) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Eup, LEXORIN_WESTERN_SPANISH_FORMS, {"SL", "com", "sa"});
  // "com" after a token with an at sign ends these rules, so the second "SL" at token 3 is not
  // marked either. In "S A E" the French rules give marks 1 and 2 with count 1, then "E" adds mark
  // 3 and brings the count to 2.
  expectCases(
      {
          {"list word", {"Acme", "SL"}, {1}, 1, 1},
          {"com", {"acme", "com"}, {1}, 1, 1},
          {"com of an address", {"SL", "x@acme", "com", "SL"}, {0}, 1, 0},
          {"sa on a street line", {"12", "Acme", "sa"}, {}, 0, kCallerIndex},
          {"s l u", {"Acme", "s", "l", "u"}, {3}, 1, 3},
          {"s r c", {"Acme", "s", "r", "c"}, {3}, 1, 3},
          {"S L", {"Acme", "S", "L"}, {1, 2}, 2, 2},
          // The French rules take "S A" first; "E" is Spanish.
          {"S A E", {"Acme", "S", "A", "E"}, {1, 2, 3}, 2, 3},
      },
      kWestern);
}

TEST(EuropeanKeywordTest, ASForms) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Eup, LEXORIN_WESTERN_AS_FORMS, {"AS", "ASA"});
  // A list word at either end of the line counts two, but only if it is not alone. Unlike the
  // German rules, these reject a line that starts with a one-digit number. "A S" leaves the index
  // on the "A" and ends the rules, so "ASA" at token 3 gets no mark.
  expectCases(
      {
          {"last counts two", {"Acme", "AS"}, {1}, 2, 1},
          {"first counts two", {"AS", "Acme"}, {0}, 2, 0},
          {"inside counts one", {"Acme", "ASA", "Oslo"}, {1}, 1, 1},
          {"alone", {"AS"}, {}, 0, kCallerIndex},
          {"after a number", {"12", "AS", "ASA"}, {}, 0, kCallerIndex},
          {"after a one-digit number", {"1", "AS"}, {}, 0, kCallerIndex},
          {"A S in capitals", {"Acme", "A", "S"}, {1, 2}, 2, 1},
          {"a s in lower case", {"Acme", "a", "s"}, {}, 0, kCallerIndex},
          {"A S ends the rules", {"A", "S", "Oslo", "ASA"}, {0, 1}, 2, 0},
      },
      kWestern);
}

TEST(EuropeanKeywordTest, DutchForms) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::Eup, LEXORIN_WESTERN_DUTCH_FORMS, "BV");
  // As with the French "s a", both letters are marked, the count rises by one and the index is
  // that of the first letter.
  expectCases(
      {
          {"list word", {"Acme", "BV"}, {1}, 1, 1},
          {"B V", {"Acme", "B", "V"}, {1, 2}, 1, 1},
          {"n v", {"Acme", "n", "v"}, {1, 2}, 1, 1},
      },
      kWestern);
}

// A form that an earlier rule set marked is not counted again; the general
// list words are counted whatever the record held.
TEST(EuropeanKeywordTest, MarkedTokensAreNotCountedTwice) {
  cftest::ScopedWordLists lists;
  // Each word here is also known to a national rule set. "AS" shows the effect best: at the end of
  // a line its own rule would add two, but the mark from this list is already set and the count
  // stays at 1.
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, {"GmbH", "BV", "AS", "Srl", "SL", "SARL"});
  lists.add(WordOp::Eup, LEXORIN_WESTERN_FRENCH_FORMS, "SARL");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_DUTCH_FORMS, "BV");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_SPANISH_FORMS, "SL");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_ITALIAN_FORMS, "Srl");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_AS_FORMS, "AS");
  expectCases(
      {
          {"gmbh", {"Acme", "GmbH"}, {1}, 1, 1},
          {"french", {"Acme", "SARL"}, {1}, 1, 1},
          {"italian", {"Acme", "Srl"}, {1}, 1, 1},
          {"spanish", {"Acme", "SL"}, {1}, 1, 1},
          {"as", {"Acme", "AS"}, {1}, 1, 1},
          {"dutch", {"Acme", "BV"}, {1}, 1, 1},
      },
      kWestern);

  KeyLine premarked({"Acme", "GmbH"});
  premarked.tokens().marks[1] = 1;
  premarked.run(kWestern);
  // The one count comes from the general list, which ignores the planted mark; the German rule
  // then finds the mark set and adds nothing.
  EXPECT_EQ(premarked.count, 1);
  EXPECT_EQ(premarked.index, 1);
}

TEST(EuropeanKeywordTest, RuleSetsRunInOrderOnTheSameRecord) {
  cftest::ScopedWordLists lists;
  lists.add(WordOp::General, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Inc");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_GERMAN_FORMS, "AG");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_FRENCH_FORMS, "SARL");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_ITALIAN_FORMS, "Srl");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_SPANISH_FORMS, "SL");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_AS_FORMS, "ASA");
  lists.add(WordOp::Eup, LEXORIN_WESTERN_DUTCH_FORMS, "BV");
  // One word per list, in rule order. "AG" must not come first, since the German rules pass over a
  // list word at token 0.
  KeyLine line({"Inc", "AG", "SARL", "Srl", "SL", "ASA", "BV", "Acme"});
  line.run(kWestern);
  EXPECT_EQ(line.marked(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(line.count, 7);
  EXPECT_EQ(line.index, 6);
  // Each list is asked in the order of the rule sets.
  std::vector<int32_t> order;
  for (const cftest::WordCall& c : lists.calls()) {
    // The sign keeps general list 1 apart from the French list, which is also 1. Runs of the same
    // key collapse to one entry, because a rule set asks its list about several tokens; a set that
    // came back to its list later would add a second entry and fail the test.
    const int32_t key = c.op == WordOp::General ? -c.list : c.list;
    if (order.empty() || order.back() != key) order.push_back(key);
  }
  EXPECT_EQ(order, (std::vector<int32_t>{-1, 16, 1, 63, 51, 70, 31}));
}

}  // namespace
