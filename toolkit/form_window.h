#pragma once

#include "toolkit/open_window_record.h"
#include "toolkit/window_definition.h"
#include "toolkit/window_elements.h"
#include "toolkit/window_geometry.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvanta {

// A top-level window built from its definition. It holds the window's elements and geometry,
// knows the record the program keeps of it while it is open, and is Qt's entry for the window's
// events, each of which it hands to the part of the toolkit that owns it.
class FormWindow : public QWidget {
  public:
    FormWindow(std::shared_ptr<const WindowDefinition> definition, OpenWindowRecord& record);
    ~FormWindow() override;

    // Creates the elements and shows those of the first pages; false when one cannot be built.
    bool buildElements();

    const WindowDefinition& definition() const { return *definition_; }
    const std::string& name() const { return definition_->window.name; }
    OpenWindowRecord& record() const { return record_; }

    WindowElements& elements() { return elements_; }
    ElementInstance& element(int index) { return elements_.at(index); }
    const ElementInstance& element(int index) const { return elements_.at(index); }
    std::optional<int> elementIndex(std::string_view elementName) const;
    // The element a widget belongs to as the element itself (a list's header does not count).
    std::optional<int> elementOfWidget(const QWidget* widget) const;
    std::optional<int> focusedElement() const;
    // The name an event of the element carries (empty: the window itself).
    const std::string& elementName(std::optional<int> element) const;

    // Whether a handler is bound to that event of an element (none: the window itself).
    bool hasHandler(std::optional<int> element, int event) const;
    // Fires an event of the window itself, when a handler is bound to it.
    void fireWindowEvent(int event);

    // Outer size from the definition, placed by the start position rule.
    void placeOnScreen() { geometry_.place(*this, definition_->window); }
    // The program moves the window's outer top left corner there, movable or not.
    void moveTo(QPoint outerTopLeft) { geometry_.moveTo(*this, outerTopLeft); }
    // The open fires moved and resized for the window's place and size then; afterwards each real
    // change fires them again.
    void noteGeometryFiredOnOpen() { geometry_.noteFiredOnOpen(); }

    bool isTearingDown() const { return record_.tearingDown; }

    // The window's own tag property.
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void applyWindowRecord();
    void fitToFrame();
    void fireGeometryChanges();

    std::shared_ptr<const WindowDefinition> definition_;
    OpenWindowRecord& record_;
    WindowElements elements_;
    WindowGeometry geometry_;
    std::string tag_;
};

// The window instance that holds a widget, if it is one of the program's windows.
FormWindow* formWindowOf(const QWidget* widget);

} // namespace korvanta
