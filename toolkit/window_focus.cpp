#include "toolkit/window_focus.h"

#include "toolkit/form_window.h"

#include <QPushButton>

namespace korvanta {

namespace {

bool isFocusableKind(ElementKind kind) {
    return kind == ElementKind::EditBox || kind == ElementKind::Button ||
           kind == ElementKind::ListView;
}

bool isEnabledDefaultButton(FormWindow& window, int index) {
    const ElementRecord& record = window.definition().elements[static_cast<std::size_t>(index)];
    const auto* settings = std::get_if<ButtonSettings>(&record.settings);
    return record.kind == ElementKind::Button && settings != nullptr && settings->isDefault &&
           window.element(index).widget->isEnabled();
}

void click(FormWindow& window, int button) {
    static_cast<QPushButton*>(window.element(button).widget)->click();
}

} // namespace

std::vector<FocusEntry> focusEntries(const FormWindow& window) {
    const auto& records = window.definition().elements;
    std::vector<FocusEntry> entries;
    entries.reserve(records.size());
    for (int index = 0; index < static_cast<int>(records.size()); ++index) {
        const ElementRecord& record = records[static_cast<std::size_t>(index)];
        const QWidget* widget = window.element(index).widget;
        entries.push_back({isFocusableKind(record.kind), widget->isVisibleTo(&window),
                           widget->isEnabledTo(&window), record.tabStop, record.tabOrder});
    }
    return entries;
}

void focusElement(FormWindow& window, int element, Qt::FocusReason reason) {
    if (QWidget* target = window.element(element).focusTarget) {
        target->setFocus(reason);
    }
}

void giveActivationFocus(FormWindow& window) {
    if (const auto first = firstFocus(focusEntries(window))) {
        focusElement(window, *first, Qt::ActiveWindowFocusReason);
    } else {
        window.setFocus(Qt::ActiveWindowFocusReason);
    }
}

void moveFocus(FormWindow& window, bool forward) {
    const auto focused = window.focusedElement();
    const auto entries = focusEntries(window);
    const auto target = forward ? nextFocus(entries, focused) : previousFocus(entries, focused);
    if (target) {
        focusElement(window, *target, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

void pressEnter(FormWindow& window) {
    std::optional<int> firstDefault;
    const int count = static_cast<int>(window.definition().elements.size());
    for (int index = 0; index < count && !firstDefault; ++index) {
        if (isEnabledDefaultButton(window, index)) {
            firstDefault = index;
        }
    }
    const auto focused = window.focusedElement();
    const EnterRule rule{focused && isEnabledDefaultButton(window, *focused),
                         window.definition().window.enterMovesFocus, firstDefault.has_value()};
    switch (enterAction(rule)) {
    case EnterAction::ClickFocused:
        click(window, *focused);
        break;
    case EnterAction::MoveFocus:
        moveFocus(window, true);
        break;
    case EnterAction::ClickDefault:
        click(window, *firstDefault);
        break;
    case EnterAction::Nothing:
        break;
    }
}

} // namespace korvanta
