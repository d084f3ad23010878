#pragma once

#include <QPainter>

#include "Creature.h"

// The parts of the creature. The ball's parts are drawn in the ball's own coordinates: origin at its
// centre, radius r.
namespace artgen::parts {

void ball(QPainter& p, double r);
void face(QPainter& p, const Look& look);
// The cap in its own coordinates: origin at the middle of its lower edge, fitting a head of radius r.
void cap(QPainter& p, double r, int peakSide, int facing);
void tuft(QPainter& p, double r);
void glove(QPainter& p, const Hand& hand);
void shoe(QPainter& p, const Foot& foot);

}  // namespace artgen::parts
