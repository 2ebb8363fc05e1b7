#include "shell/desktop_integration.h"

#include <QByteArray>
#include <QtGlobal>

namespace korvanta {

void prepareForDesktop() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

} // namespace korvanta
