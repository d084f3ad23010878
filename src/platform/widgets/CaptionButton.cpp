#include "platform/widgets/CaptionButton.h"

#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {
namespace {

// A quarter pixel at a time, and no closer than a pixel: beyond, a caption would no longer read as words.
constexpr qreal kSpacingStep = 0.25;
constexpr qreal kTightestSpacing = -1.0;
// What the common style leaves between a push button's glyph and its caption.
constexpr int kGlyphGap = 4;
// A clear pixel between the caption and the bevel on either side, as the classic buttons leave.
constexpr int kClear = 1;

}  // namespace

QFont CaptionButton::captionFont() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int room = contents.width() - 2 * kClear - (icon().isNull() ? 0 : iconSize().width() + kGlyphGap);
    QFont fitted = font();
    for (qreal spacing = 0; spacing >= kTightestSpacing; spacing -= kSpacingStep) {
        fitted.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (QFontMetricsF(fitted).horizontalAdvance(text()) <= room) {
            break;
        }
    }
    return fitted;
}

// As QPushButton paints itself, with the caption's font: the style draws the label in the painter's.
void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setFont(captionFont());
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace platform
