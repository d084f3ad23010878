#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

// A colour no control paints, so that pixels left undrawn stand out.
inline const QColor kBackground(0x12, 0x34, 0x56);

// What the widget's own paint puts over a background of the given colour (no window background, no
// children), so pixels it leaves undrawn keep that colour.
inline QImage rendered(QWidget& w, const QColor& background = kBackground) {
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(background);
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The colours of a classic Windows desktop, set explicitly so the drawing does not depend on the style.
inline QPalette classicPalette() {
    QPalette p;
    p.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0xc0));
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xdf, 0xdf, 0xdf));
    p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}
