/*
 * Turns a glyph image into an icon, choosing its modes by the image's proportions.
 */
#include "platform/widgets/GlyphButtonIcon.h"

#include <QPixmap>

#include "platform/widgets/SeeThrough.h"

namespace platform {

QIcon glyphIcon(const QImage& glyph) {
    QIcon icon;
    if (glyph.isNull()) {
        return icon;
    }
    // Keyed before cutting, so both halves lose the colour of the whole image's bottom-left pixel,
    // not each its own.
    const QImage keyed = seeThrough(glyph, glyph.pixelColor(0, glyph.height() - 1));
    const int side = glyph.height();
    if (glyph.width() != 2 * side) {
        icon.addPixmap(QPixmap::fromImage(keyed), QIcon::Normal);
        return icon;
    }
    icon.addPixmap(QPixmap::fromImage(keyed.copy(0, 0, side, side)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(keyed.copy(side, 0, side, side)), QIcon::Disabled);
    return icon;
}

}  // namespace platform
