/*
 * Paints the single parts that the creature is put together from. Each part is laid down in
 * layers, fills first and details over them, so the order of the calls decides what hides what.
 * Sizes on the ball are fractions of its radius, while gloves, shoes and line widths have fixed
 * sizes. Left and right variants come from multiplying by a side of -1 or 1. The face picks its
 * eyes and mouth from the look and shifts them together when the creature turns.
 */
#include "CreatureParts.h"

#include <cmath>

#include "Shapes.h"

namespace artgen::parts {

using namespace palette;

namespace {

// Glove measurements are multiples of this, not of the ball's radius, so gloves keep their size
// when the radius changes.
constexpr double kGloveSize = 5.4;

void openEye(QPainter& p, const QPointF& at, double r, double width, const QPointF& gaze) {
    outlined(p, ellipsePath(at, 0.22 * r * width, 0.29 * r), kEyeWhite, 1.0);
    // With a gaze of 1 straight to the side, the pupil reaches 0.08r + 0.13r = 0.21r from the
    // eye's centre, just inside the white's 0.22r. Nothing clips it, so these factors belong
    // together.
    const QPointF pupil = at + QPointF(gaze.x() * 0.08 * r * width, gaze.y() * 0.09 * r);
    p.setPen(Qt::NoPen);
    p.setBrush(kPupil);
    p.drawEllipse(pupil, 0.13 * r * width, 0.17 * r);
    p.setBrush(kEyeWhite);
    p.drawEllipse(pupil + QPointF(-0.045 * r, -0.075 * r), 0.065 * r, 0.065 * r);
    p.drawEllipse(pupil + QPointF(0.05 * r, 0.07 * r), 0.03 * r, 0.03 * r);
}

void shutEye(QPainter& p, const QPointF& at, double r, Eyes eyes) {
    const double w = 0.19 * r;
    QPainterPath path;
    if (eyes == Eyes::Crossed) {
        path.moveTo(at + QPointF(-0.14 * r, -0.14 * r));
        path.lineTo(at + QPointF(0.14 * r, 0.14 * r));
        path.moveTo(at + QPointF(0.14 * r, -0.14 * r));
        path.lineTo(at + QPointF(-0.14 * r, 0.14 * r));
    } else {
        // Up is negative, so happy eyes arch upwards and closed ones sag. The curve goes half as
        // far as its control point: at r = 20 a happy eye rises 2, not 4.
        const double bend = eyes == Eyes::Happy ? -0.2 * r : 0.14 * r;
        path.moveTo(at + QPointF(-w, 0));
        path.quadTo(at + QPointF(0, bend), at + QPointF(w, 0));
    }
    stroke(p, path, kOutline, 1.5);
}

QPainterPath grinPath(const QPointF& m, double r, double width) {
    QPainterPath path;
    path.moveTo(m + QPointF(-0.22 * r * width, -0.04 * r));
    path.quadTo(m + QPointF(0, 0.02 * r), m + QPointF(0.22 * r * width, -0.04 * r));
    path.quadTo(m + QPointF(0.02 * r, 0.36 * r), m + QPointF(-0.22 * r * width, -0.04 * r));
    return path;
}

void mouthWithTongue(QPainter& p, const QPainterPath& mouth, const QPointF& tongue, double r) {
    outlined(p, mouth, kMouth, 1.1);
    p.save();
    // The clip hides whatever part of the tongue falls outside the mouth.
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(kTongue);
    p.drawEllipse(tongue, 0.13 * r, 0.09 * r);
    p.restore();
    // The tongue has covered the inner half of the outline where it meets the edge, so the line is
    // drawn again once the clip is gone.
    stroke(p, mouth, kOutline, 1.1);
}

void mouth(QPainter& p, const Look& look, const QPointF& m) {
    const double r = look.radius;
    QPainterPath path;
    switch (look.mouth) {
        case Mouth::Smile:
            path.moveTo(m + QPointF(-0.2 * r, -0.05 * r));
            path.quadTo(m + QPointF(0, 0.17 * r), m + QPointF(0.2 * r, -0.05 * r));
            stroke(p, path, kOutline, 1.4);
            return;
        case Mouth::Grin:
            mouthWithTongue(p, grinPath(m, r, 1.0), m + QPointF(0, 0.2 * r), r);
            return;
        case Mouth::Open:
            mouthWithTongue(p, ellipsePath(m + QPointF(0, 0.05 * r), 0.12 * r, 0.15 * r),
                            m + QPointF(0, 0.18 * r), r);
            return;
        case Mouth::Chew:
            path.moveTo(m + QPointF(-0.14 * r, 0.02 * r));
            path.cubicTo(m + QPointF(-0.06 * r, 0.1 * r), m + QPointF(0.04 * r, -0.06 * r),
                         m + QPointF(0.14 * r, 0.04 * r));
            stroke(p, path, kOutline, 1.4);
            return;
        case Mouth::Sip:
            outlined(p, ellipsePath(m + QPointF(0, 0.04 * r), 0.065 * r, 0.075 * r), kMouth, 1.0);
            return;
        // Here the tongue is not clipped and hangs out: it ends at 0.2r + 0.14r = 0.34r, well
        // below the mouth's lower edge.
        case Mouth::Tongue: {
            const QPainterPath open = grinPath(m, r, 0.8);
            outlined(p, open, kMouth, 1.1);
            const QPointF tip = m + QPointF(0.02 * r, 0.2 * r);
            outlined(p, ellipsePath(tip, 0.11 * r, 0.14 * r), kTongue, 1.0);
            QPainterPath middle;
            middle.moveTo(tip + QPointF(0, -0.02 * r));
            middle.lineTo(tip + QPointF(0, 0.07 * r));
            stroke(p, middle, kMouth, 0.8);
            return;
        }
        case Mouth::Flat:
            path.moveTo(m + QPointF(-0.14 * r, 0.04 * r));
            path.cubicTo(m + QPointF(-0.05 * r, -0.04 * r), m + QPointF(0.05 * r, 0.1 * r),
                         m + QPointF(0.14 * r, 0.02 * r));
            stroke(p, path, kOutline, 1.3);
            return;
    }
}

// A shoe seen from the front: a rounded toe cap on a flat sole.
QPainterPath shoeFromFront() {
    // The ellipse would reach down to -3.3 + 4.5 = 1.2. The rectangle ends at 0.5 and cuts it
    // flat, level with the sole of the side view.
    QPainterPath above;
    above.addRect(QRectF(-20, -20, 40, 20.5));
    return ellipsePath({0, -3.3}, 6.6, 4.5).intersected(above);
}

// A shoe seen from the side, its round toe towards t (-1 or 1), the heel lower.
QPainterPath shoeFromSide(double t) {
    QPainterPath path;
    // Each x carries the factor t, so -1 gives the exact mirror image. A t of 0 would collapse the
    // shape, which is why shoe() sends that case to the front view.
    path.moveTo(-5.5 * t, 0.5);
    path.lineTo(5 * t, 0.5);
    path.cubicTo(9 * t, 0.5, 8.5 * t, -6.2, 3 * t, -6.8);
    path.cubicTo(0, -7, -2.5 * t, -5, -4.5 * t, -5.2);
    path.cubicTo(-7.2 * t, -5.4, -7.4 * t, 0.5, -5.5 * t, 0.5);
    path.closeSubpath();
    return path;
}

}  // namespace

void ball(QPainter& p, double r) {
    outlined(p, circlePath({0, 0}, r), litBrush({0, 0}, r, kBodyLight, kBody, kBodyShade));
}

void face(QPainter& p, const Look& look) {
    const double r = look.radius;
    // Turning moves the whole face sideways. With r = 20 and facing 1 the shift is 6 and the gap
    // 5.6, so the eyes sit at 0.4 and 11.6.
    const double fx = look.facing * 0.3 * r;
    const double gap = look.facing == 0 ? 0.31 * r : 0.28 * r;
    const QPointF gaze = look.gaze + QPointF(0.7 * look.facing, 0);
    for (int side : {-1, 1}) {
        const QPointF at(fx + side * gap, -0.06 * r);
        // The eye on the side turned away is drawn narrower, as if it followed the ball's curve.
        const bool far = look.facing != 0 && side != look.facing;
        if (look.eyes == Eyes::Open) {
            openEye(p, at, r, far ? 0.78 : 1.0, gaze);
        } else {
            shutEye(p, at, r, look.eyes);
        }
    }
    // mouthOf() in FramesDrinks.cpp repeats these factors, 0.3 and 0.4, to bring drinks to the
    // lips. Change them together.
    const QPointF m(fx, 0.4 * r);
    if (look.cheeks) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlush);
        const bool chewing = look.mouth == Mouth::Chew;
        for (int side : {-1, 1}) {
            const bool far = look.facing != 0 && side != look.facing;
            const double w = (far ? 0.09 : 0.14) * r * (chewing ? 1.3 : 1.0);
            p.drawEllipse(QPointF(fx + side * 0.55 * r, 0.28 * r), w, 0.085 * r * (chewing ? 1.3 : 1.0));
        }
    }
    mouth(p, look, m);
}

