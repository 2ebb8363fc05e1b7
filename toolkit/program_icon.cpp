#include "toolkit/program_icon.h"

#include "toolkit/runtime_state.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace korvanta {

namespace {

constexpr int largeSide = 32;
constexpr int smallSide = 16;

QIcon& heldIcon() {
    return runtimeState().programIcon;
}

// The image of the icon file that is largeSide pixels square; none when the file has none. The
// file holds several images, and a plain load would give only the first.
QImage largeImageOf(std::span<const std::uint8_t> iconFile) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(iconFile.data()),
                                                     static_cast<qsizetype>(iconFile.size()));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "ico");
    const int count = reader.imageCount();
    for (int entry = 0; entry < count; ++entry) {
        if (!reader.jumpToImage(entry)) {
            break;
        }
        if (reader.size().isValid() && reader.size() != QSize(largeSide, largeSide)) {
            continue; // decode only the one image that is used
        }
        const QImage image = reader.read();
        if (image.width() == largeSide && image.height() == largeSide) {
            return image;
        }
    }
    return {};
}

} // namespace

void setProgramIcon(std::span<const std::uint8_t> iconFile) {
    const QImage large = largeImageOf(iconFile);
    if (large.isNull()) {
        heldIcon() = QIcon();
        return;
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(large));
    icon.addPixmap(QPixmap::fromImage(
        large.scaled(smallSide, smallSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    heldIcon() = icon;
}

QIcon programIcon() {
    return heldIcon();
}

} // namespace korvanta
