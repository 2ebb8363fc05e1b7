/*
 * Sets the widget style, holds the colours to the light scheme and sets an application-wide font
 * in pixels.
 */
#include "bench/startup/baseline_look.h"

#include <QApplication>
#include <QFont>
#include <QStyleHints>

void takeTheProgramsLook() {
    QApplication::setStyle(QStringLiteral("windowsvista"));
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}