void cap(QPainter& p, double r, int peakSide, int facing) {
    const double w = 0.98 * r;
    const double h = 0.62 * r;
    // The peak first, so the dome covers where it joins.
    p.save();
    // Before its slight turn the peak spans 0.4r to 1.5r from the middle; the dome, 0.98r wide on
    // each side, hides the inner part.
    p.translate(peakSide * 0.95 * r, -0.05 * r);
    p.rotate(peakSide * 10);
    const QRectF brim(-0.55 * r, -0.16 * r, 1.1 * r, 0.32 * r);
    outlined(p, ellipsePath(brim.center(), brim.width() / 2, brim.height() / 2),
             verticalBrush(brim, kCapLight, kCapShade));
    p.restore();

    QPainterPath dome;
    dome.moveTo(-w, 0);
    // Qt counts angles anticlockwise, so a sweep of -180 from the left end passes over the top.
    // The curve back then bulges downwards to suit a round head.
    dome.arcTo(QRectF(-w, -h, 2 * w, 2 * h), 180, -180);
    dome.quadTo(0, 0.18 * r, -w, 0);
    dome.closeSubpath();
    outlined(p, dome, litBrush({0, -0.5 * h}, w, kCapLight, kCap, kCapShade));

    // The seam follows the face when the creature is turned; seen from the front, it runs on the
    // side away from the peak.
    const double seamX = (facing != 0 ? facing : -peakSide) * 0.38 * w;
    QPainterPath seam;
    seam.moveTo(0, -h);
    seam.quadTo(seamX * 1.1, -0.55 * h, seamX, 0.06 * r);
    QPainterPath band;
    band.moveTo(-0.96 * w, -0.12 * r);
    band.quadTo(0, 0.06 * r, 0.96 * w, -0.12 * r);
    stroke(p, seam, kCapShade, 0.9);
    stroke(p, band, kCapShade, 0.9);
    outlined(p, circlePath({0, -h}, 0.1 * r), kCapLight, 0.9);
}

