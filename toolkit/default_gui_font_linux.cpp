// WenQuanYi Micro Hei comes with the program's package; Debian's desktops have it for Chinese.
#include "toolkit/default_gui_font.h"

namespace korvanta {

QFont defaultGuiFont() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}

} // namespace korvanta
