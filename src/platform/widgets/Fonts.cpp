#include "platform/widgets/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

// The first preferred family that is installed and can write Russian; empty when none is, and then the
// style hint picks Qt's default sans.
QString preferredFamily() {
    const QStringList preferred{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const QString& family : preferred) {
        if (QFontDatabase::hasFamily(family) &&
            QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) {
            return family;
        }
    }
    return {};
}

}  // namespace

QFont uiFont(int pixelHeight, bool bold, bool italic) {
    static const QString family = preferredFamily();
    QFont font(family.isEmpty() ? QStringLiteral("Sans Serif") : family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

}  // namespace platform
