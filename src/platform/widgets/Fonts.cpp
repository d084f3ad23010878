#include "platform/widgets/Fonts.h"

#include <QStringList>

namespace platform {

QFont uiFont(int pixelHeight, bool bold, bool italic) {
    QFont font;
    // The first of these that is installed; a family that lacks a letter borrows it from another face.
    // Asking the font database which one is installed would load it whole, some 10 ms, before the first
    // window is up: the list leaves the choice to the first text drawn.
    font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

}  // namespace platform
