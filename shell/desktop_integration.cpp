#include "shell/desktop_integration.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace korvanta {

void preferX11Platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

void nameProgramForDesktop() {
    QCoreApplication::setApplicationName(QStringLiteral("korvanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANTA_APPLICATION_ID));
}

} // namespace korvanta
