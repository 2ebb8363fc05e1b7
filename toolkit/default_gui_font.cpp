#include "toolkit/default_gui_font.h"

namespace korvanta {

QFont defaultGuiFont() {
    QFont font(guiFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}

} // namespace korvanta
