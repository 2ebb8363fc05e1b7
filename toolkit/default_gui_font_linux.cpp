// WenQuanYi Micro Hei comes with the program's package; Debian's desktops have it for Chinese.
#include "toolkit/default_gui_font.h"

namespace korvanta {

QString guiFontFamily() {
    return QStringLiteral("WenQuanYi Micro Hei");
}

} // namespace korvanta
