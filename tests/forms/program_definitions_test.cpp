// Every window of the program builds from its definition, and what its definition names by
// element name is there: a misspelt name would do nothing at run time, silently.
#include "tests/support/main_window_fixture.h"

#include "forms/program_forms.h"
#include "toolkit/form_window.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window_lifecycle.h"

#include <gtest/gtest.h>

namespace korvanta::testing {
namespace {

TEST(ProgramDefinitions, EveryWindowBuildsAndEveryElementItNamesIsThere) {
    loadProgramForms();
    const auto definitions = runtimeState().definitions;
    ASSERT_EQ(definitions.size(), 2U);
    for (const auto& definition : definitions) {
        const std::string& name = definition->window.name;
        SCOPED_TRACE(name);
        ASSERT_TRUE(openWindow(name));
        for (int index = 0; index < static_cast<int>(definition->elements.size()); ++index) {
            const auto* button =
                std::get_if<ButtonSettings>(&definition->elements[std::size_t(index)].settings);
            if (button != nullptr && !button->spokenAfterClick.empty()) {
                EXPECT_TRUE(spokenAfterClickOf(*definition, index).has_value())
                    << definition->elements[std::size_t(index)].name << " names "
                    << button->spokenAfterClick;
            }
        }
        openInstance(name)->close();
        EXPECT_TRUE(waitUntilClosed(name.c_str()));
    }
}

} // namespace
} // namespace korvanta::testing
