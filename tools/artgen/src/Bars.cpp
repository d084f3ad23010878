// The need bars' textures: 25 x 25, stretched to bars 17 high and up to about 110 wide, so their shine
// runs along the bar and only the boredom bar changes colour from end to end.
#include <QLinearGradient>

#include "Canvas.h"
#include "Checks.h"
#include "Generators.h"

namespace artgen {

namespace {

constexpr int kSize = 25;

struct Bar {
    const char* name;
    QColor left;
    QColor right;
};

const Bar kBars[] = {
    {"sleep", {255, 212, 40}, {255, 212, 40}},
    {"hunger", {136, 222, 96}, {136, 222, 96}},
    {"thirst", {132, 200, 250}, {132, 200, 250}},
    {"boredom", {255, 120, 186}, {255, 164, 48}},
};

QImage texture(const Bar& bar) {
    Canvas canvas(kSize, kSize);
    QPainter& p = canvas.painter();
    const QRectF all(0, 0, kSize, kSize);
    QLinearGradient colour(all.topLeft(), all.topRight());
    colour.setColorAt(0, bar.left);
    colour.setColorAt(1, bar.right);
    p.fillRect(all, colour);
    QLinearGradient shine(all.topLeft(), all.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, 200));
    shine.setColorAt(0.42, QColor(255, 255, 255, 70));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(0.85, QColor(0, 0, 0, 28));
    shine.setColorAt(1.0, QColor(0, 0, 0, 60));
    p.fillRect(all, shine);
    return canvas.reduce().convertToFormat(QImage::Format_RGB888);
}

}  // namespace

Pictures barPictures(Problems& problems) {
    Pictures pictures;
    for (const Bar& bar : kBars) {
        pictures.push_back({QStringLiteral("bars/%1.png").arg(bar.name), texture(bar)});
        checkPlain(pictures.back(), {kSize, kSize}, problems);
    }
    return pictures;
}

}  // namespace artgen
