#include "tests/support/main_window_fixture.h"

#include "forms/program_forms.h"
#include "toolkit/properties.h"
#include "toolkit/tab_control.h"
#include "toolkit/tab_pages.h"
#include "toolkit/window_lifecycle.h"

#include <QApplication>
#include <QMetaObject>
#include <QTabBar>
#include <memory>

namespace korvanta::testing {

void MainWindowTest::SetUp() {
    loadProgramForms();
    ASSERT_TRUE(openWindow("MainWindow"));
    window = openInstance("MainWindow");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void MainWindowTest::TearDown() {
    if (FormWindow* open = openInstance("MainWindow")) {
        open->close();
        EXPECT_TRUE(waitUntilClosed("MainWindow"));
    }
}

QWidget* MainWindowTest::widget(const char* elementName) {
    const auto index = window->elementIndex(elementName);
    return index ? window->element(*index).widget : nullptr;
}

std::string MainWindowTest::text(const char* editBox) {
    return std::get<std::string>(readProperty("MainWindow", editBox, property::text));
}

std::string MainWindowTest::focusedName() {
    const auto index = window->focusedElement();
    if (!index || QApplication::focusWidget() == nullptr) {
        return {};
    }
    return window->definition().elements[static_cast<std::size_t>(*index)].name;
}

void MainWindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : window, key, modifiers);
}

void MainWindowTest::clickTab(int page) {
    auto* tab = static_cast<TabControl*>(widget("选择夹1"));
    QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(page - 1).center());
}

void MainWindowTest::typeInto(const char* editBox, const char* typed) {
    QWidget* box = widget(editBox);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, typed);
}

int currentPageOf(FormWindow& window) {
    const auto index = window.elementIndex("选择夹1");
    return currentPage(window.elements(), *index);
}

bool processPostedEvents() {
    auto processed = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [processed] { *processed = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([processed] { return *processed; }, 5000);
}

bool waitUntilClosed(const char* windowName) {
    return QTest::qWaitFor([windowName] { return openInstance(windowName) == nullptr; }, 5000);
}

} // namespace korvanta::testing
