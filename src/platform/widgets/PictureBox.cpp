#include "platform/widgets/PictureBox.h"

#include <QPainter>

#include "platform/widgets/SeeThrough.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    keyed_ = QImage();
    update();
    emit pictureChanged();
}

void PictureBox::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void PictureBox::setSmooth(bool smooth) {
    smooth_ = smooth;
    update();
}

void PictureBox::setProportional(bool proportional) {
    proportional_ = proportional;
    update();
}

void PictureBox::setSeeThrough(std::optional<QColor> key) {
    key_ = key;
    keyed_ = QImage();
    update();
}

QRect PictureBox::target() const {
    if (!stretch_) {
        return QRect(QPoint(0, 0), picture_.size());
    }
    if (!proportional_) {
        return rect();
    }
    const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

const QImage& PictureBox::keyedAt(QSize size) {
    if (keyed_.size() != size) {
        // Nearest-neighbour keeps the key colour exact; smoothing would blend it into its neighbours.
        keyed_ = seeThrough(picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation), *key_);
    }
    return keyed_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    const QRect where = target();
    if (picture_.isNull() || where.isEmpty()) {
        return;
    }
    QPainter painter(this);
    if (key_) {
        painter.drawImage(where.topLeft(), keyedAt(where.size()));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    painter.drawImage(where, picture_);
}

}  // namespace platform
