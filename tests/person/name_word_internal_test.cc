// The name-word switch: with nameWordsOn 0 the name-word test answers 0
// without asking any list, so confirmName never promotes a candidate.
#include <gtest/gtest.h>

#include "person/email_name_confirmer.h"
#include "support/card.h"
#include "support/fake_wordlists.h"

namespace {

using cftest::WordOp;

TEST(NameWordSwitch, OffAnswersNoWithoutAskingAndOnAsksTheLists) {
  cftest::ScopedWordLists lists;
  // The lists would answer yes, so a 0 below can come from the switch alone.
  lists.answerAll(1);
  cardfields::NameWordTester tester;
  EXPECT_EQ(tester.isNameWord("Smith", 0), 0);
  EXPECT_TRUE(lists.calls().empty());
  // A switch value of 7 counts as on, just as 1 does.
  EXPECT_EQ(tester.isNameWord("Smith", 7), 1);
  EXPECT_EQ(lists.calls().size(), 1u);
}

TEST(NameWordSwitch, ConfirmNameWithTheSwitchOffPromotesNothing) {
  for (int32_t on : {0, 1}) {
    cftest::ScopedWordLists lists;
    lists.answerAll(1);
    cftest::Card card;
    card.line("john.smith@acme.com", FIELD_EMAIL, {300, 10, 489, 29});
    LayoutNode* candidate =
        card.line("Smith Jr", FIELD_UNASSIGNED, {10, 10, 89, 29});
    cardfields::EMailNameConfirmer confirmer;
    // The result is 0 with the switch on as well, so the promotion has to be read from the
    // candidate's field code.
    EXPECT_EQ(confirmer.confirmName(card.pageRef(), card.tree(), 0,
                                    card.fields(), on),
              0);
    EXPECT_EQ(card.code(candidate), on ? FIELD_NAME : FIELD_UNASSIGNED) << on;
    // With the switch off, an unchanged candidate is not enough: the lists must not have been
    // asked either.
    EXPECT_EQ(lists.calls().empty(), on == 0) << on;
  }
}

}  // namespace
