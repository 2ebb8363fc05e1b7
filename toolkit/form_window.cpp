#include "toolkit/form_window.h"

#include "picture/box/record_colour.h"
#include "toolkit/accessible_text_change.h"
#include "toolkit/default_gui_font.h"
#include "toolkit/event_dispatch.h"
#include "toolkit/gbk_text.h"
#include "toolkit/modal_window.h"
#include "toolkit/program_icon.h"
#include "toolkit/tab_pages.h"
#include "toolkit/window_focus.h"
#include "toolkit/window_show_state.h"

#include <QApplication>
#include <utility>

namespace korvanta {

namespace {

Qt::WindowFlags flagsFor(const WindowRecord& record) {
    // A tool window is one that taskbars leave out.
    Qt::WindowFlags flags = record.shownInTaskbar ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // On Windows a window of fixed size otherwise keeps the sizing border, and with it the resize
    // cursor on its edges; this gives it the single frame. Other systems take no notice of it.
    if (record.fixedFrame) {
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    if (record.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (record.minimiseButton) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if (record.maximiseButton) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (record.alwaysOnTop) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    return flags;
}

} // namespace

FormWindow::FormWindow(std::shared_ptr<const WindowDefinition> definition, OpenWindowRecord& record)
    : QWidget(nullptr, flagsFor(definition->window)), definition_(std::move(definition)),
      record_(record), tag_(definition_->window.tag) {
    applyWindowRecord();
}

FormWindow::~FormWindow() = default;

void FormWindow::applyWindowRecord() {
    const WindowRecord& record = definition_->window;
    setWindowTitle(qStringFromGbk(record.caption));
    describeWindow(*this, qStringFromGbk(record.accessibleDescription.atBuild()));
    setFont(defaultGuiFont());
    QPalette background = palette();
    background.setColor(QPalette::Window,
                        colourFromRecord(record.backgroundColor, QApplication::palette()));
    setPalette(background);
    setAutoFillBackground(true);
    if (const QIcon icon = programIcon(); !icon.isNull()) {
        setWindowIcon(icon);
    }
}

bool FormWindow::buildElements() {
    if (!elements_.build(*definition_, *this)) {
        return false;
    }
    setMouseTracking(hasHandler(std::nullopt, event::pointerMoved));
    applyVisibilityToAll(elements_);
    followPageChanges(elements_);
    return true;
}

std::optional<int> FormWindow::elementIndex(std::string_view elementName) const {
    return findElement(*definition_, elementName);
}

std::optional<int> FormWindow::elementOfWidget(const QWidget* widget) const {
    return elements_.ofWidget(widget);
}

std::optional<int> FormWindow::focusedElement() const {
    return elements_.holdingFocus();
}

const std::string& FormWindow::elementName(std::optional<int> element) const {
    static const std::string window;
    return element ? definition_->elements[static_cast<std::size_t>(*element)].name : window;
}

bool FormWindow::hasHandler(std::optional<int> element, int event) const {
    return korvanta::hasHandler(*definition_, element, event);
}

void FormWindow::fireWindowEvent(int event) {
    if (hasHandler(std::nullopt, event)) {
        EventRecord record{name(), name(), event, {}, false, 0};
        dispatchEvent(record);
    }
}

void FormWindow::fitToFrame() {
    geometry_.fitToFrame(*this, definition_->window);
}

void FormWindow::fireGeometryChanges() {
    if (record_.tearingDown) {
        return;
    }
    const WindowGeometry::Changes changes = geometry_.takeChanges(*this, definition_->window);
    if (changes.moved) {
        fireWindowEvent(event::moved);
    }
    if (changes.resized) {
        fireWindowEvent(event::resized);
    }
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!isEnabled()) {
            passActivationToModalWindow(*this);
        } else if (const QWidget* focused = focusWidget();
                   focused == nullptr || !focused->isVisibleTo(this)) {
            giveActivationFocus(elements_, record_.focusWhenDisabled);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        fitToFrame();
        fireGeometryChanges();
        break;
    case QEvent::Show:
        fitToFrame();
        fireWindowEvent(event::shown);
        break;
    case QEvent::Hide:
        if (!record_.tearingDown) {
            fireWindowEvent(event::hidden);
        }
        break;
    case QEvent::UpdateRequest:
        fitToFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        undoMinimiseWithoutButton(*this, definition_->window);
    }
    QWidget::changeEvent(event);
}

FormWindow* formWindowOf(const QWidget* widget) {
    return widget == nullptr ? nullptr : dynamic_cast<FormWindow*>(widget->window());
}

} // namespace korvanta
