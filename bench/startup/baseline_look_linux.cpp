/*
 * Sets one application-wide font, sized in pixels rather than points.
 */
#include "bench/startup/baseline_look.h"

#include <QApplication>
#include <QFont>

void takeTheProgramsLook() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}
