/*
 * Turns a reduced drawing with soft alpha into a picture with a hard see-through edge, and makes
 * the grey version of a drawing. Where both are wanted, greyed() runs first, since keyed() drops
 * the alpha.
 */
#include "Keying.h"

namespace artgen {

namespace {

constexpr int kCoveredAlpha = 128;

}  // namespace

QImage keyed(const QImage& reduced, const QColor& key) {
    const QImage source = reduced.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB888);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            out.setPixelColor(x, y, qAlpha(c) >= kCoveredAlpha ? QColor(qRed(c), qGreen(c), qBlue(c)) : key);
        }
    }
    return out;
}

QImage greyed(const QImage& reduced) {
    QImage out = reduced.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            // Black gives 112 and white 240, so the greys stay within that range.
            const int grey = 112 + qGray(c) * 128 / 255;  // lighter and flatter than the original
            out.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(c)));
        }
    }
    return out;
}

}  // namespace artgen
