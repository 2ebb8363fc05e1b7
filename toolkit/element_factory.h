#pragma once

#include "toolkit/window_definition.h"

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

namespace korvanta {

struct BuiltElement {
    QWidget* widget = nullptr;
    QWidget* focusTarget = nullptr;
    std::vector<QWidget*> ownWidgets; // what counts as the element itself for the pointer
};

// Creates the widget of one element inside its container; none when it cannot be built.
std::optional<BuiltElement> buildElement(const std::string& windowName, const ElementRecord& record,
                                         QWidget* container);

} // namespace korvanta
