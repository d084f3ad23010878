/*
 * Paints toys, headphones and symbols from simple paths, mostly scaled by a size the caller gives.
 * Line widths are largely fixed instead, so outlines keep their weight when a shape grows. Thin
 * parts such as the headband and the letter are stroked twice, a wide dark line and then a
 * narrower coloured one.
 */
#include <QRadialGradient>
#include <cmath>

#include "Props.h"
#include "Shapes.h"

namespace artgen::props {

using namespace palette;

namespace {

// One colour per wedge; the count must match the segments in beachBall, which indexes this array
// directly.
const QColor kBallColours[] = {{228, 44, 48},  {255, 255, 255}, {44, 120, 230},
                               {255, 206, 40}, {255, 255, 255}, {60, 180, 90}};
const QColor kPlayer(58, 176, 150);
const QColor kPlayerShade(28, 112, 96);
const QColor kScreen(206, 242, 255);
const QColor kCord(70, 70, 84);
const QColor kPhones(222, 52, 64);
const QColor kPhonesShade(140, 26, 36);
const QColor kLetter(214, 232, 255);

}  // namespace

void beachBall(QPainter& p, double r, double spin) {
    const QPainterPath ball = circlePath({0, 0}, r);
    // The point where the wedges meet. It stays put while spin turns the seams around it, and the
    // light stays with it.
    const QPointF pole(-0.3 * r, -0.35 * r);
    p.save();
    p.setClipPath(ball);
    p.setPen(Qt::NoPen);
    const int segments = 6;
    for (int i = 0; i < segments; ++i) {
        p.setBrush(kBallColours[i]);
        const QRectF around(pole.x() - 3 * r, pole.y() - 3 * r, 6 * r, 6 * r);
        // Qt takes sixteenths of a degree, anticlockwise: with spin 30 the second wedge starts at
        // 90 * 16 = 1440. The pies have radius 3 r, while no point of the ball is more than about
        // 1.46 r from the pole, so the clip alone forms the round edge.
        p.drawPie(around, static_cast<int>((spin + i * 60.0) * 16), 60 * 16);
    }
    QRadialGradient shade(pole, 1.7 * r);
    shade.setColorAt(0.0, QColor(255, 255, 255, 60));
    // Clear at 0.6 * 1.7 r, about 1.02 r from the pole, so the darkening falls only on the far
    // side, at the lower right.
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(20, 20, 60, 110));
    p.setBrush(shade);
    p.drawEllipse(QPointF(0, 0), r, r);
    p.restore();
    outlined(p, circlePath(pole, 0.17 * r), kWhite, 1.0);
    stroke(p, ball, kOutline);
}

void musicPlayer(QPainter& p) {
    const QRectF body(-6, -9, 12, 18);
    outlined(p, roundedRectPath(body, 2.4), horizontalBrush(body, kPlayer.lighter(125), kPlayerShade));
    outlined(p, roundedRectPath(QRectF(-4, -7, 8, 5.5), 0.8), kScreen, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kPlayerShade);
    // The three bars differ in height but all stand on y = -2.8.
    p.drawRect(QRectF(-2.8, -5.2, 1.2, 2.4));
    p.drawRect(QRectF(-1.0, -6.0, 1.2, 3.2));
    p.drawRect(QRectF(0.8, -4.6, 1.2, 1.8));
    outlined(p, circlePath({0, 3.6}, 3.4), QColor(240, 244, 248), 1.0);
    outlined(p, circlePath({0, 3.6}, 1.2), kPlayerShade, 0.8);
    outlined(p, roundedRectPath(QRectF(1, -10.5, 2, 1.8), 0.4), kCord, 0.8);
}

void cord(QPainter& p, const QPointF& from, const QPointF& via, const QPointF& to) {
    QPainterPath path;
    path.moveTo(from);
    // The middle point only pulls the curve: from (0, 0) via (10, 20) to (20, 0) the cord passes
    // through (10, 10).
    path.quadTo(via, to);
    stroke(p, path, kCord, 1.3);
}

void headphones(QPainter& p, double r) {
    QPainterPath band;
    // Moves to the arc's start first; otherwise arcTo would add a line from the origin. Both ends
    // of the band stop at about y = 0.25 r, behind the cups that are drawn last.
    band.arcMoveTo(QRectF(-1.1 * r, -1.2 * r, 2.2 * r, 2.3 * r), 195);
    band.arcTo(QRectF(-1.1 * r, -1.2 * r, 2.2 * r, 2.3 * r), 195, -210);
    stroke(p, band, kOutline, 3.6);
    stroke(p, band, kPhones, 1.9);
    for (int side : {-1, 1}) {
        const QRectF cup(side * 1.0 * r - 0.2 * r, -0.34 * r, 0.4 * r, 0.62 * r);
        outlined(p, roundedRectPath(cup, 0.14 * r), horizontalBrush(cup, kPhones.lighter(120), kPhonesShade));
    }
}

void note(QPainter& p, double size, bool beamed, const QColor& colour) {
    const double stem = 2.2 * size;
    QPainterPath shape;
    const int heads = beamed ? 2 : 1;
    for (int i = 0; i < heads; ++i) {
        const double x = i * 1.3 * size;
        const double y = -i * 0.3 * size;
        QPainterPath head;
        head.addEllipse(QPointF(x, y), 0.55 * size, 0.4 * size);
        // The transform steps apply to the points in reverse: the head's centre goes to the
        // origin, is turned there and goes back, so the head tilts in place.
        shape.addPath(QTransform().translate(x, y).rotate(-20).translate(-x, -y).map(head));
        shape.addRect(QRectF(x + 0.35 * size, y - stem, 0.22 * size, stem));
    }
    if (beamed) {
        // The beam's corners match the stems. With size 4 the second stem ends at x = 7.48, y =
        // -10, which is also the beam's upper right corner.
        shape.addPolygon(QPolygonF({QPointF(0.35 * size, -stem), QPointF(1.87 * size, -stem - 0.3 * size),
                                    QPointF(1.87 * size, -stem + 0.25 * size),
                                    QPointF(0.35 * size, -stem + 0.55 * size)}));
    } else {
        QPainterPath flag;
        flag.moveTo(0.5 * size, -stem);
        flag.cubicTo(0.9 * size, -stem + 0.4 * size, 1.5 * size, -stem + 0.6 * size, 1.1 * size,
                     -stem + 1.4 * size);
        flag.cubicTo(1.2 * size, -stem + 0.9 * size, 0.8 * size, -stem + 0.7 * size, 0.5 * size,
                     -stem + 0.6 * size);
        flag.closeSubpath();
        shape.addPath(flag);
    }
    // Under the default odd-even rule the overlaps of head, stem and beam would become holes.
    // Simplifying then merges the parts, so no outline runs through the note.
    shape.setFillRule(Qt::WindingFill);
    const QPainterPath solid = shape.simplified();
    outlined(p, solid, colour, 1.0);
}

void letterZ(QPainter& p, double height) {
    const double w = 0.8 * height;
    QPainterPath z;
    z.moveTo(-w / 2, -height / 2);
    z.lineTo(w / 2, -height / 2);
    z.lineTo(-w / 2, height / 2);
    z.lineTo(w / 2, height / 2);
    // The extra 2.0 leaves a dark edge of 1 on both sides at any height; at height 10 the strokes
    // are 3.6 and 1.6 wide.
    stroke(p, z, kOutline, 0.16 * height + 2.0);
    stroke(p, z, kLetter, 0.16 * height);
}

}  // namespace artgen::props
