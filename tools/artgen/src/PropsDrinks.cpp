/*
 * Builds drinking vessels, a straw and steam from layered vector shapes, in local coordinates that
 * the caller places by moving or turning the painter. Later shapes cover earlier ones, so the
 * drawing order matters. The shape helpers leave their pen and brush set on the painter, which is
 * why plain fills switch the pen off first. Only the water looks at the painter's transform, to
 * find which way is down.
 */
#include <QTransform>
#include <cmath>

#include "Props.h"
#include "Shapes.h"

namespace artgen::props {

using namespace palette;

namespace {

const QColor kBottle(214, 236, 252);
const QColor kBottleCap(40, 110, 220);
const QColor kMug(232, 92, 62);
const QColor kMugShade(168, 50, 36);
const QColor kCoffee(112, 64, 36);
const QColor kCrema(170, 112, 70);
const QColor kSteamLine(150, 160, 192);

// The part of the painter's picture below a level line through local point at, as a local path.
QPainterPath belowLevel(const QPainter& p, const QPointF& at) {
    const QTransform t = p.worldTransform();
    // Turns the picture's down into local coordinates: with no turn it is (0, 1), after a quarter
    // turn of 90 degrees it is (1, 0). The angle comes from the first row of the transform, so the
    // painter may be moved, turned or evenly enlarged.
    const double angle = std::atan2(t.m12(), t.m11());
    const QPointF down(std::sin(angle), std::cos(angle));
    const QPointF along(down.y(), -down.x());
    // A reach of 100 goes far past the bottle's 23 units, so only the level edge through the point
    // cuts it.
    return polygonPath(
        {at - along * 100, at + along * 100, at + along * 100 + down * 100, at - along * 100 + down * 100});
}

}  // namespace

void colaCup(QPainter& p) {
    const QPainterPath cup = polygonPath({{-7, -15.6}, {7, -15.6}, {5.4, 0}, {-5.4, 0}});
    outlined(p, cup, horizontalBrush(QRectF(-7, -16, 14, 16), kRedLight, kRedShade));
    p.save();
    p.setClipPath(cup);
    QPainterPath wave;
    wave.moveTo(-8, -7);
    wave.cubicTo(-3, -11, 2, -4, 8, -9);
    wave.lineTo(8, -6.5);
    wave.cubicTo(2, -1.5, -3, -8.5, -8, -4.5);
    wave.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(wave);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRect(QRectF(-4.8, -14.5, 1.4, 13));
    p.restore();
    // The wave covers the inner half of the cup's outline, so the outline is drawn again once the
    // clip is gone.
    stroke(p, cup, kOutline);
    outlined(p, roundedRectPath(QRectF(-8, -18, 16, 2.8), 1.2),
             verticalBrush(QRectF(-8, -18, 16, 3), kWhite, QColor(210, 214, 228)));
}

void straw(QPainter& p, const QPointF& from, const QPointF& to) {
    // From (0, -17) to (10, -30) the bend falls at (2, -25.45): a steep lower piece, then a
    // flatter one.
    const QPointF bend(lerp(from.x(), to.x(), 0.2), lerp(to.y(), from.y(), 0.35));
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(bend);
    path.lineTo(to);
    stroke(p, path, kOutline, 3.0);
    stroke(p, path, kWhite, 1.5);
    // Dash lengths count in pen widths, so 1.5 of red alternates with 1.5 of the white below.
    // Round caps would add 0.75 to both ends of a dash and close the gaps.
    QPen stripes(kRed, 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    stripes.setDashPattern({1.0, 1.0});
    p.setPen(stripes);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void waterBottle(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(-4.5, -15.5, 9, 15.5), 2.2, 2.2);
    QPainterPath shoulders;
    shoulders.moveTo(-4.5, -13.5);
    shoulders.cubicTo(-4.5, -17.5, -2.1, -17.2, -2.1, -19.8);
    shoulders.lineTo(2.1, -19.8);
    shoulders.cubicTo(2.1, -17.2, 4.5, -17.5, 4.5, -13.5);
    shoulders.closeSubpath();
    // United into one path so that the outline shows no seam between shoulders and body.
    const QPainterPath bottle = body.united(shoulders);
    outlined(p, roundedRectPath(QRectF(-2.8, -23.2, 5.6, 3.8), 1),
             verticalBrush(QRectF(-3, -23, 6, 4), kShoeLight, kBottleCap));
    p.setPen(Qt::NoPen);
    p.setBrush(kBottle);
    p.drawPath(bottle);
    p.setBrush(verticalBrush(QRectF(-5, -16, 10, 16), kWater.lighter(115), kWater.darker(115)));
    // Upright, the label below hides the surface at -9.5; a tilt brings it out above the label on
    // one side.
    p.drawPath(bottle.intersected(belowLevel(p, {0, -9.5})));
    p.setBrush(kWhite);
    p.drawRect(QRectF(-4.5, -10, 9, 5));
    outlined(p, ellipsePath({0, -7.4}, 1.4, 1.8), kBottleCap, 0.8);
    p.setBrush(QColor(255, 255, 255, 190));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(-3.3, -14.5, 1.1, 3.8));
    p.drawRect(QRectF(-3.3, -4, 1.1, 2.6));
    stroke(p, bottle, kOutline);
}

void coffeeMug(QPainter& p) {
    // The handle goes first so that the body hides both its ends.
    QPainterPath handle;
    handle.moveTo(7, -13);
    handle.cubicTo(14, -13, 14, -3.5, 7, -4);
    stroke(p, handle, kOutline, 4.4);
    stroke(p, handle, kMug, 2.0);
    const QRectF bodyRect(-8, -16, 16, 16);
    outlined(p, roundedRectPath(bodyRect, 3), horizontalBrush(bodyRect, kMug.lighter(125), kMugShade));
    outlined(p, ellipsePath({0, -16}, 8, 2.2), kWhite, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kCoffee);
    p.drawEllipse(QPointF(0, -15.8), 6.6, 1.5);
    p.setBrush(kCrema);
    p.drawEllipse(QPointF(-1.5, -16.1), 2.5, 0.6);
    QPainterPath heart;
    heart.moveTo(0, -4.2);
    heart.cubicTo(-5, -7.5, -3.2, -12.2, 0, -9.6);
    heart.cubicTo(3.2, -12.2, 5, -7.5, 0, -4.2);
    outlined(p, heart, kWhite, 0.9);
    p.setBrush(QColor(255, 255, 255, 140));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(-6, -13, 1.2, 9));
}

void steam(QPainter& p, double phase, double height) {
    QPainterPath curls;
    for (int i = -1; i <= 1; ++i) {
        const double x = i * 4.2;
        // The middle curl sways against the outer two. With phase 1 and height 10 the outer tips
        // move 2.2 right at y = -8, the middle tip 2.2 left at y = -10, while the feet stay put.
        const double sway = (i == 0 ? -phase : phase) * 2.2;
        const double top = -height * (i == 0 ? 1.0 : 0.8);
        curls.moveTo(x, 0);
        curls.cubicTo(x + 2.5 + sway, top / 3, x - 2.5 + sway, 2 * top / 3, x + sway, top);
    }
    // All curls share one path, so where two come close no dark edge lies over a neighbour's
    // white.
    stroke(p, curls, kSteamLine, 2.8);
    stroke(p, curls, kWhite, 1.3);
}

}  // namespace artgen::props
