// Cola through a straw, water from a bottle and coffee from a big mug.
#include <cmath>

#include "Creature.h"
#include "Poses.h"
#include "Props.h"
#include "Shapes.h"

namespace artgen::poses {

namespace {

// Where the mouth of a creature drawn with this look is.
QPointF mouthOf(const Look& look) {
    // Turns the mouth's place on the ball by the tilt, in the same direction as the painter does.
    // Stretch is left out, so the result holds for a stretch of 1. Set tilt, facing and centre
    // before calling this.
    const double a = look.tilt * M_PI / 180;
    const QPointF local(look.facing * 0.3 * look.radius, 0.4 * look.radius);
    return look.centre + QPointF(local.x() * std::cos(a) - local.y() * std::sin(a),
                                 local.x() * std::sin(a) + local.y() * std::cos(a));
}

// A vector of length 1 that shows where "up" points after the painter turns by this angle: 0 gives
// (0,-1), 90 gives (1,0).
QPointF upOf(double degrees) {
    const double a = degrees * M_PI / 180;
    return {std::sin(a), -std::cos(a)};
}

}  // namespace

void sipCola(QPainter& p, int step) {
    const double u = progress(step);
    Look look = standing({33, 34});
    look.eyes = step >= 3 ? Eyes::Happy : Eyes::Open;
    look.gaze = {0.6, 0.7};
    look.mouth = step >= 2 ? Mouth::Sip : Mouth::Smile;
    const QPointF cup = lerp(QPointF(48, 67), QPointF(47, 62), u);
    const QPointF sip = lerp(mouthOf(look) + QPointF(7, -3), mouthOf(look) + QPointF(1.5, 0.6), u);
    // The gloves are placed from the cup, so they travel with it.
    look.hands = {{cup + QPointF(-10, -7), 10}, {cup + QPointF(9.5, -9), 170}};
    drawCreature(p, look, [&](QPainter& q) {
        // The straw goes first, so the cup is painted over its lower end.
        props::straw(q, cup + QPointF(1, -17), sip);
        q.save();
        q.translate(cup);
        props::colaCup(q);
        q.restore();
    });
}

void drinkWater(QPainter& p, int step) {
    const double u = progress(step);
    Look look = standing({33, 36});
    look.tilt = lerp(0, -12, u);
    look.eyes = step >= 3 ? Eyes::Closed : Eyes::Open;
    look.gaze = {0.8, -0.2};
    look.mouth = step >= 3 ? Mouth::Sip : (step == 2 ? Mouth::Open : Mouth::Smile);
    const double angle = lerp(-8, -118, u);
    const QPointF tip = lerp(QPointF(53, 40), mouthOf(look) + QPointF(1.5, 0), u);
    // Works back from the tip: the point 23.5 above the bottle's origin has to land on it at any
    // angle. Upright, the origin is simply 23.5 below the tip.
    const QPointF foot = tip - upOf(angle) * 23.5;
    // Replaces the second hand alone, so standing() must supply at least two.
    look.hands[1] = {foot + upOf(angle) * 8 + QPointF(3, 0), 180 + angle * 0.3};
    drawCreature(p, look, [&](QPainter& q) {
        q.save();
        q.translate(foot);
        q.rotate(angle);
        props::waterBottle(q);
        q.restore();
    });
}

void drinkCoffee(QPainter& p, int step) {
    const double u = progress(step);
    Look look = standing({29, 34});
    look.eyes = step >= 3 ? Eyes::Happy : Eyes::Open;
    look.gaze = {0.5, 0.9};
    look.mouth = step == 0 ? Mouth::Smile : Mouth::Sip;
    const QPointF mug = lerp(QPointF(47, 68), QPointF(45, 62), u);
    const double angle = lerp(0, -28, u);
    // These offsets don't turn with the mug; the gloves follow its position and keep their own
    // angles.
    look.hands = {{mug + QPointF(-13.5, -10), 10}, {mug + QPointF(15, -9), 190}};
    drawCreature(p, look, [&](QPainter& q) {
        q.save();
        q.translate(mug);
        q.rotate(angle);
        q.scale(1.2, 1.2);
        if (step < 3) {
            q.save();
            // Inside the mug's scale of 1.2, 19 becomes 22.8 in the picture, measured along the
            // tilted mug. Steam shows in steps 0 to 2 and lies behind the mug.
            q.translate(0, -19);
            props::steam(q, lerp(-1, 1, u), 6);
            q.restore();
        }
        props::coffeeMug(q);
        q.restore();
    });
}

}  // namespace artgen::poses
