/*
 * Paints food by stacking outlined shapes from back to front, so each prop's look depends on the
 * order of its calls. Both ices share one scoop and one cherry helper, and differ in whether the
 * scoops go over or behind what holds them. Patterns that run past a shape are clipped to it,
 * after which its outline is stroked again. Pen and brush are left as the last shape set them.
 */
#include <cmath>

#include "Props.h"
#include "Shapes.h"

namespace artgen::props {

using namespace palette;

namespace {

const QColor kPorridge(250, 232, 184);
const QColor kPorridgeShade(222, 188, 128);
const QColor kBowl(86, 150, 226);
const QColor kBowlShade(44, 90, 170);
const QColor kSteel(236, 238, 244);
const QColor kSteelShade(150, 156, 172);
const QColor kBun(242, 182, 96);
const QColor kBunShade(200, 122, 50);
const QColor kSesame(255, 246, 214);
const QColor kPatty(126, 72, 42);
const QColor kCheese(255, 204, 48);
const QColor kLettuce(110, 196, 70);
const QColor kTomato(230, 62, 52);
const QColor kWaffle(230, 172, 92);
const QColor kWaffleLine(176, 112, 48);
const QColor kStrawberry(250, 170, 196);
const QColor kStrawberryShade(222, 116, 150);
const QColor kVanilla(255, 246, 212);
const QColor kVanillaShade(232, 208, 150);
const QColor kCherry(214, 30, 48);

// A scoop of ice cream whose lower edge hangs in drops over whatever it sits on.
void scoop(QPainter& p, const QPointF& c, double r, const QColor& base, const QColor& shade) {
    QPainterPath path;
    path.moveTo(c + QPointF(-r, 0.2 * r));
    // Qt counts angles anticlockwise from the right, so this runs from just below the left side,
    // clockwise over the top, to just below the right side.
    path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 190, -200);
    const int drops = 4;
    // The drops run from right to left, back to the starting point. The control points lie 0.55 r
    // or 0.35 r down and the curve reaches three quarters of that: with r = 6.6 a long drop hangs
    // about 2.7 and a short one about 1.7.
    for (int i = 0; i < drops; ++i) {
        const double x0 = r - 2 * r * i / drops;
        const double x1 = r - 2 * r * (i + 1) / drops;
        const double depth = (i % 2 == 0 ? 0.55 : 0.35) * r;
        path.cubicTo(c + QPointF(x0, 0.2 * r + depth), c + QPointF(x1, 0.2 * r + depth),
                     c + QPointF(x1, 0.2 * r));
    }
    path.closeSubpath();
    outlined(p, path, litBrush(c, r, base.lighter(110), base, shade));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c + QPointF(-0.4 * r, -0.45 * r), 0.22 * r, 0.15 * r);
}

void cherry(QPainter& p, const QPointF& at) {
    QPainterPath stalk;
    // The stalk starts inside the fruit's radius of 2.2, and the fruit drawn next hides that end.
    stalk.moveTo(at + QPointF(0, -1.6));
    stalk.quadTo(at + QPointF(0.5, -4), at + QPointF(2.5, -4.6));
    stroke(p, stalk, kOutline, 1.0);
    outlined(p, circlePath(at, 2.2), litBrush(at, 2.2, kRedLight, kCherry, kRedShade), 1.0);
}

}  // namespace

