// Asleep in the rocking bed, and porridge at the table.
#include <cmath>

#include "Creature.h"
#include "Poses.h"
#include "Props.h"
#include "Shapes.h"

namespace artgen::poses {

namespace {

// The letters rise and grow as the bed rocks.
void risingZs(QPainter& p, double u) {
    const QPointF starts[] = {{45, 31}, {53, 22}, {61, 13}};
    const double heights[] = {5, 6.5, 8};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(starts[i] + QPointF(1.5 * u, -3 * u));
        p.rotate(-10 + 8 * u);
        props::letterZ(p, heights[i] * (0.85 + 0.25 * u));
        p.restore();
    }
}

}  // namespace

void sleep(QPainter& p, int step) {
    const double u = progress(step);
    p.save();
    p.translate(36, 66);
    p.rotate(lerp(-5, 5, u));
    props::bedBehind(p);
    Look look;
    look.centre = {-13, -26};
    look.radius = 12.5;
    look.tilt = -14;
    look.eyes = Eyes::Closed;
    look.capTilt = 22;
    look.peakSide = -1;
    drawCreature(p, look);
    props::bedInFront(p, 1.2 * u);
    drawGlove(p, {{3, -20 - 1.2 * u}, -150});
    p.restore();
    risingZs(p, u);
}

void eatPorridge(QPainter& p, int step) {
    // Where the spoon's bowl is and where it points, from the porridge bowl up to the mouth.
    struct SpoonAt {
        QPointF tip;
        double angle;
    };
    static const SpoonAt kSpoon[] = {
        {{21, 45}, 35}, {{22, 38}, 10}, {{28, 34}, -5}, {{34, 38}, 5}, {{38.5, 42.5}, 5}};
    const SpoonAt& spoon = kSpoon[step];
    const QPointF along(std::cos(spoon.angle * M_PI / 180), std::sin(spoon.angle * M_PI / 180));
    const QPointF grip = spoon.tip - along * 12;

    Look look = standing({38, 35}, 18);
    look.cap = false;
    look.gaze = {lerp(-1, -0.2, progress(step)), lerp(0.9, 0.2, progress(step))};
    look.eyes = step == 4 ? Eyes::Happy : Eyes::Open;
    look.mouth = step < 2 ? Mouth::Smile : (step < 4 ? Mouth::Open : Mouth::Chew);
    look.hands = {{grip, spoon.angle}, {{45, 51}, 165}};
    look.feet = {{{31, 69}, -8, 0}, {{45, 69}, 8, 0}};

    // The table goes over the ball and under the gloves, so the creature sits behind it.
    drawCreature(p, look, [&](QPainter& q) {
        q.save();
        q.translate(36, 58);
        props::table(q);
        q.restore();
        q.save();
        q.translate(19, 46.5);
        props::porridgeBowl(q);
        q.restore();
        drawLooseCap(q, {56, 54.5}, 8, 0, 1);
        q.save();
        q.translate(grip);
        q.rotate(spoon.angle);
        props::spoon(q, step > 0 && step < 4);
        q.restore();
    });
}

}  // namespace artgen::poses
