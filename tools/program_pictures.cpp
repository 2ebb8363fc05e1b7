/*
 * Paints two pictures in code, a wide banner and a square icon, each into a new QImage returned by
 * value. Both work from back to front, so a later shape covers an earlier one and the order of the
 * calls matters. They share the copper colours above all. The banner is laid out in pixels, while
 * the icon is laid out on a 128-unit square scaled to the size asked for.
 */
#include "tools/program_pictures.h"

#include "tools/schematic_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace korvanta::tools {

namespace {

const QColor copperLight(0xF4, 0xB8, 0x80);
const QColor copper(0xC8, 0x6E, 0x2C);
const QColor copperDark(0x7A, 0x38, 0x10);

// A wire wound round and round, seen from the side: loops of a helix as ellipses.
void paintHelix(QPainter& painter, QPointF start, int loops, double pitch, double radius,
                double wireWidth) {
    // Each loop is finished before the next, so the dark left half of a loop crosses over the
    // right half of the one before. Loops start one pitch apart but are 1.6 pitches wide: at pitch
    // 9 each is 14.4 wide and overlaps the next by 5.4.
    for (int loop = 0; loop < loops; ++loop) {
        const QRectF bounds(start.x() + loop * pitch, start.y() - radius, pitch * 1.6, radius * 2);
        painter.setPen(QPen(copperDark, wireWidth + 1.2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is the left half.
        painter.drawArc(bounds, 90 * 16, 180 * 16);
        painter.setPen(QPen(copper, wireWidth));
        painter.drawArc(bounds, -90 * 16, 180 * 16);
        painter.setPen(QPen(copperLight, wireWidth * 0.35));
        painter.drawArc(bounds.adjusted(1, 1, -1, -1), 10 * 16, 60 * 16);
    }
}

} // namespace

QImage drawBanner() {
    constexpr int width = 592;
    constexpr int height = 72;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    QLinearGradient background(0, 0, width, height);
    background.setColorAt(0, QColor(0x10, 0x1C, 0x33));
    background.setColorAt(1, QColor(0x1E, 0x4D, 0x73));
    // Must come first: a new QImage holds undefined pixels, and this fill sets every one of them.
    painter.fillRect(image.rect(), background);

    painter.setPen(QPen(QColor(255, 255, 255, 26), 1.2));
    for (int wave = 0; wave < 3; ++wave) {
        QPainterPath path(QPointF(300, 36));
        for (int x = 300; x <= width; x += 4) {
            const double phase = (x - 300) / 22.0 + wave * 2.1;
            // The waves swing 10, 16 and 22 pixels about y 36; the widest spans 14 to 58, clear of
            // the strip at 69.
            path.lineTo(x, 36 + (10 + wave * 6) * std::sin(phase));
        }
        painter.drawPath(path);
    }

    painter.fillRect(QRectF(0, height - 3, width, 3), copper);
    paintHelix(painter, QPointF(18, 34), 5, 9, 17, 3.2);

    painter.setFont(pictureFont(36, true));
    painter.setPen(Qt::white);
    const QRectF nameBox(92, 6, 300, 54);
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Korvanta"));
    // Measured while the name's font is still set; after the next setFont the result would be for
    // the smaller font.
    const double nameWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("Korvanta"));
    painter.setFont(pictureFont(22, true));
    painter.setPen(copperLight);
    painter.drawText(QRectF(92 + nameWidth + 10, 14, 120, 46), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("V1.0"));

    painter.setFont(pictureFont(14, false));
    painter.setPen(QColor(0xC9, 0xD6, 0xE3));
    painter.drawText(QRectF(330, 10, width - 330 - 16, 52), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("漆包线计算 · 电路大全"));
    painter.end();
    return image;
}

QImage drawIcon(int size) {
    // Premultiplied: painting on straight alpha would have Qt unpremultiply every span it paints,
    // with a rounding that depends on the processor.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Coordinates now run from 0 to 128. At size 32 a 2.2 pen would be only 0.55 pixels wide, so
    // sizes below 64 get thicker pens and fewer turns.
    painter.scale(size / 128.0, size / 128.0);

    // The winding: a copper cylinder between two flanges, with its turns.
    const QRectF winding(22, 34, 84, 60);
    QLinearGradient body(0, winding.top(), 0, winding.bottom());
    body.setColorAt(0, copperLight);
    body.setColorAt(0.45, copper);
    body.setColorAt(1, copperDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawRect(winding);

    const int turns = size >= 64 ? 11 : 7;
    const double pitch = winding.width() / turns;
    painter.setPen(QPen(QColor(0x5E, 0x2A, 0x0C, 190), size >= 64 ? 2.2 : 3.4));
    for (int turn = 1; turn < turns; ++turn) {
        const double x = winding.left() + turn * pitch;
        painter.drawLine(QPointF(x - 2, winding.top()), QPointF(x + 2, winding.bottom()));
    }
    painter.setPen(QPen(QColor(255, 236, 210, 150), size >= 64 ? 3 : 5));
    painter.drawLine(QPointF(winding.left(), winding.top() + 12),
                     QPointF(winding.right(), winding.top() + 12));

    QLinearGradient flangeFill(0, 0, 0, 128);
    flangeFill.setColorAt(0, QColor(0x6A, 0x72, 0x7C));
    flangeFill.setColorAt(1, QColor(0x26, 0x2A, 0x30));
    painter.setBrush(flangeFill);
    painter.setPen(QPen(QColor(0x1A, 0x1D, 0x22), size >= 64 ? 1.5 : 3));
    // Each flange overlaps the winding by 2 units (24 against 22, 104 against 106) and so hides
    // its ends.
    for (double left : {10.0, 104.0}) {
        painter.drawRoundedRect(QRectF(left, 18, 14, 92), 4, 4);
    }

    // The loose end of the wire.
    QPainterPath lead(QPointF(88, 36));
    lead.cubicTo(QPointF(92, 14), QPointF(108, 8), QPointF(122, 12));
    // Without this the path would be filled with the flange gradient.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(copperDark, size >= 64 ? 7 : 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(lead);
    painter.setPen(QPen(copper, size >= 64 ? 4 : 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(lead);
    painter.end();
    return image;
}

} // namespace korvanta::tools
