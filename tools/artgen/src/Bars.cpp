// The need bars' textures: 25 x 25, stretched to bars 17 high and up to about 110 wide, so their shine
// and grain run along the bar and only the boredom bar changes colour from end to end.
#include <QLinearGradient>
#include <algorithm>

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

// A repeatable value in -1..1 for each cell, the same on every run and every machine.
double noise(int x, int y, quint32 seed) {
    quint32 h =
        static_cast<quint32>(x) * 374761393u + static_cast<quint32>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffff) / 32767.5 - 1.0;
}

// Fine grain over coarser blotches, lightening and darkening each pixel a little.
void addGrain(QImage& image, quint32 seed) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double shade = 1 + 0.10 * noise(x, y, seed) + 0.06 * noise(x / 3, y / 2, seed + 1);
            const QRgb c = image.pixel(x, y);
            const auto grained = [shade](int v) {
                return std::clamp(static_cast<int>(v * shade + 0.5), 0, 255);
            };
            image.setPixel(x, y, qRgba(grained(qRed(c)), grained(qGreen(c)), grained(qBlue(c)), qAlpha(c)));
        }
    }
}

QImage texture(const Bar& bar, quint32 seed) {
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
    QImage image = canvas.reduce();
    addGrain(image, seed);
    return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

Pictures barPictures(Problems& problems) {
    Pictures pictures;
    quint32 seed = 0;
    for (const Bar& bar : kBars) {
        pictures.push_back({QStringLiteral("bars/%1.png").arg(bar.name), texture(bar, seed += 2)});
        checkPlain(pictures.back(), {kSize, kSize}, problems);
    }
    return pictures;
}

}  // namespace artgen
