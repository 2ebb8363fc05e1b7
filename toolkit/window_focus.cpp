#include "toolkit/window_focus.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace korvanta {

namespace {

bool isEnabledDefaultButton(const WindowElements& elements, int index) {
    const ElementRecord& record = elements.definition().elements[static_cast<std::size_t>(index)];
    const auto* settings = std::get_if<ButtonSettings>(&record.settings);
    return record.kind == ElementKind::Button && settings != nullptr && settings->isDefault &&
           elements.at(index).widget->isEnabled();
}

void click(WindowElements& elements, int button) {
    static_cast<QPushButton*>(elements.at(button).widget)->click();
}

bool canTakeFocusBack(const WindowElements& elements, const QWidget* widget) {
    return widget != nullptr && elements.ofWidget(widget).has_value() &&
           widget->isVisibleTo(&elements.window()) && widget->isEnabledTo(&elements.window());
}

} // namespace

std::vector<FocusEntry> focusEntries(const WindowElements& elements) {
    const auto& records = elements.definition().elements;
    QWidget& window = elements.window();
    std::vector<FocusEntry> entries;
    entries.reserve(records.size());
    for (int index = 0; index < static_cast<int>(records.size()); ++index) {
        const QWidget* widget = elements.at(index).widget;
        entries.push_back(focusEntryOf(records[static_cast<std::size_t>(index)],
                                       widget->isVisibleTo(&window), widget->isEnabledTo(&window)));
    }
    return entries;
}

void focusElement(WindowElements& elements, int element, Qt::FocusReason reason) {
    if (QWidget* target = elements.at(element).focusTarget) {
        target->setFocus(reason);
    }
}

void giveActivationFocus(WindowElements& elements, QWidget* focusBefore) {
    if (canTakeFocusBack(elements, focusBefore)) {
        focusBefore->setFocus(Qt::ActiveWindowFocusReason);
    } else if (const auto first = firstFocus(focusEntries(elements))) {
        focusElement(elements, *first, Qt::ActiveWindowFocusReason);
    } else {
        elements.window().setFocus(Qt::ActiveWindowFocusReason);
    }
}

void moveFocus(WindowElements& elements, bool forward) {
    const auto focused = elements.holdingFocus();
    const auto entries = focusEntries(elements);
    const auto target = forward ? nextFocus(entries, focused) : previousFocus(entries, focused);
    if (target) {
        focusElement(elements, *target, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

void pressEnter(WindowElements& elements) {
    std::optional<int> firstDefault;
    for (int index = 0; index < elements.count() && !firstDefault; ++index) {
        if (isEnabledDefaultButton(elements, index)) {
            firstDefault = index;
        }
    }
    const auto focused = elements.holdingFocus();
    const EnterRule rule{focused && isEnabledDefaultButton(elements, *focused),
                         elements.definition().window.enterMovesFocus, firstDefault.has_value()};
    switch (enterAction(rule)) {
    case EnterAction::ClickFocused:
        click(elements, *focused);
        break;
    case EnterAction::MoveFocus:
        moveFocus(elements, true);
        break;
    case EnterAction::ClickDefault:
        click(elements, *firstDefault);
        break;
    case EnterAction::Nothing:
        break;
    }
}

WindowKey takeWindowKey(WindowElements& elements, const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    // Shift+Tab comes as Backtab, or as Tab with Shift held; with Ctrl or Alt it is another key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
            moveFocus(elements, key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier);
            return WindowKey::Taken;
        }
        return WindowKey::NotTaken;
    case Qt::Key_Escape:
        if (modifiers == Qt::NoModifier && elements.definition().window.escCloses) {
            return WindowKey::CloseRequested;
        }
        return WindowKey::NotTaken;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::NoModifier) {
            pressEnter(elements);
            return WindowKey::Taken;
        }
        return WindowKey::NotTaken;
    default:
        return WindowKey::NotTaken;
    }
}

} // namespace korvanta
