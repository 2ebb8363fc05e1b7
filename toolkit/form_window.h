#pragma once

#include "toolkit/focus_rules.h"
#include "toolkit/window_definition.h"
#include "toolkit/window_placement.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QKeyEvent;

namespace korvanta {

// One element of an open window.
struct ElementInstance {
    QWidget* widget = nullptr;      // child of the window or of its tab control
    QWidget* focusTarget = nullptr; // the widget that takes the keyboard focus, if any
    bool visibleFlag = true;
    bool disabledFlag = false;
    std::string tag;
    int cursor = 0;
    int shownPage = 1; // of a Tab
};

// A top-level window built from its definition.
class FormWindow : public QWidget {
  public:
    explicit FormWindow(std::shared_ptr<const WindowDefinition> definition);
    ~FormWindow() override;

    // Creates the elements; false when one of them cannot be built.
    bool buildElements();

    const WindowDefinition& definition() const { return *definition_; }
    const std::string& name() const { return definition_->window.name; }
    ElementInstance& element(int index) { return elements_[static_cast<std::size_t>(index)]; }
    std::optional<int> elementIndex(std::string_view elementName) const;
    // The element a widget belongs to as the element itself (a list's header does not count).
    std::optional<int> elementOfWidget(const QWidget* widget) const;
    std::optional<int> focusedElement() const;

    // Whether a handler is bound to that event of an element (none: the window itself); events
    // with nothing bound need not be raised at all.
    bool binds(std::optional<int> element, int event) const;
    // Raises an event of the window itself, when a handler is bound to it.
    void raiseWindowEvent(int event);
    // The name an event of the element carries (empty: the window itself).
    const std::string& elementName(std::optional<int> element) const;

    std::vector<FocusEntry> focusEntries() const;
    void focusElement(int index, Qt::FocusReason reason);
    void giveActivationFocus();
    void applyVisibility(int index);
    void showPage(int tabIndex, int page); // page from 1
    // The user's change of page, once the tab bar has taken it: may-change with the old page
    // showing (an answer of 0 keeps it), the change, changed, then the pages' elements and the
    // focus.
    void changePage(int tabIndex, int page);
    int currentPage(int tabIndex) const;

    // The window's handling of Tab, Shift+Tab, Esc and Enter; true when it took the key.
    bool handleKey(const QKeyEvent& key);

    // A close request: Closing may cancel it; otherwise the window is torn down soon after.
    bool requestClose();

    // Outer size from the definition, placed by the start position rule.
    void placeOnScreen();

    // A close request went ahead: the window takes no keys or focus events and waits to be
    // destroyed.
    bool isTearingDown() const { return lifetime_.tearingDown; }

    // The open raises got focus with the showing for the element then holding the focus (empty:
    // the window itself); the first focus arrival after that raises nothing for the same element.
    // Taking answers whether this arrival is that one, and forgets the note either way.
    void noteGotFocusRaisedOnOpen(std::optional<std::string> element);
    bool takeGotFocusRaisedOnOpen(const std::string& element);

    // A modal open disables the other windows; closing gives each its former enabled state back.
    void disableWhileModal(const std::vector<FormWindow*>& others);
    void restoreWindowsDisabledWhileModal();

    // The open raises moved and resized for the window's place and size then; afterwards each real
    // change raises them again.
    void noteGeometryRaisedOnOpen() { lifetime_.raisedGeometry = lifetime_.placedGeometry; }

    // The window that was active when this one opened gets the activation back when it goes.
    void rememberActiveWindow(QWidget* active) { lifetime_.activeBeforeOpening = active; }
    QPointer<QWidget> activeBeforeOpening() const { return lifetime_.activeBeforeOpening; }

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void applyWindowRecord();
    void stackInDefinitionOrder();
    void showFirstPages();
    FrameExtents currentFrame() const;
    void fitClientAreaToFrame();
    void passActivationToModalWindow();
    void raiseGeometryChanges();
    void pressEnter();
    void moveFocus(bool forward);
    void registerOwnWidget(const QWidget* widget, int index);
    QWidget* containerFor(const ElementRecord& record);

    struct Lifetime {
        bool tearingDown = false;
        std::optional<std::string> gotFocusRaisedOnOpen;
        std::vector<std::pair<QPointer<QWidget>, bool>> disabledWindows; // with enabled state
        QPointer<QWidget> activeBeforeOpening;
        QRect placedGeometry; // where the program put the window, frame included
        std::optional<QRect> raisedGeometry;
    };

    std::shared_ptr<const WindowDefinition> definition_;
    Lifetime lifetime_;
    std::vector<ElementInstance> elements_;
    QHash<const QWidget*, int> ownWidgets_;
    std::optional<FrameExtents> assumedFrame_; // the frame the client size was made for
};

// The window instance that holds a widget, if it is one of the program's windows.
FormWindow* formWindowOf(const QWidget* widget);

} // namespace korvanta