void porridgeBowl(QPainter& p) {
    QPainterPath heap;
    heap.moveTo(-9.5, 0);
    heap.cubicTo(-7, -4.5, -3, -3.5, 0, -4.8);
    heap.cubicTo(3, -3.5, 7, -4.5, 9.5, 0);
    heap.closeSubpath();
    outlined(p, heap, verticalBrush(QRectF(-9, -5, 18, 5), kPorridge, kPorridgeShade));
    outlined(p, circlePath({-2.5, -2.6}, 1.1), kRed, 0.8);
    outlined(p, circlePath({3.0, -2.2}, 1.1), kRed, 0.8);
    outlined(p, roundedRectPath(QRectF(-4.5, 6.6, 9, 2.4), 0.8), kBowlShade);
    QPainterPath bowl;
    bowl.moveTo(-11, -0.6);
    bowl.cubicTo(-10.5, 8, 10.5, 8, 11, -0.6);
    bowl.quadTo(0, 2.4, -11, -0.6);
    bowl.closeSubpath();
    // Drawn after the heap and the foot so that the bowl's outline lies over the edges where they
    // meet it.
    outlined(p, bowl, litBrush({0, 2}, 11, kBowl.lighter(130), kBowl, kBowlShade));
    QPainterPath rim;
    rim.moveTo(-9.5, 1.2);
    rim.quadTo(0, 3.8, 9.5, 1.2);
    stroke(p, rim, kWhite, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    for (double x : {-6.0, 0.0, 6.0}) {
        // The outer dots sit higher, at 4.08 against 4.8 in the middle, to follow the curve of the
        // bowl.
        p.drawEllipse(QPointF(x, 4.8 - std::abs(x) * 0.12), 1.1, 0.9);
    }
}

void spoon(QPainter& p, bool loaded) {
    QPainterPath handle;
    handle.moveTo(0, 0);
    handle.lineTo(10, 0);
    stroke(p, handle, kOutline, 2.8);
    stroke(p, handle, kSteel, 1.2);
    outlined(p, ellipsePath({12, 0}, 3.0, 2.1), verticalBrush(QRectF(9, -2, 6, 4), kSteel, kSteelShade), 1.0);
    if (loaded) {
        // The load is heaped towards -y, so it looks right only while that side of the spoon faces
        // up.
        outlined(p, ellipsePath({12.3, -1.2}, 2.5, 1.7), kPorridge, 0.9);
    }
}

// The layers go from the bottom bun upwards, each lying over the upper edge of the one before.
// Changing the order would bring hidden edges into view.
void burger(QPainter& p) {
    outlined(p, roundedRectPath(QRectF(-11, 4, 22, 5.5), 2.6),
             verticalBrush(QRectF(-11, 4, 22, 5.5), kBun, kBunShade));
    outlined(p, roundedRectPath(QRectF(-12, 0.6, 24, 4.6), 2.2), kPatty);
    QPainterPath cheese;
    cheese.moveTo(-12.5, 0);
    // The lower edge runs back from right to left, with two corners hanging to 4.6 and 4.8 over
    // the patty.
    cheese.lineTo(12.5, 0);
    cheese.lineTo(10.5, 2.2);
    cheese.lineTo(8.5, 4.6);
    cheese.lineTo(6.5, 2.2);
    cheese.lineTo(-4, 2.2);
    cheese.lineTo(-6, 4.8);
    cheese.lineTo(-8, 2.2);
    cheese.lineTo(-12, 2.2);
    cheese.closeSubpath();
    outlined(p, cheese, kCheese, 1.0);
    QPainterPath lettuce;
    lettuce.moveTo(-12.5, -1.5);
    // Six waves of 25 / 6, about 4.17 each, span the full 25. Their ends alternate between -0.5
    // and 0.5, which keeps the frill uneven.
    for (int i = 0; i < 6; ++i) {
        const double x = -12.5 + i * 25.0 / 6;
        lettuce.quadTo(x + 25.0 / 12, 2.0, x + 25.0 / 6, -0.5 + (i % 2));
    }
    lettuce.lineTo(12.5, -2.5);
    lettuce.lineTo(-12.5, -2.5);
    lettuce.closeSubpath();
    outlined(p, lettuce, kLettuce, 1.0);
    outlined(p, roundedRectPath(QRectF(-10.5, -3.6, 21, 2.2), 1), kTomato, 1.0);
    QPainterPath bun;
    bun.moveTo(-11.5, -2.4);
    bun.cubicTo(-11.5, -13.5, 11.5, -13.5, 11.5, -2.4);
    bun.closeSubpath();
    outlined(p, bun, litBrush({0, -7}, 11, kBun.lighter(112), kBun, kBunShade));
    p.setPen(Qt::NoPen);
    p.setBrush(kSesame);
    const QPointF seeds[] = {{-6, -7}, {-2, -9.5}, {3, -8}, {6.5, -5.5}, {-8, -4.3}, {0.5, -5}};
    for (const QPointF& s : seeds) {
        p.save();
        p.translate(s);
        // Tilts the seeds with the dome: the one at x = -6 turns -36 degrees, the one at 6.5 turns
        // 39.
        p.rotate(s.x() * 6);
        p.drawEllipse(QPointF(0, 0), 1.1, 0.65);
        p.restore();
    }
}

void iceCreamCone(QPainter& p) {
    const QPainterPath cone = polygonPath({{-6, 0}, {6, 0}, {0, 16}});
    outlined(p, cone, kWaffle);
    p.save();
    p.setClipPath(cone);
    QPainterPath grid;
    // Each pass adds two crossing diagonals that meet at (3.5 i, 8). They fall 16 over a width of
    // 16 and run well outside the cone, so the clip is what gives the grid its shape.
    for (int i = -3; i <= 3; ++i) {
        grid.moveTo(i * 3.5 - 8, 0);
        grid.lineTo(i * 3.5 + 8, 16);
        grid.moveTo(i * 3.5 + 8, 0);
        grid.lineTo(i * 3.5 - 8, 16);
    }
    stroke(p, grid, kWaffleLine, 0.8);
    p.restore();
    stroke(p, cone, kOutline);
    // The scoop follows the cone so that its drops hang in front; the long ones end at about y =
    // -0.16, level with the rim.
    scoop(p, {0, -4.2}, 6.6, kStrawberry, kStrawberryShade);
    cherry(p, {1.2, -11.2});
}

void iceCreamCup(QPainter& p) {
    // Here the scoops come first and the cup hides their lower edges. The third scoop follows the
    // lower two, so its drops hang over them.
    scoop(p, {-4.2, -14.5}, 6.4, kStrawberry, kStrawberryShade);
    scoop(p, {4.4, -14}, 6.4, kVanilla, kVanillaShade);
    scoop(p, {0.2, -20}, 5.8, QColor(170, 108, 64), QColor(116, 66, 36));
    cherry(p, {0.5, -26.2});
    const QPainterPath cup = polygonPath({{-11, -13}, {11, -13}, {7, 0}, {-7, 0}});
    outlined(p, cup, kWhite);
    p.save();
    p.setClipPath(cup);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 170, 240));
    // Four stripes, 3.2 wide at the top and 2.2 at the foot, narrow with the cup. The outer ones
    // reach 11.2 where the cup ends at 11, and the clip trims them.
    for (int i = -3; i <= 3; i += 2) {
        p.drawPolygon(QPolygonF({QPointF(i * 3.2 - 1.6, -13), QPointF(i * 3.2 + 1.6, -13),
                                 QPointF(i * 2.2 + 1.1, 0), QPointF(i * 2.2 - 1.1, 0)}));
    }
    p.restore();
    stroke(p, cup, kOutline);
    outlined(p, roundedRectPath(QRectF(-12, -14.5, 24, 2.6), 1.2), QColor(60, 130, 220));
}

}  // namespace artgen::props
