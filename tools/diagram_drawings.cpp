#include "tools/diagram_drawings.h"

#include "tools/schematic_painter.h"

#include <QPainter>

#include <stdexcept>

namespace korvanta::tools {

namespace {

// Every diagram is drawn on a canvas 1000 units wide, scaled to its pixel size.
constexpr double canvasWidth = 1000;

struct Canvas {
    QImage image;
    QPainter painter;
    double height;

    Canvas(int width, int pixelHeight) : image(width, pixelHeight, QImage::Format_RGB32) {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        const double scale = width / canvasWidth;
        painter.scale(scale, scale);
        height = pixelHeight / scale;
    }
    QImage finish() {
        painter.end();
        return image;
    }
};

// Faint squared paper below the heading: fine lines every spacing units, stronger every fifth.
void paintGraphPaper(Canvas& canvas, double spacing, double top) {
    QPainter& painter = canvas.painter;
    painter.save();
    painter.setClipRect(QRectF(0, top, canvasWidth, canvas.height - top));
    const QPen fine(QColor(0xDC, 0xEA, 0xF4), 1.0);
    const QPen strong(QColor(0xB9, 0xD4, 0xE8), 1.4);
    int line = 0;
    for (double x = 0; x <= canvasWidth; x += spacing, ++line) {
        painter.setPen(line % 5 == 0 ? strong : fine);
        painter.drawLine(QPointF(x, 0), QPointF(x, canvas.height));
    }
    line = 0;
    for (double y = 0; y <= canvas.height; y += spacing, ++line) {
        painter.setPen(line % 5 == 0 ? strong : fine);
        painter.drawLine(QPointF(0, y), QPointF(canvasWidth, y));
    }
    painter.restore();
}

// A note in the bottom right corner that the drawing only illustrates.
void paintFootnote(Canvas& canvas, const QString& text, double size) {
    QPainter& painter = canvas.painter;
    painter.setFont(pictureFont(size, false));
    painter.setPen(QColor(0x70, 0x70, 0x70));
    const double margin = size * 0.8;
    painter.drawText(QRectF(0, 0, canvasWidth - margin, canvas.height - margin * 0.5),
                     Qt::AlignRight | Qt::AlignBottom, text);
}

const QString illustrationNote = QStringLiteral("示意图，元件参数从略");

QPointF at(double x, double y) {
    return QPointF(x, y);
}

// "555混频电路": a 555 oscillator whose timing node also takes an outside signal.
QImage draw555Mixer() {
    Canvas canvas(947, 460);
    paintHeading(canvas.painter, QStringLiteral("555混频电路"), canvasWidth, 18, 30);
    SchematicPainter s(canvas.painter, SchematicStyle{});
    s.supply(at(200, 110), QStringLiteral("+V"));
    s.wire({at(200, 110), at(776, 110)});
    s.capacitor(at(250, 110), at(250, 200), QStringLiteral("C5"), true);
    s.ground(at(250, 200));

    const auto pins = s.chip(QRectF(440, 160, 150, 250), QStringLiteral("NE555"),
                             {{Side::Top, 4, "VCC", "8"},
                              {Side::Top, 11, "RST", "4"},
                              {Side::Left, 8, "DIS", "7"},
                              {Side::Left, 14, "THR", "6"},
                              {Side::Left, 20, "TRIG", "2"},
                              {Side::Bottom, 7.5, "GND", "1"},
                              {Side::Right, 10, "OUT", "3"},
                              {Side::Right, 18, "CV", "5"}});
    s.wire({pins[0], at(pins[0].x(), 110)});
    s.wire({pins[1], at(pins[1].x(), 110)});
    s.ground(pins[5]);

    s.resistor(at(340, 110), at(340, 240), QStringLiteral("R1"));
    s.wire({at(340, 240), pins[2]});
    s.resistor(at(340, 240), at(340, 330), QStringLiteral("R2"));
    s.wire({at(340, 330), at(380, 330)});
    s.wire({pins[3], at(380, pins[3].y()), at(380, pins[4].y()), pins[4]});
    s.capacitor(at(340, 330), at(340, 420), QStringLiteral("C1"));
    s.ground(at(340, 420));
    s.terminal(at(70, 330), QStringLiteral("输入"), Qt::AlignLeft);
    s.capacitor(at(70, 330), at(190, 330), QStringLiteral("C2"));
    s.resistor(at(190, 330), at(340, 330), QStringLiteral("R3"));
    for (QPointF node : {at(340, 110), at(440 + 40, 110), at(440 + 110, 110), at(250, 110),
                         at(340, 240), at(340, 330), at(380, 330)}) {
        s.junction(node);
    }

    s.resistor(pins[6], at(720, pins[6].y()), QStringLiteral("R4"));
    const TransistorPins q1 = s.transistor(at(720, pins[6].y()), QStringLiteral("Q1"));
    s.resistor(at(q1.collector.x(), 110), q1.collector, QStringLiteral("R5"));
    s.junction(at(q1.collector.x(), 110));
    s.wire({q1.emitter, q1.emitter + at(0, 20)});
    s.ground(q1.emitter + at(0, 20));
    s.junction(q1.collector);
    s.wire({q1.collector, at(830, q1.collector.y())});
    s.capacitor(at(830, q1.collector.y()), at(910, q1.collector.y()), QStringLiteral("C3"));
    s.terminal(at(920, q1.collector.y()), QStringLiteral("输出"), Qt::AlignRight);

    s.wire({pins[7], at(660, pins[7].y())});
    s.capacitor(at(660, pins[7].y()), at(660, 430), QStringLiteral("C4"));
    s.ground(at(660, 430));
    paintFootnote(canvas, illustrationNote, 15);
    return canvas.finish();
}

// "3525做的电子白金机（初级20T次级450T）": a PWM chip driving a push-pull pair into a step-up
// transformer.
QImage drawPushPullInverter() {
    Canvas canvas(685, 432);
    const double headingHeight =
        paintHeading(canvas.painter, QStringLiteral("3525做的电子白金机（初级20T次级450T）"),
                     canvasWidth, 18, 34);
    paintGraphPaper(canvas, 20, headingHeight);
    SchematicStyle style;
    style.labelSize = 18;
    SchematicPainter s(canvas.painter, style);
    s.supply(at(90, 120), QStringLiteral("+V"));
    s.wire({at(90, 120), at(320, 120)});
    s.capacitor(at(140, 120), at(140, 200), QStringLiteral("C4"), true);
    s.ground(at(140, 200));

    const auto pins = s.chip(QRectF(240, 180, 160, 300), QStringLiteral("SG3525"),
                             {{Side::Left, 3, "VIN", "15"},
                              {Side::Left, 10, "RT", "6"},
                              {Side::Left, 15, "CT", "5"},
                              {Side::Top, 8, "VC", "13"},
                              {Side::Bottom, 5, "SS", "8"},
                              {Side::Bottom, 12, "GND", "12"},
                              {Side::Right, 8, "OUTA", "11"},
                              {Side::Right, 25, "OUTB", "14"}});
    s.wire({pins[0], at(190, pins[0].y()), at(190, 120)});
    s.wire({pins[3], at(pins[3].x(), 120)});
    s.wire({pins[1], at(100, pins[1].y())});
    s.resistor(at(100, pins[1].y()), at(100, 400), QStringLiteral("R1"));
    s.ground(at(100, 400));
    s.wire({pins[2], at(170, pins[2].y())});
    s.capacitor(at(170, pins[2].y()), at(170, 430), QStringLiteral("C1"));
    s.ground(at(170, 430));
    s.capacitor(pins[4], at(pins[4].x(), 580), QStringLiteral("C2"));
    s.ground(at(pins[4].x(), 580));
    s.ground(pins[5]);
    for (QPointF node : {at(140, 120), at(190, 120), at(320, 120)}) {
        s.junction(node);
    }

    s.resistor(pins[6], at(520, pins[6].y()), QStringLiteral("R2"));
    const TransistorPins q1 = s.transistor(at(520, pins[6].y()), QStringLiteral("Q1"));
    s.resistor(pins[7], at(520, pins[7].y()), QStringLiteral("R3"));
    const TransistorPins q2 = s.transistor(at(520, pins[7].y()), QStringLiteral("Q2"));
    s.ground(q1.emitter);
    s.ground(q2.emitter);

    const QPointF core(740, 340);
    const TransformerPins t1 = s.transformer(core, QStringLiteral("T1"), QStringLiteral("初级 20T"),
                                             QStringLiteral("次级 450T"), 4, 10);
    s.wire({q1.collector, at(645, q1.collector.y()), at(645, t1.primaryTop.y()), t1.primaryTop});
    s.wire(
        {q2.collector, at(645, q2.collector.y()), at(645, t1.primaryBottom.y()), t1.primaryBottom});
    s.wire({core - at(16, 0), at(672, core.y())});
    s.supply(at(672, core.y()), QStringLiteral("+V"));
    s.wire({t1.secondaryTop, at(880, t1.secondaryTop.y())});
    s.wire({t1.secondaryBottom, at(880, t1.secondaryBottom.y())});
    s.terminal(at(880, t1.secondaryTop.y()), QStringLiteral("输出"), Qt::AlignRight);
    s.terminal(at(880, t1.secondaryBottom.y()), QStringLiteral("输出"), Qt::AlignRight);
    paintFootnote(canvas, illustrationNote, 17);
    return canvas.finish();
}

// "可控硅后级过流保护": a shunt senses the load current; a transistor fires a thyristor that
// takes over when it is too high.
QImage drawThyristorProtection() {
    Canvas canvas(1600, 1200);
    paintHeading(canvas.painter, QStringLiteral("可控硅后级过流保护"), canvasWidth, 20, 34);
    SchematicPainter s(canvas.painter, SchematicStyle{});
    const double top = 170;
    const double bottom = 600;
    s.terminal(at(60, top), QStringLiteral("输入+"), Qt::AlignLeft);
    s.terminal(at(60, bottom), QStringLiteral("输入−"), Qt::AlignLeft);
    s.resistor(at(60, top), at(200, top), QStringLiteral("F1"));
    s.wire({at(200, top), at(930, top)});
    s.wire({at(60, bottom), at(320, bottom)});
    s.resistor(at(320, bottom), at(470, bottom), QStringLiteral("R1 取样"));
    s.wire({at(470, bottom), at(930, bottom)});
    s.terminal(at(930, top), QStringLiteral("输出+"), Qt::AlignRight);
    s.terminal(at(930, bottom), QStringLiteral("输出−"), Qt::AlignRight);
    s.capacitor(at(230, top), at(230, bottom), QStringLiteral("C1"), true);

    const TransistorPins q1 = s.transistor(at(500, 420), QStringLiteral("Q1"));
    s.wire({q1.base, at(290, 420)});
    s.resistor(at(290, 420), at(290, bottom), QStringLiteral("R2"));
    s.wire({q1.emitter, at(q1.emitter.x(), bottom)});
    s.resistor(at(q1.collector.x(), top), at(q1.collector.x(), 340), QStringLiteral("R4"));
    s.wire({at(q1.collector.x(), 340), q1.collector});

    const QPointF gate = s.thyristor(at(760, 330), at(760, 470), QStringLiteral("VS1"));
    s.wire({at(760, top), at(760, 330)});
    s.wire({at(760, 470), at(760, bottom)});
    s.resistor(at(q1.collector.x(), 340), at(680, 340), QStringLiteral("R3"));
    s.wire({at(680, 340), at(gate.x(), 340), gate});

    s.resistor(at(870, top), at(870, 330), QStringLiteral("R5"));
    s.lightEmittingDiode(at(870, 330), at(870, 470), QStringLiteral("LED1"));
    s.wire({at(870, 470), at(870, bottom)});

    for (QPointF node : {at(230, top), at(q1.collector.x(), top), at(760, top), at(870, top),
                         at(230, bottom), at(290, bottom), at(q1.emitter.x(), bottom),
                         at(760, bottom), at(870, bottom), at(q1.collector.x(), 340)}) {
        s.junction(node);
    }
    SchematicStyle noteStyle;
    s.text(at(60, 690), QStringLiteral("电流过大时 Q1 导通，触发 VS1，LED1 亮起指示保护动作。"),
           noteStyle.note, 22, Qt::AlignLeft | Qt::AlignVCenter);
    paintFootnote(canvas, illustrationNote, 16);
    return canvas.finish();
}

// "风扇延时关闭": a capacitor keeps the transistor, and so the fan, on for a while after the
// input goes away.
QImage drawFanDelay() {
    Canvas canvas(311, 224);
    paintHeading(canvas.painter, QStringLiteral("风扇延时关闭"), canvasWidth, 30, 66);
    SchematicStyle style;
    style.unit = 14;
    style.lineWidth = 6;
    style.labelSize = 46;
    SchematicPainter s(canvas.painter, style);
    const double rail = 250;
    s.supply(at(460, rail), QStringLiteral("+V"));
    s.wire({at(460, rail), at(700, rail)});
    const TransistorPins q1 = s.transistor(at(600, 530), QStringLiteral("Q1"));
    const QPointF fan(q1.collector.x(), 350);
    s.motor(fan, QStringLiteral("风扇"));
    s.wire({at(fan.x(), rail), fan - at(0, 42)});
    s.wire({fan + at(0, 42), q1.collector});
    s.ground(q1.emitter);
    s.terminal(at(80, 530), QStringLiteral(""), Qt::AlignLeft);
    s.text(at(60, 460), QStringLiteral("输入"), style.note, style.labelSize, Qt::AlignLeft);
    s.diode(at(80, 530), at(300, 530), QStringLiteral("D1"));
    s.junction(at(330, 530));
    s.wire({at(300, 530), at(330, 530)});
    s.capacitor(at(330, 530), at(330, 650), QStringLiteral("C1"), true);
    s.ground(at(330, 650));
    s.resistor(at(330, 530), q1.base, QStringLiteral("R1"));
    paintFootnote(canvas, QStringLiteral("示意图"), 38);
    return canvas.finish();
}

// "十五年不坏机器": an oscillator chip, two drivers, a transformer and a rectified output.
QImage drawSturdyInverter() {
    Canvas canvas(1096, 677);
    const double headingHeight =
        paintHeading(canvas.painter, QStringLiteral("十五年不坏机器"), canvasWidth, 18, 32);
    paintGraphPaper(canvas, 10, headingHeight);
    SchematicPainter s(canvas.painter, SchematicStyle{});
    s.supply(at(70, 120), QStringLiteral("+V"));
    s.wire({at(70, 120), at(300, 120)});
    s.capacitor(at(110, 120), at(110, 210), QStringLiteral("C1"), true);
    s.ground(at(110, 210));

    const auto pins = s.chip(QRectF(220, 170, 150, 260), QStringLiteral("TL494"),
                             {{Side::Top, 8, "VCC", "12"},
                              {Side::Left, 8, "RT", "6"},
                              {Side::Left, 16, "CT", "5"},
                              {Side::Bottom, 8, "GND", "7"},
                              {Side::Right, 7, "OUT1", "8"},
                              {Side::Right, 24, "OUT2", "11"}});
    s.wire({pins[0], at(pins[0].x(), 120)});
    s.junction(at(pins[0].x(), 120));
    s.junction(at(110, 120));
    s.wire({pins[1], at(100, pins[1].y())});
    s.resistor(at(100, pins[1].y()), at(100, 400), QStringLiteral("R1"));
    s.ground(at(100, 400));
    s.wire({pins[2], at(160, pins[2].y())});
    s.capacitor(at(160, pins[2].y()), at(160, 440), QStringLiteral("C2"));
    s.ground(at(160, 440));
    s.ground(pins[3]);

    s.resistor(pins[4], at(490, pins[4].y()), QStringLiteral("R2"));
    const TransistorPins q1 = s.transistor(at(490, pins[4].y()), QStringLiteral("Q1"));
    s.resistor(pins[5], at(490, pins[5].y()), QStringLiteral("R3"));
    const TransistorPins q2 = s.transistor(at(490, pins[5].y()), QStringLiteral("Q2"));
    s.ground(q1.emitter);
    s.ground(q2.emitter);

    const QPointF core(700, 310);
    const TransformerPins t1 = s.transformer(core, QStringLiteral("T1"), QStringLiteral("初级"),
                                             QStringLiteral("次级"), 4, 7);
    s.wire({q1.collector, at(612, q1.collector.y()), at(612, t1.primaryTop.y()), t1.primaryTop});
    s.wire(
        {q2.collector, at(612, q2.collector.y()), at(612, t1.primaryBottom.y()), t1.primaryBottom});
    s.wire({core - at(16, 0), at(636, core.y())});
    s.supply(at(636, core.y()), QStringLiteral("+V"));

    s.diode(t1.secondaryTop, at(850, t1.secondaryTop.y()), QStringLiteral("D1"));
    s.wire({at(850, t1.secondaryTop.y()), at(930, t1.secondaryTop.y())});
    s.wire({t1.secondaryBottom, at(930, t1.secondaryBottom.y())});
    s.capacitor(at(880, t1.secondaryTop.y()), at(880, t1.secondaryBottom.y()),
                QStringLiteral("C3"));
    s.junction(at(880, t1.secondaryTop.y()));
    s.junction(at(880, t1.secondaryBottom.y()));
    s.terminal(at(930, t1.secondaryTop.y()), QStringLiteral("输出+"), Qt::AlignRight);
    s.terminal(at(930, t1.secondaryBottom.y()), QStringLiteral("输出−"), Qt::AlignRight);
    paintFootnote(canvas, illustrationNote, 16);
    return canvas.finish();
}

// "电虾机": two transistors in an astable multivibrator with an output stage.
QImage drawShrimpMachine() {
    Canvas canvas(598, 254);
    paintHeading(canvas.painter, QStringLiteral("电虾机"), canvasWidth, 14, 30);
    SchematicStyle style;
    style.lineWidth = 2.6;
    style.labelSize = 19;
    SchematicPainter s(canvas.painter, style);
    const double rail = 125;
    s.supply(at(80, rail), QStringLiteral("+V"));
    s.wire({at(80, rail), at(756, rail)});
    const TransistorPins q1 = s.transistor(at(300, 330), QStringLiteral("Q1"), true);
    const TransistorPins q2 = s.transistor(at(500, 330), QStringLiteral("Q2"));
    s.ground(q1.emitter);
    s.ground(q2.emitter);
    s.resistor(at(q1.collector.x(), rail), at(q1.collector.x(), 215), QStringLiteral("R1"));
    s.resistor(at(q2.collector.x(), rail), at(q2.collector.x(), 215), QStringLiteral("R4"));
    s.wire({at(q1.collector.x(), 215), q1.collector});
    s.wire({at(q2.collector.x(), 215), q2.collector});
    s.resistor(at(330, rail), at(330, 240), QStringLiteral("R2"));
    s.resistor(at(470, rail), at(470, 240), QStringLiteral("R3"));
    s.capacitor(at(q1.collector.x(), 250), at(470, 250), QStringLiteral("C1"));
    s.wire({at(470, 240), at(470, 250)});
    s.wire({q2.base, at(470, 330), at(470, 250)});
    s.capacitor(at(330, 290), at(q2.collector.x(), 290), QStringLiteral("C2"));
    s.wire({at(330, 240), at(330, 290)});
    s.wire({q1.base, at(330, 330), at(330, 290)});
    s.wire({at(q2.collector.x(), 250), at(q2.collector.x(), 290)});
    for (QPointF node :
         {at(q1.collector.x(), rail), at(q2.collector.x(), rail), at(330, rail), at(470, rail),
          at(470, 250), at(330, 290), at(q1.collector.x(), 250), at(q2.collector.x(), 250)}) {
        s.junction(node);
    }
    s.resistor(at(q2.collector.x(), 250), at(650, 250), QStringLiteral("R5"));
    s.wire({at(650, 250), at(650, 280), at(700, 280)});
    const TransistorPins q3 = s.transistor(at(700, 280), QStringLiteral("Q3"));
    s.ground(q3.emitter);
    const QPointF outputNode(q3.collector.x(), 210);
    s.resistor(at(q3.collector.x(), rail), outputNode, QStringLiteral("R6"));
    s.wire({outputNode, q3.collector});
    s.junction(outputNode);
    s.junction(at(q3.collector.x(), rail));
    s.wire({outputNode, at(870, outputNode.y())});
    s.terminal(at(870, outputNode.y()), QStringLiteral("输出"), Qt::AlignRight);
    paintFootnote(canvas, illustrationNote, 16);
    return canvas.finish();
}

} // namespace

QImage drawDiagram(int index) {
    switch (index) {
    case 0:
        return draw555Mixer();
    case 1:
        return drawPushPullInverter();
    case 2:
        return drawThyristorProtection();
    case 3:
        return drawFanDelay();
    case 4:
        return drawSturdyInverter();
    case 5:
        return drawShrimpMachine();
    default:
        break;
    }
    throw std::out_of_range("no diagram with that index");
}

} // namespace korvanta::tools
