#include "toolkit/gbk_text.h"

#include "text/gbk_code_page.h"

#include <QStringView>

namespace korvanta {

QString qStringFromGbk(std::string_view gbk) {
    return QString::fromStdU16String(utf16FromGbk(gbk));
}

std::string gbkFromQString(const QString& text) {
    const QStringView units(text);
    return gbkFromUtf16(std::u16string_view(units.utf16(), static_cast<std::size_t>(units.size())));
}

} // namespace korvanta
