// The program's icon: the creature's face with its cap, with real alpha, made afresh for each size of the
// desktop's icon theme, never scaled from another size. tools/make-assets.sh gathers them into the Windows
// icon file.
#include <algorithm>

#include "Canvas.h"
#include "Creature.h"
#include "Generators.h"
#include "IconPixels.h"
#include "Shapes.h"

namespace artgen {

namespace {

constexpr int kThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};

// How a drawn size is laid out. Outlines are drawn in final pixels, so the painter's scale sets how thick
// they are: thick enough at each size for the eyes to read.
struct DrawnIcon {
    int size;
    double line;    // outline width in pixels
    double radius;  // the ball's radius in pixels
    QPointF centre;
};

const DrawnIcon kDrawn[] = {
    {48, 1.5, 17.6, {21.2, 27.6}},
    {64, 1.7, 23.4, {28.0, 37.2}},
    {128, 3.2, 46.8, {56.0, 74.4}},
    {256, 6.0, 93.6, {112.0, 148.8}},
};

QImage drawnIcon(int size) {
    const auto* icon = std::find_if(std::begin(kDrawn), std::end(kDrawn),
                                    [size](const DrawnIcon& drawn) { return drawn.size == size; });
    if (icon == std::end(kDrawn)) {
        return {};
    }
    Canvas canvas(size, size);
    const double scale = icon->line / kLine;
    canvas.painter().scale(scale, scale);
    Look look;
    look.centre = icon->centre / scale;
    look.radius = icon->radius / scale;
    look.mouth = Mouth::Grin;
    drawCreature(canvas.painter(), look);
    return canvas.reduce();
}

// A drawn face too large for its size would be cut off; the pixel layouts use the whole square on purpose.
void checkEdgeClear(const Picture& picture, Problems& problems) {
    const QImage& image = picture.image;
    const int last = image.width() - 1;
    for (int i = 0; i <= last; ++i) {
        if (qAlpha(image.pixel(i, 0)) != 0 || qAlpha(image.pixel(i, last)) != 0 ||
            qAlpha(image.pixel(0, i)) != 0 || qAlpha(image.pixel(last, i)) != 0) {
            problems << picture.path + QStringLiteral(": the face touches the edge");
            return;
        }
    }
}

}  // namespace

Pictures iconPictures(Problems& problems) {
    Pictures pictures;
    for (int size : kThemeSizes) {
        QImage image = pixelIcon(size, problems);
        const bool drawn = image.isNull();
        if (drawn) {
            image = drawnIcon(size);
        }
        if (image.size() != QSize(size, size)) {
            problems << QStringLiteral("no icon of %1 px").arg(size);
            continue;
        }
        pictures.push_back({QStringLiteral("icons/hicolor/%1x%1/apps/frund.png").arg(size), image});
        if (drawn) {
            checkEdgeClear(pictures.back(), problems);
        }
    }
    return pictures;
}

}  // namespace artgen
