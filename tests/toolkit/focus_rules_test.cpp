#include "toolkit/focus_rules.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace korvanta {
namespace {

TEST(FocusRules, LowerTabOrderValuesComeFirst) {
    // Definition order a, b, c; b has the lowest value, a and c tie.
    const std::vector<FocusEntry> entries = {
        {.focusableKind = true, .shown = true, .enabled = true, .tabStop = true, .tabOrder = 2},
        {.focusableKind = true, .shown = true, .enabled = true, .tabStop = true, .tabOrder = 1},
        {.focusableKind = true, .shown = true, .enabled = true, .tabStop = true, .tabOrder = 2}};
    EXPECT_EQ(focusCandidates(entries), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(firstFocus(entries), 1);
    EXPECT_EQ(nextFocus(entries, 0), 1);
    EXPECT_EQ(previousFocus(entries, 1), 0);
    const std::vector<int> page = {2, 0, 1};
    EXPECT_EQ(pageFocus(entries, page), 1);
}

TEST(FocusRules, EachConditionKeepsAnElementOutOfTheCandidates) {
    const FocusEntry candidate{
        .focusableKind = true, .shown = true, .enabled = true, .tabStop = true, .tabOrder = 0};
    std::vector<FocusEntry> variants(4, candidate);
    variants[0].focusableKind = false;
    variants[1].shown = false;
    variants[2].enabled = false;
    variants[3].tabStop = false;
    for (const FocusEntry& variant : variants) {
        const std::vector<FocusEntry> entries = {variant};
        EXPECT_TRUE(focusCandidates(entries).empty());
        EXPECT_EQ(firstFocus(entries), std::nullopt);
        EXPECT_EQ(nextFocus(entries, 0), std::nullopt);
    }
}

TEST(FocusRules, EnterRule) {
    struct Case {
        EnterRule rule;
        EnterAction action;
    };
    const Case cases[] = {
        {{.focusedIsEnabledDefaultButton = false,
          .enterMovesFocus = false,
          .anyEnabledDefaultButton = false},
         EnterAction::Nothing},
        {{.focusedIsEnabledDefaultButton = true,
          .enterMovesFocus = true,
          .anyEnabledDefaultButton = true},
         EnterAction::ClickFocused},
        {{.focusedIsEnabledDefaultButton = false,
          .enterMovesFocus = true,
          .anyEnabledDefaultButton = true},
         EnterAction::MoveFocus},
        {{.focusedIsEnabledDefaultButton = false,
          .enterMovesFocus = false,
          .anyEnabledDefaultButton = true},
         EnterAction::ClickDefault},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(enterAction(c.rule), c.action);
    }
}

} // namespace
} // namespace korvanta
