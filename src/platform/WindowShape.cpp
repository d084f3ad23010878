#include "platform/WindowShape.h"

#include <QBitmap>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>

#include "platform/widgets/PictureBox.h"

namespace platform {
namespace {

// Enough for every frame of the character, at one size.
constexpr int kKeptShapes = 128;

void describePicture(QDataStream& out, const PictureBox& box) {
    const std::optional<QColor> seeThrough = box.seeThroughColor();
    out << box.picture().cacheKey() << box.proportional() << box.smooth() << seeThrough.has_value()
        << (seeThrough ? seeThrough->rgb() : QRgb{});
}

}  // namespace

// Everything the shape depends on, as bytes to compare; complete when every control shown is a picture,
// whose look the bytes describe in full.
struct WindowShape::Outline {
    QByteArray facts;
    bool complete = true;
};

WindowShape::WindowShape(QWidget& window) : window_(window), kept_(kKeptShapes) {}

void WindowShape::setKey(std::optional<QColor> key) {
    key_ = key;
    if (!key_) {
        applied_.clear();
        apply(QRegion());
        return;
    }
    update();
}

WindowShape::Outline WindowShape::outline() const {
    Outline outline;
    QDataStream out(&outline.facts, QIODevice::WriteOnly);
    out << window_.size() << key_->rgb() << window_.palette().window().color().rgb();
    for (const QWidget* control : window_.findChildren<QWidget*>()) {
        if (control->window() != &window_ || !control->isVisibleTo(&window_) || leftOut_.contains(control)) {
            continue;
        }
        const auto* picture = qobject_cast<const PictureBox*>(control);
        if (!picture) {
            outline.complete = false;
            return outline;
        }
        out << reinterpret_cast<quintptr>(control)
            << QRect(control->mapTo(&window_, QPoint()), control->size());
        describePicture(out, *picture);
    }
    return outline;
}

void WindowShape::update() {
    // Rendering sends pending resize events, which would ask for the shape again.
    if (!key_ || !window_.isVisible() || building_) {
        return;
    }
    Outline now = outline();
    if (!now.complete) {
        applied_.clear();
        apply(build());
        return;
    }
    if (now.facts == applied_) {
        return;
    }
    if (!kept_.contains(now.facts)) {
        kept_.insert(now.facts, new QRegion(build()));
    }
    applied_ = std::move(now.facts);
    apply(*kept_.object(applied_));
}

// Qt paints a shaped window only within its shape, and where the shape grows it repaints at most the
// window's own background, not the controls that cover it: unless they repaint too, the area gained shows
// what they last drew there before it was cut out, old texts under the new.
void WindowShape::apply(const QRegion& shape) {
    const QRegion whole(window_.rect());
    const QRegion before = window_.mask().isEmpty() ? whole : window_.mask();
    window_.setMask(shape);
    const QRegion gained = (shape.isEmpty() ? whole : shape) - before;
    if (gained.isEmpty()) {
        return;
    }
    window_.update(gained);
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        if (control->window() == &window_) {
            control->update(gained.translated(-control->mapTo(&window_, QPoint())));
        }
    }
}

QRegion WindowShape::build() {
    const QScopedValueRollback guard(building_, true);
    ++builds_;
    // The controls are drawn one by one, as they are now: rendering the window itself gives what its
    // backing store last held.
    QImage content(window_.size(), QImage::Format_ARGB32_Premultiplied);
    content.fill(window_.palette().window().color());
    for (QObject* child : window_.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && control->isVisible() && !control->isWindow()) {
            control->render(&content, control->pos(), QRegion(),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    // Pixels drawn transparent, on a window that draws its key so, count as the key's.
    QImage flat(window_.size(), QImage::Format_RGB32);
    flat.fill(*key_);
    QPainter(&flat).drawImage(0, 0, content);
    return QRegion(QBitmap::fromImage(flat.createMaskFromColor(key_->rgb(), Qt::MaskInColor)));
}

}  // namespace platform
