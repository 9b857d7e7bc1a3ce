// Which phrase lists are asked, with which windows and in which order: the
// general lists 97, 96, 95 from the longest window down, the Turkish lists
// 12 and 13 from the shortest up for language 62, and the mail domain of
// general list 95 once a window has no phrase.
#include <gtest/gtest.h>

#include <vector>

#include "company/logo_name_cards.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::WordCall;
using cftest::WordOp;

constexpr WordOp G = WordOp::General;
constexpr WordOp T = WordOp::Turky;

// A three-word line 31 high whose first two words are a two-word phrase,
// and an e-mail address with the mail domain "acmex".
void buildCard(cftest::Card& card) {
  card.line(cftest::lineAt("x@acmex.com.tr", FIELD_EMAIL, 10, 20));
  card.line(cftest::lineAt("acme group ltd", FIELD_UNASSIGNED, 110, 31));
}

TEST(CompanyPhraseLists, GeneralListsFromTheLongestWindowDown) {
  cftest::ScopedWordLists lists;
  lists.add(G, 96, "acme group");
  cftest::Card card;
  buildCard(card);
  cftest::findCompany(card, 1);
  EXPECT_EQ(card.codes(),
            (std::vector<uint16_t>{FIELD_EMAIL, FIELD_COMPANY}));
  // Empty windows are in no list and are not asked; the mail domain is
  // asked once. The search goes on after the line is labelled at "group".
  EXPECT_EQ(lists.calls(), (std::vector<WordCall>{
                               {G, LEXORIN_GENERAL_THREE_WORD_PHRASES, "acme group ltd"},
                               {G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "group ltd"},
                               {G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "ltd"},
                               {G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "acmex"},
                               {G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "acme group"},
                               {G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "acme"},
                           }));
}

TEST(CompanyPhraseLists, Language62AsksTheTurkishListsAndNeverList97) {
  cftest::ScopedWordLists lists;
  lists.add(T, 13, "acme group");
  cftest::Card card;
  buildCard(card);
  cftest::findCompany(card, 62);
  EXPECT_EQ(card.codes(),
            (std::vector<uint16_t>{FIELD_EMAIL, FIELD_COMPANY}));
  EXPECT_EQ(lists.calls(), (std::vector<WordCall>{
                               {T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "ltd"},
                               {T, LEXORIN_TURKISH_TWO_WORD_PHRASES, "group ltd"},
                               {G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "acmex"},
                               {T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "group"},
                               {T, LEXORIN_TURKISH_TWO_WORD_PHRASES, "acme group"},
                               {T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "acme"},
                           }));
}

TEST(CompanyPhraseLists, OnlyTheLow16BitsOfTheLanguageCount) {
  cftest::ScopedWordLists lists;
  cftest::Card card;
  buildCard(card);
  cftest::findCompany(card, 62 + 0x10000);
  EXPECT_FALSE(lists.asked(G, 97, "acme group ltd"));
  EXPECT_TRUE(lists.asked(T, 12, "ltd"));
}

}  // namespace
