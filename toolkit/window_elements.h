#pragma once

#include "toolkit/window_definition.h"

#include <QHash>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace korvanta {

// One element of an open window.
struct ElementInstance {
    QWidget* widget = nullptr;      // child of the window or of its tab control
    QWidget* focusTarget = nullptr; // the widget that takes the keyboard focus, if any
    bool visibleFlag = true;
    bool disabledFlag = false;
    std::string tag;
    int cursor = 0;
};

// The elements of an open window, by their index in its definition, and which widget belongs to
// which element. It knows the window and the definition it was built from, which is all that the
// focus, key and page rules need of a window.
class WindowElements {
  public:
    // Creates every element inside the window, stacked in definition order, the first on top, and
    // wires each button to the element a screen reader speaks after its click; false when one of
    // them cannot be built.
    bool build(const WindowDefinition& definition, QWidget& window);

    const WindowDefinition& definition() const { return *definition_; }
    QWidget& window() const { return *window_; }

    ElementInstance& at(int index) { return instances_[static_cast<std::size_t>(index)]; }
    const ElementInstance& at(int index) const {
        return instances_[static_cast<std::size_t>(index)];
    }
    int count() const { return static_cast<int>(instances_.size()); }

    // The element a widget belongs to as the element itself (a list's header does not count).
    std::optional<int> ofWidget(const QWidget* widget) const;
    // The element that holds the window's focus; none when the window itself or nothing does.
    std::optional<int> holdingFocus() const;

  private:
    QWidget* containerFor(int index);
    void speakAfterClicks();

    const WindowDefinition* definition_ = nullptr;
    QWidget* window_ = nullptr;
    std::vector<ElementInstance> instances_;
    QHash<const QWidget*, int> ownWidgets_;
};

} // namespace korvanta