void tuft(QPainter& p, double r) {
    QPainterPath hair;
    for (double side : {-1.0, 0.0, 1.0}) {
        // The roots lie just inside the ball's edge, so the strands seem to grow out of it.
        const QPointF root(side * 0.14 * r, -0.96 * r);
        hair.moveTo(root);
        hair.quadTo(root + QPointF(side * 0.08 * r, -0.24 * r),
                    root + QPointF((side + 0.6) * 0.16 * r, -0.26 * r));
    }
    // The thin second stroke runs inside the wide one and leaves a dark line of about 0.65 on
    // either side.
    stroke(p, hair, kOutline, 1.9);
    stroke(p, hair, kBody, 0.6);
}

void glove(QPainter& p, const Hand& hand) {
    const double s = kGloveSize;
    p.save();
    p.translate(hand.at);
    p.rotate(hand.angle);
    const double a = hand.angle * M_PI / 180;
    // At angle 0 the thumb's local side is up already. At 180 the turn flips the glove, so the
    // sign flips too and the thumb still points up.
    const double thumb = std::cos(a) >= 0 ? -1 : 1;  // the thumb points up on either side
    const QRectF cuff(-1.35 * s, -0.78 * s, 0.75 * s, 1.56 * s);
    outlined(p, roundedRectPath(cuff, 0.3 * s), verticalBrush(cuff, kGlove, kGloveShade));
    outlined(p, ellipsePath({0.12 * s, 0}, 1.0 * s, 0.88 * s),
             litBrush({0.12 * s, 0}, s, kGlove, kGlove, kGloveShade));
    outlined(p, ellipsePath({0.0, thumb * 0.8 * s}, 0.42 * s, 0.34 * s), kGlove);
    QPainterPath grooves;
    for (double y : {0.05, 0.42}) {
        // The finger grooves go on the side opposite the thumb.
        grooves.moveTo(0.5 * s, -thumb * y * s);
        grooves.lineTo(1.0 * s, -thumb * y * 0.9 * s);
    }
    stroke(p, grooves, kOutline, 0.7);
    p.restore();
}

void shoe(QPainter& p, const Foot& foot) {
    const double t = foot.toe;
    p.save();
    p.translate(foot.at);
    p.rotate(foot.angle);
    const QPainterPath shape = t == 0 ? shoeFromFront() : shoeFromSide(t);
    QPainterPath soleBand;
    // The band is wider than any shoe; intersecting it with the shape leaves a strip along the
    // bottom that fits all views.
    soleBand.addRect(QRectF(-20, -1.2, 40, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(litBrush({t * 1.6, -3.3}, 6.5, kShoeLight, kShoe, kCapShade));
    p.drawPath(shape);
    p.setBrush(kSole);
    p.drawPath(shape.intersected(soleBand));
    // The outline comes after both fills, which would otherwise cover its inner half.
    stroke(p, shape, kOutline);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 190, 255, 170));
    p.drawEllipse(QPointF(t * 3.6 - 1.2, -5.4), 2.0, 0.9);
    p.restore();
}

}  // namespace artgen::parts
