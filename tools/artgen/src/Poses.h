#pragma once

#include <QPainter>

#include "Creature.h"

// One function per pose. Each draws one picture of its clip; step is the picture's place F1..F5 in the
// clip, 0..4, so that playing the steps in that order reads as the motion.
namespace artgen::poses {

// The creature standing, facing the viewer, its gloves at its sides; most poses start from it.
Look standing(const QPointF& centre = {36, 35}, double radius = 20);

// How far a step is through its clip: 0 at F1, 1 at F5.
inline double progress(int step) {
    return step / 4.0;
}

void stand(QPainter& p);
void walk(QPainter& p, int step, int facing);
void jump(QPainter& p, int step, int facing);  // take-off, rising, top, falling, landing
void lieDead(QPainter& p);

void sleep(QPainter& p, int step);
void eatPorridge(QPainter& p, int step);

void eatBurger(QPainter& p, int step);     // on 74 x 74
void lickIceCream(QPainter& p, int step);  // on 74 x 74

void sipCola(QPainter& p, int step);
void drinkWater(QPainter& p, int step);
void drinkCoffee(QPainter& p, int step);

void playBall(QPainter& p, int step);
void listenToPlayer(QPainter& p, int step);

}  // namespace artgen::poses
