// Windows 11's style draws a taller row of tabs, which would cover the list's header and the
// first edit box that the layout places below the row; in dark mode the labels' black text would
// stand on dark grey. The program keeps the Windows 10 style and light colours everywhere.
#include "toolkit/system_look.h"

#include <QApplication>
#include <QStyleHints>

namespace korvanta {

void applySystemLook() {
    QApplication::setStyle(QStringLiteral("windowsvista"));
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
}

} // namespace korvanta
