// The burger and the ice cream, both on 74 x 74 pictures.
#include "Creature.h"
#include "Poses.h"
#include "Props.h"
#include "Shapes.h"

namespace artgen::poses {

// The step picks the mouth straight from kMouths, so it must lie in 0 to 4.
void eatBurger(QPainter& p, int step) {
    const double u = progress(step);
    const QPointF burger = lerp(QPointF(37, 60), QPointF(37, 52.5), u);
    static constexpr Mouth kMouths[] = {Mouth::Smile, Mouth::Open, Mouth::Open, Mouth::Chew, Mouth::Chew};
    Look look = standing({37, 35});
    look.mouth = kMouths[step];
    look.eyes = step >= 3 ? Eyes::Happy : Eyes::Open;
    look.gaze = {0, 1};
    // Both gloves are placed from the burger's centre, 14.5 to either side, so they rise with it
    // from y = 61 to 53.5 as u goes from 0 to 1.
    look.hands = {{burger + QPointF(-14.5, 1), 10}, {burger + QPointF(14.5, 1), 170}};
    drawCreature(p, look, [&](QPainter& q) {
        q.save();
        q.translate(burger);
        q.scale(1.1, 1.1);
        props::burger(q);
        q.restore();
    });
}

void lickIceCream(QPainter& p, int step) {
    const double u = progress(step);
    // The rim comes 12.5 px left and 6 px down to the mouth while the cone leans to -18 degrees,
    // its top towards the face.
    const QPointF rim = lerp(QPointF(58, 48), QPointF(45.5, 54), u);
    const double lean = lerp(0, -18, u);
    static constexpr Mouth kMouths[] = {Mouth::Smile, Mouth::Smile, Mouth::Tongue, Mouth::Tongue,
                                        Mouth::Tongue};
    Look look = standing({35, 36});
    look.mouth = kMouths[step];
    look.eyes = step == 4 ? Eyes::Happy : Eyes::Open;
    look.gaze = {1, 0.6};
    look.tilt = lerp(0, 6, u);
    // Just the second glove follows the rim; the first keeps the place that standing() gave it.
    look.hands[1] = {rim + QPointF(3, 7), 170};
    drawCreature(p, look, [&](QPainter& q) {
        q.save();
        q.translate(rim);
        q.rotate(lean);
        props::iceCreamCone(q);
        q.restore();
    });
}

}  // namespace artgen::poses
