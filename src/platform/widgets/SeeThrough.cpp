/*
 * Clears the pixels of one colour in a copy of a picture, and keeps a window's key colour on the
 * widget itself, as a dynamic property, so that the key goes when the widget does.
 */
#include "platform/widgets/SeeThrough.h"

#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

constexpr char kClearKey[] = "frundClearKey";

}  // namespace

QImage seeThrough(const QImage& image, const QColor& key) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Made opaque, the pixels compare by their colour alone.
    out.setAlphaChannel(
        out.convertToFormat(QImage::Format_RGB32).createMaskFromColor(key.rgb(), Qt::MaskOutColor));
    return out;
}

void setClearKey(QWidget& window, std::optional<QColor> key) {
    window.setProperty(kClearKey, key ? QVariant(*key) : QVariant());
}

std::optional<QColor> clearKeyOf(const QWidget& window) {
    const QVariant key = window.property(kClearKey);
    // Setting an invalid QVariant removes a dynamic property, so a key that was taken back reads
    // here like one never set.
    if (!key.isValid()) {
        return std::nullopt;
    }
    return key.value<QColor>();
}

}  // namespace platform
