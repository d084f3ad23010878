/*
 * Assembles the creature from its parts, back to front: rear gloves, shoes, the ball with all it
 * wears, the held thing, then front gloves. Gloves, shoes and held things use the picture's
 * coordinates, so the ball's tilt and stretch don't move them.
 */
#include "Creature.h"

#include <cmath>

#include "CreatureParts.h"

namespace artgen {

void drawCreature(QPainter& p, const Look& look, const Held& held) {
    for (const Hand& hand : look.hands) {
        if (hand.behind) {
            parts::glove(p, hand);
        }
    }
    for (const Foot& foot : look.feet) {
        parts::shoe(p, foot);
    }
    p.save();
    p.translate(look.centre);
    p.rotate(look.tilt);
    // Width squared times height stays the same: a stretch of 1.21 makes the ball 1.21 times as
    // tall and 0.91 times as wide.
    p.scale(1 / std::sqrt(look.stretch), look.stretch);
    parts::ball(p, look.radius);
    parts::face(p, look);
    if (look.cap) {
        p.save();
        p.rotate(look.peakSide * look.capTilt);
        p.translate(0, -0.44 * look.radius);
        parts::cap(p, look.radius, look.peakSide, look.facing);
        p.restore();
    } else {
        parts::tuft(p, look.radius);
    }
    if (look.worn) {
        look.worn(p, look.radius);
    }
    p.restore();
    if (held) {
        held(p);
    }
    for (const Hand& hand : look.hands) {
        if (!hand.behind) {
            parts::glove(p, hand);
        }
    }
}

void drawGlove(QPainter& p, const Hand& hand) {
    parts::glove(p, hand);
}

void drawLooseCap(QPainter& p, const QPointF& base, double size, double angle, int peakSide) {
    p.save();
    p.translate(base);
    p.rotate(angle);
    parts::cap(p, size, peakSide, 0);
    p.restore();
}

}  // namespace artgen
