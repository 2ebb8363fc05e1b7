#include "shell/desktop_integration.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace korvanta {

void nameProgramForDesktop() {
    QCoreApplication::setApplicationName(QStringLiteral("korvanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANTA_APPLICATION_ID));
}

} // namespace korvanta
