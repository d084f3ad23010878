/*
 * Implements a button's look and mouse handling directly on a plain QWidget. A left press starts
 * tracking, moves switch the pressed look as the cursor leaves and returns, and the release ends
 * tracking and decides whether it was a click. Painting derives the look from held_, down_ and the
 * enabled state.
 */
#include "platform/widgets/SpeedButton.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/GlyphButtonIcon.h"

namespace platform {

namespace {

constexpr QSize kGlyphSize{16, 16};

}  // namespace

SpeedButton::SpeedButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setGlyph(const QImage& glyph) {
    glyph_ = glyphIcon(glyph);
    update();
}

void SpeedButton::setDown(bool down) {
    down_ = down;
    update();
}

void SpeedButton::setHeld(bool held) {
    // Called for every tracked move, so it repaints only when the cursor crosses the edge.
    if (held_ != held) {
        held_ = held;
        update();
    }
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunken = held_ || down_;
    qDrawWinButton(&painter, rect(), palette(), sunken, &palette().button());
    if (glyph_.isNull()) {
        return;
    }
    const QPixmap pixmap = glyph_.pixmap(kGlyphSize, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // Centring uses the pixmap's real logical size, which can be below 16 x 16 for a small glyph.
    // In a 25 px wide button a 16 px glyph starts at x = 4, or 5 when sunken.
    const QSize drawn = pixmap.deviceIndependentSize().toSize();
    // A pressed button's face moves one pixel down and right, as the classic buttons do.
    const int shift = sunken ? 1 : 0;
    painter.drawPixmap((width() - drawn.width()) / 2 + shift, (height() - drawn.height()) / 2 + shift,
                       pixmap);
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    tracking_ = true;
    setHeld(true);
}

void SpeedButton::mouseMoveEvent(QMouseEvent* event) {
    if (!tracking_) {
        event->ignore();
        return;
    }
    setHeld(rect().contains(event->position().toPoint()));
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !tracking_) {
        event->ignore();
        return;
    }
    tracking_ = false;
    const bool click = rect().contains(event->position().toPoint());
    setHeld(false);
    if (!click) {
        return;
    }
    if (sticky_) {
        setDown(!down_);
    }
    // Emitted last, so a handler sees the final state and no member is touched after it returns.
    emit clicked();
}

}  // namespace platform
