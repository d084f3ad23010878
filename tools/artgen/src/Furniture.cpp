/*
 * Draws the rocking bed and the table around the painter's current origin, so a caller places and
 * rocks them with a transform. The bed takes two calls under the same transform, with the sleeper
 * drawn in between, as sleep() does, so that the pillow lies behind the head and the blanket over
 * the body.
 */
#include "Props.h"
#include "Shapes.h"

namespace artgen::props {

using namespace palette;

namespace {

const QColor kPillow(255, 255, 255);
const QColor kPillowShade(200, 208, 230);
const QColor kBlanket(110, 176, 240);
const QColor kBlanketShade(60, 118, 200);
const QColor kSheet(250, 250, 255);

void board(QPainter& p, const QRectF& rect, double radius) {
    outlined(p, roundedRectPath(rect, radius), horizontalBrush(rect, kWoodLight, kWood));
}

}  // namespace

// Both posts end at y = -6, behind the side board that bedInFront() draws from -11 to -3.
void bedBehind(QPainter& p) {
    board(p, QRectF(-31, -40, 7, 34), 3.2);
    board(p, QRectF(24, -31, 7, 25), 3.2);
    outlined(p, circlePath({-27.5, -40}, 2.4), kWoodLight, 1.0);
    outlined(p, circlePath({27.5, -31}, 2.4), kWoodLight, 1.0);
    outlined(p, ellipsePath({-16.5, -20}, 8.5, 5),
             verticalBrush(QRectF(-25, -25, 17, 10), kPillow, kPillowShade));
}

// The breath moves just the curves' control points, so the blanket's ends stay put; a breath of
// 1.2 lifts the middle of the first curve by three quarters of that, 0.9.
void bedInFront(QPainter& p, double breath) {
    QPainterPath blanket;
    blanket.moveTo(-12, -15);
    blanket.cubicTo(-6, -20 - breath, 4, -20 - breath, 10, -17);
    blanket.cubicTo(15, -15, 19, -19, 24, -17);
    blanket.lineTo(24, -8);
    blanket.lineTo(-14, -8);
    blanket.closeSubpath();
    outlined(p, blanket, verticalBrush(QRectF(-14, -20, 38, 12), kBlanket, kBlanketShade));
    // The clip cuts off dots that cross the blanket's edge; without the restore it would also cut
    // the fold and the boards.
    p.save();
    p.setClipPath(blanket);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    const QPointF dots[] = {{-6, -13}, {2, -15}, {10, -12}, {17, -14}, {-1, -10}, {14, -9.5}, {6, -9}};
    for (const QPointF& d : dots) {
        p.drawEllipse(d, 1.2, 1.2);
    }
    p.restore();
    QPainterPath fold;
    fold.moveTo(-12, -15);
    fold.cubicTo(-8, -17 - breath, -4, -17.5 - breath, -2, -17.8 - breath);
    fold.lineTo(-2.5, -14.5 - breath);
    fold.cubicTo(-5, -14 - breath, -9, -13, -12, -12);
    fold.closeSubpath();
    outlined(p, fold, kSheet, 1.0);
    board(p, QRectF(-27, -11, 54, 8), 2);
    QPainterPath rockers;
    rockers.moveTo(-31, -9);
    rockers.quadTo(0, 6, 31, -9);
    // The wider dark stroke leaves a rim of 1 on each side of the wood.
    stroke(p, rockers, kOutline, 4.2);
    stroke(p, rockers, kWoodShade, 2.2);
}

// The legs come first because the top and the rail under it cover their upper ends.
void table(QPainter& p) {
    for (double x : {-22.0, 19.0}) {
        board(p, QRectF(x, 2, 3.4, 9), 1);
    }
    const QRectF top(-26, -3.5, 52, 4.2);
    outlined(p, roundedRectPath(top, 1.6), verticalBrush(top, kWoodLight, kWood));
    outlined(p, roundedRectPath(QRectF(-25, 0.6, 50, 2.6), 1), kWoodShade);
}

}  // namespace artgen::props
