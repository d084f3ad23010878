// Standing, walking, jumping and the fall.
#include <cmath>

#include "Creature.h"
#include "Poses.h"
#include "Shapes.h"

namespace artgen::poses {

namespace {

// A pendulum over the steps: -1 at the first, 1 at the last.
double swing(int step) {
    return lerp(-1.0, 1.0, step / 4.0);
}

// 0 at the ends of a pendulum, 1 in the middle.
double passing(int step) {
    return std::sin(M_PI * step / 4.0);
}

// A glove of the walking creature, seen from the side it walks to: it swings reach pixels forward and
// back around x, its fingers pointing down, forward or back with the swing; forward = 1 is in front.
Hand swingingHand(double x, double y, double reach, int facing, double forward, bool behind) {
    return {{x + facing * forward * reach, y - 1.2 * std::abs(forward)}, 90 - facing * 35 * forward, behind};
}

Foot walkingFoot(int facing, double forward, double lift) {
    const double tiltUp = -facing * 14 * std::max(0.0, forward);
    const double heelUp = facing * 12 * std::max(0.0, -forward);
    return {{36 + facing * forward * 6.5, 62.5 - lift}, tiltUp + heelUp, facing};
}

}  // namespace

Look standing(const QPointF& centre, double radius) {
    const double k = radius / 20;
    Look look;
    look.centre = centre;
    look.radius = radius;
    look.hands = {{centre + QPointF(-25, 9) * k, 150}, {centre + QPointF(25, 9) * k, 30}};
    look.feet = {{centre + QPointF(-7.5 * k, 20 * k + 7.5), -6, 0},
                 {centre + QPointF(7.5 * k, 20 * k + 7.5), 6, 0}};
    return look;
}

void stand(QPainter& p) {
    Look look = standing();
    look.mouth = Mouth::Grin;
    drawCreature(p, look);
}

void walk(QPainter& p, int step, int facing) {
    const double s = swing(step);
    const double bob = 1.6 * passing(step);
    Look look;
    look.facing = facing;
    look.peakSide = -facing;
    look.centre = {36, 35 - bob};
    look.tilt = facing * 4;
    look.feet = {walkingFoot(facing, -s, 0), walkingFoot(facing, s, 1.2 * passing(step))};
    // The near glove swings in front of the ball, a little behind the face; the far one only peeks out.
    look.hands = {swingingHand(36, 47 - bob, 15, facing, s, true),
                  swingingHand(36 - facing * 3, 56 - bob, 7, facing, -s, false)};
    drawCreature(p, look);
}

void jump(QPainter& p, int step, int facing) {
    struct Phase {
        double y, stretch;
        Eyes eyes;
        Mouth mouth;
        double handY, handAngle, handSpread;
        double footY, footSpread, footAngle;
    };
    static constexpr Phase kPhases[] = {
        {40, 0.88, Eyes::Open, Mouth::Smile, 50, 100, 23, 62.5, 10, 0},  // crouched to take off
        {33, 1.08, Eyes::Open, Mouth::Grin, 22, -70, 20, 62.5, 4, 20},   // stretched, rising
        {31, 1.0, Eyes::Happy, Mouth::Grin, 22, -40, 26, 54, 11, -25},   // at the top, tucked
        {33, 1.06, Eyes::Open, Mouth::Open, 16, -80, 18, 63, 5, 10},     // falling, feet first
        {40, 0.86, Eyes::Happy, Mouth::Smile, 44, 20, 27, 62.5, 11, 0},  // landed
    };
    const Phase& ph = kPhases[step];
    Look look;
    look.facing = facing;
    look.peakSide = -facing;
    look.centre = {36, ph.y};
    look.stretch = ph.stretch;
    look.tilt = facing * (step == 1 ? 8 : (step == 3 ? -6 : 0));
    look.eyes = ph.eyes;
    look.mouth = ph.mouth;
    for (int side : {-1, 1}) {
        const double angle = side < 0 ? 180 - ph.handAngle : ph.handAngle;
        look.hands.push_back({{36 + side * ph.handSpread, ph.handY}, angle, false});
        look.feet.push_back({{36 + side * ph.footSpread, ph.footY}, side * ph.footAngle, facing});
    }
    drawCreature(p, look);
}

void lieDead(QPainter& p) {
    Look look;
    look.centre = {31, 50};
    look.radius = 16;
    look.tilt = -90;
    look.eyes = Eyes::Crossed;
    look.mouth = Mouth::Tongue;
    look.cap = false;
    look.cheeks = false;
    look.feet = {{{49, 32}, 200, 1}, {{59, 38}, 163, 1}};
    look.hands = {{{47, 65}, 15}, {{16, 65}, 165}};
    drawLooseCap(p, {13, 34}, 9, -35, 1);
    drawCreature(p, look);
}

}  // namespace artgen::poses
