// Microsoft YaHei UI is Windows' own Chinese interface face; every Windows 10 and 11 has it,
// whatever the language of its interface.
#include "toolkit/default_gui_font.h"

namespace korvanta {

QString guiFontFamily() {
    return QStringLiteral("Microsoft YaHei UI");
}

} // namespace korvanta
