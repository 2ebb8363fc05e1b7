#include "toolkit/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace korvanta {

namespace {

// A byte of 0x80 or above starts a two-byte character; one left alone at the end has no second.
bool endsInLoneLeadByte(std::string_view gbk) {
    std::size_t index = 0;
    while (index < gbk.size()) {
        const bool lead = static_cast<unsigned char>(gbk[index]) >= 0x80;
        if (lead && index + 1 == gbk.size()) {
            return true;
        }
        index += lead ? 2 : 1;
    }
    return false;
}

} // namespace

QString qStringFromGbk(std::string_view gbk) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
    if (endsInLoneLeadByte(gbk)) {
        text += QChar(QChar::ReplacementCharacter);
    }
    return text;
}

std::string gbkFromQString(const QString& text) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace korvanta
