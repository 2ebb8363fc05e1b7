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
    return RUN_ALL_TESTS();
}
