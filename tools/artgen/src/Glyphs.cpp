// The buttons' glyphs: 32 x 16, the normal image on the left and a grey disabled one on the right. A
// button takes the colour of the bottom-left pixel as see-through, so every symbol leaves that pixel
// free and never uses that colour itself.
#include <functional>

#include "Canvas.h"
#include "Checks.h"
#include "Generators.h"
#include "Keying.h"
#include "Shapes.h"

namespace artgen {

using namespace palette;

namespace {

constexpr int kHalf = 16;

const QColor kSymbol(26, 36, 96);
const QColor kFace(214, 210, 200);
const QColor kBevelLight(255, 255, 255);
const QColor kBevelDark(112, 108, 100);
const QColor kGold(240, 190, 50);
const QColor kGoldShade(190, 130, 30);
const QColor kSilver(224, 228, 236);
const QColor kCross(222, 34, 34);
const QColor kTick(232, 40, 40);
const QColor kTickShade(150, 30, 30);

using Symbol = std::function<void(QPainter&)>;

// The inner square lies one pixel inside the outer one, which leaves an outline one pixel wide.
// The pen stays off afterwards, so plus only has to set a brush.
void framedSquare(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawRect(QRectF(1, 1, 14, 14));
    p.setBrush(verticalBrush(QRectF(2, 2, 12, 12), kWhite, QColor(220, 224, 232)));
    p.drawRect(QRectF(2, 2, 12, 12));
}

// Both bars are 3 thick and 9 long and cross at (8, 8), the middle of the square: 6.5 + 1.5 and
// 3.5 + 4.5.
void plus(QPainter& p) {
    framedSquare(p);
    p.setBrush(kCross);
    p.drawRect(QRectF(6.5, 3.5, 3, 9));
    p.drawRect(QRectF(3.5, 6.5, 9, 3));
}

void lock(QPainter& p) {
    QPainterPath shackle;
    shackle.moveTo(5, 8);
    shackle.lineTo(5, 5.5);
    shackle.cubicTo(5, 1.6, 11, 1.6, 11, 5.5);
    shackle.lineTo(11, 8);
    stroke(p, shackle, kOutline, 3.2);
    // The narrower silver line over the dark one leaves (3.2 - 1.4) / 2 = 0.9 of outline on either
    // side.
    stroke(p, shackle, kSilver, 1.4);
    const QRectF body(2.5, 7, 11, 7.5);
    // Drawn after the shackle, so that the body, which starts at y = 7, hides the shackle's ends
    // at y = 8.
    outlined(p, roundedRectPath(body, 1.5), verticalBrush(body, kGold, kGoldShade), 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(8, 9.9), 1.3, 1.3);
    p.drawRect(QRectF(7.4, 10, 1.2, 2.8));
}

void book(QPainter& p) {
    outlined(p, polygonPath({{1, 4.5}, {8, 5.5}, {15, 4.5}, {15, 13.5}, {8, 14.5}, {1, 13.5}}),
             QColor(200, 50, 50), 1.0);
    // side mirrors one page about the spine at x = 8, so the outer edges fall at 1.8 and 14.2.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(8, 4.5);
        page.quadTo(8 + side * 3.5, 2.2, 8 + side * 6.2, 3.2);
        page.lineTo(8 + side * 6.2, 12);
        page.quadTo(8 + side * 3.5, 11, 8, 13);
        page.closeSubpath();
        outlined(p, page, kWhite, 1.0);
        QPainterPath lines;
        for (double y : {5.8, 7.8, 9.8}) {
            lines.moveTo(8 + side * 1.6, y);
            lines.quadTo(8 + side * 3.3, y - 1.2, 8 + side * 5, y - 0.6);
        }
        stroke(p, lines, QColor(120, 130, 160), 0.7);
    }
}

// A small raised square behind a media-player symbol.
void bevel(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBevelDark);
    p.drawRect(QRectF(1, 1, 14, 14));
    // One pixel smaller at the right and bottom, so the dark square shows there; the face then
    // leaves the light one showing at the top and left, which makes the square look raised.
    p.setBrush(kBevelLight);
    p.drawRect(QRectF(1, 1, 13, 13));
    p.setBrush(kFace);
    p.drawRect(QRectF(2, 2, 12, 12));
    // Left set for the caller: bar, triangle and the shapes drawn straight after bevel rely on
    // this brush and on the pen being off.
    p.setBrush(kSymbol);
}

void bar(QPainter& p, double x) {
    p.drawRect(QRectF(x, 4.5, 2, 7));
}

// The tip is at to, so a to smaller than from turns the triangle to the left, as backAndBar does
// with 9 and 4.
void triangle(QPainter& p, double from, double to) {
    p.drawPolygon(QPolygonF({QPointF(from, 4.5), QPointF(to, 8), QPointF(from, 11.5)}));
}

void fastForward(QPainter& p) {
    bevel(p);
    triangle(p, 3.5, 8);
    triangle(p, 8, 12.5);
}

void barAndPlay(QPainter& p) {
    bevel(p);
    bar(p, 4);
    triangle(p, 7, 12);
}

void play(QPainter& p) {
    bevel(p);
    p.drawPolygon(QPolygonF({QPointF(5.5, 4), QPointF(11.5, 8), QPointF(5.5, 12)}));
}

void pause(QPainter& p) {
    bevel(p);
    bar(p, 5);
    bar(p, 9);
}

void backAndBar(QPainter& p) {
    bevel(p);
    triangle(p, 9, 4);
    bar(p, 10);
}

void stop(QPainter& p) {
    bevel(p);
    p.drawRect(QRectF(5, 5, 6, 6));
}

void tick(QPainter& p) {
    QPainterPath path;
    path.moveTo(3, 8.5);
    path.lineTo(6.5, 12);
    path.lineTo(13, 3.5);
    stroke(p, path, kTickShade, 3.6);
    stroke(p, path, kTick, 1.9);
}

struct Glyph {
    const char* name;
    QColor key;
    Symbol draw;
};

const Glyph kGlyphs[] = {
    {"plus", kMagenta, plus},
    {"lock", kMagenta, lock},
    {"book", kMagenta, book},
    {"fast-forward", kOlive, fastForward},
    {"bar-and-play", kOlive, barAndPlay},
    {"play", kOlive, play},
    {"pause", kOlive, pause},
    {"back-and-bar", kOlive, backAndBar},
    {"stop", kOlive, stop},
    {"tick", kPurple, tick},
};

QImage glyph(const Glyph& g) {
    Canvas canvas(kHalf, kHalf);
    g.draw(canvas.painter());
    const QImage reduced = canvas.reduce();
    // A new QImage starts with undefined pixels; the two halves drawn below, each 16 wide, cover
    // all 32 columns.
    QImage both(2 * kHalf, kHalf, QImage::Format_RGB888);
    QPainter p(&both);
    p.drawImage(0, 0, keyed(reduced, g.key));
    // Grey first, key second: greying the keyed picture would change the key colour too, and the
    // right half would lose its see-through pixels.
    p.drawImage(kHalf, 0, keyed(greyed(reduced), g.key));
    p.end();
    return both;
}

}  // namespace

Pictures glyphPictures(Problems& problems) {
    Pictures pictures;
    for (const Glyph& g : kGlyphs) {
        pictures.push_back({QStringLiteral("glyphs/%1.png").arg(g.name), glyph(g)});
        checkKeyed(pictures.back(), {2 * kHalf, kHalf}, g.key, KeyedEdge::BottomLeft, problems);
    }
    return pictures;
}

}  // namespace artgen
