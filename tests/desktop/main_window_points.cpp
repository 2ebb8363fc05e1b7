#include "tests/desktop/main_window_points.h"

#include "forms/main_window.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace korvanta::desktop {

namespace {

ClientPoint originOf(std::string_view name) {
    const auto& elements = mainWindow().elements;
    const auto record = std::find_if(elements.begin(), elements.end(),
                                     [name](const ElementRecord& e) { return e.name == name; });
    if (record == elements.end()) {
        ADD_FAILURE() << "MainWindow has no element " << name;
        return {};
    }
    ClientPoint origin{record->left, record->top};
    if (!record->parentTab.empty()) {
        const ClientPoint tab = originOf(record->parentTab);
        origin = {origin.x + tab.x, origin.y + tab.y};
    }
    return origin;
}

} // namespace

const WindowDefinition& mainWindow() {
    static const WindowDefinition definition = mainWindowDefinition({});
    return definition;
}

ClientPoint inside(std::string_view name, int right, int down) {
    const ClientPoint origin = originOf(name);
    return {origin.x + right, origin.y + down};
}

ClientPoint diagramListTab() {
    return inside("选择夹1", 112, 12);
}

// In the program's 12-pixel font the list's header takes 20 pixels and each row 15.
ClientPoint diagramRow(int index) {
    constexpr int headerHeight = 20, rowHeight = 15;
    return inside("超级列表框1", 199, headerHeight + index * rowHeight + rowHeight / 2);
}

ClientPoint thirdDiagramRow() {
    return diagramRow(2);
}

ClientPoint belowTheDiagramRows() {
    return inside("超级列表框1", 199, 300);
}

ClientPoint banner() {
    return inside("图片框1", 20, 20);
}

} // namespace korvanta::desktop
