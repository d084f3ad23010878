#include "platform/widgets/SeeThrough.h"

#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

constexpr char kClearKey[] = "frundClearKey";

}  // namespace

QImage seeThrough(const QImage& image, const QColor& key) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = key.rgb() & RGB_MASK;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & RGB_MASK) == keyRgb) {
                line[x] = 0;
            }
        }
    }
    return out;
}

void setClearKey(QWidget& window, std::optional<QColor> key) {
    window.setProperty(kClearKey, key ? QVariant(*key) : QVariant());
}

std::optional<QColor> clearKeyOf(const QWidget& window) {
    const QVariant key = window.property(kClearKey);
    if (!key.isValid()) {
        return std::nullopt;
    }
    return key.value<QColor>();
}

}  // namespace platform
