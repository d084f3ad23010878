/*
 * Turns large drawings into small pictures with soft edges. The constructor opens a painter on an
 * image kScale times larger in each direction, callers draw through that painter, and reduce()
 * then averages the big pixels down. It ends the painter for good, so a canvas yields one picture
 * and takes no drawing afterwards.
 */
#include "Canvas.h"

#include <algorithm>
#include <array>

namespace artgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      big_(width * kScale, height * kScale, QImage::Format_ARGB32_Premultiplied) {
    big_.fill(Qt::transparent);
    painter_.begin(&big_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.scale(kScale, kScale);
}

QImage Canvas::reduce() {
    // The painter must let go of big_ before its pixels are read as the finished drawing.
    painter_.end();
    QImage out(width_, height_, QImage::Format_ARGB32);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            std::array<long, 4> sum{};  // premultiplied red, green, blue and alpha of the block
            for (int by = 0; by < kScale; ++by) {
                const auto* row = reinterpret_cast<const QRgb*>(big_.constScanLine(y * kScale + by));
                for (int bx = 0; bx < kScale; ++bx) {
                    const QRgb c = row[x * kScale + bx];
                    sum[0] += qRed(c);
                    sum[1] += qGreen(c);
                    sum[2] += qBlue(c);
                    sum[3] += qAlpha(c);
                }
            }
            const long alpha = sum[3];
            if (alpha == 0) {
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            // Dividing by the alpha sum undoes the premultiplication. With 32 of 64 pixels opaque
            // red, both sums are 8160, so red stays 255 while alpha becomes (8160 + 32) / 64 =
            // 128.
            const auto channel = [alpha](long premultiplied) {
                return static_cast<int>(std::min(255L, (premultiplied * 255 + alpha / 2) / alpha));
            };
            const int blockArea = kScale * kScale;
            out.setPixel(x, y,
                         qRgba(channel(sum[0]), channel(sum[1]), channel(sum[2]),
                               static_cast<int>((alpha + blockArea / 2) / blockArea)));
        }
    }
    return out;
}

}  // namespace artgen
