#include "toolkit/form_window.h"

#include "picture/box/record_colour.h"
#include "toolkit/element_factory.h"
#include "toolkit/event_dispatch.h"
#include "toolkit/gbk_text.h"
#include "toolkit/program_icon.h"
#include "toolkit/tab_control.h"
#include "toolkit/window_instances.h"
#include "toolkit/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <utility>

namespace korvanta {

namespace {

Qt::WindowFlags flagsFor(const WindowRecord& record) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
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

bool isFocusableKind(ElementKind kind) {
    return kind == ElementKind::EditBox || kind == ElementKind::Button ||
           kind == ElementKind::ListView;
}

} // namespace

FormWindow::FormWindow(std::shared_ptr<const WindowDefinition> definition)
    : QWidget(nullptr, flagsFor(definition->window)), definition_(std::move(definition)) {
    applyWindowRecord();
}

FormWindow::~FormWindow() = default;

void FormWindow::applyWindowRecord() {
    const WindowRecord& record = definition_->window;
    setWindowTitle(qStringFromGbk(record.caption));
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

QWidget* FormWindow::containerFor(const ElementRecord& record) {
    if (record.parentTab.empty()) {
        return this;
    }
    const auto tab = elementIndex(record.parentTab);
    if (!tab || definition_->elements[static_cast<std::size_t>(*tab)].kind != ElementKind::Tab) {
        return nullptr;
    }
    return elements_[static_cast<std::size_t>(*tab)].widget;
}

bool FormWindow::buildElements() {
    const auto& records = definition_->elements;
    elements_.assign(records.size(), {});
    // Tab controls first, so that their pages' elements have a container; otherwise from the
    // last element to the first.
    std::vector<int> order;
    for (int index = static_cast<int>(records.size()) - 1; index >= 0; --index) {
        if (records[static_cast<std::size_t>(index)].kind == ElementKind::Tab) {
            order.push_back(index);
        }
    }
    for (int index = static_cast<int>(records.size()) - 1; index >= 0; --index) {
        if (records[static_cast<std::size_t>(index)].kind != ElementKind::Tab) {
            order.push_back(index);
        }
    }
    for (int index : order) {
        const ElementRecord& record = records[static_cast<std::size_t>(index)];
        QWidget* container = containerFor(record);
        if (container == nullptr) {
            return false;
        }
        const auto built = buildElement(name(), record, container);
        if (!built) {
            return false;
        }
        ElementInstance& instance = elements_[static_cast<std::size_t>(index)];
        instance.widget = built->widget;
        instance.focusTarget = built->focusTarget;
        instance.visibleFlag = record.visible;
        instance.disabledFlag = record.disabled;
        instance.tag = record.tag;
        instance.cursor = record.cursor;
        // Qt reports pointer moves without a button held only to widgets that track the
        // pointer; only elements with a handler for them pay for it.
        const bool tracksPointer = binds(index, event::pointerMoved);
        for (QWidget* own : built->ownWidgets) {
            registerOwnWidget(own, index);
            if (tracksPointer) {
                own->setMouseTracking(true);
            }
        }
    }
    setMouseTracking(binds(std::nullopt, event::pointerMoved));
    stackInDefinitionOrder();
    showFirstPages();
    return true;
}

bool FormWindow::binds(std::optional<int> element, int event) const {
    const std::vector<EventBinding>& bindings =
        element ? definition_->elements[static_cast<std::size_t>(*element)].bindings
                : definition_->window.bindings;
    return std::any_of(bindings.begin(), bindings.end(),
                       [event](const EventBinding& binding) { return binding.event == event; });
}

const std::string& FormWindow::elementName(std::optional<int> element) const {
    static const std::string window;
    return element ? definition_->elements[static_cast<std::size_t>(*element)].name : window;
}

void FormWindow::registerOwnWidget(const QWidget* widget, int index) {
    ownWidgets_.insert(widget, index);
}

void FormWindow::stackInDefinitionOrder() {
    for (auto instance = elements_.rbegin(); instance != elements_.rend(); ++instance) {
        instance->widget->raise();
    }
}

void FormWindow::showFirstPages() {
    for (std::size_t index = 0; index < elements_.size(); ++index) {
        applyVisibility(static_cast<int>(index));
        if (definition_->elements[index].kind != ElementKind::Tab) {
            continue;
        }
        auto* tab = static_cast<TabControl*>(elements_[index].widget);
        QObject::connect(tab->tabBar(), &QTabBar::currentChanged, this,
                         [this, tabIndex = static_cast<int>(index)](int current) {
                             changePage(tabIndex, current + 1);
                         });
    }
}

std::optional<int> FormWindow::elementIndex(std::string_view elementName) const {
    return findElement(*definition_, elementName);
}

std::optional<int> FormWindow::elementOfWidget(const QWidget* widget) const {
    const auto found = ownWidgets_.constFind(widget);
    if (found == ownWidgets_.constEnd()) {
        return std::nullopt;
    }
    return found.value();
}

std::optional<int> FormWindow::focusedElement() const {
    for (const QWidget* widget = focusWidget(); widget != nullptr && widget != this;
         widget = widget->parentWidget()) {
        if (const auto index = elementOfWidget(widget)) {
            return index;
        }
    }
    return std::nullopt;
}

std::vector<FocusEntry> FormWindow::focusEntries() const {
    std::vector<FocusEntry> entries;
    entries.reserve(elements_.size());
    for (std::size_t index = 0; index < elements_.size(); ++index) {
        const ElementRecord& record = definition_->elements[index];
        const QWidget* widget = elements_[index].widget;
        entries.push_back({isFocusableKind(record.kind), widget->isVisibleTo(this),
                           widget->isEnabledTo(this), record.tabStop, record.tabOrder});
    }
    return entries;
}

void FormWindow::focusElement(int index, Qt::FocusReason reason) {
    if (QWidget* target = element(index).focusTarget) {
        target->setFocus(reason);
    }
}

void FormWindow::giveActivationFocus() {
    if (const auto first = firstFocus(focusEntries())) {
        focusElement(*first, Qt::ActiveWindowFocusReason);
    } else {
        setFocus(Qt::ActiveWindowFocusReason);
    }
}

int FormWindow::currentPage(int tabIndex) const {
    const auto* tab =
        static_cast<const TabControl*>(elements_[static_cast<std::size_t>(tabIndex)].widget);
    return tab->tabBar()->currentIndex() + 1;
}

void FormWindow::applyVisibility(int index) {
    const ElementRecord& record = definition_->elements[static_cast<std::size_t>(index)];
    bool shown = element(index).visibleFlag;
    if (!record.parentTab.empty()) {
        const auto tab = elementIndex(record.parentTab);
        shown = shown && tab && currentPage(*tab) == record.page;
    }
    element(index).widget->setVisible(shown);
}

void FormWindow::showPage(int tabIndex, int page) {
    const ElementRecord& tabRecord = definition_->elements[static_cast<std::size_t>(tabIndex)];
    for (std::size_t index = 0; index < elements_.size(); ++index) {
        if (definition_->elements[index].parentTab == tabRecord.name) {
            applyVisibility(static_cast<int>(index));
        }
    }
    if (const auto target = pageFocus(focusEntries(), pageMembers(*definition_, tabIndex, page))) {
        focusElement(*target, Qt::OtherFocusReason);
    }
}

void FormWindow::changePage(int tabIndex, int page) {
    ElementInstance& tab = element(tabIndex);
    QTabBar* bar = static_cast<TabControl*>(tab.widget)->tabBar();
    const auto showOnBar = [bar](int shownPage) {
        const QSignalBlocker keepQuiet(bar);
        bar->setCurrentIndex(shownPage - 1);
    };
    // The bar has switched already, by whichever of its inputs; it goes back to the old page
    // before anything is painted and stays there while the change is asked for.
    showOnBar(tab.shownPage);
    const std::string& tabName = definition_->elements[static_cast<std::size_t>(tabIndex)].name;
    EventRecord changing{name(), tabName, event::pageChanging, {}, false, 0};
    dispatchEvent(changing);
    if (handlerRefused(changing)) {
        return;
    }
    showOnBar(page);
    tab.shownPage = page;
    EventRecord changed{name(), tabName, event::pageChanged, {}, false, 0};
    dispatchEvent(changed);
    showPage(tabIndex, page);
}

void FormWindow::moveFocus(bool forward) {
    const auto focused = focusedElement();
    const auto entries = focusEntries();
    const auto target = forward ? nextFocus(entries, focused) : previousFocus(entries, focused);
    if (target) {
        focusElement(*target, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

void FormWindow::pressEnter() {
    const auto isEnabledDefaultButton = [this](int index) {
        const ElementRecord& record = definition_->elements[static_cast<std::size_t>(index)];
        const auto* settings = std::get_if<ButtonSettings>(&record.settings);
        return record.kind == ElementKind::Button && settings != nullptr && settings->isDefault &&
               element(index).widget->isEnabled();
    };
    std::optional<int> firstDefault;
    for (int index = 0; index < static_cast<int>(elements_.size()) && !firstDefault; ++index) {
        if (isEnabledDefaultButton(index)) {
            firstDefault = index;
        }
    }
    const auto focused = focusedElement();
    const EnterRule rule{focused && isEnabledDefaultButton(*focused),
                         definition_->window.enterMovesFocus, firstDefault.has_value()};
    switch (enterAction(rule)) {
    case EnterAction::ClickFocused:
        static_cast<QPushButton*>(element(*focused).widget)->click();
        break;
    case EnterAction::MoveFocus:
        moveFocus(true);
        break;
    case EnterAction::ClickDefault:
        static_cast<QPushButton*>(element(*firstDefault).widget)->click();
        break;
    case EnterAction::Nothing:
        break;
    }
}

bool FormWindow::handleKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    // Shift+Tab comes as Backtab, or as Tab with Shift held; with Ctrl or Alt it is another key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
            moveFocus(key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier);
            return true;
        }
        return false;
    case Qt::Key_Escape:
        if (modifiers == Qt::NoModifier && definition_->window.escCloses) {
            requestClose();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::NoModifier) {
            pressEnter();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool FormWindow::requestClose() {
    if (lifetime_.tearingDown) {
        return false;
    }
    EventRecord closing{name(), name(), event::closing, {}, false, 0};
    dispatchEvent(closing);
    if (handlerRefused(closing)) {
        return false;
    }
    lifetime_.tearingDown = true;
    scheduleDestruction(this);
    return true;
}

void FormWindow::noteGotFocusRaisedOnOpen(std::optional<std::string> element) {
    lifetime_.gotFocusRaisedOnOpen = std::move(element);
}

bool FormWindow::takeGotFocusRaisedOnOpen(const std::string& element) {
    const std::optional<std::string> raised = std::exchange(lifetime_.gotFocusRaisedOnOpen, {});
    return raised == element;
}

void FormWindow::disableWhileModal(const std::vector<FormWindow*>& others) {
    for (FormWindow* other : others) {
        if (other != this) {
            lifetime_.disabledWindows.emplace_back(other, other->isEnabled());
            other->setEnabled(false);
        }
    }
}

void FormWindow::restoreWindowsDisabledWhileModal() {
    for (auto& [window, wasEnabled] : lifetime_.disabledWindows) {
        if (window) {
            window->setEnabled(wasEnabled);
        }
    }
    lifetime_.disabledWindows.clear();
}

namespace {

// The window manager's frame, once a window has shown it; later windows are sized for it before
// they are shown.
std::optional<FrameExtents>& learnedFrame() {
    static std::optional<FrameExtents> frame;
    return frame;
}

} // namespace

void FormWindow::placeOnScreen() {
    const WindowRecord& record = definition_->window;
    const Size outer{record.width, record.height};
    Point position{record.left, record.top};
    if (record.centred) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const Point centred = centredPosition({screen.width(), screen.height()}, outer);
        position = {screen.x() + centred.x, screen.y() + centred.y};
    }
    if (!assumedFrame_) {
        assumedFrame_ = learnedFrame();
    }
    const Size client = clientSizeInside(outer, assumedFrame_.value_or(FrameExtents{}));
    setFixedSize(client.width, client.height);
    move(position.x, position.y);
    lifetime_.placedGeometry = QRect(position.x, position.y, outer.width, outer.height);
}

FrameExtents FormWindow::currentFrame() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void FormWindow::fitClientAreaToFrame() {
    if (!isVisible() || frameGeometry().size() == size()) {
        return;
    }
    const FrameExtents frame = currentFrame();
    if (assumedFrame_ == frame) {
        return;
    }
    assumedFrame_ = frame;
    learnedFrame() = frame;
    placeOnScreen();
}

// The window manager activates and raises a window that a modal window has disabled when it is
// clicked, picked from a taskbar or reached by Alt+Tab. It takes no input, so the activation
// goes on to the modal window, raised above it, as desktop toolkits do with modal dialogs.
void FormWindow::passActivationToModalWindow() {
    QMetaObject::invokeMethod(
        this,
        [] {
            FormWindow* modal = currentModalInstance();
            if (modal != nullptr && modal->isVisible()) {
                modal->raise();
                modal->activateWindow();
            }
        },
        Qt::QueuedConnection);
}

void FormWindow::raiseWindowEvent(int event) {
    if (binds(std::nullopt, event)) {
        EventRecord record{name(), name(), event, {}, false, 0};
        dispatchEvent(record);
    }
}

// Moves and resizes that the program's own placement makes, fitting the window to its frame, are
// part of opening it. Until the client size has been made for the frame the window has and the
// window system has carried it out, the geometry is in between.
void FormWindow::raiseGeometryChanges() {
    if (!lifetime_.raisedGeometry || lifetime_.tearingDown || !isVisible() ||
        currentFrame() != assumedFrame_.value_or(FrameExtents{}) || size() != minimumSize()) {
        return;
    }
    const QRect outer = frameGeometry();
    if (outer == lifetime_.placedGeometry) {
        lifetime_.raisedGeometry = outer;
        return;
    }
    const QRect raised = std::exchange(*lifetime_.raisedGeometry, outer);
    if (outer.topLeft() != raised.topLeft()) {
        raiseWindowEvent(event::moved);
    }
    if (outer.size() != raised.size()) {
        raiseWindowEvent(event::resized);
    }
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!isEnabled()) {
            passActivationToModalWindow();
        } else if (const QWidget* focused = focusWidget();
                   focused == nullptr || !focused->isVisibleTo(this)) {
            giveActivationFocus();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        fitClientAreaToFrame();
        raiseGeometryChanges();
        break;
    case QEvent::Show:
        fitClientAreaToFrame();
        raiseWindowEvent(event::shown);
        break;
    case QEvent::Hide:
        if (!lifetime_.tearingDown) {
            raiseWindowEvent(event::hidden);
        }
        break;
    case QEvent::UpdateRequest:
        fitClientAreaToFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// A window without a minimise button cannot be minimised, but window managers minimise any
// window on request (a taskbar, a key binding, a button they draw anyway); it comes straight back.
// One defined to open minimised stays so until the person restores it.
void FormWindow::changeEvent(QEvent* event) {
    const WindowRecord& record = definition_->window;
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !record.minimiseButton &&
        record.showState != WindowShowState::Minimized) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                showNormal();
                raise();
                activateWindow();
            },
            Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

// Qt delivers close requests (close box, Alt+F4, QWidget::close) to disabled windows too; a
// disabled window, such as the one a modal window waits over, cannot be closed by the user. The
// program's own teardown destroys windows without a close request.
void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isEnabled()) {
        requestClose();
    }
}

FormWindow* formWindowOf(const QWidget* widget) {
    return widget == nullptr ? nullptr : dynamic_cast<FormWindow*>(widget->window());
}

} // namespace korvanta
