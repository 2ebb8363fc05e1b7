#include "toolkit/program_icon.h"

#include <QImage>
#include <QPixmap>

namespace korvanta {

namespace {

QIcon& heldIcon() {
    static QIcon icon;
    return icon;
}

} // namespace

void setProgramIcon(std::span<const std::uint8_t> iconFile) {
    QImage image;
    if (!image.loadFromData(iconFile.data(), static_cast<int>(iconFile.size()))) {
        heldIcon() = QIcon();
        return;
    }
    QIcon icon;
    for (int side : {32, 16}) {
        icon.addPixmap(QPixmap::fromImage(
            image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    heldIcon() = icon;
}

QIcon programIcon() {
    return heldIcon();
}

} // namespace korvanta
