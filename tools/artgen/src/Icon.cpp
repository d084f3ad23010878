// The program's icon: the creature's face with its cap, 32 x 32 with real alpha, and the same picture as
// a Windows icon file.
#include "Canvas.h"
#include "Creature.h"
#include "Generators.h"

namespace artgen {

namespace {

constexpr int kSize = 32;
// Drawn larger and scaled down, so the outlines stay thin enough for the eyes to read at this size.
constexpr double kShrink = 0.65;

}  // namespace

Pictures iconPictures(Problems& problems) {
    Canvas canvas(kSize, kSize);
    canvas.painter().scale(kShrink, kShrink);
    Look look;
    look.centre = QPointF(13.9, 18.6) / kShrink;
    look.radius = 11.6 / kShrink;
    look.mouth = Mouth::Grin;
    drawCreature(canvas.painter(), look);
    const QImage icon = canvas.reduce();
    for (int i = 0; i < kSize; ++i) {
        const bool edgeClear = qAlpha(icon.pixel(i, 0)) == 0 && qAlpha(icon.pixel(i, kSize - 1)) == 0 &&
                               qAlpha(icon.pixel(0, i)) == 0 && qAlpha(icon.pixel(kSize - 1, i)) == 0;
        if (!edgeClear) {
            problems << QStringLiteral("icon.png: the face touches the edge");
            break;
        }
    }
    return {{"icon.png", icon}, {"icon.ico", icon}};
}

}  // namespace artgen
