#include "picture/box/picture_painter.h"

#include "picture/box/picture_image.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace korvanta {

namespace {

QRect toDevicePixels(const QRect& logical, qreal ratio) {
    const int left = int(std::lround(logical.x() * ratio));
    const int top = int(std::lround(logical.y() * ratio));
    const int right = int(std::lround((qreal(logical.x()) + logical.width()) * ratio));
    const int bottom = int(std::lround((qreal(logical.y()) + logical.height()) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Device pixels touched by a logical rectangle, rounded outwards.
QRect coveringDevicePixels(const QRect& logical, qreal ratio) {
    const int left = int(std::floor(logical.x() * ratio));
    const int top = int(std::floor(logical.y() * ratio));
    const int right = int(std::ceil((qreal(logical.x()) + logical.width()) * ratio));
    const int bottom = int(std::ceil((qreal(logical.y()) + logical.height()) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void drawAtDevicePosition(QPainter& painter, const QPoint& devicePosition, QImage& image,
                          qreal ratio) {
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(devicePosition) / ratio, image);
}

} // namespace

void paintPicture(QPainter& painter, const Picture& picture, const QRect& target,
                  const QRect& visible, qreal devicePixelRatio, Resampling resampling) {
    if (target.isEmpty() || !hasCompletePixels(picture)) {
        return;
    }
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QRect deviceTarget = toDevicePixels(target, ratio);
    const QRect deviceVisible = coveringDevicePixels(visible, ratio) & deviceTarget;
    if (deviceTarget.isEmpty() || deviceVisible.isEmpty()) {
        return;
    }
    if (deviceTarget.width() == picture.width && deviceTarget.height() == picture.height) {
        QImage image = imageOverPicture(picture);
        drawAtDevicePosition(painter, deviceTarget.topLeft(), image, ratio);
        return;
    }
    QImage part(deviceVisible.size(), hasAlphaChannel(picture) ? QImage::Format_ARGB32_Premultiplied
                                                               : QImage::Format_RGB32);
    if (part.isNull()) {
        return;
    }
    const QPoint offset = deviceVisible.topLeft() - deviceTarget.topLeft();
    resamplePicture(picture, deviceTarget.width(), deviceTarget.height(),
                    {offset.x(), offset.y(), deviceVisible.width(), deviceVisible.height()},
                    resampling, reinterpret_cast<std::uint32_t*>(part.bits()),
                    part.bytesPerLine() / 4);
    drawAtDevicePosition(painter, deviceVisible.topLeft(), part, ratio);
}

} // namespace korvanta
