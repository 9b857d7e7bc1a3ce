// Helpers for the company name finder's tests: lines at a chosen place and
// letter height, and a run of FindCompLogoName that checks its result.
#ifndef CARDFIELDS_TESTS_COMPANY_LOGO_NAME_CARDS_H_
#define CARDFIELDS_TESTS_COMPANY_LOGO_NAME_CARDS_H_

#include <gtest/gtest.h>

#include <string>

#include "support/card.h"

namespace cftest {

// A line whose box (and so every character's box) is `height` high, at row
// `top`, 10 pixels per character from x 10.
inline LineDraft lineAt(const std::string& text, uint16_t code, int top,
                        int height) {
  LineDraft draft;
  draft.text = text;
  draft.code = code;
  const int n = text.empty() ? 1 : static_cast<int>(text.size());
  draft.box = Box{10, static_cast<int16_t>(top),
                  static_cast<int16_t>(10 + 10 * n - 1),
                  static_cast<int16_t>(top + height - 1)};
  return draft;
}

// Runs the finder; it answers 1 whatever it finds.
inline void findCompany(Card& card, int32_t language = 1) {
  EXPECT_EQ(FindCompLogoName(card.page(), card.tree(), 0, card.fields(),
                             language),
            1);
}

}  // namespace cftest

#endif  // CARDFIELDS_TESTS_COMPANY_LOGO_NAME_CARDS_H_
