#pragma once

#include <QPainter>
#include <QPointF>
#include <functional>
#include <vector>

// Фрундик: a yellow ball with big eyes, a dark-blue cap, floating white gloves and dark-blue shoes.
namespace artgen {

enum class Eyes { Open, Closed, Happy, Crossed };
enum class Mouth { Smile, Grin, Open, Chew, Sip, Tongue, Flat };

// A glove: where its palm is and where its fingers point (degrees, 0 = right, 90 = down).
struct Hand {
    QPointF at;
    double angle = 0;
    bool behind = false;  // drawn before the ball, so the ball hides part of it
};

// A shoe: the middle of its sole, its tilt in degrees and where the toe points (-1 left, 0 at the
// viewer, 1 right).
struct Foot {
    QPointF at;
    double angle = 0;
    int toe = 0;
};

// Something drawn in the ball's own coordinates (origin at its centre, radius r), over face and cap.
using Worn = std::function<void(QPainter&, double r)>;

// How the creature looks in one picture.
struct Look {
    QPointF centre{36, 36};
    double radius = 20;
    double tilt = 0;     // degrees, the ball with its face and cap
    double stretch = 1;  // above 1 taller and narrower, below 1 squashed
    int facing = 0;      // -1 left, 0 the viewer, 1 right
    Eyes eyes = Eyes::Open;
    QPointF gaze;  // where the pupils look, each coordinate -1..1
    Mouth mouth = Mouth::Smile;
    bool cap = true;       // without it a little tuft of hair shows
    double capTilt = -12;  // degrees from upright
    int peakSide = 1;      // the side the cap's peak points to
    bool cheeks = true;
    std::vector<Hand> hands;
    std::vector<Foot> feet;
    Worn worn;
};

// Something the creature holds: drawn over the ball and under the gloves that grip it.
using Held = std::function<void(QPainter&)>;

void drawCreature(QPainter& p, const Look& look, const Held& held = {});

// A glove alone, for one that lies over something drawn after the creature.
void drawGlove(QPainter& p, const Hand& hand);

// The cap alone, as it lies somewhere: base is the middle of its lower edge, size the radius of the
// head it fits.
void drawLooseCap(QPainter& p, const QPointF& base, double size, double angle, int peakSide);

}  // namespace artgen
