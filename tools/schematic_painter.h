#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>
#include <vector>

namespace korvanta::tools {

struct SchematicStyle {
    double unit = 10;      // size of the symbols' grid
    double lineWidth = 2;  // wires and symbol outlines
    double labelSize = 16; // reference designators and pin names
    QColor wire{0x20, 0x20, 0x20};
    QColor symbol{0x1F, 0x4E, 0x9A};
    QColor label{0xB0, 0x30, 0x20};
    QColor note{0x2E, 0x7D, 0x32};
    QColor chipFill{0xFF, 0xF3, 0xC8};
};

enum class Side { Left, Right, Top, Bottom };

struct ChipPin {
    Side side;
    double offset; // along the side from its top or left end, in units
    QString name;  // written inside the body
    QString number;
};

struct TransistorPins {
    QPointF base;
    QPointF collector;
    QPointF emitter;
};

struct TransformerPins {
    QPointF primaryTop;
    QPointF primaryBottom;
    QPointF secondaryTop;
    QPointF secondaryBottom;
};

// Draws generic schematic symbols joined by wires, in the painter's coordinates. Two-terminal
// parts lie between two points on one horizontal or vertical line.
class SchematicPainter {
  public:
    SchematicPainter(QPainter& painter, SchematicStyle style);

    void wire(std::initializer_list<QPointF> points);
    void junction(QPointF at);
    void text(QPointF at, const QString& text, const QColor& colour, double size,
              Qt::Alignment alignment = Qt::AlignCenter, bool bold = false);

    void resistor(QPointF a, QPointF b, const QString& label);
    void capacitor(QPointF a, QPointF b, const QString& label, bool polarised = false);
    void diode(QPointF anode, QPointF cathode, const QString& label);
    void lightEmittingDiode(QPointF anode, QPointF cathode, const QString& label);
    // A thyristor from anode to cathode; returns the end of its gate lead, beside the cathode.
    QPointF thyristor(QPointF anode, QPointF cathode, const QString& label);
    // An NPN transistor whose base lead starts at base and runs right (or, facing left, left).
    TransistorPins transistor(QPointF base, const QString& label, bool facingLeft = false);
    // A chip body with its pins; returns the pins' outer ends in the order given.
    std::vector<QPointF> chip(const QRectF& body, const QString& name,
                              const std::vector<ChipPin>& pins);
    TransformerPins transformer(QPointF centre, const QString& label, const QString& primary,
                                const QString& secondary, int primaryLoops, int secondaryLoops);
    void motor(QPointF centre, const QString& label);
    void ground(QPointF at);
    void supply(QPointF at, const QString& name);
    // An open circle; the name stands on the given side of it (Qt::AlignLeft or AlignRight).
    void terminal(QPointF at, const QString& name, Qt::Alignment side);

  private:
    // Runs draw(length) in a frame whose x axis goes from a to b.
    template <typename Draw> void alongLine(QPointF a, QPointF b, Draw draw);
    void designator(QPointF a, QPointF b, const QString& label);
    void arrowHead(QPointF tip, QPointF from, double size);
    QPen wirePen() const;
    QPen symbolPen() const;

    QPainter& painter_;
    SchematicStyle style_;
};

// The heading of a diagram: its row text at the top left, with a rule under it across the
// width. Returns the height the heading takes.
double paintHeading(QPainter& painter, const QString& text, double width, double margin,
                    double size);

// The font of every text on the pictures.
QFont pictureFont(double pixelSize, bool bold);

} // namespace korvanta::tools
