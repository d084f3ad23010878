#pragma once

#include <QPainter>
#include <QPointF>

// The things the creature eats, drinks and plays with, and its furniture. Each is drawn in its own
// coordinates at the size it has in the frames; the item pictures draw the same things larger.
namespace artgen::props {

// Origin at the middle of the rim; about 22 wide, from 4.5 above the rim to 9 below it.
void porridgeBowl(QPainter& p);
// Origin at the end of the handle, the bowl towards +x, 14.5 long.
void spoon(QPainter& p, bool loaded);
// Origin at the middle; 25 wide and 20 high.
void burger(QPainter& p);
// Origin at the middle of the cone's rim; the scoop above, the tip 16 below.
void iceCreamCone(QPainter& p);
// Origin at the middle of the cup's foot; 22 wide and 30 high with the scoops.
void iceCreamCup(QPainter& p);

// Origin at the middle of the foot; 14 wide and 17 high, the lid's middle at (0, -17).
void colaCup(QPainter& p);
// A striped drinking straw from one point to another, bent near its upper end.
void straw(QPainter& p, const QPointF& from, const QPointF& to);
// Origin at the middle of the foot, upright; 9 wide and 23 high. The water's surface stays level
// however the painter is turned.
void waterBottle(QPainter& p);
// Origin at the middle of the foot; 16 wide (22 with the handle at +x) and 16 high.
void coffeeMug(QPainter& p);
// Three curls of steam rising from the origin, swaying with phase -1..1.
void steam(QPainter& p, double phase, double height);

// A beach ball of radius r around the origin, turned by spin degrees.
void beachBall(QPainter& p, double r, double spin);
// Origin at the middle; 12 wide and 18 high, the cord's socket at (2, -9).
void musicPlayer(QPainter& p);
// A cord along the given points.
void cord(QPainter& p, const QPointF& from, const QPointF& via, const QPointF& to);
// Headphones on a ball of radius r (the ball's own coordinates).
void headphones(QPainter& p, double r);
// A musical note with its head at the origin; size about its head's width.
void note(QPainter& p, double size, bool beamed, const QColor& colour);
// A letter Z of the given height, its middle at the origin.
void letterZ(QPainter& p, double height);

// Origin under the middle of the rockers; 62 wide, 42 high. Drawn in two layers around the sleeper.
void bedBehind(QPainter& p);
void bedInFront(QPainter& p, double breath);
// Origin at the middle of the front edge of the top; 52 wide, the legs 11 down.
void table(QPainter& p);

}  // namespace artgen::props
