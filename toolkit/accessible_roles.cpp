#include "toolkit/accessible_roles.h"

#include "picture/box/picture_box.h"
#include "toolkit/form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace korvanta {

namespace {

// The modal state is the program's own (it disables the other windows itself), so the window
// asks the record of the open window each time rather than Qt.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(FormWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return isModal() ? QAccessible::Dialog : QAccessible::Window;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = isModal();
        return state;
    }

  private:
    bool isModal() const { return static_cast<const FormWindow&>(*widget()).record().modal; }
};

// Qt asks once for each class of the object's hierarchy; a window has no class of its own in
// Qt's eyes, so the object itself is looked at.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<FormWindow*>(object)) {
        return new WindowAccessible(window);
    }
    if (auto* box = dynamic_cast<PictureBox*>(object)) {
        return new QAccessibleWidget(box, QAccessible::Graphic);
    }
    return nullptr;
}

// A picture box's object made before the box was complete is a plain widget's, not an image.
void renewIfPlain(QWidget* widget) {
    if (dynamic_cast<PictureBox*>(widget) == nullptr) {
        return;
    }
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && made->role() != QAccessible::Graphic) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void installAccessibleRoles() {
    QAccessible::installFactory(accessibleFor);
}

void removeAccessibleRoles() {
    QAccessible::removeFactory(accessibleFor);
}

void renewAccessibleRoles(QWidget& window) {
    if (!QAccessible::isActive()) {
        return;
    }
    // Only the elements: the window was built without a parent, and asking for its object this
    // early, before it is shown, would change when a screen reader first hears of it.
    for (QWidget* element : window.findChildren<QWidget*>()) {
        renewIfPlain(element);
    }
}

} // namespace korvanta
