/*
 * Draws circuit symbols, wires and labels through a QPainter that the caller owns, with symbol
 * sizes given as multiples of style_.unit. Two-terminal parts draw their body in a turned frame
 * set up by alongLine, then add an upright label through designator; the other parts compute their
 * points directly. Methods that return points give the places where wires can attach, so such a
 * part is drawn first and its wires follow from the result. Drawing leaves the painter's pen,
 * brush or font changed, so each method sets what it needs itself.
 */
#include "tools/schematic_painter.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace korvanta::tools {

namespace {

// Two equal points have no direction; (1, 0) is returned for them, which avoids a division by
// zero.
QPointF unitVector(QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? d / length : QPointF(1, 0);
}

// Ties count as horizontal, and so do two equal points. The labels, light arrows and gate leads
// all use this test, so they agree on how a part lies.
bool isVertical(QPointF a, QPointF b) {
    return std::abs(b.x() - a.x()) < std::abs(b.y() - a.y());
}

} // namespace

QFont pictureFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // Qt wants a whole pixel size above 0: 10.88 becomes 11, and 0.3 becomes 1 instead of 0.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Keeps a reference to the painter, which must outlive this object, but its own copy of the style.
// The two hints stay set on the caller's painter.
SchematicPainter::SchematicPainter(QPainter& painter, SchematicStyle style)
    : painter_(painter), style_(style) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QPen SchematicPainter::wirePen() const {
    QPen pen(style_.wire, style_.lineWidth);
    // Round ends let separately drawn wires that meet at a corner join without a notch.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPen SchematicPainter::symbolPen() const {
    QPen pen(style_.symbol, style_.lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Moves the origin to a and turns the x axis towards b, so a symbol is written once for every
// direction. From (0, 0) to (0, 100) the turn is 90 degrees and draw receives 100. Local y points
// down for a part running right, and left for one running down. Restoring also brings back the pen
// and brush that draw replaced.
template <typename Draw> void SchematicPainter::alongLine(QPointF a, QPointF b, Draw draw) {
    const QPointF d = b - a;
    painter_.save();
    painter_.translate(a);
    painter_.rotate(qRadiansToDegrees(std::atan2(d.y(), d.x())));
    draw(std::hypot(d.x(), d.y()));
    painter_.restore();
}

void SchematicPainter::wire(std::initializer_list<QPointF> points) {
    painter_.setPen(wirePen());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

void SchematicPainter::junction(QPointF at) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(style_.wire);
    // The dot is 3.6 line widths across, 7.2 for a line of 2, so it stands out from the wires it
    // joins.
    painter_.drawEllipse(at, style_.lineWidth * 1.8, style_.lineWidth * 1.8);
}

// The alignment says which point of the text lies on at, so AlignRight ends the text there. An
// oversized box is placed to match, which keeps ordinary labels from being cut off: for size 16 at
// (500, 100) with AlignRight and AlignVCenter it spans x -3500 to 500 and y 76 to 124. Pass a
// vertical flag too, because Qt sets text at the top of the box without one.
void SchematicPainter::text(QPointF at, const QString& text, const QColor& colour, double size,
                            Qt::Alignment alignment, bool bold) {
    constexpr double boxWidth = 4000;
    const double boxHeight = size * 3;
    double x = at.x() - boxWidth / 2;
    if (alignment & Qt::AlignLeft) {
        x = at.x();
    } else if (alignment & Qt::AlignRight) {
        x = at.x() - boxWidth;
    }
    double y = at.y() - boxHeight / 2;
    if (alignment & Qt::AlignTop) {
        y = at.y();
    } else if (alignment & Qt::AlignBottom) {
        y = at.y() - boxHeight;
    }
    painter_.setFont(pictureFont(size, bold));
    painter_.setPen(colour);
    painter_.drawText(QRectF(x, y, boxWidth, boxHeight), int(alignment), text);
}

// Puts the label to the right of a vertical part and above a horizontal one. It is called after
// alongLine has restored the painter, since inside the turned frame the text would be turned as
// well.
void SchematicPainter::designator(QPointF a, QPointF b, const QString& label) {
    const QPointF middle = (a + b) / 2;
    const double u = style_.unit;
    if (isVertical(a, b)) {
        text(middle + QPointF(2.6 * u, 0), label, style_.label, style_.labelSize,
             Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        text(middle - QPointF(0, 2.2 * u), label, style_.label, style_.labelSize,
             Qt::AlignHCenter | Qt::AlignBottom);
    }
}

// The head is a triangle reaching size back from the tip and 0.9 of size wide at its base. It
// leaves the painter without a pen, so a caller that goes on drawing lines must set one again.
void SchematicPainter::arrowHead(QPointF tip, QPointF from, double size) {
    const QPointF d = unitVector(from, tip);
    const QPointF normal(-d.y(), d.x());
    const QPolygonF head{tip, tip - d * size + normal * size * 0.45,
                         tip - d * size - normal * size * 0.45};
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(style_.symbol);
    painter_.drawPolygon(head);
}

void SchematicPainter::resistor(QPointF a, QPointF b, const QString& label) {
    const double u = style_.unit;
    alongLine(a, b, [&](double length) {
        // The body is 6 units long and centred: with unit 10 and length 100 it runs from 20 to 80.
        // Ends closer than 6 units make start negative, and the leads would then run back over the
        // body.
        const double start = length / 2 - 3 * u;
        painter_.setPen(wirePen());
        painter_.drawLine(QPointF(0, 0), QPointF(start, 0));
        painter_.drawLine(QPointF(start + 6 * u, 0), QPointF(length, 0));
        painter_.setPen(symbolPen());
        painter_.setBrush(Qt::white);
        painter_.drawRect(QRectF(start, -u, 6 * u, 2 * u));
    });
    designator(a, b, label);
}

void SchematicPainter::capacitor(QPointF a, QPointF b, const QString& label, bool polarised) {
    const double u = style_.unit;
    alongLine(a, b, [&](double length) {
        // The plates stand 0.9 units apart about the middle: with unit 10 and length 60 they are
        // at 25.5 and 34.5.
        const double gap = 0.9 * u;
        const double first = length / 2 - gap / 2;
        const double second = length / 2 + gap / 2;
        painter_.setPen(wirePen());
        painter_.drawLine(QPointF(0, 0), QPointF(first, 0));
        painter_.drawLine(QPointF(second, 0), QPointF(length, 0));
        QPen plate = symbolPen();
        // Flat ends stop the plates at exactly 2.2 units; round ones would lengthen them by half
        // the pen's width.
        plate.setCapStyle(Qt::FlatCap);
        plate.setWidthF(style_.lineWidth * 1.5);
        painter_.setPen(plate);
        painter_.drawLine(QPointF(first, -2.2 * u), QPointF(first, 2.2 * u));
        // A polarised part has its plus at the a end and a filled bar as the plate towards b, so
        // the order of the two points matters.
        if (polarised) {
            painter_.setBrush(style_.symbol);
            painter_.drawRect(QRectF(second, -2.2 * u, 0.5 * u, 4.4 * u));
            painter_.setPen(symbolPen());
            const QPointF plus(first - 1.2 * u, -2.0 * u);
            painter_.drawLine(plus - QPointF(0.5 * u, 0), plus + QPointF(0.5 * u, 0));
            painter_.drawLine(plus - QPointF(0, 0.5 * u), plus + QPointF(0, 0.5 * u));
        } else {
            painter_.drawLine(QPointF(second, -2.2 * u), QPointF(second, 2.2 * u));
        }
    });
    designator(a, b, label);
}

void SchematicPainter::diode(QPointF anode, QPointF cathode, const QString& label) {
    const double u = style_.unit;
    alongLine(anode, cathode, [&](double length) {
        // The triangle's tip and the bar lie 1.5 units past the middle; thyristor relies on that
        // distance to find the bar, so change both together.
        const double start = length / 2 - 1.5 * u;
        const double end = length / 2 + 1.5 * u;
        painter_.setPen(wirePen());
        painter_.drawLine(QPointF(0, 0), QPointF(start, 0));
        painter_.drawLine(QPointF(end, 0), QPointF(length, 0));
        painter_.setPen(symbolPen());
        painter_.setBrush(style_.symbol);
        painter_.drawPolygon(
            QPolygonF{QPointF(start, -1.6 * u), QPointF(start, 1.6 * u), QPointF(end, 0)});
        painter_.drawLine(QPointF(end, -1.6 * u), QPointF(end, 1.6 * u));
    });
    designator(anode, cathode, label);
}

void SchematicPainter::lightEmittingDiode(QPointF anode, QPointF cathode, const QString& label) {
    diode(anode, cathode, label);
    const double u = style_.unit;
    const QPointF middle = (anode + cathode) / 2;
    const QPointF d = unitVector(anode, cathode);
    // For a part running right, (1, 0) gives (0, -1), so the arrows point up; for one running
    // down, (0, 1) gives (-1, 0), to the left. Reversing the part moves them to the other side.
    const QPointF side = QPointF(d.y(), -d.x()) * (isVertical(anode, cathode) ? -1.0 : 1.0);
    painter_.setPen(symbolPen());
    for (double shift : {-0.6, 0.6}) {
        const QPointF from = middle + side * 2.0 * u + d * shift * u;
        const QPointF to = from + side * 1.6 * u + d * 1.0 * u;
        painter_.drawLine(from, to);
        arrowHead(to, from, 0.8 * u);
        // arrowHead has switched the pen off, and the second arrow's shaft needs it.
        painter_.setPen(symbolPen());
    }
}

QPointF SchematicPainter::thyristor(QPointF anode, QPointF cathode, const QString& label) {
    diode(anode, cathode, label);
    const double u = style_.unit;
    const QPointF d = unitVector(anode, cathode);
    // The absolute values make the side independent of the part's direction: the gate leaves to
    // the left or downwards, opposite the label.
    const QPointF side =
        isVertical(anode, cathode) ? QPointF(-std::abs(d.y()), 0) : QPointF(0, std::abs(d.x()));
    // Lies on the cathode bar, 1 unit off the axis. With unit 10, anode (0, 0) and cathode (0,
    // 100), this is (-10, 65); the lead bends at (-25, 80) and ends at the returned gate (-35,
    // 80).
    const QPointF barPoint = (anode + cathode) / 2 + d * 1.5 * u + side * 1.0 * u;
    const QPointF gate = barPoint + side * 2.5 * u + d * 1.5 * u;
    painter_.setPen(symbolPen());
    painter_.drawLine(barPoint, barPoint + side * 1.5 * u + d * 1.5 * u);
    painter_.setPen(wirePen());
    painter_.drawLine(barPoint + side * 1.5 * u + d * 1.5 * u, gate);
    return gate;
}

TransistorPins SchematicPainter::transistor(QPointF base, const QString& label, bool facingLeft) {
    const double u = style_.unit;
    // Mirrors x only, so the collector is above and the emitter below whichever way the part
    // faces. With unit 10 and base (0, 0), the collector is at (56, -50), or at (-56, -50) facing
    // left.
    const double s = facingLeft ? -1 : 1;
    const QPointF bar = base + QPointF(s * 3 * u, 0);
    const QPointF collector = bar + QPointF(s * 2.6 * u, -5 * u);
    const QPointF emitter = bar + QPointF(s * 2.6 * u, 5 * u);
    painter_.setPen(symbolPen());
    painter_.setBrush(Qt::white);
    // Drawn first, because its white fill would cover the leads and the bar.
    painter_.drawEllipse(bar + QPointF(s * 1.2 * u, 0), 3.4 * u, 3.4 * u);
    painter_.setPen(wirePen());
    painter_.drawLine(base, bar);
    QPen barPen = symbolPen();
    barPen.setWidthF(style_.lineWidth * 1.8);
    barPen.setCapStyle(Qt::FlatCap);
    painter_.setPen(barPen);
    painter_.drawLine(bar - QPointF(0, 2 * u), bar + QPointF(0, 2 * u));
    painter_.setPen(symbolPen());
    const QPointF collectorBend = bar + QPointF(s * 2.6 * u, -2.6 * u);
    const QPointF emitterBend = bar + QPointF(s * 2.6 * u, 2.6 * u);
    painter_.drawPolyline(QPolygonF{bar - QPointF(0, 0.9 * u), collectorBend, collector});
    painter_.drawPolyline(QPolygonF{bar + QPointF(0, 0.9 * u), emitterBend, emitter});
    // The arrow points away from the bar, which marks the emitter of an NPN transistor.
    arrowHead(emitterBend, bar + QPointF(0, 0.9 * u), 1.3 * u);
    text(bar + QPointF(s * 5.6 * u, 0), label, style_.label, style_.labelSize,
         (facingLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {base, collector, emitter};
}

// The body is in painter coordinates, but pin offsets are in units. With unit 10 and the body's
// corner at (100, 50), a left pin at offset 3 meets the edge at (100, 80) and its returned end is
// (70, 80).
std::vector<QPointF> SchematicPainter::chip(const QRectF& body, const QString& name,
                                            const std::vector<ChipPin>& pins) {
    const double u = style_.unit;
    const double pinLength = 3 * u;
    const double small = style_.labelSize * 0.8;
    std::vector<QPointF> ends;
    painter_.setPen(symbolPen());
    painter_.setBrush(style_.chipFill);
    painter_.drawRect(body);
    for (const ChipPin& pin : pins) {
        QPointF edge;
        QPointF outward;
        Qt::Alignment inside;
        switch (pin.side) {
        case Side::Left:
            edge = QPointF(body.left(), body.top() + pin.offset * u);
            outward = QPointF(-1, 0);
            inside = Qt::AlignLeft | Qt::AlignVCenter;
            break;
        case Side::Right:
            edge = QPointF(body.right(), body.top() + pin.offset * u);
            outward = QPointF(1, 0);
            inside = Qt::AlignRight | Qt::AlignVCenter;
            break;
        case Side::Top:
            edge = QPointF(body.left() + pin.offset * u, body.top());
            outward = QPointF(0, -1);
            inside = Qt::AlignHCenter | Qt::AlignTop;
            break;
        case Side::Bottom:
            edge = QPointF(body.left() + pin.offset * u, body.bottom());
            outward = QPointF(0, 1);
            inside = Qt::AlignHCenter | Qt::AlignBottom;
            break;
        }
        const QPointF end = edge + outward * pinLength;
        // Set anew for each pin, since the text calls below change the pen.
        painter_.setPen(wirePen());
        painter_.drawLine(edge, end);
        text(edge - outward * 0.7 * u, pin.name, style_.symbol, small, inside);
        const bool horizontal = outward.y() == 0;
        const QPointF numberAt = horizontal ? edge + outward * 1.5 * u - QPointF(0, 0.4 * u)
                                            : edge + outward * 1.5 * u + QPointF(0.5 * u, 0);
        text(numberAt, pin.number, style_.wire, small * 0.85,
             horizontal ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignVCenter);
        ends.push_back(end);
    }
    text(body.center(), name, style_.symbol, style_.labelSize * 1.25, Qt::AlignCenter, true);
    return ends;
}

TransformerPins SchematicPainter::transformer(QPointF centre, const QString& label,
                                              const QString& primary, const QString& secondary,
                                              int primaryLoops, int secondaryLoops) {
    const double u = style_.unit;
    const double coilHeight = 12 * u;
    const double top = centre.y() - coilHeight / 2;
    const double bottom = centre.y() + coilHeight / 2;
    const double primaryX = centre.x() - 1.6 * u;
    const double secondaryX = centre.x() + 1.6 * u;
    painter_.setPen(symbolPen());
    painter_.setBrush(Qt::NoBrush);
    const auto coil = [&](double x, int loops, bool bulgeLeft) {
        // The loops share a fixed height of 12 units, so fewer loops are larger and bulge further:
        // with unit 10, six loops bulge by 10 and three by 20. Each box is centred on x, so the
        // arcs begin and end on the line where the leads attach.
        const double loopHeight = coilHeight / loops;
        for (int loop = 0; loop < loops; ++loop) {
            const QRectF box(x - loopHeight / 2, top + loop * loopHeight, loopHeight, loopHeight);
            painter_.drawArc(box, bulgeLeft ? 90 * 16 : -90 * 16, 180 * 16);
        }
    };
    coil(primaryX, primaryLoops, true);
    coil(secondaryX, secondaryLoops, false);
    QPen core = symbolPen();
    core.setWidthF(style_.lineWidth * 1.2);
    painter_.setPen(core);
    for (double x : {centre.x() - 0.4 * u, centre.x() + 0.4 * u}) {
        painter_.drawLine(QPointF(x, top - 0.5 * u), QPointF(x, bottom + 0.5 * u));
    }
    const TransformerPins pins{
        QPointF(centre.x() - 5 * u, top), QPointF(centre.x() - 5 * u, bottom),
        QPointF(centre.x() + 5 * u, top), QPointF(centre.x() + 5 * u, bottom)};
    wire({QPointF(primaryX, top), pins.primaryTop});
    wire({QPointF(primaryX, bottom), pins.primaryBottom});
    wire({QPointF(secondaryX, top), pins.secondaryTop});
    wire({QPointF(secondaryX, bottom), pins.secondaryBottom});
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(style_.symbol);
    painter_.drawEllipse(QPointF(primaryX - 1.8 * u, top + 1.2 * u), 0.35 * u, 0.35 * u);
    painter_.drawEllipse(QPointF(secondaryX + 1.8 * u, top + 1.2 * u), 0.35 * u, 0.35 * u);
    text(QPointF(centre.x(), top - 1.2 * u), label, style_.label, style_.labelSize,
         Qt::AlignHCenter | Qt::AlignBottom);
    // The primary text ends left of the core and the secondary text starts right of it, so long
    // texts grow apart, not into each other.
    text(QPointF(primaryX - 1.0 * u, bottom + 1.4 * u), primary, style_.note,
         style_.labelSize * 0.85, Qt::AlignRight | Qt::AlignTop);
    text(QPointF(secondaryX + 1.0 * u, bottom + 1.4 * u), secondary, style_.note,
         style_.labelSize * 0.85, Qt::AlignLeft | Qt::AlignTop);
    return pins;
}

void SchematicPainter::motor(QPointF centre, const QString& label) {
    const double u = style_.unit;
    painter_.setPen(symbolPen());
    painter_.setBrush(Qt::white);
    painter_.drawEllipse(centre, 3 * u, 3 * u);
    text(centre, QStringLiteral("M"), style_.symbol, 3 * u, Qt::AlignCenter, true);
    text(centre + QPointF(3.8 * u, 0), label, style_.label, style_.labelSize,
         Qt::AlignLeft | Qt::AlignVCenter);
}

void SchematicPainter::ground(QPointF at) {
    const double u = style_.unit;
    painter_.setPen(wirePen());
    painter_.drawLine(at, at + QPointF(0, 1.2 * u));
    for (int bar = 0; bar < 3; ++bar) {
        // Half widths shrink as the bars go down: 1.8, 1.2 and 0.6 units, at 1.2, 1.8 and 2.4
        // below the point.
        const double half = (1.8 - 0.6 * bar) * u;
        const double y = at.y() + (1.2 + 0.6 * bar) * u;
        painter_.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
}

void SchematicPainter::supply(QPointF at, const QString& name) {
    const double u = style_.unit;
    painter_.setPen(wirePen());
    painter_.drawLine(at, at - QPointF(0, 1.2 * u));
    // Both ends come out 1.2 units above the point, giving a level bar 3 units wide.
    painter_.drawLine(at - QPointF(1.5 * u, 1.2 * u), at + QPointF(1.5 * u, -1.2 * u));
    text(at - QPointF(0, 1.6 * u), name, style_.wire, style_.labelSize,
         Qt::AlignHCenter | Qt::AlignBottom, true);
}

void SchematicPainter::terminal(QPointF at, const QString& name, Qt::Alignment side) {
    const double u = style_.unit;
    painter_.setPen(wirePen());
    painter_.setBrush(Qt::white);
    // The white fill hides a wire end already there, so draw the wires before the terminal.
    painter_.drawEllipse(at, 0.6 * u, 0.6 * u);
    const QPointF offset = (side & Qt::AlignLeft) ? QPointF(-1.2 * u, 0) : QPointF(1.2 * u, 0);
    // The text is aligned opposite to its side, so it grows away from the circle. Without
    // AlignLeft in side, the name goes to the right.
    text(at + offset, name, style_.note, style_.labelSize,
         ((side & Qt::AlignLeft) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

double paintHeading(QPainter& painter, const QString& text, double width, double margin,
                    double size) {
    painter.setFont(pictureFont(size, true));
    painter.setPen(QColor(0x1A, 0x2A, 0x4A));
    painter.drawText(QRectF(margin, margin, width - 2 * margin, size * 1.5),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    // With margin 30 and size 20 the text box spans 30 to 60, the rule lies at 62 and 70 is
    // returned. That result includes the top margin, so content can start right there.
    const double ruleY = margin + size * 1.6;
    painter.setPen(
        QPen(QColor(0xB8, 0x73, 0x33), std::max(1.0, size * 0.1), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(margin, ruleY), QPointF(width - margin, ruleY));
    return ruleY + size * 0.4;
}

} // namespace korvanta::tools
