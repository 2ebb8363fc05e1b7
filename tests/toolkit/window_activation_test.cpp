// A window hands the activation back to the window that was active when it opened, and the focus
// to the element that held it there, unless that window was minimised meanwhile.
#include "tests/support/main_window_fixture.h"
#include "tests/toolkit/test_window_definitions.h"

#include "toolkit/form_window.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <QApplication>

namespace korvanta::testing {

// OwnerWindow has two candidates for the focus: the edit box, which activation picks first, and
// the list. Disabling a window takes its focus away; the list gets it back all the same.
TEST_F(WindowLifecycle, ElementThatHadTheFocusGetsItBackAfterTheModalWindow) {
    ASSERT_TRUE(openWindow("OwnerWindow"));
    FormWindow* owner = openInstance("OwnerWindow");
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner));
    QWidget* list = owner->element(*owner->elementIndex("列表1")).widget;
    ASSERT_NE(QApplication::focusWidget(), list);
    list->setFocus(Qt::TabFocusReason);
    whileModalIsOpen([] {});
    ASSERT_TRUE(openWindow("ModalWindow", "OwnerWindow", true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == list; }, 2000))
        << "the focus is on "
        << qPrintable(QApplication::focusWidget() != nullptr
                          ? QApplication::focusWidget()->metaObject()->className()
                          : "nothing");
}

// A window minimised while the modal window was open is not brought back when it closes.
TEST_F(WindowLifecycle, WindowMinimisedMeanwhileStaysMinimisedAfterTheModalWindow) {
    WindowDefinition minimisable = *findWindowDefinition("OwnerWindow");
    minimisable.window.minimiseButton = true;
    registerWindowDefinition(std::move(minimisable));
    ASSERT_TRUE(openWindow("OwnerWindow"));
    FormWindow* owner = openInstance("OwnerWindow");
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner));
    whileModalIsOpen([owner] { owner->showMinimized(); });
    ASSERT_TRUE(openWindow("ModalWindow", "OwnerWindow", true));
    ASSERT_TRUE(processPostedEvents());
    EXPECT_TRUE(owner->isMinimized());
    EXPECT_NE(QApplication::activeWindow(), owner);
}

} // namespace korvanta::testing
