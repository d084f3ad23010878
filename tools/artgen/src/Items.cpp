// The item pictures of the control panel's menus: the things of the frames, drawn to fill 72 x 72 so
// they stay legible when the panel shrinks them to 33 x 33.
#include <functional>

#include "Canvas.h"
#include "Checks.h"
#include "Generators.h"
#include "Keying.h"
#include "Props.h"
#include "Shapes.h"

namespace artgen {

namespace {

// The origin is where the prop's own (0, 0) lands in the 72 x 72 picture, and the scale enlarges
// around it. Porridge's spoon at (7.5, -11.5) thus starts at 36 + 7.5 * 2.9 = 57.75 across and 41
// - 11.5 * 2.9 = 7.65 down.
struct Item {
    const char* name;
    QPointF origin;
    double scale;
    std::function<void(QPainter&)> draw;
};

void porridge(QPainter& p) {
    props::porridgeBowl(p);
    p.save();
    p.translate(7.5, -11.5);
    // Turned by 135 degrees the spoon points down and left from its grip, into the bowl.
    p.rotate(135);
    props::spoon(p, false);
    p.restore();
}

void coffee(QPainter& p) {
    p.save();
    p.translate(0, -18.5);
    props::steam(p, 0.5, 7);
    p.restore();
    props::coffeeMug(p);
}

void cola(QPainter& p) {
    props::straw(p, {1, -17}, {5.5, -27.5});
    props::colaCup(p);
}

// The rotation is not undone, which does no harm as each item gets a canvas of its own.
void water(QPainter& p) {
    p.rotate(10);
    props::waterBottle(p);
}

void ball(QPainter& p) {
    props::beachBall(p, 11, 20);
}

void player(QPainter& p) {
    props::cord(p, {2, -10.5}, {17, -20}, {11, 3});
    // The earpiece goes over the cord's end at (11, 3) and hides it.
    outlined(p, circlePath({11, 4.5}, 2), QColor(70, 70, 84), 1.0);
    props::musicPlayer(p);
}

const Item kItems[] = {
    {"porridge", {36, 41}, 2.9, porridge},
    {"icecream", {36, 69}, 2.1, props::iceCreamCup},
    {"burger", {36, 38}, 2.65, props::burger},
    {"coffee", {29, 68}, 2.45, coffee},
    {"cola", {35, 68}, 2.3, cola},
    {"water", {33, 68}, 2.75, water},
    {"ball", {36, 36}, 3.0, ball},
    {"player", {28, 40}, 2.6, player},
};

}  // namespace

Pictures itemPictures(Problems& problems) {
    Pictures pictures;
    for (const Item& item : kItems) {
        Canvas canvas(72, 72);
        QPainter& p = canvas.painter();
        // Moving before scaling keeps the origin in picture pixels; the other order would multiply
        // it by the scale.
        p.translate(item.origin);
        p.scale(item.scale, item.scale);
        item.draw(p);
        pictures.push_back(
            {QStringLiteral("items/%1.png").arg(item.name), keyed(canvas.reduce(), palette::kMagenta)});
        checkKeyed(pictures.back(), {72, 72}, palette::kMagenta, KeyedEdge::Ring, problems);
    }
    return pictures;
}

}  // namespace artgen
