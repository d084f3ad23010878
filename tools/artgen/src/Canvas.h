#pragma once

#include <QImage>
#include <QPainter>

namespace artgen {

// A picture drawn at several times its final size, so that edges are anti-aliased once it is reduced.
// The painter works in the final picture's coordinates; the canvas starts fully transparent.
class Canvas {
public:
    Canvas(int width, int height);

    QPainter& painter() { return painter_; }

    // Ends the painting and averages each block of big pixels into one. The result has real alpha and
    // colours that are not premultiplied, so a half-covered edge keeps the colour of what covers it.
    QImage reduce();

private:
    static constexpr int kScale = 8;
    int width_;
    int height_;
    QImage big_;
    QPainter painter_;
};

}  // namespace artgen
