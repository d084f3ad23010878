/*
 * Paints the frame first and the caption over it, using the widget's font metrics for both.
 */
#include "platform/widgets/GroupBox.h"

#include <qdrawutil.h>
#include <QPainter>

namespace platform {
namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // A caption 14 px high puts the frame's top at y = 7.
    const int frameTop = metrics.height() / 2;
    qDrawShadeRect(&painter, rect().adjusted(0, frameTop, 0, 0), palette(), true, 1, 0, nullptr);
    if (title().isEmpty()) {
        return;
    }
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                        metrics.height());
    // This erases the frame line behind the caption, so it must follow the frame and precede the
    // text.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

}  // namespace platform
