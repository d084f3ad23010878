// The ball over the head and the music player.
#include <cmath>

#include "Creature.h"
#include "Poses.h"
#include "Props.h"
#include "Shapes.h"

namespace artgen::poses {

// The ball is painted after the creature, so it covers the cap or gloves wherever they meet. Step
// 4 turns it to 160 degrees.
void playBall(QPainter& p, int step) {
    const double u = progress(step);
    const double toss = std::sin(u * M_PI / 2);  // slows as it rises
    // Smaller y is higher. At u = 0.5 the sine is about 0.71, so the ball is already at y = 11.3,
    // past the halfway height of 13.
    const QPointF ball(36, lerp(17, 9, toss));
    Look look = standing({36, 45}, 16);
    look.gaze = {0, -1};
    look.mouth = step == 0 ? Mouth::Smile : Mouth::Grin;
    const double reach = lerp(25, 29, u);
    // The gloves sink 4 px while the ball rises, and both turn to -90, straight up, from -115 and
    // -65.
    look.hands = {{{36 - 10.5, reach}, -115 + 25 * u}, {{36 + 10.5, reach}, -65 - 25 * u}};
    look.feet[0].at.ry() -= 1.5 * u;
    drawCreature(p, look);
    p.save();
    p.translate(ball);
    props::beachBall(p, 7, step * 40.0);
    p.restore();
}

void listenToPlayer(QPainter& p, int step) {
    const double u = progress(step);
    Look look = standing({37, 37});
    look.tilt = lerp(-9, 9, u);
    look.eyes = Eyes::Happy;
    look.mouth = step % 2 == 0 ? Mouth::Smile : Mouth::Grin;
    look.capTilt = 4;
    look.worn = [](QPainter& q, double r) { props::headphones(q, r); };
    const QPointF player = {15, lerp(52, 50, u)};
    look.hands[0] = {player + QPointF(-2, 4), -30};
    look.feet[1].angle = lerp(6, -14, u);
    // The cord must end on the tilted head, so the ear's place (-20, 5) from the centre is turned
    // by the same tilt. At 9 degrees that gives about (-20.5, 1.8), at -9 about (-19.0, 8.1).
    // Changing the tilt after this would part the cord from the headphones.
    const double a = look.tilt * M_PI / 180;
    const QPointF ear =
        look.centre + QPointF(-20 * std::cos(a) - 5 * std::sin(a), -20 * std::sin(a) + 5 * std::cos(a));
    drawCreature(p, look, [&](QPainter& q) {
        props::cord(q, player + QPointF(2, -9), player + QPointF(8, -16), ear);
        q.save();
        q.translate(player);
        props::musicPlayer(q);
        q.restore();
    });
    const QColor colours[] = {{230, 60, 70}, {60, 170, 90}, {70, 110, 230}};
    const QPointF notes[] = {lerp(QPointF(58, 22), QPointF(60, 14), u),
                             lerp(QPointF(10, 25), QPointF(7, 17), u),
                             lerp(QPointF(50, 9), QPointF(55, 8), u)};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(notes[i]);
        // The second note swings against the other two, from 12 to -12.
        p.rotate(lerp(-12, 12, i == 1 ? 1 - u : u));
        props::note(p, i == 2 ? 3.0 : 3.6, i == 1, colours[i]);
        p.restore();
    }
}

}  // namespace artgen::poses
