// The speech bubble: 214 x 154, shown stretched to 193 x 177 with its text inside (16,16)-(177,137) of
// the stretched picture, so the bubble must cover that box.
#include "Canvas.h"
#include "Checks.h"
#include "Generators.h"
#include "Keying.h"
#include "Shapes.h"

namespace artgen {

namespace {

constexpr int kWidth = 214;
constexpr int kHeight = 154;
const QSizeF kShown(193, 177);
const QRectF kTextShown(QPointF(16, 16), QPointF(177, 137));

const QColor kPaper(255, 253, 226);
const QColor kPaperShade(255, 243, 186);
const QColor kEdge(190, 150, 60);

QPainterPath bubbleShape() {
    QPainterPath body = roundedRectPath(QRectF(2, 2, kWidth - 4, 122), 30);
    // The tail starts well inside the body, so its joins are smooth, and bends down to the lower left.
    QPainterPath tail;
    tail.moveTo(28, 112);
    tail.cubicTo(30, 130, 22, 142, 7, 152);
    tail.cubicTo(34, 148, 56, 138, 72, 112);
    tail.closeSubpath();
    return body.united(tail);
}

// The text box in the picture's own pixels.
QRect textBox() {
    const double sx = kWidth / kShown.width();
    const double sy = kHeight / kShown.height();
    return QRectF(kTextShown.left() * sx, kTextShown.top() * sy, kTextShown.width() * sx,
                  kTextShown.height() * sy)
        .toAlignedRect();
}

void checkTextFits(const Picture& bubble, Problems& problems) {
    const QRect box = textBox();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (bubble.image.pixelColor(x, y) == palette::kMagenta) {
                problems << bubble.path +
                                QStringLiteral(": the text box leaves the bubble at %1,%2").arg(x).arg(y);
                return;
            }
        }
    }
}

}  // namespace

Pictures bubblePicture(Problems& problems) {
    Canvas canvas(kWidth, kHeight);
    QPainter& p = canvas.painter();
    const QPainterPath shape = bubbleShape();
    outlined(p, shape, verticalBrush(QRectF(0, 0, kWidth, kHeight), kPaper, kPaperShade), 1.6, kEdge);
    QPainterPath shine;
    shine.moveTo(16, 30);
    shine.quadTo(17, 11, 40, 10);
    stroke(p, shine, palette::kWhite, 2.4);
    Picture bubble{"bubble.png", keyed(canvas.reduce(), palette::kMagenta)};
    checkKeyed(bubble, {kWidth, kHeight}, palette::kMagenta, KeyedEdge::Ring, problems);
    checkTextFits(bubble, problems);
    return {bubble};
}

}  // namespace artgen
