/*
 * Checks the focus rules against MainWindow's definition alone, without opening a window. Each
 * test turns the element records into focus entries for one page, asks a rule where the focus
 * goes, and turns the index it gets back into an element name for the comparison.
 */
#include "forms/main_window.h"
#include "toolkit/focus_rules.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace korvanta {
namespace {

// MainWindow's elements as the focus rules see them with the given page showing.
class MainWindowFocus : public ::testing::Test {
  protected:
    MainWindowFocus() : definition(mainWindowDefinition({})) {}

    // Adds an entry for every record, hidden and disabled ones too: leaving one out would shift
    // the indices that indexOf and nameOf share with the entries. A record with an empty parentTab
    // counts as showing on every page.
    std::vector<FocusEntry> entriesOnPage(int page) const {
        std::vector<FocusEntry> entries;
        for (const ElementRecord& record : definition.elements) {
            const bool onShownPage = record.parentTab.empty() || record.page == page;
            entries.push_back(
                focusEntryOf(record, record.visible && onShownPage, !record.disabled));
        }
        return entries;
    }

    // The name must be in the definition, as the lookup's result is dereferenced without a check.
    int indexOf(const std::string& name) const { return *findElement(definition, name); }

    // No index gives no name, so a rule that finds no target can be compared with std::nullopt.
    std::optional<std::string> nameOf(std::optional<int> index) const {
        if (!index) {
            return std::nullopt;
        }
        return definition.elements[static_cast<std::size_t>(*index)].name;
    }

    std::vector<int> pageList(int page) const {
        return pageMembers(definition, indexOf("选择夹1"), page);
    }

    WindowDefinition definition;
};

TEST_F(MainWindowFocus, CandidatesOnTheCalculationPage) {
    std::vector<std::string> names;
    for (int index : focusCandidates(entriesOnPage(1))) {
        names.push_back(*nameOf(index));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"编辑框1", "编辑框2", "按钮1", "编辑框3"}));
}

struct MoveCase {
    int page;
    const char* from; // nullptr: the window itself has the focus
    const char* tab;
    const char* shiftTab;
};

TEST_F(MainWindowFocus, TabAndShiftTabFromEachElement) {
    // Moves wrap at both ends: Shift+Tab from 编辑框1 gives 编辑框3, and page 2's single candidate leads
    // back to itself.
    const MoveCase cases[] = {
        {1, "编辑框1", "编辑框2", "编辑框3"},
        {1, "编辑框2", "按钮1", "编辑框1"},
        {1, "按钮1", "编辑框3", "编辑框2"},
        {1, "编辑框3", "编辑框1", "按钮1"},
        // Not candidates: the first candidate at or before them, and the one before that.
        {1, "选择夹1", "编辑框1", "编辑框3"},
        {1, "图片框1", "编辑框1", "编辑框3"},
        {1, "标签1", "编辑框2", "编辑框1"},
        {1, "标签3", "编辑框3", "按钮1"},
        {1, "编辑框4", "编辑框3", "按钮1"},
        // Nothing at or before the list: first and last candidate.
        {1, "超级列表框1", "编辑框1", "编辑框3"},
        {2, "超级列表框1", "超级列表框1", "超级列表框1"},
        {2, "选择夹1", "超级列表框1", "超级列表框1"},
        {1, nullptr, nullptr, nullptr},
    };
    for (const MoveCase& move : cases) {
        const auto entries = entriesOnPage(move.page);
        const std::optional<int> from =
            move.from ? std::optional<int>(indexOf(move.from)) : std::nullopt;
        // A null name becomes std::nullopt, since a std::string must not be built from a null
        // pointer; the last case expects no move either way.
        const auto expected = [](const char* name) {
            return name ? std::optional<std::string>(name) : std::nullopt;
        };
        EXPECT_EQ(nameOf(nextFocus(entries, from)), expected(move.tab))
            << "Tab from " << (move.from ? move.from : "the window") << " on page " << move.page;
        EXPECT_EQ(nameOf(previousFocus(entries, from)), expected(move.shiftTab))
            << "Shift+Tab from " << (move.from ? move.from : "the window") << " on page "
            << move.page;
    }
}

TEST_F(MainWindowFocus, FirstFocusIsTheDiameter) {
    EXPECT_EQ(nameOf(firstFocus(entriesOnPage(1))), "编辑框1");
    EXPECT_EQ(nameOf(firstFocus(entriesOnPage(2))), "超级列表框1");
}

TEST_F(MainWindowFocus, PageFocusTakesThePageListsFirstFocusableElement) {
    // firstFocus gives 编辑框1 on this page; pageFocus goes by the list it is handed instead.
    EXPECT_EQ(nameOf(pageFocus(entriesOnPage(1), pageList(1))), "编辑框3");
    EXPECT_EQ(nameOf(pageFocus(entriesOnPage(2), pageList(2))), "超级列表框1");
    // Shown or not, the page's elements count; a disabled one does not.
    auto entries = entriesOnPage(2);
    EXPECT_EQ(nameOf(pageFocus(entries, pageList(1))), "编辑框3");
    entries[static_cast<std::size_t>(indexOf("编辑框3"))].enabled = false;
    // 编辑框4 is next in line although it is not among page 1's Tab candidates.
    EXPECT_EQ(nameOf(pageFocus(entries, pageList(1))), "编辑框4");
}

} // namespace
} // namespace korvanta
