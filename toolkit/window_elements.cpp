#include "toolkit/window_elements.h"

#include "toolkit/element_factory.h"
#include "toolkit/spoken_after_click.h"
#include "toolkit/toolkit.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace korvanta {

namespace {

// Tab controls first, so that their pages' elements have a container; otherwise from the last
// element to the first.
std::vector<int> buildingOrder(const WindowDefinition& definition) {
    const int count = static_cast<int>(definition.elements.size());
    std::vector<int> order;
    for (const bool tabs : {true, false}) {
        for (int index = count - 1; index >= 0; --index) {
            const bool isTab =
                definition.elements[static_cast<std::size_t>(index)].kind == ElementKind::Tab;
            if (isTab == tabs) {
                order.push_back(index);
            }
        }
    }
    return order;
}

} // namespace

QWidget* WindowElements::containerFor(int index) {
    if (definition().elements[static_cast<std::size_t>(index)].parentTab.empty()) {
        return window_;
    }
    const auto place = pageOf(definition(), index);
    return place ? at(place->tab).widget : nullptr;
}

bool WindowElements::build(const WindowDefinition& definition, QWidget& window) {
    definition_ = &definition;
    window_ = &window;
    instances_.assign(definition.elements.size(), {});
    ownWidgets_.clear();
    for (int index : buildingOrder(definition)) {
        const ElementRecord& record = definition.elements[static_cast<std::size_t>(index)];
        QWidget* container = containerFor(index);
        if (container == nullptr) {
            return false;
        }
        const auto built = buildElement(definition.window.name, record, container);
        if (!built) {
            return false;
        }
        ElementInstance& instance = at(index);
        instance.widget = built->widget;
        instance.focusTarget = built->focusTarget;
        instance.visibleFlag = record.visible;
        instance.disabledFlag = record.disabled;
        instance.tag = record.tag;
        instance.cursor = record.cursor;
        // Qt reports pointer moves without a button held only to widgets that track the
        // pointer; only elements with a handler for them pay for it.
        const bool tracksPointer = hasHandler(definition, index, event::pointerMoved);
        for (QWidget* own : built->ownWidgets) {
            ownWidgets_.insert(own, index);
            if (tracksPointer) {
                own->setMouseTracking(true);
            }
        }
    }
    for (auto instance = instances_.rbegin(); instance != instances_.rend(); ++instance) {
        instance->widget->raise();
    }
    speakAfterClicks();
    return true;
}

// After the click has fired, so that the element speaks what the click's handler made of it. A
// button naming no element of the window speaks nothing.
void WindowElements::speakAfterClicks() {
    for (int index = 0; index < count(); ++index) {
        const auto spoken = spokenAfterClickOf(definition(), index);
        auto* button = qobject_cast<QAbstractButton*>(at(index).widget);
        if (!spoken || button == nullptr) {
            continue;
        }
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [button, element = QPointer<QWidget>(at(*spoken).widget)] {
                             if (element) {
                                 speakAfterClick(*button, *element);
                             }
                         });
    }
}

std::optional<int> WindowElements::ofWidget(const QWidget* widget) const {
    const auto found = ownWidgets_.constFind(widget);
    if (found == ownWidgets_.constEnd()) {
        return std::nullopt;
    }
    return found.value();
}

std::optional<int> WindowElements::holdingFocus() const {
    for (const QWidget* widget = window_->focusWidget(); widget != nullptr && widget != window_;
         widget = widget->parentWidget()) {
        if (const auto index = ofWidget(widget)) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace korvanta
