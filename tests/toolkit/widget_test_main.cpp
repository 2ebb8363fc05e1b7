// Widget tests run on Qt's offscreen platform unless another is asked for.
#include "toolkit/element_factory.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(korvanta::defaultGuiFont());
    testing::InitGoogleTest(&argc, argv);
    // Qt runs threads of its own; a death test's child must not inherit them mid-lock.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
