// Every entry point that walks the tree leaves an empty document alone.
#include <gtest/gtest.h>

#include "support/card.h"

namespace {

TEST(EmptyDocument, WalkingEntryPointsReturnWithoutTouchingTheTable) {
  cftest::Card card;
  EXPECT_EQ(FindEMailTemplet(card.tree(), card.fields(), 0), 0);
  EXPECT_EQ(FindURLTemplet(card.page(), card.tree(), card.fields(), 0), 0);
  EXPECT_EQ(FindTELTemplet(card.tree(), card.fields(), 0, 3), 0);
  // This call passes 1 as its last argument and must return 1 on an empty tree, while the other
  // finders return 0.
  EXPECT_EQ(FindCompLogoName(card.page(), card.tree(), 0, card.fields(), 1), 1);
  EXPECT_EQ(EnsureNameByEMail(card.pageRef(), card.tree(), 0, card.fields(), 1), 0);
  // It takes a single line instead of a tree, so a null node stands for the empty case.
  EXPECT_EQ(FindTailMadeTemplet(card.fields(), nullptr, 1, 0), 0);
  EXPECT_EQ(card.fields()[0].lastId, 0);
  EXPECT_EQ(card.validate(), "");
}

}  // namespace
