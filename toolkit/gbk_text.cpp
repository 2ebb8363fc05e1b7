#include "toolkit/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace korvanta {

QString qStringFromGbk(std::string_view gbk) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

std::string gbkFromQString(const QString& text) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace korvanta
